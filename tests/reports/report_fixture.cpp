/*
 * Shared helpers for the report tests. They install the workbook templates into the configured
 * folder, derive the menu tree's keys from a WorkingMenu, and reopen a saved report after checking
 * its package.
 */
#include "report_fixture.h"

#include "common/tree_keys.h"
#include "config/configuration.h"
#include "menu/working_menu.h"
#include "package_check.h"
#include "templates/templates.h"

#include <gtest/gtest.h>

void installTestTemplates()
{
    Install_Templates(config().Base_Folder + u'/' + config().Templates_Folder);
}

// A group's number is its position in the variant's own list, plus one. Dishes whose groups run 7,
// 3, 7 land under groups 1, 2, 1. A group node is pushed once, ahead of its first dish.
MenuTreeKeys treeOf(WorkingMenu& menu)
{
    std::vector<MenuTreeNode> nodes;
    for (int v = 1; v <= menu.variantCount(); ++v) {
        const QString variant = QStringLiteral("mmn") + Str4(v);
        nodes.push_back({variant, QString()});
        QStringList groups;
        for (const auto& item : menu.arrRation_[v].colBludo()) {
            const int k = entryNumber(item->clsProds());
            const QString group = menu.arrBludo_[k].Item(1)->clsProds().ID;
            qsizetype g = groups.indexOf(group);
            if (g < 0) {
                groups << group;
                g = groups.size() - 1;
                nodes.push_back({QStringLiteral("smn") + Str4(v) + Str4(int(g) + 1), variant});
            }
            nodes.push_back({QStringLiteral("blu") + Str4(v) + Str4(k), QStringLiteral("smn") + Str4(v) + Str4(int(g) + 1)});
        }
    }
    return MenuTreeKeys(std::move(nodes));
}

Workbook savedBook(const QString& path)
{
    EXPECT_EQ(checkPackage(path), QStringList());
    return Workbook::open(path);
}

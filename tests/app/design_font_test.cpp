/*
 * Opens windows of the program and compares the fonts of their labels and item views with
 * designFont(). otherFonts turns each mismatch into a line of text, so a test expects an empty
 * list and a failure names the widgets at fault. The pick list has its own check, made after a
 * click on the button that opens it.
 */
#include "platform/design_font.h"
#include "products/windows/cbo_prod.h"
#include "products/windows/frm_prod_new.h"
#include "sample_bases_test.h"
#include "window_test.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class DesignFontTest : public WindowTest<SampleBasesTest> {
protected:
    // Every label, list, tree and grid of the window whose font is not the
    // design font, as "name: family size".
    static QStringList otherFonts(const QWidget& window)
    {
        const QFontInfo design(designFont());
        QStringList out;
        for (const QWidget* w : window.findChildren<QWidget*>()) {
            // findChildren also returns dialogs nested under the window; a widget that belongs to
            // another top-level window is left out, so each window answers for its own widgets
            // alone.
            if (w->window() != window.window()
                || !(qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractItemView*>(w)))
                continue;
            const QFontInfo f(w->font());
            if (f.family() != design.family() || f.pointSizeF() != design.pointSizeF())
                out << QStringLiteral("%1: %2 %3").arg(w->objectName(), f.family()).arg(f.pointSizeF());
        }
        return out;
    }
};

} // namespace

TEST_F(DesignFontTest, EveryWindowDrawsItsLabelsListsAndTreesInTheDesignFont)
{
    for (QStringView item : {u"base_prod", u"Поставщики", u"menu", u"mnuCalcMini", u"Feat_Sys", u"Rename_Menu", u"real"}) {
        SCOPED_TRACE(item.toString().toStdString());
        const QWidget& w = openWindow(item.toString());
        EXPECT_EQ(otherFonts(w), QStringList());
    }
    auto& products = openWindow<frmProdNew>(QStringLiteral("base_prod"));
    QTest::mouseClick(products.findChild<QPushButton*>(QStringLiteral("cmdSpis")), Qt::LeftButton);
    ASSERT_TRUE(products.pickList());
    EXPECT_EQ(otherFonts(*products.pickList()), QStringList()) << "the pick list";
}

#pragma once

#include "app/child_windows.h"
#include "app/main_window.h"
#include "tarvil_test.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>

#include <map>
#include <memory>

// A main window with stand-in child windows registered under the names given.
class MainWindowTest : public TarvilTest {
protected:
    void SetUp() override
    {
        TarvilTest::SetUp();
        resetWindowFactories();
    }
    void TearDown() override
    {
        main.reset();
        resetWindowFactories();
        TarvilTest::TearDown();
    }

    // Each stand-in holds a text box, so that a child can have the focus.
    void registerNames(std::initializer_list<QStringView> names)
    {
        for (QStringView name : names) {
            const QString window = name.toString();
            registerWindow(window, [this, window](mdiMain&) {
                ++made_[window];
                auto w = std::make_unique<QWidget>();
                auto* box = new QLineEdit(w.get());
                box->setObjectName(QStringLiteral("txtProbe"));
                (new QVBoxLayout(w.get()))->addWidget(box);
                return w;
            });
        }
    }

    mdiMain& showMain()
    {
        main = std::make_unique<mdiMain>();
        main->show();
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
        return *main;
    }

    QAction* Item(QStringView name) const
    {
        return main->findChild<QAction*>(name.toString());
    }

    // The open child window of that name, or null.
    QMdiSubWindow* child(const QString& name) const
    {
        for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
            if (!sub->isHidden() && sub->widget()->objectName() == name)
                return sub;
        return nullptr;
    }

    std::unique_ptr<mdiMain> main;
    std::map<QString, int> made_;
};

/*
 * Checks the About box: its texts, the stacking of its parts, the credits that a timer moves
 * upwards, and how it closes and is opened again. The tests find the parts by object name. One
 * test lets the real timer run; those that need an exact position stop it through hold and call
 * timTextTimer themselves, so the distance depends on the number of calls and not on the clock.
 */
#include "main_window_fixture.h"

#include "app/frm_about2.h"
#include "config/configuration.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

QWidget* part(QWidget* box, QStringView name)
{
    return box->findChild<QWidget*>(name.toString());
}

QString Text(QWidget* box, QStringView name)
{
    auto* label = box->findChild<QLabel*>(name.toString());
    return label ? label->text() : QStringLiteral("<missing>");
}

// The timer stopped, so that only the test moves the credits.
frmAbout2* hold(frmAbout2* box)
{
    box->findChild<QTimer*>(QStringLiteral("timText"))->stop();
    return box;
}

} // namespace

using AboutBox = MainWindowTest;

TEST(VersionCaption, GivesMajorMinorAndRevision)
{
    EXPECT_EQ(versionCaption(QStringLiteral("2.0.18")), QStringLiteral("Версия 2.0.18"));
    // With two parts given, the revision is filled in as 0.
    EXPECT_EQ(versionCaption(QStringLiteral("2.1")), QStringLiteral("Версия 2.1.0"));
}

TEST_F(AboutBox, ShowsCaptionVersionBuildAndCredits)
{
    config().Build_Num = 1038;
    frmAbout2 box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(Text(&box, u"lblVersion"), versionCaption(QStringLiteral(TARVIL_VERSION)));
    EXPECT_EQ(Text(&box, u"lblSbor"), QStringLiteral("Сборка 1038"));
    EXPECT_FALSE(Text(&box, u"lblMain").isEmpty());
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(AboutBox, TheTimerMovesTheCredits)
{
    frmAbout2 box;
    box.show();
    QWidget* credits = part(&box, u"lblText");
    // Waits in steps of 20 ms and stops as soon as the credits leave 176, so a quick timer costs
    // little time and a stopped one fails after about 3 seconds.
    for (int waited = 0; credits->y() == 176 && waited < 3000; waited += 20)
        QTest::qWait(20);
    EXPECT_LT(credits->y(), 176);
}

TEST_F(AboutBox, CreditsRiseBetweenThePanelsFromTheBottomPanelsTop)
{
    frmAbout2* box = hold(new frmAbout2);
    QWidget* credits = part(box, u"lblText");
    EXPECT_EQ(credits->pos(), QPoint(16, 176));
    // From the back: the credits, the top panel, the bottom panel, the button.
    const QObjectList order = box->children();
    EXPECT_LT(order.indexOf(credits), order.indexOf(part(box, u"lblTop")));
    EXPECT_LT(order.indexOf(part(box, u"lblTop")), order.indexOf(part(box, u"lblBottom")));
    EXPECT_LT(order.indexOf(part(box, u"lblBottom")), order.indexOf(part(box, u"cmdOK")));

    // At 15 twips to the pixel 150 twips are 10 pixels, so 30 calls at 5 twips each bring the
    // credits from 176 to 166.
    for (int i = 0; i < 30; ++i)
        box->timTextTimer();
    EXPECT_EQ(credits->y(), 166); // 150 twips higher
    delete box;
}

TEST_F(AboutBox, EnterAndEscapeClose)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        QPointer<frmAbout2> box = new frmAbout2;
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        QTest::keyClick(box, key);
        // Closing only posts the deletion of the box, and no event loop runs here to carry it out;
        // sent by hand, it clears the QPointer that the next line asks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(box.isNull());
    }
}

TEST_F(AboutBox, ChosenAgainComesToTheFrontWithTheCreditsWhereTheyWere)
{
    showMain();
    Item(u"about")->trigger();
    QPointer<frmAbout2> first = hold(main->findChild<frmAbout2*>());
    ASSERT_FALSE(first.isNull());
    for (int i = 0; i < 30; ++i)
        first->timTextTimer();

    // The credits stand at 166 by now; a second box, or one started afresh, would show 176.
    Item(u"about")->trigger();
    EXPECT_EQ(main->findChildren<frmAbout2*>().size(), 1);
    EXPECT_EQ(part(first, u"lblText")->y(), 166);

    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    Item(u"about")->trigger();
    frmAbout2* second = main->findChild<frmAbout2*>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(part(second, u"lblText")->y(), 176);
}

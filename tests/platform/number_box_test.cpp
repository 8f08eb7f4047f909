/*
 * Types and pastes into a NumberBox to check that a point becomes a comma on both routes, and that
 * the key filter sees the comma for typed keys but is not asked about pasted text.
 */
#include "platform/number_box.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// The settings window's number boxes read "." as the other decimal fields do.
TEST(NumberBoxDecimal, ThePointIsTheCommaForTheKeyFilterAndInPastedText)
{
    NumberBox box;
    std::vector<int> asked;
    box.setKeyFilter([&](int keyAscii) {
        asked.push_back(keyAscii);
        return keyAscii != 'a';
    });
    box.show();
    QTest::keyClicks(&box, QStringLiteral("1a.5"));
    QApplication::clipboard()->setText(QStringLiteral("0.25"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("1,50,25"));
    EXPECT_EQ(asked, (std::vector<int>{'1', 'a', ',', '5'}));
}

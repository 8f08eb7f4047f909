/*
 * Tests the recipe text codec, which writes each character as its Windows-1251 code plus an offset
 * in four digits, and reads such groups back. Get_Str encodes with the help of Str4, Set_Str
 * decodes. Bad encoded text leads to a question box whose answer decides between an empty result
 * and a cancelled operation; bad plain text or a bad offset throws. The offset is shared state, so
 * tests that need another value set it first.
 */
#include "common/errors.h"
#include "common/guard.h"
#include "common/recipe_codec.h"
#include "common/tree_keys.h"
#include "tarvil_test.h"

#include <QSet>

class RecipeCodec : public TarvilTest {};

TEST_F(RecipeCodec, EveryCodeRoundTrips)
{
    // With 999 the highest code gives 255 + 999 = 1254, so the groups stay within four digits.
    for (int offset : {0, 100, 999}) {
        SCOPED_TRACE(offset);
        setCodecOffset(offset);
        QString encoded;
        for (int code = 0; code < 256; ++code)
            encoded += Str4(code + offset);
        const QString text = Set_Str(encoded);
        ASSERT_EQ(text.size(), 256);
        // 256 different characters prove that no two codes decode alike, which the round trip
        // depends on.
        EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256);
        EXPECT_EQ(Get_Str(text), encoded);
        EXPECT_EQ(Set_Str(Get_Str(text)), text);
    }
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(RecipeCodec, EncodesWindows1251Codes)
{
    // With the offset of 100 that these groups carry, "a" is 97 + 100, so "0197". A character
    // outside the code page becomes "?", 63 + 100, and cannot be recovered.
    struct Case {
        QString text;
        QStringView encoded;
    } cases[] = {
        {QStringLiteral("abc"), u"019701980199"},
        {QString(), u""},
        {QStringLiteral("Ая"), u"02920355"},          // 0xC0, 0xFF
        {QStringLiteral("ёЁ"), u"02840268"},          // 0xB8, 0xA8
        {QStringLiteral("€"), u"0236"},               // 0x88
        {QString(QChar(0x98)), u"0252"},              // unassigned in the code page
        {QStringLiteral("中"), u"0163"},              // outside the code page: "?"
        {QStringLiteral("a\nb"), u"019701100198"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Get_Str(c.text), c.encoded.toString());
    }
}

TEST_F(RecipeCodec, ReadsShortLastGroupsAndIgnoresOneExtraDigit)
{
    // A last group of two or three digits is read as it stands, here 299 - 100 = 199, but a single
    // digit left over is dropped without a box.
    struct Case {
        int offset;
        QStringView encoded;
        QString text;
    } cases[] = {
        {100, u"0197019801991", QStringLiteral("abc")},
        {100, u"1", QString()},
        {100, u"0197299", QStringLiteral("aЗ")}, // "299": code 199
        {0, u"009798", QStringLiteral("ab")},    // "98": code 98
        {0, u"00979", QStringLiteral("a")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoded.toString().toStdString());
        setCodecOffset(c.offset);
        EXPECT_EQ(Set_Str(c.encoded.toString()), c.text);
    }
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(RecipeCodec, FailedDecodingAsksAndYesGivesTheEmptyText)
{
    // A decoded code must lie in 0 to 255. The number is the error code shown on the box's last
    // line.
    struct Case {
        QString encoded;
        int error;
    } cases[] = {
        {QStringLiteral("Борщ"), 13},                  // never encoded
        {QStringLiteral("01970abc"), 13},
        {QStringLiteral("01979999"), 5},               // code 9899
        {QStringLiteral("019799"), 5},                 // code -1
        {QString(32766, u'1'), 6},                      // too long
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoded.left(10).toStdString());
        sink_.clear();
        sink_.answer(MsgAnswer::Yes);
        // Yes gives up the whole text, including groups that were read before the bad one, such as
        // the "a" in "01970abc".
        EXPECT_EQ(Set_Str(c.encoded), QString());
        ASSERT_EQ(sink_.records().size(), 1u);
        const auto& box = sink_.records()[0];
        EXPECT_EQ(box.text, QStringLiteral("Внутренняя ошибка\nПродолжить?\nSet_Str\n%1").arg(c.error));
        EXPECT_EQ(box.title, QStringLiteral("Тарвиль"));
        EXPECT_EQ(box.icon, MsgIcon::Critical);
        EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    }
}

TEST_F(RecipeCodec, NoStopsTheOperationAtTheHandlerBoundary)
{
    sink_.answer(MsgAnswer::No);
    EXPECT_THROW(Set_Str(QStringLiteral("abcd")), OperationCancelled);

    QString name = QStringLiteral("kept");
    sink_.clear();
    sink_.answer(MsgAnswer::No);
    // Set_Str throws before the assignment, so the variable keeps its value. Run_Guarded stops the
    // exception and reports it as false.
    EXPECT_FALSE(Run_Guarded([&] { name = Set_Str(QStringLiteral("0197x1")); }));
    EXPECT_EQ(name, QStringLiteral("kept"));
    EXPECT_EQ(sink_.records().size(), 1u); // the question only
}

TEST_F(RecipeCodec, TooLongPlainTextOverflows)
{
    // The limit counts characters of the plain text, not digits of the result.
    EXPECT_EQ(Get_Str(QString(32766, u'a')).size(), 4 * 32766);
    EXPECT_THROW(Get_Str(QString(32767, u'a')), OverflowError);
}

// An offset that gives a group of five digits stops the encoding after Str4's
// box, so that no shorter pattern is searched for; decoding never overflows.
TEST_F(RecipeCodec, OffsetBeyondFourDigitsStopsTheEncoding)
{
    // 9745 + 97 = 9842 still fits four digits, 9745 + 255 = 10000 does not. The second case passes
    // the range of int, and the box must still show the true sum.
    struct Case {
        int offset;
        const char16_t* text;
        QStringView group;
    };
    for (const Case& c : {Case{9745, u"aя", u"10000"}, Case{2147483647, u"a", u"2147483744"}}) {
        SCOPED_TRACE(c.offset);
        setCodecOffset(c.offset);
        sink_.clear();
        EXPECT_THROW(Get_Str(QString::fromUtf16(c.text)), ShownFailure);
        EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Невозможно обработать данное число: ")
                                             + c.group.toString() + QStringLiteral("\nДлина больше 4")});
    }
    // The lowest int, written as a difference because 2147483648 itself is no int. Decoding
    // computes 197 + 2147483648, which lies outside the codes and so asks instead of wrapping
    // round.
    setCodecOffset(-2147483647 - 1);
    sink_.clear();
    sink_.answer(MsgAnswer::Yes);
    EXPECT_EQ(Set_Str(QStringLiteral("0197")), QString());
    EXPECT_EQ(sink_.records().size(), 1u);
}

/*
 * Checks the list of menu names kept as numbered settings from Menu1 up: readMenuVariants turns
 * the keys into a list, and Save_Params writes a list back and refreshes config().Menu_Types. The
 * tests compare the raw keys as well as the lists, because an empty key and a missing key both
 * drop out of the list but differ in the store.
 */
#include "reference/menu_variants.h"

#include "common/errors.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "tarvil_test.h"

#include <map>

namespace {

using Keys = std::map<int, QString>;

class MenuVariantsTest : public TarvilTest {
protected:
    void store(const Keys& keys)
    {
        for (const auto& [i, name] : keys)
            Save_Reg(Reg::Calc, key(i), name);
    }
    // Every key Menu1 … Menu101 that exists, with its text.
    static Keys stored()
    {
        Keys out;
        // Goes one past the limit of 100, so a key written beyond it would be seen.
        for (int i = 1; i <= 101; ++i) {
            // hasSetting tells an empty key from a missing one; the text alone would look the same
            // for both.
            if (hasSetting(QStringLiteral("Calc"), key(i)))
                out[i] = Get_Reg(Reg::Calc, key(i), {});
        }
        return out;
    }
    static QString key(int i) { return QStringLiteral("Menu%1").arg(i); }
};

const QStringList kDefaults = {QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню"), QStringLiteral("Банкетное меню")};

} // namespace

TEST_F(MenuVariantsTest, KeyStatesGiveTheListAndTheKeysAfterASave)
{
    // The fields follow the run of a case: keys put in the store, list read from them, list saved,
    // then the keys and menu types expected afterwards.
    struct Case {
        const char* name;
        Keys before;
        QStringList listed;
        QStringList saved; // what the window saves after its change
        Keys after;
        QStringList menuTypes;
    };
    // Saving renumbers from Menu1 and removes leftover keys that held names: in the first case
    // Ужин moves from Menu3 to Menu2 and Menu3 goes. An empty leftover key stays, as Menu4 does in
    // the last case. Saving an empty list writes the three defaults.
    const Case cases[] = {
        {"gaps close up", {{1, QStringLiteral("Обед")}, {2, QStringLiteral("")}, {3, QStringLiteral("Ужин")}}, {QStringLiteral("Обед"), QStringLiteral("Ужин")},
         {QStringLiteral("Обед"), QStringLiteral("Ужин")}, {{1, QStringLiteral("Обед")}, {2, QStringLiteral("Ужин")}}, {QStringLiteral("Обед"), QStringLiteral("Ужин")}},
        {"Menu1 empty gets the defaults first", {{1, QStringLiteral("")}, {5, QStringLiteral("Кофе")}},
         {QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню"), QStringLiteral("Банкетное меню"), QStringLiteral("Кофе")},
         {QStringLiteral("Основное меню"), QStringLiteral("Кофе")}, {{1, QStringLiteral("Основное меню")}, {2, QStringLiteral("Кофе")}},
         {QStringLiteral("Основное меню"), QStringLiteral("Кофе")}},
        {"all deleted: the defaults come back for the menus", {{1, QStringLiteral("Обед")}, {2, QStringLiteral("Ужин")}},
         {QStringLiteral("Обед"), QStringLiteral("Ужин")}, {},
         {{1, QStringLiteral("Основное меню")}, {2, QStringLiteral("Диетическое меню")}, {3, QStringLiteral("Банкетное меню")}}, kDefaults},
        {"blanks and duplicates are names", {{1, QStringLiteral("Обед")}}, {QStringLiteral("Обед")}, {QStringLiteral("Обед"), QStringLiteral("  "), QStringLiteral("Обед")},
         {{1, QStringLiteral("Обед")}, {2, QStringLiteral("  ")}, {3, QStringLiteral("Обед")}}, {QStringLiteral("Обед"), QStringLiteral("  "), QStringLiteral("Обед")}},
        {"empty keys above the list stay", {{1, QStringLiteral("А")}, {2, QStringLiteral("Б")}, {4, QStringLiteral("")}}, {QStringLiteral("А"), QStringLiteral("Б")}, {QStringLiteral("Б")},
         {{1, QStringLiteral("Б")}, {4, QStringLiteral("")}}, {QStringLiteral("Б")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so each starts by deleting the keys of the one before.
        // stored() returns a copy, which the deletions do not disturb.
        for (const auto& [i, name] : stored())
            Del_Reg(Reg::Calc, key(i));
        store(c.before);
        EXPECT_EQ(readMenuVariants(), c.listed);
        // Saving comes after the list check because it rewrites the keys that list was read from.
        Save_Params(c.saved);
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(config().Menu_Types, c.menuTypes);
    }
}

TEST_F(MenuVariantsTest, AHundredAndFirstNameIsRefusedWithNothingWritten)
{
    QStringList names;
    for (int i = 1; i <= kMaxMenuVariants; ++i)
        names << QStringLiteral("Меню %1").arg(i);
    Save_Params(names);
    EXPECT_EQ(stored().size(), 100u);
    EXPECT_EQ(readMenuVariants(), names);

    // One name over the limit must be refused before the first key is written: the count stays at
    // 100 and Menu101 does not appear.
    EXPECT_THROW(Save_Params(names + QStringList{QStringLiteral("Лишнее")}), AppError);
    EXPECT_EQ(stored().size(), 100u);
    EXPECT_FALSE(hasSetting(QStringLiteral("Calc"), key(101)));
}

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
        for (int i = 1; i <= 101; ++i) {
            if (Has_Setting(QStringLiteral("Calc"), key(i)))
                out[i] = Get_Reg(Reg::Calc, key(i), {});
        }
        return out;
    }
    static QString key(int i) { return QStringLiteral("Menu%1").arg(i); }
};

const QStringList kDefaults = {"Основное меню", "Диетическое меню", "Банкетное меню"};

} // namespace

TEST_F(MenuVariantsTest, KeyStatesGiveTheListAndTheKeysAfterASave)
{
    struct Case {
        const char* name;
        Keys before;
        QStringList listed;
        QStringList saved; // what the window saves after its change
        Keys after;
        QStringList menuTypes;
    };
    const Case cases[] = {
        {"gaps close up", {{1, "Обед"}, {2, ""}, {3, "Ужин"}}, {"Обед", "Ужин"},
         {"Обед", "Ужин"}, {{1, "Обед"}, {2, "Ужин"}}, {"Обед", "Ужин"}},
        {"Menu1 empty gets the defaults first", {{1, ""}, {5, "Кофе"}},
         {"Основное меню", "Диетическое меню", "Банкетное меню", "Кофе"},
         {"Основное меню", "Кофе"}, {{1, "Основное меню"}, {2, "Кофе"}},
         {"Основное меню", "Кофе"}},
        {"all deleted: the defaults come back for the menus", {{1, "Обед"}, {2, "Ужин"}},
         {"Обед", "Ужин"}, {},
         {{1, "Основное меню"}, {2, "Диетическое меню"}, {3, "Банкетное меню"}}, kDefaults},
        {"blanks and duplicates are names", {{1, "Обед"}}, {"Обед"}, {"Обед", "  ", "Обед"},
         {{1, "Обед"}, {2, "  "}, {3, "Обед"}}, {"Обед", "  ", "Обед"}},
        {"empty keys above the list stay", {{1, "А"}, {2, "Б"}, {4, ""}}, {"А", "Б"}, {"Б"},
         {{1, "Б"}, {4, ""}}, {"Б"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [i, name] : stored())
            Del_Reg(Reg::Calc, key(i));
        store(c.before);
        EXPECT_EQ(Read_Menu_Variants(), c.listed);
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
    EXPECT_EQ(Read_Menu_Variants(), names);

    EXPECT_THROW(Save_Params(names + QStringList{"Лишнее"}), AppError);
    EXPECT_EQ(stored().size(), 100u);
    EXPECT_FALSE(Has_Setting(QStringLiteral("Calc"), key(101)));
}

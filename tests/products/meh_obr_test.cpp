/*
 * Runs the processing-variant functions against product rows in a base file and checks both what
 * they show and what lands in dt010. A test fills product 10 through openWith(), calls the
 * functions on prodRow(), then compares shown(), built from the rows of mehView(), or stored(),
 * the raw columns. Slot 0 stands for the product's single Out value, slots from 1 up for the
 * numbered Список/Потери pairs. Refusals are read from the messages gathered in sink_, which pile
 * up over a test unless it clears them.
 */
#include "products/meh_obr.h"

#include "config/configuration.h"
#include "config/settings_store.h"
#include "products/prod_record.h"
#include "products_fixture.h"

namespace {

const QString kCode = QStringLiteral("10");
const QString kTitle = QStringLiteral("Механическая обработка");

class MehObrTest : public ProductsTest {
protected:
    // Product 10 with the named slots (name, value) and Out; product 20 seasonal.
    void openWith(const std::vector<std::pair<QString, QVariant>>& slots, const QVariant& out = 100)
    {
        // A null out is written as SQL NULL, so a test can start without an Out value; when the
        // argument is left out, Out is 100.
        QStringList sets = {QStringLiteral(R"("Out" = %1)").arg(out.isNull() ? QStringLiteral("NULL") : out.toString())};
        for (size_t i = 0; i < slots.size(); ++i) {
            const QString& name = slots[i].first;
            // Slots are numbered by position from 1, and arg(i + 1) fills both places of %1. A
            // null name gives a NULL column, which is how a gap between used slots is set up.
            sets << QStringLiteral(R"("Список%1" = %2, "Потери%1" = %3)")
                        .arg(i + 1)
                        .arg(name.isNull() ? QStringLiteral("NULL") : u'\'' + name + u'\'')
                        .arg(slots[i].second.isNull() ? QStringLiteral("NULL") : slots[i].second.toString());
        }
        open({product(10, QStringLiteral("Лук")), product(20, QStringLiteral("Капуста"), {}, true)},
             {QStringLiteral(R"(UPDATE dt010 SET %1 WHERE "Код" = 10)").arg(sets.join(QStringLiteral(", ")))});
        openProdTable();
    }
    // Gives each row of the view as name=value@slot, so one string checks text, order and slot
    // number together.
    QString shown(const QString& code = kCode)
    {
        const auto view = mehView(prodRow(code));
        if (!view)
            return QStringLiteral("not found");
        QStringList rows;
        for (const MehRow& r : view->rows)
            rows << QStringLiteral("%1=%2@%3").arg(r.name, r.value).arg(r.slot);
        return rows.join(QStringLiteral(", "));
    }
    // Список1…n and Потери1…n, then Out.
    QString stored(int n = 4)
    {
        QStringList columns;
        for (int i = 1; i <= n; ++i)
            columns << QStringLiteral(R"(coalesce("Список%1", '-') || ':' || coalesce("Потери%1", '-'))").arg(i);
        // The pairs are joined inside SQL, so a number there keeps its database form (90.0), while
        // Out comes through rows() as 90. The coalesce turns NULL into '-', which keeps a NULL
        // slot (-:-) apart from one whose name was emptied (:100.0).
        const QStringList row = rows(config().Prod_Base_File,
                                     QStringLiteral(R"(SELECT %1, "Out" FROM dt010 WHERE "Код" = 10)")
                                         .arg(columns.join(QStringLiteral(", "))))
                                    .value(0);
        return row.join(u' ');
    }
};

TEST_F(MehObrTest, AddingAndDeletingWalkTheStates)
{
    openWith({}, 90);
    EXPECT_EQ(shown(), QStringLiteral("(стандартн.)=90,00@0"));
    Del_Meh_Obr(prodRow(kCode), 0);
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].text, QStringLiteral("Удалить единственную обработку невозможно\n"));
    EXPECT_EQ(sink_.records()[0].title, kTitle);
    EXPECT_EQ(sink_.records()[0].icon, MsgIcon::Information);

    // The first addition turns the single value into two variants: потери takes over Out (90) and
    // очистка starts at 100. Out itself stays 90, as the stored() check below shows.
    Meh_Obr_Add(prodRow(kCode));
    EXPECT_EQ(shown(), QStringLiteral("потери=90,00@1, очистка=100,00@2"));
    Meh_Obr_Add(prodRow(kCode));
    Meh_Obr_Add(prodRow(kCode));
    EXPECT_EQ(stored().toStdString(), "потери:90.0 очистка:100.0 очистка:100.0 очистка:100.0 90");
    ASSERT_TRUE(mehSetName(prodRow(kCode), 3, QStringLiteral("зачистка")));
    Del_Meh_Obr(prodRow(kCode), 2); // the following slots move up; Потери4 stays
    EXPECT_EQ(stored().toStdString(), "потери:90.0 зачистка:100.0 очистка:100.0 :100.0 90");
    Del_Meh_Obr(prodRow(kCode), 3);
    EXPECT_EQ(shown(), QStringLiteral("потери=90,00@1, зачистка=100,00@2"));
    ASSERT_TRUE(mehSetValue(prodRow(kCode), 2, QStringLiteral("85,5")));
    Del_Meh_Obr(prodRow(kCode), 1); // of two: the other's value becomes Out
    EXPECT_EQ(shown(), QStringLiteral("(стандартн.)=85,50@0"));
    // Both names are emptied, which brings back the single-value state; Потери1 and Потери2 keep
    // 90 and 85.5 as leftovers that shown() passes over.
    EXPECT_EQ(stored(2).toStdString(), ":90.0 :85.5 85.5");
}

TEST_F(MehObrTest, TwelveVariantsAreTheLimit)
{
    std::vector<std::pair<QString, QVariant>> slots;
    for (int i = 1; i <= 12; ++i)
        slots.push_back({QStringLiteral("в%1").arg(i), 90});
    openWith(slots);
    // All twelve slots carry names, so there is no free one to take and the addition must leave
    // the row as it was.
    Meh_Obr_Add(prodRow(kCode));
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Максимально может быть 12 вариантов.\nУдалите предыдующие варианты")}));
    EXPECT_EQ(stored(1).toStdString(), "в1:90.0 100");
}

TEST_F(MehObrTest, StoredGapsKeepTheirSlots)
{
    openWith({{QStringLiteral("потери"), 80}, {QString(), 70}, {QStringLiteral("очистка"), 60}});
    EXPECT_EQ(shown(), QStringLiteral("потери=80,00@1, очистка=60,00@3"));
    ASSERT_TRUE(mehSetValue(prodRow(kCode), 3, QStringLiteral("65")));
    // Copies the value of slot 3, just set to 65, into Out, which started at 100.
    Def_Meh_Obr(prodRow(kCode), 3);
    Meh_Obr_Add(prodRow(kCode)); // the first free slot
    // Slot 2 had a value (70) but no name, so it counts as free: the addition names it and
    // overwrites the 70 with 100.
    EXPECT_EQ(stored().toStdString(), "потери:80.0 очистка:100.0 очистка:65.0 -:- 65");
    EXPECT_FALSE(mehSetName(prodRow(kCode), 1, QString()));
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Название обработки не может быть пустым")}));
}

TEST_F(MehObrTest, GrossMassModeShowsAndStoresTheInverse)
{
    openWith({{QStringLiteral("потери"), 80}, {QStringLiteral("очистка"), 0}}, QVariant());
    // Lower-case "true" does not count as "True", so this turns the inverse mode on: a stored 80
    // shows as 10000 / 80 = 125, and a stored 0, which has no inverse, shows blank.
    Save_Reg(Reg::Calc, QStringLiteral("boolProcUseInBase"), QStringLiteral("true"));
    EXPECT_EQ(shown(), QStringLiteral("потери=125,00@1, очистка=@2"));
    ASSERT_TRUE(mehSetValue(prodRow(kCode), 2, QStringLiteral("125")));
    // Slot 0 writes Out even while named slots exist: 200 is stored as 10000 / 200 = 50.
    ASSERT_TRUE(mehSetValue(prodRow(kCode), 0, QStringLiteral("200")));
    const struct {
        QStringView typed;
    } refused[] = {{u"0"}, {u""}, {u"-5"}, {u"1,2,3"}, {u"1E-320"}}; // the last: an infinite loss
    for (const auto& r : refused)
        EXPECT_FALSE(mehSetValue(prodRow(kCode), 1, r.typed.toString())) << r.typed.toString().toStdString();
    EXPECT_EQ(stored(2).toStdString(), "потери:80.0 очистка:80.0 50");
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Неверное значение: '0'"), QStringLiteral("Неверное значение: ''"),
                                          QStringLiteral("Неверное значение: '-5'"), QStringLiteral("Неверное значение: '1,2,3'"),
                                          QStringLiteral("Неверное значение: '1E-320'")}));

    Save_Reg(Reg::Calc, QStringLiteral("boolProcUseInBase"), QStringLiteral("True"));
    EXPECT_EQ(shown(), QStringLiteral("потери=80,00@1, очистка=80,00@2"));
    // Zero is accepted here because nothing is inverted; the same text was refused in the other
    // mode.
    EXPECT_TRUE(mehSetValue(prodRow(kCode), 1, QStringLiteral("0")));

    // A stored value that is no number shows as it stands in both modes, the others as ever.
    write(config().Prod_Base_File, QStringLiteral(R"(UPDATE dt010 SET "Потери1" = 'много' WHERE "Код" = 10)"));
    sink_.clear();
    for (QStringView mode : {u"True", u"False"}) {
        Save_Reg(Reg::Calc, QStringLiteral("boolProcUseInBase"), mode.toString());
        EXPECT_EQ(shown(), mode == u"True" ? QStringLiteral("потери=много@1, очистка=80,00@2") : QStringLiteral("потери=много@1, очистка=125,00@2"));
    }
    EXPECT_TRUE(sink_.texts().isEmpty());
}

TEST_F(MehObrTest, SeasonalProductShowsItsMonths)
{
    openWith({});
    const QString months = shown(QStringLiteral("20"));
    // Month n of the seasonal product holds 70 + n, so the values prove that each month reads its
    // own slot.
    EXPECT_TRUE(months.startsWith(QStringLiteral("январь=71,00@1, февраль=72,00@2, март=73,00@3"))) << months.toStdString();
    EXPECT_TRUE(months.endsWith(QStringLiteral("декабрь=82,00@12"))) << months.toStdString();
    ASSERT_TRUE(mehSetValue(prodRow(QStringLiteral("20")), 3, QStringLiteral("55")));
    EXPECT_EQ(rows(config().Prod_Base_File, QStringLiteral(R"(SELECT "Потери3" FROM dt010 WHERE "Код" = 20)")),
              QList<QStringList>({{QStringLiteral("55")}}));
}

} // namespace

/*
 * Fills a WorkingMenu with made-up entries computed from the variant, dish and line numbers and
 * the tag, so the same arguments give the same pattern of rows.
 */
#include "tools/generated_menu.h"

#include "menu/working_menu.h"

void fillGeneratedMenu(WorkingMenu& menu, const QStringList& variants, int dishes, int lines,
                       const QString& tag)
{
    menu.setVariants(variants);
    // The factor runs from 1.00 to 1.96. Two tags can share it, but their names still differ.
    const double scale = 1.0 + double(qHash(tag) % 97) / 100;
    for (int v = 1; v <= int(variants.size()); ++v) {
        for (int d = 1; d <= dishes; ++d) {
            // The groups one after another, as the stored order keeps them.
            const QString group = QStringLiteral("Сборник %1").arg((d - 1) * 4 / dishes + 1);
            // Multiplying before dividing spreads the groups evenly: of 10 dishes, 1-3 fall into
            // group 1, 4-5 into 2, 6-8 into 3 and 9-10 into 4.
            MenuDishEntry entry;
            clsProds& h = entry.header;
            h.FullName = QStringLiteral("Блюдо %1 %2-%3").arg(tag).arg(v).arg(d);
            h.ShortName = h.FullName;
            h.out = d % 3 == 0 ? QStringLiteral("150/50") : QString::number(100 + d);
            h.ID_Price = QString::number(d);
            h.ID_Prod = group;
            if (d % 2 == 0)
                h.Kod = QStringLiteral("Белки %1 г").arg(d);
            h.SV = d % 5;
            for (int i = 1; i <= lines; ++i) {
                clsProds l;
                l.Kod = QString::number(1000 + i);
                l.FullName = QStringLiteral("Продукт %1 %2").arg(tag).arg(i);
                l.ShortName = QStringLiteral("Пр%1").arg(i);
                l.Brutto = 10.0 + i;
                l.Netto = 8.0 + i;
                l.En = (0.5 + i * d % 17) * scale;
                l.NameND = h.FullName;
                l.out = h.out;
                l.ID = group;
                // Variant 2, dish 15 gives 102015. Numbers stay distinct between variants while
                // there are fewer than 1000 dishes.
                l.ID_MB = 100000 + v * 1000 + d;
                l.Num_Norm = QString::number(d);
                l.Num_In_Base = QStringLiteral("1");
                l.ID_Prod = QStringLiteral("15.01.2027 9:05:07");
                l.ID_Price = QStringLiteral("01.12.2026");
                entry.lines.push_back(l);
            }
            menu.addEntry(v, std::move(entry));
        }
    }
}

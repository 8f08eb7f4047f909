#pragma once

#include "model/bl_rec.h"
#include "tarvil_test.h"

#include <QString>

// Recipe rows written straight into slot 1 of Bl_Rec.
class RecipeFixture : public TarvilTest {
protected:
    static clsProds& row(const QString& kod, const QString& parent, const QString& out = QString())
    {
        clsProds& r = Bl_Rec()[1].Add()->clsProds();
        r.Kod = kod;
        r.ID_Prod = parent;
        r.out = out;
        r.FullName = QStringLiteral("имя ") + kod;
        return r;
    }

    // A dish or semi-finished row whose percentages keep every nutrient whole.
    static clsProds& wholeRow(const QString& kod, const QString& parent, const QString& out)
    {
        clsProds& r = row(kod, parent, out);
        for (const Nutrient& n : nutrientList())
            r.*n.member = 100;
        return r;
    }

    QStringList boxes() const { return sink_.texts(); }
};

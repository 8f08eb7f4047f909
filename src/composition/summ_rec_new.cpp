/*
 * Builds the composition of a recipe bottom-up in the shared Summ_Rec. The rows are first turned
 * into elements, raw products are added to them, and the children of each element are counted;
 * passes then apply percentages to elements with no child outstanding and merge them into their
 * parents. Num_In_Base serves as the counter of outstanding children and HS_Full as the mark of a
 * merged element. The order of the steps matters, since each relies on the elements or counts left
 * by the one before.
 */
#include "composition/summ_rec_new.h"

#include "common/err_box.h"
#include "common/numbers.h"
#include "common/tree_keys.h"
#include "composition/add_pf_to_parent.h"
#include "composition/add_prod_to_pf.h"
#include "composition/apply_koef.h"
#include "composition/summ_rec.h"
#include "model/bl_rec.h"

#include <QStringList>

#include <vector>

namespace {

bool hasParent(const clsProds& element)
{
    // Both an empty ID_Prod and the text "0" stand for no parent.
    return !element.ID_Prod.isEmpty() && element.ID_Prod != QStringLiteral("0");
}

bool isReady(const clsProds& element)
{
    // Num_In_Base is text, so it is converted for each test; 0 means that no child is outstanding.
    return toNumber(element.Num_In_Base) == 0;
}

void countChildren()
{
    // Needs the complete element list and counters that Copy_Head has set to "0". Two
    // semi-finished products that name the dish in ID_Prod bring its counter to "2".
    LazyArray<clsProds>& elements = Summ_Rec();
    const int last = elements.upper();
    for (int e = 1; e <= last; ++e) {
        if (!hasParent(elements[e]))
            continue;
        const QString parent = elements[e].ID_Prod;
        for (int f = 1; f <= last; ++f) {
            clsProds& candidate = elements[f];
            if (kodText(candidate) == parent)
                candidate.Num_In_Base = numberText(toNumber(candidate.Num_In_Base) + 1);
        }
    }
}

// A semi-finished product whose parents lead back to itself (its own parent
// among them) never reaches the dish: it gets the box of a missing parent.
void reportCycles()
{
    LazyArray<clsProds>& elements = Summ_Rec();
    const int last = elements.upper();
    for (int e = 2; e <= last; ++e) {
        int at = e;
        // The step limit ends walks that run into a cycle without being part of it. With 2 and 3
        // as each other's parents, the walk from 2 goes to 3 and back to 2 and gives a box; a 4
        // below 3 circles until the limit and gets none here.
        for (int step = 0; step < last && hasParent(elements[at]); ++step) {
            at = findElement(elements[at].ID_Prod);
            if (at <= 1)
                break; // a missing parent, or the dish: boxed where they are met
            if (at == e) {
                reportMissingParent(elements[e]);
                break;
            }
        }
    }
}

// The semi-finished products that never reached their parent.
void reportUnmerged()
{
    LazyArray<clsProds>& elements = Summ_Rec();
    QStringList names;
    for (int e = 2; e <= elements.upper(); ++e) {
        const clsProds& element = elements[e];
        if (hasParent(element) && !element.HS_Full)
            names << element.FullName + QStringLiteral(" (") + kodText(element) + u')';
    }
    Err_Box(QStringLiteral("Состав блюда подсчитан без полуфабрикатов: ")
                + names.join(QStringLiteral(", ")),
            kCompositionModule, kCompositionProcedure, 0);
}

// Coefficient and merge steps, pass after pass, until the dish has its
// coefficients. Passes that change nothing end with a box, and the dish gets
// its coefficients on what reached it.
void runPasses(int slot)
{
    LazyArray<clsProds>& elements = Summ_Rec();
    const int last = elements.upper();
    // Sized last + 1 so that it takes the 1-based element numbers; index 0 stays unused.
    std::vector<bool> applied(static_cast<size_t>(last) + 1, false);
    for (;;) {
        bool progress = false;
        for (int e = 1; e <= last; ++e) {
            clsProds& element = elements[e];
            // The applied mark keeps the percentages from being taken twice, which would scale the
            // nutrients a second time.
            if (isReady(element) && !element.HS_Full && !applied[static_cast<size_t>(e)]) {
                Apply_Koef(e, slot);
                applied[static_cast<size_t>(e)] = true;
                progress = true;
                // The dish is the root, so the work ends once it has its percentages.
                if (isBldKey(kodText(element)))
                    return;
            }
        }
        bool pending = false;
        for (int e = 1; e <= last; ++e) {
            clsProds& element = elements[e];
            // Only elements that already have their own percentages are merged. With 3 inside 2
            // inside the dish, the first pass merges 3, the second 2, and the third completes the
            // dish.
            if (applied[static_cast<size_t>(e)] && hasParent(element) && !element.HS_Full) {
                Add_PF_To_Parent(e);
                element.HS_Full = true;
                progress = true;
            } else {
                pending = true;
            }
        }
        if (!pending)
            return;
        // Both marks only go from false to true, so progress must run out at some point; without
        // this exit a child that is stuck would keep the loop running forever.
        if (!progress) {
            reportUnmerged();
            if (!applied[1])
                Apply_Koef(1, slot);
            return;
        }
    }
}

void correctSV(const colBludo& rows)
{
    LazyArray<clsProds>& elements = Summ_Rec();
    const int count = rows.Count();
    for (int i = 1; i <= count; ++i) {
        const clsProds& row = rows.Item(i)->clsProds();
        const QString kod = kodText(row);
        if (!isBldKey(kod) || row.AM == 0)
            continue;
        for (int e = 1; e <= elements.upper(); ++e) {
            clsProds& element = elements[e];
            // AM 10 turns an SV of 50 into (100 - 10) / 100 × 50 = 45.
            if (kodText(element) == kod)
                element.SV = (100 - row.AM) / 100 * element.SV;
        }
    }
}

} // namespace

void Copy_Head(int row, int slot)
{
    const clsProds& source = Bl_Rec()[slot].Item(row)->clsProds();
    LazyArray<clsProds>& elements = Summ_Rec();
    // The last element is the target, so the caller must enlarge the array before copying a
    // further row.
    clsProds& target = elements[elements.upper() > 0 ? elements.upper() : 1];
    target.Kod = source.Kod;
    target.ID_Prod = source.ID_Prod;
    target.Num_In_Base = QStringLiteral("0");
    target.FullName = source.FullName;
    target.ShortName = source.ShortName;
    target.out = source.out;
    target.Brutto = source.Brutto;
    target.Netto = source.Netto;
    target.Expand = source.Expand;
    target.HS_Full = false;
    target.ID = source.ID;
    target.ID_MB = source.ID_MB;
    target.ID_Price = source.ID_Price;
    target.NameND = source.NameND;
    target.ND = source.ND;
    target.Num_Norm = source.Num_Norm;
    target.Oform = source.Oform;
    // The element's TN_Vid holds the slot number, not the row's own TN_Vid; whoever needs the
    // latter must read the recipe row.
    target.TN_Vid = static_cast<qint16>(slot);
}

void Summ_Rec_New(int slot)
{
    const colBludo& rows = Bl_Rec()[slot];
    const int count = rows.Count();
    const auto kodOf = [&rows](int i) { return kodText(rows.Item(i)->clsProds()); };

    int dishRow = 0;
    for (int i = 1; i <= count; ++i) {
        // There is no break, so the last dish row counts, the same one whose header stays in
        // element 1 below.
        if (isBldKey(kodOf(i)))
            dishRow = i;
    }

    LazyArray<clsProds>& elements = Summ_Rec();
    // Done before the check for a dish row, so that the sums of an earlier recipe do not outlive a
    // failure.
    elements.redim(1);
    if (dishRow == 0) {
        Err_Box(QStringLiteral("В рецептуре нет строки блюда"), kCompositionModule,
                kCompositionProcedure, 0);
        return;
    }

    for (int i = 1; i <= count; ++i) {
        if (isBldKey(kodOf(i)))
            Copy_Head(i, slot);
    }
    // A separate loop after the dish rows keeps the dish in element 1 even when a semi-finished
    // product stands above it in the recipe.
    for (int i = 1; i <= count; ++i) {
        if (isPfxKey(kodOf(i))) {
            elements.redimPreserve(elements.upper() + 1);
            Copy_Head(i, slot);
        }
    }
    // Raw products wait until every element exists, because a product may stand above the row it
    // belongs to.
    for (int i = 1; i <= count; ++i) {
        if (isProKey(kodOf(i)))
            Add_Prod_To_PF(i, slot);
    }
    countChildren();
    reportCycles();
    runPasses(slot);

    if (rows.Item(dishRow)->clsProds().TN_Vid == 5)
        correctSV(rows);
    // Checked once at the end: an infinity that arose in any earlier sum is still there and throws
    // here.
    for (int e = 1; e <= elements.upper(); ++e) {
        const clsProds& element = elements[e];
        requireFinite(element.Brutto);
        requireFinite(element.Netto);
        for (const Nutrient& n : nutrientList())
            requireFinite(element.*n.member);
    }
}

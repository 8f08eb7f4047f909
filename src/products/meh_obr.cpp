/*
 * Reads and edits the processing losses in a product's record. findActProd makes that record
 * current, and the field calls after it read and write there, so each operation calls it before
 * touching a field. A variant slot counts as used when its name field is not empty; its value
 * field alone says nothing. Changes are written between Rec_Edit and Rec_Update, so the several
 * fields of one operation are stored together.
 */
#include "products/meh_obr.h"

#include "common/base_func.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "config/settings_catalogue.h"
#include "data/connection_layer.h"
#include "products/prod_record.h"

#include <cmath>

namespace {

constexpr int kSlots = 12;
const QString kTitle = QStringLiteral("Механическая обработка");

QString nameField(int slot)
{
    return QStringLiteral("Список") + QString::number(slot);
}

// Slot 0 is the default yield and slot 3 is "Потери3". For a seasonal product the same twelve
// fields hold the months, with the slot as the month's number.
QString valueField(int slot)
{
    return slot == 0 ? QStringLiteral("Out") : QStringLiteral("Потери") + QString::number(slot);
}

bool percentMode()
{
    return readSetting(settings::boolProcUseInBase);
}

// A stored value that is no number shows as it stands.
QString shown(const Field& f)
{
    const std::optional<double> n = f.optionalNumber();
    if (!n)
        return f.text();
    // As a gross mass a yield of 80 shows as 125.00, which is 100 / 80 * 100. A yield of 0 shows
    // empty because it cannot be divided by.
    const double v = *n;
    if (percentMode())
        return formatNumber(v, u"0.00");
    return v == 0 ? QString() : formatNumber(100 / v * 100, u"0.00");
}

void info(const QString& text)
{
    msgBox(text, MsgButtons::Ok, MsgIcon::Information, kTitle);
}

// The used slots in order (names that are not empty).
std::vector<int> usedSlots()
{
    std::vector<int> slots;
    for (int i = 1; i <= kSlots; ++i)
        if (!Get_Field(nameField(i)).text().isEmpty())
            slots.push_back(i);
    return slots;
}

bool seasonal()
{
    const Field f = Get_Field(QStringLiteral("l72"));
    const std::optional<double> n = f.optionalNumber();
    return n && *n == 1;
}

} // namespace

std::optional<MehView> mehView(const ProdRow& row)
{
    if (!findActProd(row))
        return std::nullopt;
    MehView view;
    if (seasonal()) {
        view.kind = MehView::Kind::Seasonal;
        // The months are listed without looking at the name fields, so the view has twelve rows
        // even where values are empty.
        for (int m = 1; m <= kSlots; ++m)
            view.rows.push_back({Month_Name(m), shown(Get_Field(valueField(m))), m});
        return view;
    }
    for (int slot : usedSlots())
        view.rows.push_back({Get_Field(nameField(slot)).text(), shown(Get_Field(valueField(slot))), slot});
    // The kind is settled before the standard row is added, because that row would make the list
    // look like variants.
    view.kind = view.rows.empty() ? MehView::Kind::Standard : MehView::Kind::Variants;
    if (view.rows.empty())
        view.rows.push_back({QStringLiteral("(стандартн.)"), shown(Get_Field(valueField(0))), 0});
    return view;
}

void Meh_Obr_Add(const ProdRow& row)
{
    if (!findActProd(row))
        return;
    const std::vector<int> used = usedSlots();
    if (used.size() >= kSlots) {
        info(QStringLiteral("Максимально может быть 12 вариантов.\nУдалите предыдующие варианты"));
        return;
    }
    // Two free slots are enough: one for the new variant and, when no slot is used, one before it
    // for the present default. The limit check above guarantees at least one.
    std::vector<int> free;
    for (int i = 1; i <= kSlots && free.size() < 2; ++i)
        if (std::find(used.begin(), used.end(), i) == used.end())
            free.push_back(i);
    const Field out = Get_Field(valueField(0));
    Rec_Edit();
    size_t next = 0;
    // The first variant takes over Out under a name, so the yield in force so far stays available
    // beside the new one.
    if (used.empty()) {
        Set_Field(nameField(free[next]), QStringLiteral("потери"));
        Set_Field(valueField(free[next]), out.value());
        ++next;
    }
    Set_Field(nameField(free[next]), QStringLiteral("очистка"));
    Set_Field(valueField(free[next]), 100.0);
    Rec_Update();
}

void Del_Meh_Obr(const ProdRow& row, int slot)
{
    if (!findActProd(row))
        return;
    const std::vector<int> used = usedSlots();
    if (used.empty()) {
        info(QStringLiteral("Удалить единственную обработку невозможно\n"));
        return;
    }
    const auto at = std::find(used.begin(), used.end(), slot);
    if (at == used.end())
        return;
    Rec_Edit();
    // One variant of two would be left, so it turns into the default. With slots 1 and 2 used,
    // deleting 1 copies the value of 2 to Out and clears both names, after which mehView gives the
    // standard row.
    if (used.size() == 2) {
        const int other = used[at == used.begin() ? 1 : 0];
        Set_Field(valueField(0), Get_Field(valueField(other)).value());
        for (int s : used)
            Set_Field(nameField(s), QString());
    } else {
        // Values move between used slots only, so gaps stay. With 1, 3 and 4 used, deleting 1
        // copies 3 to 1 and 4 to 3, then clears the name of 4. Going upwards reads each slot
        // before it is overwritten.
        for (auto it = at; it + 1 != used.end(); ++it) {
            Set_Field(nameField(*it), Get_Field(nameField(*(it + 1))).value());
            Set_Field(valueField(*it), Get_Field(valueField(*(it + 1))).value());
        }
        Set_Field(nameField(used.back()), QString());
    }
    Rec_Update();
}

void Def_Meh_Obr(const ProdRow& row, int slot)
{
    if (slot < 1 || !findActProd(row))
        return;
    // Copied as a raw value, so a text that is no number reaches Out without being converted.
    const QVariant value = Get_Field(valueField(slot)).value();
    Rec_Edit();
    Set_Field(valueField(0), value);
    Rec_Update();
}

bool mehSetName(const ProdRow& row, int slot, const QString& name)
{
    if (name.isEmpty()) {
        info(QStringLiteral("Название обработки не может быть пустым"));
        return false;
    }
    if (slot < 1 || !findActProd(row))
        return false;
    Rec_Edit();
    Set_Field(nameField(slot), name);
    Rec_Update();
    return true;
}

bool mehSetValue(const ProdRow& row, int slot, const QString& text)
{
    const auto n = parseNumber(text);
    const bool percent = percentMode();
    // The inverse of shown(): a typed gross mass of 125 is stored as the yield 80. Zero and
    // unreadable text are kept out of the division.
    const double stored = !n || percent || *n == 0 ? n.value_or(0) : 100 / *n * 100;
    // Zero is accepted as a percentage but refused as a gross mass. The finite check catches a
    // mass so small that the division overflows.
    if (!n || *n < 0 || (!percent && *n == 0) || !std::isfinite(stored)) {
        msgBox(QStringLiteral("Неверное значение: '") + text + u'\'');
        return false;
    }
    if (!findActProd(row))
        return false;
    Rec_Edit();
    Set_Field(valueField(slot), stored);
    Rec_Update();
    return true;
}

/*
 * Builds a settings window, fills it from the settings store and writes changes back as the user
 * makes them. The constructor builds the controls, connects them and then runs Form_Load; as
 * filling raises the change signals, loading_ keeps SaveParam and the two name handlers from
 * storing what was just read. The boxes for recalculation, VAT and the menu export get their state
 * in Form_Activate, on activation of the sub window. SaveParam finds the setting from the control
 * it is given. refocusing_ holds off the checks on leaving a number box while an error is shown
 * and the focus returns.
 */
#include "reference/windows/frm_feat.h"

#include "common/base_func.h"
#include "common/err_box.h"
#include "common/guard.h"
#include "common/numbers.h"
#include "config/settings_catalogue.h"
#include "costing/vat_rate.h"
#include "platform/controls.h"
#include "platform/design_font.h"
#include "platform/guarded_connect.h"
#include "platform/number_box.h"
#include "platform/select_all_text.h"
#include "platform/twips.h"
#include "platform/up_down.h"
#include "reference/feat_settings.h"
#include "reference/units.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// A scope that sets a flag and clears it at its end.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    // Runs on an exception too, so the flag cannot stay set. It writes false, not the earlier
    // value, so an inner scope on the same flag would end the outer one early.
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

// A caption wider than its designed place grows to its text.
template <class W>
W* fitted(W* w)
{
    // Compares with the text already set, so callers set the caption first; a control that is wide
    // enough keeps its designed width.
    if (w->sizeHint().width() > w->width())
        w->resize(w->sizeHint().width(), w->height());
    return w;
}

// A label placed as designed, grown to its caption.
QLabel* label(QWidget* parent, const char* name, QStringView text, const TwipsPlace& place,
              QWidget* buddy = nullptr)
{
    QLabel* l = makeLabel(parent, name, text.toString());
    l->setGeometry(twipsRect(place));
    fitted(l); // to the caption as shown without its buddy
    // With a buddy the & in the caption becomes a shortcut that moves the focus to that control.
    l->setBuddy(buddy);
    return l;
}

// The name's type is a parameter because callers pass a literal for some boxes and the result of
// settingName for others.
template <class Name>
QCheckBox* check(QWidget* parent, const Name& name, QStringView text, const TwipsPlace& place,
                 QStringView tip = {})
{
    auto* c = makePlaced<QCheckBox>(parent, name, place);
    c->setText(text.toString());
    fitted(c);
    c->setToolTip(tip.toString());
    return c;
}

// The six captions of the costing card in the frame: label, the box (named
// after its setting), top of the label.
struct CaptionRow {
    const char* label;
    QStringView text;
    const Setting<QString>* box;
    double top;
};
// The order is shared with texts in Form_Load, and captions_ uses the same index for saving. A row
// moved here alone would show one setting's text in the box of another and store later edits
// there.
constexpr CaptionRow kCaptionRows[] = {
    {"lblSumm100", u"Строка - '&Общая стоимость 100 блюд':", &settings::summ100bl, 240},
    {"Label1", u"Строка '&Продажная цена 1 блюда':", &settings::sale1bl, 840},
    {"Label2", u"Строка - 'В&ыход в готовом виде':", &settings::out, 1440},
    {"Label3", u"Строка - '&Зав. производством':", &settings::ZavTit, 2040},
    {"Label4", u"Строка - '&Экономист по ценам':", &settings::EconTit, 2640},
    {"Label5", u"Строка - '&Директор':", &settings::DirTit, 3240},
};

// The check boxes of the menu export, named after their settings.
struct ShowBox {
    const Setting<int>* setting;
    QStringView text;
    double top;
    double width;
};
// The index of a row is also that of its box in showBoxes_, which Form_Activate and SaveParam rely
// on.
constexpr ShowBox kShowBoxes[] = {
    {&settings::bShowRUB, u"Отображать в меню цену в формате XX р. YY к.", 6480, 4095},
    {&settings::bShowGroupMenu, u"Показывать группы блюд в меню", 6720, 4335},
    {&settings::bShowHSMenu, u"Показывать химический состав блюд", 6960, 4335},
};

const QString kNotANumber = QStringLiteral("Укажите числовое значение!");

} // namespace

frmFeat::frmFeat(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Настройки"));
    setFont(designFont());
    buildControls();
    connectControls();
    Run_Guarded([&] { Form_Load(); });
}

QSize frmFeat::sizeHint() const
{
    return twipsRect(0, 0, 5955, 7455).size();
}

void frmFeat::buildControls()
{
    chkBrutto_ = check(this, "chkBrutto",
                       u"Использовать вместо сохранности массу &брутто в базе продуктов",
                       {120, 240, 5655, 255});
    auto* frame = makePlaced<QGroupBox>(this, "fraCalc", {120, 600, 5775, 3975});
    frame->setTitle(QStringLiteral("Шаблон калькуляции"));
    for (size_t i = 0; i < std::size(kCaptionRows); ++i) {
        const CaptionRow& r = kCaptionRows[i];
        // The box sits 240 twips below its label: the first label is at 240, its box at 480, and
        // the next label at 840. The box is made before the label because the label needs it as
        // buddy.
        auto* box = makePlaced<QPlainTextEdit>(frame, settingName(*r.box), {120, r.top + 240, 5415, 285});
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves on to the next control instead of putting a tab character into the stored
        // caption.
        box->setTabChangesFocus(true);
        captions_[i] = box;
        label(frame, r.label, r.text, {120, r.top, 5415, 255}, box);
    }

    GlobalNac_ = makePlaced<NumberBox>(this, settingName(settings::GlobalNac), {1560, 4680, 615, 285});
    GlobalNac_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label(this, "lblNac", u"Общая на&ценка", {120, 4680, 1335, 255}, GlobalNac_);
    UpDown1_ = makePlaced<UpDown>(this, "UpDown1", {2160, 4680, 240, 285});
    // The same range to which upDownStart clamps its result, so the start value always fits.
    UpDown1_->setRange(0, 999);
    label(this, "Label6", u"%", {2640, 4680, 255, 255});

    chkReCalc_ = check(this, "chkReCalc", u"Пересчитывать стоимость", {120, 5040, 2535, 255},
                       u"Пересчитывать стоимость за 1 ед. в калькуляции из базовых единиц");
    cEDI_ = makePlaced<QComboBox>(this, "cEDI", {2760, 5040, 1575, 315});

    tOrgName_ = makePlaced<QLineEdit>(this, "tOrgName", {2040, 5400, 3855, 285});
    label(this, "Label41", u"Название организации", {120, 5460, 1900, 255});
    txtName_Pop_ = makePlaced<QLineEdit>(this, "txtName_Pop", {2040, 5820, 3855, 285});
    label(this, "Label7", u"Название предприятия", {120, 5820, 1900, 255});

    cNDS_ = check(this, "cNDS", u"Учитывать НДС в калькуляции", {120, 6120, 2775, 255},
                  u"Добавлять величину НДС после калькуляции стоимости");
    dNDS_ = makePlaced<NumberBox>(this, settingName(settings::dNDS), {3000, 6120, 735, 285});
    // Set before connectControls runs, so no handler stores it; Form_Load then replaces it with
    // the text from the settings.
    dNDS_->setText(QStringLiteral("18"));
    lPRoc_ = label(this, "lPRoc", u"%", {3720, 6120, 255, 255});
    for (size_t i = 0; i < std::size(kShowBoxes); ++i) {
        const ShowBox& b = kShowBoxes[i];
        showBoxes_[i] = check(this, settingName(*b.setting), b.text, {120, b.top, b.width, 255});
    }
}

void frmFeat::connectControls()
{
    connectGuarded(chkBrutto_, &QCheckBox::toggled, this, [this] { chkBrutto_Click(); });
    connectGuarded(chkReCalc_, &QCheckBox::toggled, this, [this] { chkReCalc_Click(); });
    connectGuarded(cNDS_, &QCheckBox::toggled, this, [this] { cNDS_Click(); });
    // activated comes from a choice by the user, not from code setting the index, so refilling the
    // list does not count as a pick.
    connectGuarded(cEDI_, &QComboBox::activated, this, &frmFeat::cEDI_Click);
    for (QCheckBox* box : showBoxes_)
        connectGuarded(box, &QCheckBox::toggled, this, [this, box] { SaveParam(box); });
    for (QPlainTextEdit* box : captions_)
        connectGuarded(box, &QPlainTextEdit::textChanged, this, [this, box] { SaveParam(box); });
    connectGuarded(GlobalNac_, &QLineEdit::textChanged, this, [this] { globalNacChange(); });
    connectGuarded(dNDS_, &QLineEdit::textChanged, this, [this] { SaveParam(dNDS_); });
    connectGuarded(GlobalNac_, &NumberBox::gotFocus, this, [this] { GlobalNac_GotFocus(); });
    connectGuarded(dNDS_, &NumberBox::gotFocus, this, [this] { dNDS_GotFocus(); });
    GlobalNac_->setKeyFilter([this](int keyAscii) { return GlobalNac_KeyPress(keyAscii); });
    dNDS_->setKeyFilter([this](int keyAscii) { return dNDS_KeyPress(keyAscii); });
    connectGuarded(GlobalNac_, &NumberBox::left, this, [this] { GlobalNac_Validate(); });
    // The signal covers the whole application, hence the test that the focus came from this box.
    connectGuarded(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old == GlobalNac_)
            globalNacLostFocus(now);
    });
    connectGuarded(dNDS_, &NumberBox::left, this, [this] { dNDS_Validate(); });
    // Asked for at the time of use, so a typed value counts: with 12.7 in the box the start is 12.
    UpDown1_->setStartFrom([this] { return upDownStart(GlobalNac_->text()); });
    connectGuarded(UpDown1_, &UpDown::changed, this, [this] { UpDown1_Change(); });
    connectGuarded(tOrgName_, &QLineEdit::textChanged, this, [this] { tOrgName_Change(); });
    connectGuarded(txtName_Pop_, &QLineEdit::textChanged, this, [this] { txtName_Pop_Change(); });
}

void frmFeat::Form_Load()
{
    FlagScope loading(loading_);
    const FeatTexts t = readFeatTexts();
    chkBrutto_->setChecked(t.brutto);
    const QString* texts[] = {&t.summ100bl, &t.sale1bl, &t.out, &t.ZavTit, &t.EconTit, &t.DirTit};
    for (size_t i = 0; i < std::size(captions_); ++i)
        captions_[i]->setPlainText(*texts[i]);
    GlobalNac_->setText(t.globalNac);
    dNDS_->setText(t.dNDS);
    tOrgName_->setText(t.nameOrg);
    txtName_Pop_->setText(t.namePop);
}

bool frmFeat::event(QEvent* event)
{
    // Put into its sub window: from then on each activation of it counts.
    if (event->type() == QEvent::ParentChange && !activationWatched_) {
        // The result is kept as the flag, so after a false the next change of parent tries again,
        // and after a true no second watch is set up.
        activationWatched_ = onActivation(this, [this] { Form_Activate(); });
    }
    return QWidget::event(event);
}

void frmFeat::Form_Activate()
{
    // Each step on its own: a failing one is passed over.
    const auto step = [](auto f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    step([this] {
        auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
        // The cast gives null when the parent is no sub window; a maximized or minimized one keeps
        // its state and size.
        if (sub && !sub->isMaximized() && !sub->isMinimized())
            sub->resize(twipsToPixels(6075), twipsToPixels(7965));
    });
    step([this] {
        // loading_ stays off here because a change of state has to run chkReCalc_Click, which
        // enables and fills the unit list.
        if (const auto on = storedCheck(settings::bReCalcPrice))
            chkReCalc_->setChecked(*on);
    });
    step([this] {
        cNDS_->setChecked(vatSwitchOn()); // as the prices read it
        // Called directly as well because setChecked raises no toggled when the state stays the
        // same. On the first activation with the switch off, the box is already unticked, and only
        // this call disables the rate box.
        cNDS_Click();
    });
    step([this] {
        // The boxes only take over stored states here, so their toggled signals must not store
        // them again.
        FlagScope loading(loading_);
        for (size_t i = 0; i < std::size(showBoxes_); ++i) {
            if (const auto on = storedCheck(*kShowBoxes[i].setting))
                showBoxes_[i]->setChecked(*on);
        }
    });
}

void frmFeat::SaveParam(QWidget* control)
{
    if (loading_)
        return;
    // Controls are matched by pointer, group by group; one that belongs to none of them stores
    // nothing.
    for (size_t i = 0; i < std::size(showBoxes_); ++i) {
        if (control == showBoxes_[i])
            return saveCheckSetting(*kShowBoxes[i].setting, showBoxes_[i]->isChecked());
    }
    for (size_t i = 0; i < std::size(captions_); ++i) {
        if (control == captions_[i])
            return saveSetting(*kCaptionRows[i].box, captions_[i]->toPlainText());
    }
    // Both values go in as text. For GlobalNac the callers see to it that the text is storable:
    // globalNacChange tests it, and UpDown1_Change puts in a whole number.
    if (control == GlobalNac_)
        saveSettingText(settings::GlobalNac, GlobalNac_->text());
    else if (control == dNDS_)
        saveSettingText(settings::dNDS, dNDS_->text());
}

void frmFeat::chkBrutto_Click()
{
    saveBrutto(chkBrutto_->isChecked());
}

void frmFeat::cNDS_Click()
{
    const bool on = cNDS_->isChecked();
    dNDS_->setEnabled(on);
    lPRoc_->setEnabled(on);
    saveCheckSetting(settings::bNDS, on);
}

void frmFeat::chkReCalc_Click()
{
    saveCheckSetting(settings::bReCalcPrice, chkReCalc_->isChecked());
    if (!chkReCalc_->isChecked()) {
        cEDI_->setEnabled(false);
        return;
    }
    cEDI_->setEnabled(true);
    // Has to be read before Show_EDI looks it up. A stored text that is no whole number gives 0,
    // and if no unit has that ID the list shows no selection.
    ediTag_ = parseWhole(settingText(settings::lCodeReCalc)).value_or(0);
    Show_EDI(true);
}

void frmFeat::Show_EDI(bool preselect)
{
    // Read before the list is cleared, so a read that throws leaves the old items in place.
    const std::vector<Unit> units = readUnits();
    FlagScope loading(loading_);
    cEDI_->clear();
    for (const Unit& u : units)
        cEDI_->addItem(u.pref, u.id);
    // findData gives -1 for an ID that is not in the list, which clears the selection just as a
    // call without preselect does.
    cEDI_->setCurrentIndex(preselect ? cEDI_->findData(ediTag_) : -1);
}

void frmFeat::cEDI_Click(int index)
{
    if (loading_ || index < 0)
        return;
    const qint64 id = cEDI_->itemData(index).toLongLong();
    // The count is that of the list on screen. If it shows 5 units and the table now has 6,
    // pickUnit stores nothing and answers Changed.
    switch (pickUnit(id, cEDI_->count())) {
    case UnitPick::Stored:
        ediTag_ = id; // a reload shows the unit now stored
        break;
    case UnitPick::Changed:
        // ediTag_ still holds the ID from before this pick, so the refilled list goes back to that
        // unit, if it still exists, and the user has to pick again.
        Show_EDI(true);
        break;
    case UnitPick::NoUnits:
        break;
    }
}

namespace {

// Control characters, digits and the comma pass; any other key is dropped.
bool numberKeyPasses(int keyAscii)
{
    return Key_Num(keyAscii, false);
}

} // namespace

void frmFeat::tOrgName_Change()
{
    if (!loading_)
        saveSetting(settings::Name_Org, tOrgName_->text());
}

void frmFeat::txtName_Pop_Change()
{
    if (!loading_)
        saveSetting(settings::Name_Pop, txtName_Pop_->text());
}

void frmFeat::GlobalNac_GotFocus()
{
    Select_All_Text();
}

bool frmFeat::GlobalNac_KeyPress(int keyAscii)
{
    return numberKeyPasses(keyAscii);
}

void frmFeat::dNDS_GotFocus()
{
    Select_All_Text();
}

bool frmFeat::dNDS_KeyPress(int keyAscii)
{
    return numberKeyPasses(keyAscii);
}

void frmFeat::globalNacChange()
{
    // A text that is no number is passed over without a message while the user types. The last
    // storable value stays in the settings, where globalNacLostFocus can fetch it.
    if (globalNacStorable(GlobalNac_->text()))
        SaveParam(GlobalNac_);
}

void frmFeat::focusBack(NumberBox* box)
{
    // Until the box has the focus again, the focus going to the message box or
    // to the control the user went to is no leaving of it.
    refocusing_ = true;
    Err_Box(kNotANumber, QString(), QString(), 0);
    // Deferred to the event loop, so the focus change under way is finished before the box takes
    // the focus back. With box as context the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, box, [this, box] {
        box->setFocus(Qt::OtherFocusReason);
        // Cleared after setFocus, so the focus changes that call causes are still ignored.
        refocusing_ = false;
    });
}

void frmFeat::GlobalNac_Validate()
{
    if (refocusing_)
        return;
    if (!globalNacStorable(GlobalNac_->text()))
        return focusBack(GlobalNac_);
    // A typed 7 becomes 7,00. The new text raises textChanged, so the formatted value is stored as
    // well.
    GlobalNac_->setText(featNumberText(GlobalNac_->text()));
}

void frmFeat::globalNacLostFocus(const QWidget* now)
{
    // Acts when the focus goes outside this window or to no widget at all. A move to another
    // control of the window is left to GlobalNac_Validate, which shows the error.
    if (refocusing_ || (now && isAncestorOf(now)) || globalNacStorable(GlobalNac_->text()))
        return;
    // Keeps the restored text from being written back to the setting it has just come from.
    FlagScope shown(loading_);
    GlobalNac_->setText(globalNacText());
}

void frmFeat::dNDS_Validate()
{
    if (refocusing_)
        return;
    if (!parseNumber(dNDS_->text()))
        focusBack(dNDS_);
    // Also reached after a refusal: featNumberText returns a text that is no number unchanged, so
    // the box keeps what the user typed.
    dNDS_->setText(featNumberText(dNDS_->text()));
}

void frmFeat::UpDown1_Change()
{
    GlobalNac_->setText(QString::number(UpDown1_->value()));
    // With the focus in the box, leaving it later runs GlobalNac_Validate, which turns a plain 15
    // into 15,00.
    GlobalNac_->setFocus(Qt::OtherFocusReason);
    GlobalNac_->selectAll();
    // Needed when the box already showed this number: setText then raises no textChanged, and
    // globalNacChange does not run.
    SaveParam(GlobalNac_);
}

#include "products/windows/frm_prod_new.h"

#include "common/guard.h"
#include "platform/controls.h"
#include "platform/design_font.h"
#include "platform/grid.h"
#include "platform/guarded_connect.h"
#include "platform/popup_menu.h"
#include "platform/select_all_text.h"
#include "platform/twips.h"
#include "platform/window_placement.h"
#include "platform/grid_layout_store.h"
#include "products/prod_columns.h"
#include "products/prod_layout.h"
#include "products/prod_record.h"
#include "products/windows/cbo_prod.h"
#include "products/windows/meh_panel.h"
#include "products/windows/nac_panel.h"
#include "products/windows/price_panel.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

frmProdNew::frmProdNew(const ImageList& imlMain, QWidget* parent) : QWidget(parent), imlMain_(imlMain)
{
    setObjectName(QStringLiteral("frmProdNew"));
    setWindowTitle(kProdSection);
    setFocusPolicy(Qt::ClickFocus);
    // The font the places were designed for, the grids' too.
    setFont(Design_Font());
    resize(Twips_To_Pixels(9885), Twips_To_Pixels(6555));
    buildControls();
    connectControls();

    PlacementKeys keys;
    keys.section = kProdSection;
    WindowPlacement::ofMdiChild(this, keys)->setMayStore([this] {
        const QSize outer = Outer_Size_Twips(this);
        ProdLayout layout;
        layOutProdWindow(layout, outer.width(), outer.height(), Pixels_To_Twips(lblNac->height()));
        return layout.complete;
    });
}

frmProdNew::~frmProdNew()
{
    delete pick_;
}

cboProd* frmProdNew::pickList() const
{
    return pick_ && pick_->isVisible() ? pick_.data() : nullptr;
}

void frmProdNew::buildControls()
{
    cmdSpis = makeButton(this, "cmdSpis", QStringLiteral("..."), QStringLiteral("Поиск продуктов"));
    cmdFirst = makeButton(this, "cmdFirst", QStringLiteral("<<"), QStringLiteral("к первому продукту базы"));
    cmdBack = makeButton(this, "cmdBack", QStringLiteral("<"), QStringLiteral("к предыдущему продукту базы"));
    cmdForw = makeButton(this, "cmdForw", QStringLiteral(">"), QStringLiteral("к следующему продукту базы"));
    cmdEnd = makeButton(this, "cmdEnd", QStringLiteral(">>"), QStringLiteral("к последнему продукту базы"));
    cmdAdd = makeButton(this, "cmdAdd", QStringLiteral("+"), QStringLiteral("добавить новый продукт"));
    cmdDel = makeButton(this, "cmdDel", QStringLiteral("-"), QStringLiteral("удалить выделенный продукт из базы"));
    cmdUpdate = makeButton(this, "cmdUpdate", QStringLiteral("#"), QStringLiteral("запомнить введенные изменения"));
    // Enter presses the focused button, as under Windows.
    for (QPushButton* b : {cmdSpis, cmdFirst, cmdBack, cmdForw, cmdEnd, cmdAdd, cmdDel, cmdUpdate})
        b->setAutoDefault(true);

    lblCodeActProd = makeLabel(this, "lblCodeActProd", QStringLiteral("Код текущего продукта"));
    lblCodeActProd->hide();
    txtFN = makeControl<QLineEdit>(this, "txtFN");
    txtSN = makeControl<QLineEdit>(this, "txtSN");
    lblFN = makeLabel(this, "lblFN", QStringLiteral("Продукт (&полное наименование)"), txtFN);
    lblSN = makeLabel(this, "lblSN", QStringLiteral("Продукт (&сокращенное наименование)"), txtSN);
    chkSez = makeControl<QCheckBox>(this, "chkSez");
    chkSez->setText(QStringLiteral("Се&зонный продукт"));
    const ShownCode code = [this] { return lblCodeActProd->text(); };
    price_ = new PricePanel(this, code);
    meh_ = new MehPanel(this, [this] { return actRow_; });
    nac_ = new NacPanel(this, code, [this] { return price_->selectedSupplier(); });
    lblPrice = makeLabel(this, "lblPrice", QStringLiteral("&Цены"), price_->grid());
    lblMeh = makeLabel(this, "lblMeh", QStringLiteral("&Мех. обработка"), meh_->grid());
    lblNac = makeLabel(this, "lblNac", QStringLiteral("Правила &наценки"), nac_->grid());
    for (QLabel* l : {lblCodeActProd, lblFN, lblSN, lblPrice, lblMeh, lblNac})
        l->setAttribute(Qt::WA_TranslucentBackground);

    for (const ProdControlPlace& p : Prod_Design_Places()) {
        auto* w = findChild<QWidget*>(p.name.toString(), Qt::FindDirectChildrenOnly);
        if (p.width == 0) {
            w->move(Twips_Point(p.left, p.top));
            w->adjustSize();
        } else {
            w->setGeometry(Twips_Rect(p.left, p.top, p.width, p.height));
        }
    }
    // The check box keeps its design width unless its caption needs more here.
    chkSez->resize(std::max(chkSez->width(), chkSez->sizeHint().width()), chkSez->height());
    setTabOrder(txtFN, txtSN);

    cPMe = makeControl<PopupMenu>(this, "cPMe");
}

void frmProdNew::connectControls()
{
    const std::pair<QPushButton*, void (frmProdNew::*)()> clicks[] = {
        {cmdSpis, &frmProdNew::cmdSpis_Click}, {cmdFirst, &frmProdNew::cmdFirst_Click},
        {cmdBack, &frmProdNew::cmdBack_Click}, {cmdForw, &frmProdNew::cmdForw_Click},
        {cmdEnd, &frmProdNew::cmdEnd_Click},   {cmdAdd, &frmProdNew::cmdAdd_Click},
        {cmdUpdate, &frmProdNew::cmdUpdate_Click}, {cmdDel, &frmProdNew::cmdDel_Click}};
    for (const auto& [b, click] : clicks)
        connectGuarded(b, &QPushButton::clicked, this, click);
    connectGuarded(chkSez, &QCheckBox::clicked, this, &frmProdNew::chkSez_Click);
    connectGuarded(txtFN, &QLineEdit::textEdited, this, &frmProdNew::txtFN_Change);
    connectGuarded(txtSN, &QLineEdit::textEdited, this, &frmProdNew::txtSN_Change);
    txtFN->installEventFilter(this);
    txtSN->installEventFilter(this);
    connectGuarded(cPMe, &PopupMenu::click, this, &frmProdNew::cPMe_Click);
    connectGuarded(price_, &PricePanel::rulesToShow, nac_, &NacPanel::Show_Nac);
}

// The name boxes select their whole text when they get the focus.
bool frmProdNew::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtFN)
            txtFN_GotFocus();
        else if (watched == txtSN)
            txtSN_GotFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void frmProdNew::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        Run_Guarded([this] { Form_Load(); });
    }
}

void frmProdNew::Form_Load()
{
    Open_Prod_Table();
    meh_->Load_Menu_Meh();
    nac_->Load_Menu_Nac();
    Load_Menu_Form();
    Form_SGR();
    Show_Act_Prod();
    Button();
}

void frmProdNew::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Run_Guarded([this] { Form_Resize(); });
}

// The placement is stored by the placement helper, which asks the layout first.
void frmProdNew::Form_Resize()
{
    const QSize outer = Outer_Size_Twips(this);
    ProdLayout layout;
    layOutProdWindow(layout, outer.width(), outer.height(), Pixels_To_Twips(lblNac->height()));
    for (const ProdLayoutStep& step : layout.steps) {
        auto* w = findChild<QWidget*>(step.control, Qt::FindDirectChildrenOnly);
        const int px = Twips_To_Pixels(step.value);
        switch (step.prop) {
        case ProdLayoutStep::Prop::Left:
            w->move(px, w->y());
            break;
        case ProdLayoutStep::Prop::Top:
            w->move(w->x(), px);
            break;
        case ProdLayoutStep::Prop::Width:
            w->resize(px, w->height());
            break;
        case ProdLayoutStep::Prop::Height:
            w->resize(w->width(), px);
            break;
        }
    }
}

void frmProdNew::Form_SGR()
{
    const std::pair<Grid*, std::vector<GridColumnSpec>> grids[] = {
        {price_->grid(), Price_Columns()}, {meh_->grid(), Meh_Columns()}, {nac_->grid(), Nac_Columns()}};
    for (const auto& [g, columns] : grids) {
        g->setEditable(true);
        for (const GridColumnSpec& c : columns) {
            const int column = g->addColumn(c);
            // Captions wider than their columns show their start.
            g->table()->horizontalHeaderItem(column - 1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
}

void frmProdNew::select_All_Str()
{
    Select_All_Text();
}

void frmProdNew::sgr_Enabed(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{price_->grid(), meh_->grid(), nac_->grid(), chkSez})
        w->setEnabled(on);
}

void frmProdNew::enableCommand(QPushButton* b, int item, bool on)
{
    b->setEnabled(on);
    if (item <= cPMe->itemCount())
        cPMe->setEnabled(item, on);
}

void frmProdNew::clearGrids()
{
    for (Grid* g : {price_->grid(), nac_->grid(), meh_->grid()})
        g->clear();
}

void frmProdNew::Show_Act_Prod()
{
    clearGrids();
    const std::optional<ActProd> shown = Act_Prod();
    if (!shown) {
        Prod_Not_Found();
        txtFN->clear();
        txtSN->clear();
        return;
    }
    enableCommand(cmdUpdate, kUpdate, false);
    txtFN->setText(shown->fullName);
    txtSN->setText(shown->shortName);
    chkSez->setChecked(shown->seasonal);
    lblCodeActProd->setText(shown->code);
    actRow_ = shown->row;
    meh_->Show_Meh();
    price_->Show_Price(shown->code);
}

void frmProdNew::Button()
{
    adding_ = false;
    const ProdButtons b = Prod_Buttons(Prod_Position());
    sgr_Enabed(b.grids);
    enableCommand(cmdFirst, kFirst, b.first);
    enableCommand(cmdBack, kBack, b.first);
    enableCommand(cmdForw, kForw, b.last);
    enableCommand(cmdEnd, kEnd, b.last);
    enableCommand(cmdUpdate, kUpdate, false);
    enableCommand(cmdDel, kDel, b.del);
}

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
    setFont(designFont());
    resize(twipsToPixels(9885), twipsToPixels(6555));
    buildControls();
    connectControls();

    PlacementKeys keys;
    keys.section = kProdSection;
    WindowPlacement::ofMdiChild(this, keys)->setMayStore([this] {
        const QSize outer = outerSizeTwips(this);
        ProdLayout layout;
        layOutProdWindow(layout, outer.width(), outer.height(), pixelsToTwips(lblNac_->height()));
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
    cmdSpis_ = makeButton(this, "cmdSpis", QStringLiteral("..."), QStringLiteral("Поиск продуктов"));
    cmdFirst_ = makeButton(this, "cmdFirst", QStringLiteral("<<"), QStringLiteral("к первому продукту базы"));
    cmdBack_ = makeButton(this, "cmdBack", QStringLiteral("<"), QStringLiteral("к предыдущему продукту базы"));
    cmdForw_ = makeButton(this, "cmdForw", QStringLiteral(">"), QStringLiteral("к следующему продукту базы"));
    cmdEnd_ = makeButton(this, "cmdEnd", QStringLiteral(">>"), QStringLiteral("к последнему продукту базы"));
    cmdAdd_ = makeButton(this, "cmdAdd", QStringLiteral("+"), QStringLiteral("добавить новый продукт"));
    cmdDel_ = makeButton(this, "cmdDel", QStringLiteral("-"), QStringLiteral("удалить выделенный продукт из базы"));
    cmdUpdate_ = makeButton(this, "cmdUpdate", QStringLiteral("#"), QStringLiteral("запомнить введенные изменения"));
    // Enter presses the focused button, as under Windows.
    for (QPushButton* b : {cmdSpis_, cmdFirst_, cmdBack_, cmdForw_, cmdEnd_, cmdAdd_, cmdDel_, cmdUpdate_})
        b->setAutoDefault(true);

    lblCodeActProd_ = makeLabel(this, "lblCodeActProd", QStringLiteral("Код текущего продукта"));
    lblCodeActProd_->hide();
    txtFN_ = makeControl<QLineEdit>(this, "txtFN");
    txtSN_ = makeControl<QLineEdit>(this, "txtSN");
    lblFN_ = makeLabel(this, "lblFN", QStringLiteral("Продукт (&полное наименование)"), txtFN_);
    lblSN_ = makeLabel(this, "lblSN", QStringLiteral("Продукт (&сокращенное наименование)"), txtSN_);
    chkSez_ = makeControl<QCheckBox>(this, "chkSez");
    chkSez_->setText(QStringLiteral("Се&зонный продукт"));
    const ShownCode code = [this] { return lblCodeActProd_->text(); };
    price_ = new PricePanel(this, code);
    meh_ = new MehPanel(this, [this] { return actRow_; });
    nac_ = new NacPanel(this, code, [this] { return price_->selectedSupplier(); });
    lblPrice_ = makeLabel(this, "lblPrice", QStringLiteral("&Цены"), price_->grid());
    lblMeh_ = makeLabel(this, "lblMeh", QStringLiteral("&Мех. обработка"), meh_->grid());
    lblNac_ = makeLabel(this, "lblNac", QStringLiteral("Правила &наценки"), nac_->grid());
    for (QLabel* l : {lblCodeActProd_, lblFN_, lblSN_, lblPrice_, lblMeh_, lblNac_})
        l->setAttribute(Qt::WA_TranslucentBackground);

    for (const ProdControlPlace& p : prodDesignPlaces()) {
        auto* w = findChild<QWidget*>(p.name.toString(), Qt::FindDirectChildrenOnly);
        if (p.width == 0) {
            w->move(twipsPoint(p.left, p.top));
            w->adjustSize();
        } else {
            w->setGeometry(twipsRect(p.left, p.top, p.width, p.height));
        }
    }
    // The check box keeps its design width unless its caption needs more here.
    chkSez_->resize(std::max(chkSez_->width(), chkSez_->sizeHint().width()), chkSez_->height());
    setTabOrder(txtFN_, txtSN_);

    cPMe_ = makeControl<PopupMenu>(this, "cPMe");
}

void frmProdNew::connectControls()
{
    const std::pair<QPushButton*, void (frmProdNew::*)()> clicks[] = {
        {cmdSpis_, &frmProdNew::cmdSpis_Click}, {cmdFirst_, &frmProdNew::cmdFirst_Click},
        {cmdBack_, &frmProdNew::cmdBack_Click}, {cmdForw_, &frmProdNew::cmdForw_Click},
        {cmdEnd_, &frmProdNew::cmdEnd_Click},   {cmdAdd_, &frmProdNew::cmdAdd_Click},
        {cmdUpdate_, &frmProdNew::cmdUpdate_Click}, {cmdDel_, &frmProdNew::cmdDel_Click}};
    for (const auto& [b, click] : clicks)
        connectGuarded(b, &QPushButton::clicked, this, click);
    connectGuarded(chkSez_, &QCheckBox::clicked, this, &frmProdNew::chkSez_Click);
    connectGuarded(txtFN_, &QLineEdit::textEdited, this, &frmProdNew::txtFN_Change);
    connectGuarded(txtSN_, &QLineEdit::textEdited, this, &frmProdNew::txtSN_Change);
    txtFN_->installEventFilter(this);
    txtSN_->installEventFilter(this);
    connectGuarded(cPMe_, &PopupMenu::click, this, &frmProdNew::cPMe_Click);
    connectGuarded(price_, &PricePanel::rulesToShow, nac_, &NacPanel::Show_Nac);
}

// The name boxes select their whole text when they get the focus.
bool frmProdNew::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtFN_)
            txtFN_GotFocus();
        else if (watched == txtSN_)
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
    openProdTable();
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
    const QSize outer = outerSizeTwips(this);
    ProdLayout layout;
    layOutProdWindow(layout, outer.width(), outer.height(), pixelsToTwips(lblNac_->height()));
    for (const ProdLayoutStep& step : layout.steps) {
        auto* w = findChild<QWidget*>(step.control, Qt::FindDirectChildrenOnly);
        const int px = twipsToPixels(step.value);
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
        {price_->grid(), priceColumns()}, {meh_->grid(), mehColumns()}, {nac_->grid(), nacColumns()}};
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
    for (QWidget* w : std::initializer_list<QWidget*>{price_->grid(), meh_->grid(), nac_->grid(), chkSez_})
        w->setEnabled(on);
}

void frmProdNew::enableCommand(QPushButton* b, int item, bool on)
{
    b->setEnabled(on);
    if (item <= cPMe_->itemCount())
        cPMe_->setEnabled(item, on);
}

void frmProdNew::clearGrids()
{
    for (Grid* g : {price_->grid(), nac_->grid(), meh_->grid()})
        g->clear();
}

void frmProdNew::Show_Act_Prod()
{
    clearGrids();
    const std::optional<ActProd> shown = actProd();
    if (!shown) {
        prodNotFound();
        txtFN_->clear();
        txtSN_->clear();
        return;
    }
    enableCommand(cmdUpdate_, kUpdate, false);
    txtFN_->setText(shown->fullName);
    txtSN_->setText(shown->shortName);
    chkSez_->setChecked(shown->seasonal);
    lblCodeActProd_->setText(shown->code);
    actRow_ = shown->row;
    meh_->Show_Meh();
    price_->Show_Price(shown->code);
}

void frmProdNew::Button()
{
    adding_ = false;
    const ProdButtons b = prodButtons(prodPosition());
    sgr_Enabed(b.grids);
    enableCommand(cmdFirst_, kFirst, b.first);
    enableCommand(cmdBack_, kBack, b.first);
    enableCommand(cmdForw_, kForw, b.last);
    enableCommand(cmdEnd_, kEnd, b.last);
    enableCommand(cmdUpdate_, kUpdate, false);
    enableCommand(cmdDel_, kDel, b.del);
}

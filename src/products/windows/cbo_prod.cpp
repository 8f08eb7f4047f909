#include "products/windows/cbo_prod.h"

#include "common/guard.h"
#include "platform/controls.h"
#include "platform/design_font.h"
#include "platform/guarded_connect.h"
#include "platform/key_codes.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>

#include <algorithm>
#include <utility>

namespace {

// The designed places, in twips: the list's margin to the window's right edge,
// the band under it, and where the search text stands in that band.
constexpr int kListRight = 5;
constexpr int kBandHeight = 1545 - 1230;
constexpr int kBuffFromBottom = 1545 - 1320;
constexpr int kBuffRight = 75;
constexpr int kBuffHeight = 255;
// So many of the longest names are measured for the opening width.
constexpr int kMeasured = 64;

// The character a key press types, as the list's key-press handler takes it;
// a null character for keys that type nothing, Delete among them.
QChar typedChar(const QKeyEvent& e)
{
    switch (e.key()) {
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Backspace:
        return QChar(e.modifiers() & Qt::ControlModifier ? 127 : 8);
    default:
        break;
    }
    const QString text = typedText(e);
    if (text.size() == 1 && (text.at(0).isPrint() || text.at(0) == QChar(127)))
        return text.at(0);
    return QChar();
}

} // namespace

cboProd::cboProd(Choice onChoice, QWidget* parent)
    : QFrame(parent, Qt::Popup), choose_(std::move(onChoice))
{
    setObjectName(QStringLiteral("cboProd"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_NoMouseReplay); // mousePressEvent gives the closing click itself
    setFrameShape(QFrame::Box);
    setFont(designFont());

    list_ = makeControl<QListWidget>(this, "cboProd");
    list_->setToolTip(QStringLiteral("Список продуктов, имеющихся в системе"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->installEventFilter(this);
    connectGuarded(list_, &QListWidget::itemDoubleClicked, this, &cboProd::cboProd_DblClick);

    lblBuff_ = makeLabel(this, "lblBuff", QString());
    lblBuff_->setAttribute(Qt::WA_TranslucentBackground);
    grip_ = new QSizeGrip(this);

    const PickSize size = readPickSize();
    ownSize_ = QSize(twipsToPixels(size.width), twipsToPixels(size.height));
    resize(ownSize_);
    sizeStored_ = size.stored;
}

void cboProd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int w = width();
    const int h = height();
    list_->setGeometry(0, 0, w - twipsToPixels(kListRight), std::max(0, h - twipsToPixels(kBandHeight)));
    lblBuff_->setGeometry(0, h - twipsToPixels(kBuffFromBottom), w - twipsToPixels(kBuffRight),
                          twipsToPixels(kBuffHeight));
    const QSize grip = grip_->sizeHint();
    grip_->setGeometry(w - grip.width(), h - grip.height(), grip.width(), grip.height());
    grip_->raise();
    if (event->size() != ownSize_)
        Run_Guarded([&] { savePickSize(pixelsToTwips(w), pixelsToTwips(h)); });
}

// Without a stored size the list opens as wide as its longest names need, up
// to the width of the screen.
void cboProd::openingSize()
{
    if (sizeStored_)
        return;
    const QFontMetrics metrics(list_->font());
    int widest = 0;
    for (int item : longestItems(items_, kMeasured))
        widest = std::max(widest, metrics.horizontalAdvance(items_[size_t(item)].text));
    const int needed = widest + 2 * metrics.averageCharWidth() + list_->verticalScrollBar()->sizeHint().width()
                       + 2 * list_->frameWidth() + twipsToPixels(kListRight);
    const QScreen* on = screen();
    const int most = on ? on->availableGeometry().width() : needed;
    if (needed > width()) {
        ownSize_ = QSize(std::min(needed, std::max(most, width())), height());
        resize(ownSize_);
    }
}

cboProd::~cboProd()
{
    Form_Terminate();
}

void cboProd::Form_Load()
{
    list_->clear();
    items_ = prodPickItems();
    QStringList texts;
    texts.reserve(qsizetype(items_.size()));
    for (const PickItem& item : items_)
        texts << item.text;
    list_->addItems(texts);
    openingSize();
    list_->setCurrentRow(-1);
    search_.clear();
    lblBuff_->clear();
    list_->setFocus();
}

int cboProd::selectedItem() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.first());
}

void cboProd::selectItem(int item)
{
    if (item >= 0)
        list_->setCurrentRow(item);
}

void cboProd::cboProd_GotFocus()
{
    search_.clear();
    lblBuff_->clear();
}

// True when the key is consumed.
bool cboProd::cboProd_KeyPress(QChar c)
{
    const PickSearch::Outcome outcome = search_.keyPress(c, selectedItem());
    switch (outcome.kind) {
    case PickSearch::Outcome::Kind::Choose:
        choose(outcome.item);
        break;
    case PickSearch::Outcome::Kind::Select:
        selectItem(outcome.item);
        lblBuff_->setText(search_.text());
        break;
    case PickSearch::Outcome::Kind::PassOn:
        break;
    }
    return true;
}

// The list's own move of one item, then on to the next match that way.
void cboProd::cboProd_KeyUp(int keyCode)
{
    const int count = list_->count();
    if (count == 0)
        return;
    const int selected = selectedItem();
    const int moved = selected < 0 ? 0 : std::clamp(selected + (keyCode == KeyCode::Down ? 1 : -1), 0, count - 1);
    selectItem(search_.arrowKey(keyCode, moved));
}

void cboProd::deliver(int item)
{
    if (chosen_)
        return;
    chosen_ = true;
    if (choose_)
        choose_(item + 1);
}

void cboProd::choose(int item)
{
    deliver(item);
    close();
}

void cboProd::cboProd_DblClick()
{
    if (selectedItem() >= 0)
        choose(selectedItem());
}

// Chooses the selected item, or the first product.
void cboProd::cboProd_LostFocus()
{
    const int selected = selectedItem();
    deliver(selected >= 0 ? selected : 0);
}

// A press outside closes the list, which chooses, and then clicks where it was
// made, as under Windows. No platform of ours replays it, and X11 sends its
// release to the closed list: the click is given whole.
void cboProd::mousePressEvent(QMouseEvent* event)
{
    const bool outside = !rect().contains(event->position().toPoint());
    const QPoint global = event->globalPosition().toPoint();
    QFrame::mousePressEvent(event);
    if (!outside || isVisible())
        return;
    QWidget* target = QApplication::widgetAt(global);
    if (!target || QApplication::activeModalWidget())
        return;
    // Qt gives the focus on a click only for the platform's own events.
    for (QWidget* w = target; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (w->isWindow())
            break;
    }
    const QPointF local = target->mapFromGlobal(QPointF(global));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(target, new QMouseEvent(type, local, local, QPointF(global), event->button(),
                                                            type == QEvent::MouseButtonPress ? event->buttons()
                                                                                             : Qt::NoButton,
                                                            event->modifiers()));
}

// Closing a closed list does nothing.
void cboProd::Form_LostFocus()
{
    close();
}

// Nothing to release: the list deletes itself once closed.
void cboProd::Form_Unload()
{
}

// Nothing to release: Qt frees the controls with the window.
void cboProd::Form_Terminate()
{
}

// The window losing its focus, where the platform activates a popup (elsewhere
// Qt closes the popup itself).
bool cboProd::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        Form_LostFocus();
    return QFrame::event(event);
}

// Qt closes the popup when the user clicks elsewhere or turns to another
// window: the list has lost its focus. After a choice that chooses nothing more.
void cboProd::closeEvent(QCloseEvent* event)
{
    cboProd_LostFocus();
    Form_Unload();
    QFrame::closeEvent(event);
}

bool cboProd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_) {
        if (event->type() == QEvent::FocusIn) {
            cboProd_GotFocus();
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                cboProd_KeyUp(key->key() == Qt::Key_Down ? KeyCode::Down : KeyCode::Up);
                return true;
            }
            const QChar c = typedChar(*key);
            if (!c.isNull())
                return cboProd_KeyPress(c);
        }
    }
    return QFrame::eventFilter(watched, event);
}

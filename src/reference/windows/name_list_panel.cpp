/*
 * Turns clicks and key releases on a list and its two buttons into requests carrying a row number.
 * It changes no names itself; the owner answers the signals and calls layout() when its window is
 * resized.
 */
#include "reference/windows/name_list_panel.h"

#include "platform/controls.h"
#include "platform/key_codes.h"
#include "platform/twips.h"
#include "platform/window_placement.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

QPushButton* button(QWidget* window, const char* name, QStringView caption, QStringView tip,
                    QPoint at)
{
    QPushButton* b = makeButton(window, name, caption.toString(), tip.toString());
    b->setGeometry(twipsRect(at.x(), at.y(), 375, 375));
    return b;
}

} // namespace

NameListPanel::NameListPanel(QWidget* window, const QString& listName, QPoint buttonsAt,
                             int listTop)
    : QObject(window), window_(window), listTop_(listTop)
{
    add_ = button(window, "cAdd", u"+", u"Добавить новую позицию", buttonsAt);
    del_ = button(window, "cDel", u"-", u"Удалить выделенное", buttonsAt + QPoint(480, 0));
    list_ = new QListWidget(window);
    list_->setObjectName(listName);
    list_->setGeometry(twipsRect(buttonsAt.x(), listTop, 6015, 3375));
    list_->installEventFilter(this);
    // Qt delivers mouse events of a list to its viewport but key events to the list itself, so the
    // filter has to sit on both.
    list_->viewport()->installEventFilter(this);

    connect(add_, &QPushButton::clicked, this, &NameListPanel::addAsked);
    connect(del_, &QPushButton::clicked, this, &NameListPanel::deleteSelected);
}

int NameListPanel::selectedRow() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.first());
}

void NameListPanel::deleteSelected()
{
    // With nothing selected no signal goes out, so a receiver gets a row that exists.
    if (selectedRow() >= 0)
        Q_EMIT deleteAsked(selectedRow());
}

// For an outer size of 6255 by 4290 twips and a list top of 600 the list becomes 5955 by 3190.
// Each resize changes one dimension and passes the other on as it stands.
void NameListPanel::layout()
{
    const QSize outer = outerSizeTwips(window_);
    const int width = outer.width() - 300;
    const int height = outer.height() - listTop_ - 500;
    if (width > 0)
        list_->resize(twipsToPixels(width), list_->height());
    if (height > 0)
        list_->resize(list_->width(), twipsToPixels(height));
}

bool NameListPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        if (selectedRow() >= 0)
            Q_EMIT renameAsked(selectedRow());
        // The double click is consumed even with no line selected, so the list's own handling of
        // it does not run.
        return true;
    }
    if (watched == list_ && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key can produce repeated releases; skipping those gives one request per press.
        if (!key->isAutoRepeat()) {
            const int code = keyCodeOf(*key);
            if (code == KeyCode::Delete || code == KeyCode::Back)
                deleteSelected();
            else if (code == KeyCode::Insert)
                Q_EMIT addAsked();
        }
    }
    // Key releases are passed on after being acted upon, so the list still receives them.
    return QObject::eventFilter(watched, event);
}

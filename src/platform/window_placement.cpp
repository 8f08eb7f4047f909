/*
 * Restores a window's size, position and state from the settings store and writes them back as the
 * window is resized. The event filter drives it: an MDI child waits for its sub window, the first
 * Show restores if nothing has yet, and a zero timer then ends the opening phase. Only after that
 * does a Resize reach save(). The store holds twips and Qt works in pixels, so values are
 * converted on the way in and out.
 */
#include "platform/window_placement.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "config/settings_store.h"
#include "platform/form_loading.h"
#include "platform/twips.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

const QString kHeight = QStringLiteral("Height");
const QString kWidth = QStringLiteral("Width");
const QString kTop = QStringLiteral("Top");
const QString kLeft = QStringLiteral("Left");
const QString kWindowState = QStringLiteral("WindowState");

std::optional<double> storedNumber(const QString& section, const QString& key)
{
    return parseNumber(getSetting(section, key, QString()));
}

// False when the store refuses the write.
bool saveKey(const QString& section, const QString& key, int value)
{
    // The exception becomes a result here, so save() can choose between trying the next key and
    // stopping.
    try {
        saveSettingByName(section, key, QString::number(value));
        return true;
    } catch (const AppError&) {
        return false;
    }
}

double singleOr(const QString& section, const QString& key, double fallback)
{
    const auto value = storedNumber(section, key);
    // The range is tested before the cast, since converting a double beyond the range of float is
    // undefined.
    if (!value || !std::isfinite(*value) || std::abs(*value) > std::numeric_limits<float>::max())
        return fallback;
    return static_cast<float>(*value);
}

int wholeOr(const QString& section, const QString& key, int fallback)
{
    return parseWhole(getSetting(section, key, QString())).value_or(fallback);
}

int stateCode(Qt::WindowStates state)
{
    // Minimised is tested first: a window that carries both the minimised and the maximised flag
    // gives 1.
    if (state & Qt::WindowMinimized)
        return 1;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return 2;
    return 0;
}

} // namespace

void placeNormal(QWidget* window, const QSize& size, const QPoint& position)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window);
    const bool maximised = sub && sub->isMaximized();
    // The size and position must be applied in the normal state. Maximising again afterwards makes
    // them the geometry that the sub window returns to.
    if (maximised)
        sub->showNormal();
    window->resize(size);
    window->move(position);
    if (maximised)
        sub->showMaximized();
}

QSize outerSizeTwips(const QWidget* window)
{
    const QWidget* outer = qobject_cast<const QMdiSubWindow*>(window->parentWidget());
    const QSize size = (outer ? outer : window)->size();
    return {pixelsToTwips(size.width()), pixelsToTwips(size.height())};
}

WindowPlacement* WindowPlacement::ofMdiChild(QWidget* content, const PlacementKeys& keys)
{
    auto* placement = new WindowPlacement(content, keys);
    placement->content_ = content;
    // Content already inside a sub window is restored at once only if that window is visible;
    // otherwise the first Show does it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(content->parentWidget()))
        placement->attach(sub, sub->isVisible());
    else
        content->installEventFilter(placement);
    return placement;
}

WindowPlacement* WindowPlacement::ofTopLevel(QWidget* window, const PlacementKeys& keys)
{
    auto* placement = new WindowPlacement(window, keys);
    placement->attach(window, true);
    return placement;
}

WindowPlacement::WindowPlacement(QWidget* widget, const PlacementKeys& keys)
    : QObject(widget), keys_(keys)
{
    // With an interval of 0 the timer fires from the event loop, after the events already waiting
    // there, so the resizes of the first layout still count as opening.
    openingEnd_.setSingleShot(true);
    openingEnd_.setInterval(0);
    connect(&openingEnd_, &QTimer::timeout, this, [this] { opening_ = false; });
}

void WindowPlacement::attach(QWidget* placed, bool now)
{
    placed_ = placed;
    state_ = placed->windowState();
    placed->installEventFilter(this);
    if (now)
        restore();
}

void WindowPlacement::restore()
{
    // Set before anything is moved, so a Show event raised by the placing or coming later does not
    // restore a second time.
    restored_ = true;
    FormLoadingScope loading;
    const QString& s = keys_.section;
    double height = singleOr(s, kHeight, keys_.height);
    int width = wholeOr(s, kWidth, keys_.width);
    if (height <= 0)
        height = keys_.height;
    if (width <= 0)
        width = keys_.width;
    const int top = wholeOr(s, kTop, keys_.top);
    const int left = wholeOr(s, kLeft, keys_.left);
    // The defaults of 5655 by 4755 twips give 377 by 317 pixels.
    placeNormal(placed_, QSize(twipsToPixels(width), twipsToPixels(height)),
                QPoint(twipsToPixels(left), twipsToPixels(top)));
    // Comes after the normal geometry is set and adds to the current flags. A stored 1, written
    // for a minimised window, opens it maximised as well.
    if (keys_.windowState == WindowStateKey::ReadAndWritten && wholeOr(s, kWindowState, 0) != 0)
        placed_->setWindowState(placed_->windowState() | Qt::WindowMaximized);
}

void WindowPlacement::save()
{
    if (mayStore_ && !mayStore_())
        return;
    const Qt::WindowStates state = state_;
    std::vector<std::pair<QString, int>> values;
    if (!(state & Qt::WindowMinimized)) {
        // pos() and move() both place a top-level window by its frame.
        values = {{kHeight, pixelsToTwips(placed_->height())},
                  {kWidth, pixelsToTwips(placed_->width())},
                  {kTop, pixelsToTwips(placed_->y())},
                  {kLeft, pixelsToTwips(placed_->x())}};
    }
    // The state is added last, so with stopAtFailedWrite a refused size or position key leaves it
    // unwritten too.
    if (keys_.windowState != WindowStateKey::None)
        values.emplace_back(kWindowState, stateCode(state));
    for (const auto& [key, value] : values) {
        if (!saveKey(keys_.section, key, value) && keys_.stopAtFailedWrite)
            return;
    }
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::ParentChange && !placed_) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(content_->parentWidget())) {
            // From here on the sub window is the one watched; the content's own events no longer
            // matter.
            content_->removeEventFilter(this);
            attach(sub, false); // the MDI area places a new sub window until it is shown
        }
    } else if (watched == placed_) {
        if (event->type() == QEvent::WindowStateChange) {
            state_ = placed_->windowState();
        } else if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            if (!restored_)
                restore();
            // Started after the restore and only for the first Show, since shown_ is already set
            // by then.
            openingEnd_.start();
        } else if (event->type() == QEvent::Resize && !opening_ && !Form_Loading()) {
            save();
        }
    }
    // The filter only observes: the base class returns false, so the window still receives each
    // event.
    return QObject::eventFilter(watched, event);
}

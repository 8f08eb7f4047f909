#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// The outer size of a window in twips, as its layout reckons: that of the
// QMdiSubWindow holding the content widget, or the widget's own.
QSize outerSizeTwips(const QWidget* window);

// Gives a window its normal size and position (a top-level window placed by its
// frame). A sub window that the MDI area has maximised, as it does with a window
// opened while the active one is maximised, stays maximised and takes them as
// the placement it returns to.
void placeNormal(QWidget* window, const QSize& size, const QPoint& position);

// Whether the window keeps its WindowState key: not at all, written only, or
// also read (a stored number other than 0 opens the window maximised).
enum class WindowStateKey { None, Written, ReadAndWritten };

// The settings section (named by the window, its caption as a rule) and the
// defaults of the placement keys, in twips.
struct PlacementKeys {
    QString section;
    WindowStateKey windowState = WindowStateKey::None;
    double height = 4755;
    int width = 5655;
    int top = 0;
    int left = 0;
    // A refused write ends the saving (else the next key is still tried).
    bool stopAtFailedWrite = false;
};

// A window's placement kept in the settings store, in twips, under the keys
// Height, Width, Top, Left and WindowState of the section.
//
// Reading: Height as a single-precision number, Width, Top and Left as whole
// numbers (halves to even), WindowState as a whole number; a stored text that is
// not a number (the empty text too), and a Height or Width not above 0, give
// that key's default.
//
// Restoring, under FormLoadingScope: size and position, then maximised when the
// window reads its WindowState and the stored one is not 0.
//   - Over an MDI child (ofMdiChild, made in the window's constructor with its
//     content widget): restored on the QMdiSubWindow as soon as the content is put
//     into one (QMdiArea::addSubWindow), before it is shown; Top and Left are
//     relative to the MDI area.
//   - Over a top-level window (ofTopLevel): restored at once; Top and Left on the
//     screen.
//
// Saving: each resize of the window (the sub window, or the top-level window)
// writes Height, Width, Top and Left as the text of the current value in twips,
// then WindowState (0 normal, 1 minimised, 2 maximised) unless the window keeps
// none; a write the store refuses is skipped, or ends the saving with
// stopAtFailedWrite, without a message. Nothing is written while Form_Loading is set or while the window is
// opening: from the helper's creation until the event loop has run once after
// the window was first shown, so the resizes Qt makes to lay out a new window
// write nothing. A move without a resize writes nothing; a minimised window writes
// only its WindowState, so its stored size stays that of the normal window.
//
// The helper is a child of the widget it is given and ends with it.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    static WindowPlacement* ofMdiChild(QWidget* content, const PlacementKeys& keys);
    static WindowPlacement* ofTopLevel(QWidget* window, const PlacementKeys& keys);

    const PlacementKeys& keys() const { return keys_; }
    // The window placed: the sub window or the top-level window; null while an
    // MDI child's content is not in a sub window yet.
    QWidget* placed() const { return placed_; }
    bool opening() const { return opening_; }
    // Asked before each save; false stores nothing (a layout that could not take
    // the size). Empty: always stored.
    void setMayStore(std::function<bool()> mayStore) { mayStore_ = std::move(mayStore); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowPlacement(QWidget* widget, const PlacementKeys& keys);

    void attach(QWidget* placed, bool now);
    void restore();
    void save();

    PlacementKeys keys_;
    QWidget* content_ = nullptr;
    QPointer<QWidget> placed_;
    // The state as its last change left it: the MDI area clears the maximised
    // flag of a sub window while it resizes it to a new size of the area.
    Qt::WindowStates state_;
    bool opening_ = true;
    bool shown_ = false;
    bool restored_ = false;
    QTimer openingEnd_;
    std::function<bool()> mayStore_;
};

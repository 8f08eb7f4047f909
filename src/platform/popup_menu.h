#pragma once

#include "platform/popup_items.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class ImageList;

// A popup menu of a window over QMenu. Items are numbered from 1 in the order of
// adding, separators and sub-items counted, whatever their item data (PopupItems
// gives the rules and the errors).
//
// Showing is modal: show() returns the number of the chosen item, or 0 when
// nothing was chosen; before it returns, click() is emitted with that number
// (not when nothing was chosen). A disabled item, a parent and a separator are
// never chosen. What is shown goes through popupShower(): QtPopupShower for the
// user, RecordingPopups in tests.
//
// The four look settings are kept and reported; they change nothing on screen.
class PopupMenu : public QObject {
    Q_OBJECT
public:
    explicit PopupMenu(QObject* parent = nullptr) : QObject(parent) {}

    // The control the menu belongs to; show() takes its points relative to it.
    void setOwner(QWidget* owner) { owner_ = owner; }
    QWidget* owner() const { return owner_; }
    void setImageList(const ImageList* images) { images_ = images; }

    void clear() { items_.clear(); }
    // The new item's number.
    int addItem(const PopupItem& item) { return items_.add(item); }
    int addItem(const QString& caption, const QString& helpText = {}, int parent = 0,
                bool enabled = true, const QString& key = {});

    const PopupItems& items() const { return items_; }
    int itemCount() const { return items_.count(); }
    const PopupItem& item(int number) const { return items_.item(number); }
    // The number of the first item with that key; 0 when none has it.
    int itemNumber(const QString& key) const { return items_.number(key); }

    bool enabled(int number) const { return item(number).enabled; }
    void setEnabled(int number, bool on) { items_.item(number).enabled = on; }
    bool checked(int number) const { return item(number).checked; }
    void setChecked(int number, bool on) { items_.item(number).checked = on; }

    bool officeXpStyle() const { return officeXpStyle_; }
    void setOfficeXpStyle(bool on) { officeXpStyle_ = on; }
    bool gradientHighlight() const { return gradientHighlight_; }
    void setGradientHighlight(bool on) { gradientHighlight_ = on; }
    bool buttonHighlight() const { return buttonHighlight_; }
    void setButtonHighlight(bool on) { buttonHighlight_ = on; }
    int headerStyle() const { return headerStyle_; }
    void setHeaderStyle(int style) { headerStyle_ = style; }

    // At a point of the owner, in pixels (of the screen when the menu has no owner).
    int show(int x, int y);
    // At a point of the screen, in pixels.
    int showAtScreen(const QPoint& screenPoint);

Q_SIGNALS:
    void click(int number);

private:
    int shown(const QPoint& screenPoint, const QPoint& ownerPoint);

    PopupItems items_;
    QPointer<QWidget> owner_;
    const ImageList* images_ = nullptr;
    bool officeXpStyle_ = false;
    bool gradientHighlight_ = false;
    bool buttonHighlight_ = false;
    int headerStyle_ = 0;
};

// Shows the menu with QMenu::exec, sub-items in sub-menus; the application
// installs it with setPopupShower.
class QtPopupShower : public PopupShower {
public:
    int show(const PopupShowing& menu) override;
};

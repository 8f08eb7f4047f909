#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class ImageList;

// One item of a popup menu. A caption of "-" makes a separator.
struct PopupItem {
    QString caption;
    QString helpText;
    QVariant itemData;
    int parent = 0; // number of the item it hangs under; 0 for the top level
    int icon = -1;  // position in the menu's image list from 1; anything else: none
    bool checked = false;
    bool enabled = true;
    QString key;

    bool separator() const { return caption == QStringLiteral("-"); }
};

// The items of a popup menu, numbered from 1 in the order of adding, separators
// and sub-items counted. A number outside 1 to count(), and a parent that is not
// an earlier item or is a separator, throw AppError 9.
class PopupItems {
public:
    // The new item's number.
    int add(const PopupItem& item);
    void clear() { items_.clear(); }

    int count() const { return int(items_.size()); }
    const PopupItem& item(int number) const;
    PopupItem& item(int number);
    // The number of the first item with that key; 0 when none has it.
    int number(const QString& key) const;
    bool hasSubItems(int number) const;
    // Only an enabled item without sub-items whose parents are all enabled can be
    // chosen: a parent only opens its sub-items, a separator is never chosen.
    // False for any number outside the menu.
    bool choosable(int number) const;

    QStringList captions() const;
    // Numbers of the enabled items, in order.
    std::vector<int> enabledNumbers() const;

private:
    std::vector<PopupItem> items_;
};

// A menu as it is shown: its items, its owner and the point.
struct PopupShowing {
    QPointer<QObject> owner; // the owner widget, when it has one
    QString ownerName;       // its objectName
    QPoint screenPoint;      // where the menu opens
    QPoint ownerPoint;       // the same point relative to the owner (the screen's without one)
    const ImageList* images = nullptr;
    PopupItems items;
};

// Shows a popup menu modally and gives the number the user chose (0: none).
class PopupShower {
public:
    virtual ~PopupShower() = default;
    virtual int show(const PopupShowing& menu) = 0;
};

// The shower in use: the application installs its own (QtPopupShower,
// popup_menu.h). Until then, and after nullptr, each menu's captions are
// written to stderr and nothing is chosen.
PopupShower& popupShower();
void setPopupShower(PopupShower* shower);

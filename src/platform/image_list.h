#pragma once

#include <QIcon>
#include <QList>

// Images addressed by a 1-based position, as the trees and menus take them.
class ImageList {
public:
    void add(const QIcon& icon) { icons_.append(icon); }
    int count() const { return int(icons_.size()); }
    // The image at a position from 1; an empty icon outside 1 to count().
    QIcon image(int position) const;

private:
    QList<QIcon> icons_;
};

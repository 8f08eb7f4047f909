#pragma once

#include <QObject>

// Settles an access key (Alt and the letter marked by "&" in a caption) that
// several controls of one top-level window share, as the frame's menus and the
// labels of its child windows often do. Qt hands such a key to each of them in
// turn, so one press would focus a control and the next open a menu. Here every
// press goes to the same place:
//   - the controls of the child window holding the focus: a label gives the focus
//     to its buddy, a button or check box is pressed; several of them with the one
//     key take the focus in turn, from the one after the focused control;
//   - else the menu of the window's menu bar that bears the key is opened.
// A key that one control alone bears is left to Qt.
//
// Made once, for the whole application; it ends with its parent.
class AccessKeys : public QObject {
    Q_OBJECT
public:
    explicit AccessKeys(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

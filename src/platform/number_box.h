#pragma once

#include <QLineEdit>

// A text box that reports its events as the window's handlers take them:
// gotFocus() once the box has the focus (after a click has placed the
// cursor), keyPress() for each typed character, whose code a handler may set
// to 0 to drop the key or to another code to type that one instead (a pasted
// text is not reported), and left() when the focus goes to another control of
// the window (not when a box or a popup takes it, nor when the window is left).
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

Q_SIGNALS:
    void gotFocus();
    // Connect it directly: the handler changes the code in place.
    void keyPress(int& keyAscii);
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

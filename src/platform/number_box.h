#pragma once

#include <QLineEdit>

// A text box for numbers: a typed key passes only when Key_Num lets it (control
// characters, digits, the comma, with allowSlash also "/" and "\"); a pasted
// text is not filtered. Getting the focus selects the whole text. left() is
// emitted when the focus goes to another control of the window (not when a box
// or a popup takes it, nor when the window is left).
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr, bool allowSlash = false);

Q_SIGNALS:
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool allowSlash_;
};

#pragma once

#include <QLineEdit>

#include <functional>

// A text box of a decimal number that reports its events as the window's
// handlers take them: gotFocus() once the box has the focus (after a click has
// placed the cursor), the key filter for each typed character, which lets it in
// or drops it (a pasted text is not filtered), and left() when the focus goes to
// another control of the window (not when a box or a popup takes it, nor when
// the window is left). A typed or pasted "." enters the decimal comma, and the
// filter is asked about the comma.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    // Whether a typed character (its code) goes in; without a filter every one does.
    void setKeyFilter(std::function<bool(int keyAscii)> filter) { keyFilter_ = std::move(filter); }

Q_SIGNALS:
    void gotFocus();
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::function<bool(int)> keyFilter_;
};

/*
 * Translates the program's icon, button and answer types to and from Qt's and runs the boxes
 * modally. show() maps its arguments through toIcon() and toButtons(), waits in exec() and maps
 * the pressed button back with toAnswer(). Both boxes take the active window as parent, which is
 * null when no window of the application is active.
 */
#include "platform/qt_message_sink.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon toIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    }
    // Reached only by a value outside the cases above; without a default label the compiler can
    // warn about an unhandled enumerator.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return QMessageBox::Ok;
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

MsgAnswer toAnswer(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::Retry:
        return MsgAnswer::Retry;
    default:
        // Ok has no case of its own: it lands here with any button not listed above.
        return MsgAnswer::Ok;
    }
}

} // namespace

MsgAnswer QtMessageSink::show(const QString& title, const QString& text, MsgIcon icon,
                              MsgButtons buttons)
{
    QMessageBox box(toIcon(icon), title, text, toButtons(buttons), QApplication::activeWindow());
    return toAnswer(box.exec());
}

std::optional<QString> QtMessageSink::input(const QString& title, const QString& prompt,
                                            const QString& initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, initial, &ok);
    // The flag tells Cancel from an empty text: confirming an empty box returns an empty string,
    // not nullopt.
    if (!ok)
        return std::nullopt;
    return text;
}

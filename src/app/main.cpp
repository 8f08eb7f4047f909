/*
 * Sets up the application with its message and popup handlers, hands the start options to Main and
 * enters the event loop only if Main returns true; otherwise the exit code is what Main left in
 * code, 0 by default.
 */
#include "app/start_up.h"
#include "common/messages.h"
#include "platform/popup_menu.h"
#include "platform/qt_message_sink.h"
#include "platform/qt_translation.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(kProgramTitle);
    QApplication::setApplicationVersion(QStringLiteral(TARVIL_VERSION));
    installQtTranslation();

    QtMessageSink sink;
    setMessageSink(&sink);
    QtPopupShower popups;
    setPopupShower(&popups);

    StartOptions options;
    options.programFolder = QCoreApplication::applicationDirPath();
    options.arguments = QCoreApplication::arguments().mid(1);
    options.lockPath = defaultLockPath();

    int code = 0;
    if (Main(options, &code)) {
        QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
        code = QApplication::exec();
        shutDown();
    }
    // The boxes of a start that stopped, and any after the end, go to stderr.
    setPopupShower(nullptr);
    // Both handlers are locals of main, so the pointers to them have to be cleared before it
    // returns.
    setMessageSink(nullptr);
    return code;
}

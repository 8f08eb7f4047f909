// tarvil-shots [--windows | --reports] FOLDER: a PNG of the main window and of
// every built window, and of a costing card and a menu as LibreOffice prints
// them, on the sample bases, offscreen, with the user's settings and bases
// left alone. --windows takes only the windows, --reports only the reports.
#include "app/child_windows.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "app/window_table.h"
#include "common/messages.h"
#include "tools/sample_builder.h"
#include "tools/shots/report_shots.h"
#include "tools/shots/shot_table.h"
#include "tools/tool_seams.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace {

const QSize kMainSize(1280, 800);

// Lets layouts, resizes and deferred paints settle.
void settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 100)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class Shooter {
public:
    explicit Shooter(const QString& folder) : folder_(folder) {}

    bool save(QWidget& widget, const QString& file)
    {
        settle();
        const QString path = folder_ + u'/' + file + QStringLiteral(".png");
        const QPixmap picture = widget.grab();
        if (picture.isNull() || !picture.save(path)) {
            fail(file, QStringLiteral("the picture was not saved to ") + path);
            return false;
        }
        std::printf("%s  %dx%d\n", qPrintable(path), picture.width(), picture.height());
        reportBoxes(file);
        return true;
    }

    void fail(const QString& what, const QString& why)
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(what), qPrintable(why));
        ok_ = false;
    }

    // A box shown while a window opens or changes state is a fault of that window.
    void reportBoxes(const QString& what)
    {
        for (const ToolSink::Box& r : sink_.boxes())
            fail(what, QStringLiteral("box \"%1\": %2").arg(r.title, r.text));
        sink_.clear();
    }

    bool ok() const { return ok_; }

    ToolSink sink_;

private:
    QString folder_;
    bool ok_ = true;
};

QString fileName(const WindowShot& shot)
{
    return shot.state.isEmpty() ? shot.window : shot.window + u'-' + shot.state;
}

// `frame` is the window itself or the MDI frame around it; the size is the frame's.
void prepare(QWidget& frame, QWidget& window, const WindowShot& shot)
{
    if (shot.size.isValid())
        frame.resize(shot.size);
    settle();
    if (shot.prepare)
        shot.prepare(window);
}

// The window table's windows, each as it opens unless the table pictures it first,
// and the table's states in order.
void shootChildren(mdiMain& main, Shooter& shooter)
{
    std::map<QString, std::vector<WindowShot>> shots;
    for (const QString& name : windowTable().keys())
        shots[name];
    std::vector<WindowShot> own;
    for (WindowShot& shot : shotTable())
        (shot.make ? own : shots[shot.window]).push_back(std::move(shot));

    for (auto& [name, list] : shots) {
        if (list.empty() || !list.front().state.isEmpty())
            list.insert(list.begin(), WindowShot{name, {}, {}, {}, {}});
        for (const WindowShot& shot : list) {
            QMdiSubWindow* sub = main.showWindow(name);
            if (!sub) {
                shooter.fail(fileName(shot), QStringLiteral("not in the window table"));
                break;
            }
            prepare(*sub, *sub->widget(), shot);
            shooter.save(*sub, fileName(shot));
        }
    }
    for (const WindowShot& shot : own) {
        std::unique_ptr<QWidget> window = shot.make();
        window->show();
        prepare(*window, *window, shot);
        shooter.save(*window, fileName(shot));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QString only = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    if ((argc != 2 && argc != 3) || (argc == 3 && only != QStringLiteral("--windows") && only != QStringLiteral("--reports"))) {
        std::fprintf(stderr, "usage: tarvil-shots [--windows | --reports] FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = QDir(QString::fromLocal8Bit(argv[argc - 1])).absolutePath();
    QTemporaryDir work;
    if (!QDir().mkpath(folder) || !work.isValid()) {
        std::fprintf(stderr, "cannot write to %s\n", qPrintable(folder));
        return 1;
    }
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, work.filePath(QStringLiteral("settings")));

    Shooter shooter(folder);
    setMessageSink(&shooter.sink_);
    const QString bases = work.filePath(QStringLiteral("VL_Bases"));
    try {
        buildSampleBases(bases, defaultSampleData());
    } catch (const SampleError& e) {
        std::fprintf(stderr, "sample bases: %s\n", e.what());
        return 1;
    }
    StartOptions options;
    options.programFolder = work.path();
    options.arguments = {QStringLiteral("/DIR:") + bases};
    options.lockPath = work.filePath(QStringLiteral("tarvil.lock"));
    if (!Main(options)) {
        shooter.reportBoxes(QStringLiteral("start-up"));
        return 1;
    }
    mdiMain& main = *Main_Form();
    main.setWindowState(Qt::WindowNoState);
    main.resize(kMainSize);
    if (only != QStringLiteral("--reports")) {
        shooter.save(main, main.objectName());
        shootChildren(main, shooter);
    }
    if (only != QStringLiteral("--windows")) {
        if (!shootReports(main, folder, work.path()))
            shooter.fail(QStringLiteral("reports"), QStringLiteral("not pictured"));
        shooter.reportBoxes(QStringLiteral("reports"));
    }

    shutDown();
    setMessageSink(nullptr);
    return shooter.ok() ? 0 : 1;
}

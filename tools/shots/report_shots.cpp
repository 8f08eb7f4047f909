/*
 * Exports two workbooks from a menu window and turns them into PNG pictures with two external
 * programs. shootReports prepares settings and templates, fills the menu and runs the exports,
 * while a recorder set as file opener collects the workbook paths. picture then converts those
 * workbooks to PDF in one LibreOffice run and renders each PDF separately.
 */
#include "tools/shots/report_shots.h"

#include "app/main_window.h"
#include "config/configuration.h"
#include "config/settings_catalogue.h"
#include "menu/windows/frm_menu.h"
#include "platform/keyed_tree.h"
#include "reports/excel_session.h"
#include "reports/file_opener.h"
#include "reports/report_folder.h"
#include "reports/windows/menu_exports.h"
#include "templates/templates.h"
#include "tools/shots/shot_table.h"
#include "tools/tool_seams.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>

namespace {

// Returns false so that a caller can report and leave in one statement.
bool fail(const QString& why)
{
    std::fprintf(stderr, "reports: %s\n", qPrintable(why));
    return false;
}

bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    // The child's error output goes straight to ours, while its standard output is captured and
    // not shown, so it does not mix with the picture paths printed below.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    if (!p.waitForStarted())
        return fail(program + QStringLiteral(" cannot be started"));
    // Allows three minutes. After kill the second wait lets the process end before its QProcess is
    // destroyed.
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
        return fail(program + QStringLiteral(" did not finish"));
    }
    // The exit code means something only after a normal exit, so a crash is tested for separately.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return fail(program + QStringLiteral(" failed"));
    return true;
}

// The first page of each workbook as FOLDER/report-<base name>.png.
bool picture(const QStringList& books, const QString& folder, const QString& work)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (soffice.isEmpty() || pdftoppm.isEmpty())
        return fail(QStringLiteral("soffice and pdftoppm are needed (scripts/debian-packages.txt)"));
    const QString pdfs = work + QStringLiteral("/pdf");
    QDir().mkpath(pdfs);
    // A separate profile keeps the conversion apart from a LibreOffice the user may have open,
    // which would otherwise hold the default profile. The option expects a URL, not a path.
    const QString profile = QUrl::fromLocalFile(work + QStringLiteral("/soffice-profile")).toString();
    QStringList args = {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                        QStringLiteral("--norestore"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                        QStringLiteral("--outdir"), pdfs};
    if (!run(soffice, args + books))
        return false;
    bool ok = true;
    for (const QString& book : books) {
        const QString name = QFileInfo(book).completeBaseName();
        const QString pdf = pdfs + u'/' + name + QStringLiteral(".pdf");
        // The last character of the base name is dropped, so "calc1" gives "report-calc"; names
        // that differ only there would overwrite each other's picture. The extension is left out
        // because pdftoppm adds it.
        const QString png = folder + QStringLiteral("/report-") + name.chopped(1);
        // The converter can exit normally without writing a PDF, so the file is checked as well. A
        // failed book makes the result false, but the remaining ones are still rendered.
        if (!QFileInfo::exists(pdf) || !run(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"),
                                                       QStringLiteral("-singlefile"), pdf, png})) {
            ok = fail(QStringLiteral("no picture of ") + book);
            continue;
        }
        std::printf("%s.png\n", qPrintable(png));
    }
    return ok;
}

} // namespace

bool shootReports(mdiMain& main, const QString& folder, const QString& work)
{
    KeepingOpener recorder;
    setFileOpener(&recorder);
    setReportFolder(work + QStringLiteral("/reports"));
    saveSetting(settings::Name_Org, QStringLiteral("ООО «Пищевой комбинат»"));
    saveSetting(settings::Name_Pop, QStringLiteral("Столовая № 3"));
    saveCheckSetting(settings::bNDS, true);
    try {
        // The templates have to be in place before the exports below run.
        Install_Templates(config().Base_Folder + u'/' + config().Templates_Folder);
    } catch (const WorkbookError& e) {
        return fail(e.reason());
    }

    // a menu window of its own: opening it starts from an empty menu
    main.mdiArea()->closeAllSubWindows();
    QMdiSubWindow* sub = main.showWindow(QStringLiteral("frmMenu"));
    // A window that did not open and one of another type both end as null here.
    auto* window = sub ? qobject_cast<frmMenu*>(sub->widget()) : nullptr;
    if (!window)
        return fail(QStringLiteral("no menu window"));
    menuWithDishes(*window);
    auto& tree = *window->findChild<KeyedTree*>(QStringLiteral("trvMenu"));
    const QDate date = window->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->date();

    // The selection is made before the export, which is given the same tree: first a dish that
    // menuWithDishes added, then the menu variant holding it.
    tree.node(QStringLiteral("blu00010001")).select();
    MenuExports(window->menu(), tree, date).Calc_Prev();
    tree.node(QStringLiteral("mmn0001")).select();
    MenuExports(window->menu(), tree, date).Preview_Select_Menu();
    setFileOpener(nullptr);
    // Without this count a missing export would go unnoticed, since picture reports success for
    // whatever books it is given.
    if (recorder.paths().size() != 2)
        return fail(QStringLiteral("the exports saved %1 workbooks, not 2").arg(recorder.paths().size()));
    return picture(recorder.paths(), folder, work);
}

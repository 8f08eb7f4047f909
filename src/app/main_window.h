#pragma once

#include "platform/image_list.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QMdiArea;
class QMdiSubWindow;
class frmAbout2;
class StripProgress;

// The main window: the MDI frame in which the working windows open, with the
// menus that open them and the image lists other windows borrow.
class mdiMain : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiMain(QWidget* parent = nullptr);
    ~mdiMain() override;

    QMdiArea* mdiArea() const { return area_; }

    // The node images of the menu window's trees, and those of the products window's popup menu.
    const ImageList& imlMainV() const { return imlMainV_; }
    const ImageList& imlMain() const { return imlMain_; }

    // Opens the child window of that system name, or brings the open one to the front.
    // Null when the window is not built yet.
    QMdiSubWindow* showWindow(const QString& name);

    // Opens the about box, or brings the open one to the front.
    frmAbout2* showAbout();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();

    QMdiArea* area_ = nullptr;
    ImageList imlMainV_;
    ImageList imlMain_;
    QPointer<frmAbout2> about_;
    std::unique_ptr<StripProgress> progress_; // of adding many dishes, in Picture1
};

// The one main window, or nullptr before the start-up creates it.
mdiMain* Main_Form();
// A new main window, kept in Main_Form (not shown yet).
mdiMain& newMainForm();
void closeMainWindow();

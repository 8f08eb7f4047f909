#pragma once

#include <QMainWindow>

class QMdiArea;

// The main window: an MDI frame for the child windows.
class mdiMain : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiMain(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return area_; }

private:
    QMdiArea* area_ = nullptr;
};

// The one main window, or nullptr before the start-up shows it.
mdiMain* Main_Form();
void Show_Main_Window();
void Close_Main_Window();

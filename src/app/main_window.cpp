#include "app/main_window.h"

#include <QMdiArea>

#include <memory>

namespace {

std::unique_ptr<mdiMain>& mainForm()
{
    static std::unique_ptr<mdiMain> form;
    return form;
}

} // namespace

mdiMain::mdiMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(QStringLiteral("Тарвиль"));
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(area_);
}

mdiMain* Main_Form()
{
    return mainForm().get();
}

void Show_Main_Window()
{
    mainForm() = std::make_unique<mdiMain>();
    mainForm()->setWindowState(Qt::WindowMaximized);
    mainForm()->show();
}

void Close_Main_Window()
{
    mainForm().reset();
}

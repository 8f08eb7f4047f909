#pragma once

#include <QWidget>

class NumberBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class UpDown;

// "Настройки": the costing and report settings of sections Calc and User, each
// change stored at once through the settings catalogue (controls are named
// after their keys). Loading fills the texts; every activation of the window
// sets its size and reads the check boxes again. While `loading_` is set no
// change is stored. A check box's handler runs on every change of its value,
// by code too; the units list's on a pick by the user only.
class frmFeat : public QWidget {
    Q_OBJECT
public:
    explicit frmFeat(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    void Form_Activate();

protected:
    bool event(QEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void Form_Load();
    void SaveParam(QWidget* control);
    void Show_EDI(bool preselect);
    void chkBrutto_Click();
    void chkReCalc_Click();
    void cEDI_Click(int index);
    void cNDS_Click();
    void tOrgName_Change();
    void txtName_Pop_Change();
    // The whole text is selected; a typed key passes only when Key_Num lets it.
    void GlobalNac_GotFocus();
    bool GlobalNac_KeyPress(int keyAscii);
    void dNDS_GotFocus();
    bool dNDS_KeyPress(int keyAscii);
    void globalNacChange();
    void GlobalNac_Validate();
    // The focus gone to another window: a text that is no number gives way to
    // the markup stored, which prices use.
    void globalNacLostFocus(const QWidget* now);
    void dNDS_Validate();
    // "Укажите числовое значение!", then the focus back to the box.
    void focusBack(NumberBox* box);
    void UpDown1_Change();

    bool loading_ = false;
    bool refocusing_ = false;
    bool activationWatched_ = false;
    int ediTag_ = 0;

    QCheckBox* chkBrutto_ = nullptr;
    QPlainTextEdit* captions_[6] = {};
    NumberBox* GlobalNac_ = nullptr;
    UpDown* UpDown1_ = nullptr;
    QCheckBox* chkReCalc_ = nullptr;
    QComboBox* cEDI_ = nullptr;
    QLineEdit* tOrgName_ = nullptr;
    QLineEdit* txtName_Pop_ = nullptr;
    QCheckBox* cNDS_ = nullptr;
    NumberBox* dNDS_ = nullptr;
    QLabel* lPRoc_ = nullptr;
    QCheckBox* showBoxes_[3] = {}; // bShowRUB, bShowGroupMenu, bShowHSMenu
};

#pragma once

#include "app/credits_scroll.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

// The about box: version, build number and the rising credits.
class frmAbout2 : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout2(QWidget* parent = nullptr);

    // One step of the credits (the timer's tick).
    void timTextTimer();

private:
    void placeCredits();

    QWidget* lblText_ = nullptr;
    QTimer* timText_ = nullptr;
    std::optional<CreditsScroll> credits_;
};

// "Версия 2.0.18" for the version text "2.0.18".
QString versionCaption(const QString& version);

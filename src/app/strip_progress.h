#pragma once

#include "menu/add_progress.h"

class QStatusBar;

// The progress of adding many dishes, shown in the main window's bottom
// strip; the windows are painted after each dish while the user's input waits.
class StripProgress : public AddProgress {
public:
    explicit StripProgress(QStatusBar& strip) : strip_(strip) {}

    void adding(const QString& dish, int i, int n) override;
    void finished() override;

private:
    QStatusBar& strip_;
};

#pragma once

#include "print_qstring.h"
#include "recording_opener.h"
#include "recording_popups.h"
#include "recording_sink.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test starts from fresh process-wide state, with its own settings
// folder, its own data folder, a recording message sink, recording popups,
// and a recorder in place of opening saved reports, which go into
// dataFolder("Тарвиль").
class TarvilTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A folder under the test's own data folder (created).
    QString dataFolder(const QString& name = QString()) const;

    RecordingSink sink_;
    RecordingPopups popups_;
    RecordingOpener opener_;
    QTemporaryDir settingsDir_;
    QTemporaryDir dataDir_;
};

#pragma once

#include "tarvil_test.h"

// The sample bases built in the test's data folder and opened as the
// start-up opens them.
class SampleBasesTest : public TarvilTest {
protected:
    void SetUp() override;
};

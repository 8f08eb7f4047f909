/*
 * Keeps the loading flag in one variable, shared by the whole process.
 */
#include "platform/form_loading.h"

namespace {
bool formLoading = false;
}

bool Form_Loading()
{
    return formLoading;
}

void setFormLoading(bool on)
{
    formLoading = on;
}

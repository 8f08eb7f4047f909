#include "platform/form_loading.h"

namespace {
bool formLoading = false;
}

bool Form_Loading()
{
    return formLoading;
}

void Set_Form_Loading(bool on)
{
    formLoading = on;
}

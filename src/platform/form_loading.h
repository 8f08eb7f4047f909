#pragma once

// The process-wide flag a window holds while its load restores its saved
// placement; a resize handler stores no placement while it is set.
bool Form_Loading();
void Set_Form_Loading(bool on);

// Sets Form_Loading for as long as it lives and clears it when it ends,
// also when the load throws.
class FormLoadingScope {
public:
    FormLoadingScope() { Set_Form_Loading(true); }
    ~FormLoadingScope() { Set_Form_Loading(false); }
    FormLoadingScope(const FormLoadingScope&) = delete;
    FormLoadingScope& operator=(const FormLoadingScope&) = delete;
};

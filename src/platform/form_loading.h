#pragma once

// The process-wide flag a window holds while its load restores its saved
// placement; a resize handler stores no placement while it is set.
bool Form_Loading();
void setFormLoading(bool on);

// Sets Form_Loading for as long as it lives and clears it when it ends,
// also when the load throws.
class FormLoadingScope {
public:
    FormLoadingScope() { setFormLoading(true); }
    ~FormLoadingScope() { setFormLoading(false); }
    FormLoadingScope(const FormLoadingScope&) = delete;
    FormLoadingScope& operator=(const FormLoadingScope&) = delete;
};

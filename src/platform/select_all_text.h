#pragma once

// Selects the whole text of the focused text box; any other control is left alone.
void Select_All_Text();

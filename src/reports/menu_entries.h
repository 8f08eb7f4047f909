#pragma once

class WorkingMenu;
class colBludo;

// The dish headers of variant v; nullptr for a variant outside the menu.
// Neither grows the menu's arrays.
colBludo* variantHeaders(WorkingMenu& menu, int v);
// The product lines of entry k; nullptr for no entry k or one without lines.
colBludo* entryLines(WorkingMenu& menu, int k);

#pragma once

// Opens the three databases of the configuration in their fixed order —
// calculation database "1" on the delivery notes, products database "2" on
// the products, recipe base "3" on its catalogue — and brings the
// calculation database's schema up to date (Update_Struct: a damaged file
// throws before the upgrade writes into it).
void connectBases();

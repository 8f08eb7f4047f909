/*
 * Runs the database start-up in sequence; Update_Struct comes last, after the three Open_Base
 * calls have returned.
 */
#include "data/program_bases.h"

#include "config/configuration.h"
#include "data/connection_table.h"
#include "data/schema_upgrade.h"

void connectBases()
{
    const Config& c = config();
    Init_Bases();
    Open_Base(c.Calc_Base_File, c.Nakl_Table);
    Open_Base(c.Prod_Base_File, c.Prod_Table);
    Open_Base(c.Bl_Base_File, c.Bases_Table);
    Update_Struct();
}

#pragma once

// The connection layer as its users see it.
#include "data/collation.h"
#include "data/connection_table.h"
#include "data/engine_error.h"
#include "data/field.h"
#include "data/record_ops.h"
#include "data/sql_text.h"
#include "data/transactions.h"

/*
 * Keeps one process-wide count of the dishes being added and reports each step to the installed
 * display, if there is one. Nested scopes share that count: the outermost resets it and ends the
 * display, while inner ones only push the running number on. The count is a plain static without a
 * lock, so scopes belong on one thread.
 */
#include "menu/add_progress.h"

#include "common/errors.h"
#include "config/configuration.h"
#include "data/connection_layer.h"
#include "data/statement.h"
#include "recipes/recipe_format.h"

#include <algorithm>

namespace {

AddProgress*& installed()
{
    static AddProgress* progress = nullptr;
    return progress;
}

struct Count {
    int depth = 0;
    int done = 0;
    int total = 0;
};

Count& count()
{
    static Count c;
    return c;
}

} // namespace

void setAddProgress(AddProgress* progress)
{
    installed() = progress;
}

AddProgress* addProgress()
{
    return installed();
}

QString addProgressText(const QString& dish, int i, int n)
{
    return QStringLiteral("%1 — %2 из %3").arg(dish).arg(i).arg(n);
}

// outer_ is taken before the depth rises, so a nested scope sees at least 1 and its own `dishes`
// is ignored.
AddAllScope::AddAllScope(int dishes) : outer_(count().depth == 0)
{
    Count& c = count();
    ++c.depth;
    if (outer_) {
        c.done = 0;
        c.total = dishes;
    }
}

AddAllScope::~AddAllScope()
{
    --count().depth;
    if (outer_) {
        if (AddProgress* p = addProgress())
            p->finished();
    }
}

void AddAllScope::adding(const QString& dish)
{
    Count& c = count();
    ++c.done;
    // The total never falls behind the number: with a count of 0, the third dish shows 3 of 3.
    if (AddProgress* p = addProgress())
        p->adding(dish, c.done, std::max(c.total, c.done));
}

int baseDishCount(int n)
{
    Base_Connection* c = connectionNumbered(Bl_Base);
    if (!c || n < 1)
        return 0;
    try {
        // Base numbers start at 1 in rowid order, so base 3 skips two rows.
        Statement table = c->statements->take(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1 OFFSET ?")
                                                  .arg(sqlName(kBaseTableColumn), sqlName(config().Bases_Table)));
        table.bind({n - 1});
        if (!table.step())
            return 0;
        const QString name = table.column(0).toString();
        const RecipeQuery dishes =
            selectWhere(QStringLiteral("count(*)"), name, kindAnywhere(RowKind::Dish), QString());
        Statement counted = c->statements->take(dishes.sql);
        counted.bind(dishes.values);
        return counted.step() ? int(counted.columnInt64(0)) : 0;
    } catch (const AppError&) {
        return 0;
    }
}

/*
 * Keeps the numbered Menu settings and the list Menu_Types in step: reading loads the list before
 * returning it, and saving reloads it after the last write or deletion.
 */
#include "reference/menu_variants.h"

#include "common/errors.h"
#include "config/configuration.h"
#include "config/settings_catalogue.h"

QStringList readMenuVariants()
{
    Load_Menu_Types();
    return config().Menu_Types;
}

void Save_Params(const QStringList& names)
{
    if (names.size() > kMaxMenuVariants)
        throw AppError(5, QStringLiteral("Недопустимый вызов процедуры или аргумент"));
    // Keys count from 1, the list from 0.
    for (int i = 1; i <= names.size(); ++i)
        saveSetting(settings::Menu, i, names[i - 1]);
    for (int i = int(names.size()) + 1; i <= kMaxMenuVariants; ++i) {
        if (!readSetting(settings::Menu, i).isEmpty())
            deleteSetting(settings::Menu, i);
    }
    Load_Menu_Types();
}

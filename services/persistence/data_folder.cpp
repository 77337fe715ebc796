// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/data_folder.h"

#include <QStandardPaths>

QString defaultDataFolder()
{
    // An empty value counts as unset, so a variable set to nothing falls back to the platform
    // folder.
    const QString chosen = qEnvironmentVariable("KOVANI_DATA_DIR");
    if (!chosen.isEmpty())
        return chosen;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

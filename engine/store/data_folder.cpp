/*
 * Joins the game's folder name to Qt's per-user data location.
 */
#include "engine/store/data_folder.h"

#include <QStandardPaths>

namespace engine {

// If Qt's answer is empty, the result is a relative path.
std::filesystem::path DataFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(data.toStdString()) / "tolvane";
}

}  // namespace engine

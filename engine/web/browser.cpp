/*
 * Parses the text before anything reaches the desktop, so an address that `ParseWebAddress`
 * rejects is logged and never passed to `openUrl`.
 */
#include "engine/web/browser.h"

#include <QDesktopServices>
#include <string>

#include "engine/core/log.h"
#include "engine/web/web_address.h"

namespace engine {

bool OpenUrl(std::string_view url) {
    const auto address = ParseWebAddress(url);
    const bool opened = address && QDesktopServices::openUrl(*address);
    if (!opened) {
        LogWarning("Cannot open the web page \"" + std::string(url) + '"');
    }
    return opened;
}

}  // namespace engine

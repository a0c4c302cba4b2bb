/*
 * Logs a descriptor's version and app count, leaving out the apps themselves.
 */
#include "game/crosspromo/CrossPromoDescriptor.h"

#include <string>

#include "engine/core/Log.h"

namespace wl {

void CrossPromoDescriptor::Print(Log& log) const {
    log.info("Version: " + std::to_string(Version) + ", AppsCount: " + std::to_string(AppsCount));
}

}  // namespace wl

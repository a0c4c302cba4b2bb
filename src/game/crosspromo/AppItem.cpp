/*
 * Writes an app's three descriptor fields as one log line.
 */
#include "game/crosspromo/AppItem.h"

#include "engine/core/Log.h"

namespace wl {

void AppItem::Print(Log& log) const {
    log.info("Title: " + AppTitle + ", icon url: " + IconUrl + ", id: " + Id);
}

}  // namespace wl

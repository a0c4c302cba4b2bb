#pragma once

#include <vector>

#include "game/crosspromo/AppItem.h"

namespace wl {

class Log;

// What a cross-promotion panel shows: the apps of one descriptor, in display order, and the
// descriptor's version, which decides whether a download replaces the cached copy.
struct CrossPromoDescriptor {
    int Version = 0;
    int AppsCount = 0;  // always Items.size(); kept because the cache logic speaks of it
    std::vector<AppItem> Items;

    void Print(Log& log) const;
    bool operator==(const CrossPromoDescriptor&) const = default;
};

}  // namespace wl

#pragma once

#include <string>

namespace wl {

class Log;

// One advertised app of a cross-promotion descriptor, in the descriptor's own terms.
struct AppItem {
    std::string AppTitle;
    std::string IconUrl;
    std::string Id;

    void Print(Log& log) const;
    bool operator==(const AppItem&) const = default;
};

}  // namespace wl

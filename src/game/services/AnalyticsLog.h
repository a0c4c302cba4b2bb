#pragma once

#include <string_view>

namespace wl {

// Where composed analytics texts go: one custom event whose name is the whole text, with no
// parameters. The analytics component provides itself; while none is present the texts are
// dropped, as the game never waits for delivery.
class AnalyticsLog {
public:
    virtual ~AnalyticsLog() = default;

    // LogEvent
    virtual void logEvent(std::string_view message) = 0;
};

}  // namespace wl

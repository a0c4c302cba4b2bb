#pragma once

#include <string>

#include "platform/ads/AdKind.h"

namespace wl {

// What a simulated network reports to the adapter that listens to it, in the order a real SDK
// would: a load ends Loaded or LoadFailed; a shown ad is Opened (a video also Started), then
// ends with Completed and Rewarded (a rewarded video watched to its end), Skipped or ShowFailed,
// then Closed (not after ShowFailed), and last Ended with its outcome.
struct AdEvent {
    enum class Type {
        Loaded,
        LoadFailed,
        Opened,
        Started,
        Completed,
        Rewarded,
        Skipped,
        ShowFailed,
        Closed,
        Ended
    };

    Type type;
    AdKind kind;
    std::string detail;                       // why a load or show failed
    AdOutcome outcome = AdOutcome::Finished;  // for Ended
};

}  // namespace wl

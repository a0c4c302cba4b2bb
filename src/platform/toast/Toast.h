#pragma once

#include <string>

namespace wl {

// Short messages for the player drawn over everything for about two seconds ("Press Again to
// Exit", "No Internet Connection"). Fire-and-forget: the text is shown when its turn comes.
// Found with engine.service<Toast>().
class Toast {
public:
    virtual ~Toast() = default;
    virtual void show(std::string text) = 0;
};

}  // namespace wl

#pragma once

#include "engine/runtime/Engine.h"

namespace wl {

// Lets a button's spending run once per frame: a double tap that arrives as two clicks in one
// frame pays once.
class PressGuard {
public:
    // True for the first call in a frame, false for any further call in the same frame.
    bool firstThisFrame(const Engine& engine) {
        const long long frame = engine.time().frameCount;
        if (frame == lastFrame_) return false;
        lastFrame_ = frame;
        return true;
    }

private:
    long long lastFrame_ = -1;
};

}  // namespace wl

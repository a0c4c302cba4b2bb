#pragma once

namespace wl {

// The race's gear-shift press, as the shift button gives it: the race judges the press against
// the perfect-shift window (only the first presses of a race count). The race HUD implements it
// for the race scene, the test track's referee for the test track; the autoplay driver presses
// through it.
class GearShifter {
public:
    virtual ~GearShifter() = default;
    virtual void shiftGear() = 0;
};

}  // namespace wl

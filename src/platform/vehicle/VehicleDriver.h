#pragma once

#include <string>

#include "engine/object/Component.h"

namespace wl {

class VehicleController;

// A component that drives the boat it sits on: on every physics step it writes the
// VehicleController's controls. It must come before the controller on the object, so that the
// step acts on what was written for it; one that comes after is reported at its start (its
// boat would answer every input a step late).
class VehicleDriver : public Component {
public:
    void start() override;

protected:
    // The boat's controller; null when the object has none.
    VehicleController* vehicle() const { return vehicle_; }

private:
    void report(const std::string& problem) const;

    VehicleController* vehicle_ = nullptr;
};

}  // namespace wl

#pragma once

namespace wl {

// The upgrade workshop as the menu asks for it: open it on an upgrade category (0 Engine,
// 1 Nitro, 2 Propeller, 3 Gearbox). The workshop's component provides itself with
// engine.provide<UpgradeWorkshop>(this); without one the menu opens only its camera.
class UpgradeWorkshop {
public:
    virtual ~UpgradeWorkshop() = default;
    // UpgradeObjBtnFunc
    virtual void showCategory(int category) = 0;
};

}  // namespace wl

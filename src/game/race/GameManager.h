#pragma once

#include <vector>

#include "engine/object/Component.h"

namespace wl {

class GameObject;
class Registry;
class VehicleController;

// Sets the race up when the race scene loads: activates the boat in use and one AI boat and
// tunes their engines from the profile (upgrade torque bonus, season penalty, AI top speed).
class GameManager : public Component {
public:
    std::vector<GameObject*> PlayerBoat;  // by boat index 0..24, all inactive in the scene
    std::vector<GameObject*> AIBoat;      // by season - 1, all inactive in the scene
    int upgradeapply = 0;
    int seasonboatnum = 0;

    static void describe(Registry& registry);

    void start() override;

private:
    int boatInUse() const;
    GameObject* activatePlayerBoat(int boat);
    void activateAIBoat();
    void applyUpgradeBonus(int boat, VehicleController* vehicle);
    void applySeasonPenalty(int boat, VehicleController* vehicle);
};

}  // namespace wl

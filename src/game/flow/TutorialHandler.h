#pragma once

#include <vector>

#include "engine/object/Component.h"

namespace wl {

class Registry;

// `TutorialHandler`: the menu's hint overlay for a player who has not finished the tutorial.
// At start it shows hint step 0 and moves on to step 1; SeasonBoatDelarT shows the next step
// without moving on; TutorialComplete ends the tutorial for good ("Tutorial" = 1).
class TutorialHandler : public Component {
public:
    GameObject* tutorialPanel = nullptr;
    std::vector<GameObject*> Tutorial;  // the hint steps in order
    int i = 0;                          // the next hint step

    static void describe(Registry& registry);

    void start() override;
    void SeasonBoatDelarT();
    void TutorialComplete();

private:
    // Shows the overlay and hint step i, while the tutorial is pending; false otherwise.
    bool showStep();
};

}  // namespace wl

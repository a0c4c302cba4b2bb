#pragma once

#include "engine/object/Component.h"

namespace wl {

class Registry;

// A panel of the race HUD that buttons open and close: the pause panel and the two first-run
// prompts. The race flow changes only the game's state; what is shown is the buttons' part.
class RacePanel : public Component {
public:
    static void describe(Registry& registry);

    void Open();
    void Close();
};

}  // namespace wl

#pragma once

#include "engine/object/Component.h"
#include "engine/schedule/Routine.h"

namespace wl {

class Image;
class Registry;

// `TutorialFilAmount`, on a hint's fill indicator: takes its own image when enabled and runs
// the short Fillbar routine; the fill's animation itself is the scene's.
class TutorialFilAmount : public Component {
public:
    static constexpr double kFillWait = 0.125;

    Image* Filbar = nullptr;

    static void describe(Registry& registry);

    void onEnable() override;
    Routine Fillbar();
};

}  // namespace wl

#pragma once

#include "engine/object/Component.h"

namespace wl {

class GameObject;
class Image;
class Registry;
class Slider;

// A bar that fills in ten steps of 0.05 s each time it is enabled: the element's own image
// (its fill amount) and the slider on its first child (its value) show the progress, while the
// highlight `Hower` is shown and fades out over the last steps; the step after the full bar
// hides it and stops.
class AnimateSlider : public Component {
public:
    static constexpr double kStepSeconds = 0.05;

    GameObject* Hower = nullptr;
    Image* BarFill = nullptr;
    Slider* Filup = nullptr;
    float i = 0;
    float j = 1;

    static void describe(Registry& registry);

    void onEnable() override;
    void RepeatSlider();

private:
    void setHighlightOpacity(float opacity);
};

}  // namespace wl

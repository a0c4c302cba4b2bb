#pragma once

#include "engine/object/Component.h"

namespace wl {

class GameObject;
class Registry;

// A value between minValue and maxValue shown as a bar (gauges, the rev counter, settings).
// Each frame it stretches fillRect from the left edge to the value and puts handleRect at it;
// a player drags it when it is interactable.
class Slider : public Component {
public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    GameObject* fillRect = nullptr;
    GameObject* handleRect = nullptr;

    static void describe(Registry& registry);

    // value, clamped to the range and rounded for wholeNumbers.
    float clampedValue() const;
    // 0 at minValue, 1 at maxValue (0 for an empty range).
    float normalizedValue() const;
    void setNormalizedValue(float normalized);
    void lateUpdate() override;
    // Places the fill and handle now (also done every frame).
    void updateVisuals();
};

}  // namespace wl

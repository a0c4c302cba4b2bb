#pragma once

#include "engine/object/Component.h"

namespace wl {

class Registry;
class Text;

// A number text that counts smoothly to a new target. Every change takes 1 / animationTime
// seconds of game time, whatever its size; the text is left alone until the first change.
class SlideNumber : public Component {
public:
    Text* textforSlide = nullptr;
    float animationTime = 1;
    float desiredNumber = 0;
    float initialNumber = 0;
    float currentNumber = 0;

    static void describe(Registry& registry);

    void start() override;
    void update() override;

    // Adds VALUE to the target (it is not replaced) and counts on from the value shown.
    void AddToNumber(float value);

private:
    void stepTowardsTarget(float deltaTime);
};

}  // namespace wl

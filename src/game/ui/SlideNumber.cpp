/*
 * Moves a displayed count towards its target a little each frame. AddToNumber only sets where the
 * slide starts and ends; update then steps currentNumber and writes it to the text until it equals
 * the target. That exact comparison works because the step is clamped to the target.
 */
#include "game/ui/SlideNumber.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "game/ui/FloatText.h"

namespace wl {

void SlideNumber::describe(Registry& registry) {
    registry.add<SlideNumber>("SlideNumber")
        .WL_FIELD(animationTime)
        .WL_FIELD(desiredNumber)
        .WL_FIELD(initialNumber)
        .WL_FIELD(currentNumber)
        .op("AddToNumber", &SlideNumber::AddToNumber);
}

void SlideNumber::start() {
    textforSlide = gameObject().getComponent<Text>();
}

void SlideNumber::AddToNumber(float value) {
    initialNumber = currentNumber;
    desiredNumber += value;
}

void SlideNumber::update() {
    if (currentNumber == desiredNumber) return;
    stepTowardsTarget(static_cast<float>(engine().time().deltaTime));
    if (textforSlide) textforSlide->text = FloatText::general(currentNumber);
}

void SlideNumber::stepTowardsTarget(float deltaTime) {
    // The step is a share of the whole change, so every change lasts the same time.
    const float share = animationTime * deltaTime;
    // The direction comes from the fixed start of the slide, so min or max ends on the target
    // itself. From 0 to 50 with animationTime 1, a 0.1 s frame adds about 5.
    if (desiredNumber > initialNumber) {
        currentNumber =
            std::min(desiredNumber, currentNumber + share * (desiredNumber - initialNumber));
    } else {
        currentNumber =
            std::max(desiredNumber, currentNumber - share * (initialNumber - desiredNumber));
    }
}

WL_REGISTER_CLASS(SlideNumber);

}  // namespace wl

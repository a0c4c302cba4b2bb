#pragma once

#include <vector>

#include "engine/object/Component.h"

namespace wl {

class GameObject;
class Registry;

// Offers the rate-us dialog once, on the first menu visit after the player's `afterWins`-th
// win ("ScoreForLeaderboad"), as soon as none of the `waitFor` dialogs (the daily reward, a
// first-run dialog) is on screen. Never offered to a player who has rated ("RateUs" = 1) or
// who was offered it before ("RateUsOffered" = 1); the settings keep their own rate button.
class RateUsOffer : public Component {
public:
    static constexpr double kFirstLook = 1.0;
    static constexpr double kLookAgain = 0.5;

    int afterWins = 3;
    std::vector<GameObject*> waitFor;

    static void describe(Registry& registry);

    void start() override;
    void TryOffer();

private:
    bool dialogOnScreen() const;
};

}  // namespace wl

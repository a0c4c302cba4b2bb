#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/ui/Sprite.h"

namespace wl {

class GameObject;
class Registry;

// The menu's star-rating dialog. It opens at five stars unless the player has already rated
// ("RateUs" = 1); four or five stars offer the submit button, which opens the game's store
// page and records the rating, fewer only a thank-you button. The store page is the release
// setting store.app_page_prefix followed by app.id, percent-encoded; the rating is recorded
// only once the page could be opened.
class RateUs : public Component {
public:
    SpritePtr star;
    SpritePtr FilledStar;
    std::vector<GameObject*> Stars;
    GameObject* ThanksButton = nullptr;
    GameObject* SubmitButton = nullptr;
    GameObject* MainPanel = nullptr;

    static void describe(Registry& registry);

    void awake() override;
    void OpenRateUs();
    void Rate(int n);
    void Submit();
    void Close();
    void Thanks();

private:
    void showStars(int filled);
    void offerSubmit(bool submit);
};

}  // namespace wl

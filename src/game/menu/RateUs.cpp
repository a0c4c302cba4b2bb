/*
 * Runs the star-rating dialog from opening to the recorded rating. Opening it and choosing a
 * rating go through the same two helpers, one filling the stars and one swapping the submit and
 * thank-you buttons, so the chosen count lives only in what is shown. Submitting reads no star
 * count; it relies on the submit button being offered for high ratings alone.
 */
#include "game/menu/RateUs.h"

#include <stdexcept>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/crosspromo/CrossPromoAddresses.h"
#include "game/profile/ProfileKeys.h"
#include "platform/url/UrlOpener.h"

namespace wl {

void RateUs::describe(Registry& registry) {
    registry.add<RateUs>("RateUs")
        .customField(spriteField("star", &RateUs::star))
        .customField(spriteField("FilledStar", &RateUs::FilledStar))
        .WL_FIELD(Stars)
        .WL_FIELD(ThanksButton)
        .WL_FIELD(SubmitButton)
        .WL_FIELD(MainPanel)
        .op("OpenRateUs", &RateUs::OpenRateUs)
        .op("Rate", &RateUs::Rate)
        .op("Submit", &RateUs::Submit)
        .op("Close", &RateUs::Close)
        .op("Thanks", &RateUs::Thanks);
}

void RateUs::awake() {
    engine().registerInstance(this);
}

void RateUs::OpenRateUs() {
    if (engine().store().getInt(profile::keys::RateUs) != 0) return;
    if (MainPanel) MainPanel->setActive(true);
    showStars(int(Stars.size()));
    offerSubmit(true);
}

// The rating counts from one: 4 fills the stars at indices 0 to 3 and offers submit, while 3 fills
// 0 to 2 and swaps in the thank-you button.
void RateUs::Rate(int n) {
    showStars(n);
    offerSubmit(n >= 4);
}

// Both settings and the opener are checked before anything is opened or stored, so a throw leaves
// the rating unrecorded.
void RateUs::Submit() {
    const Settings& settings = engine().settings();
    const std::string prefix = settings.getString("store.app_page_prefix");
    const std::string app = settings.getString("app.id");
    if (prefix.empty() || app.empty())
        throw std::runtime_error("no store page: store.app_page_prefix and app.id must be set");
    auto* opener = engine().service<UrlOpener>();
    if (!opener) throw std::runtime_error("no URL opener to show the store page");
    // A page that could not be opened is no rating: the dialog may be offered again.
    if (!opener->open(CrossPromoAddresses::storePage(prefix, app))) return;
    engine().store().setInt(profile::keys::RateUs, 1);
}

void RateUs::Close() {
    if (MainPanel) MainPanel->setActive(false);
}

void RateUs::Thanks() {}

void RateUs::showStars(int filled) {
    for (size_t i = 0; i < Stars.size(); ++i) {
        if (!Stars[i]) continue;
        if (auto* image = Stars[i]->getComponent<Image>())
            image->sprite = int(i) < filled ? FilledStar : star;
    }
}

// The two buttons get opposite states, so when both are set exactly one is active.
void RateUs::offerSubmit(bool submit) {
    if (SubmitButton) SubmitButton->setActive(submit);
    if (ThanksButton) ThanksButton->setActive(!submit);
}

WL_REGISTER_CLASS(RateUs);

}  // namespace wl

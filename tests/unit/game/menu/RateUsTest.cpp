/*
 * Checks the rating dialog on a hand-built panel, and the separate offer component that opens it
 * after enough wins. Submitting goes through a real UrlOpener, whose last request the tests read
 * back. Two stored keys decide whether the dialog may appear: one is set by a successful submit,
 * the other when the dialog has been offered. The tests follow both through closing and opening
 * again.
 */
#include "game/menu/RateUs.h"

#include <gtest/gtest.h>

#include "game/menu/RateUsOffer.h"
#include "game/profile/ProfileKeys.h"
#include "platform/url/UrlOpener.h"
#include "unit/game/ui/UiEffectsFixture.h"

namespace wl {
namespace {

namespace keys = profile::keys;

struct RateUsTest : ::testing::Test, test::UiEffectsFixture {
    RateUsTest() : opener(log, false) {
        engine->provide<UrlOpener>(&opener);
        settings.set("store.app_page_prefix", "https://play.google.com/store/apps/details?id=");
        // The space is deliberate: it shows whether the address is encoded.
        settings.set("app.id", "com.tesvora.wake line");
        // Inactive until show() below, so the dialog does not start before its stars, sprites and
        // buttons are set.
        GameObject& holder = element("RateUs", false);
        // The panel is a child, so closing it leaves the object with the RateUs component active
        // and able to open it again.
        panel = &holder.addChild("Panel");
        panel->setActive(false);
        for (int i = 0; i < 5; ++i) {
            GameObject& star = panel->addChild("Star" + std::to_string(i + 1));
            star.addComponent<Image>();
            dialog().Stars.push_back(&star);
        }
        submit = &panel->addChild("Submit");
        thanks = &panel->addChild("Thanks");
        auto& d = dialog();
        d.star = Sprite::builtIn("staroutline");
        d.FilledStar = Sprite::builtIn("star");
        d.SubmitButton = submit;
        d.ThanksButton = thanks;
        d.MainPanel = panel;
        show(holder);
    }

    RateUs& dialog() {
        // The component is added on the first call, so the loop in the constructor can fill its
        // stars before anything else is set.
        if (!rateUs) rateUs = &engine->find("Holder/RateUs")->addComponent<RateUs>();
        return *rateUs;
    }
    int filled() const {
        int n = 0;
        for (GameObject* star : rateUs->Stars)
            n += star->getComponent<Image>()->sprite == rateUs->FilledStar;
        return n;
    }

    UrlOpener opener;
    RateUs* rateUs = nullptr;
    GameObject* panel = nullptr;
    GameObject* submit = nullptr;
    GameObject* thanks = nullptr;
};

TEST_F(RateUsTest, OpensAtFiveStarsAndTheButtonFollowsTheRating) {
    EXPECT_EQ(engine->instance<RateUs>(), rateUs);
    rateUs->OpenRateUs();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(filled(), 5);
    EXPECT_TRUE(submit->activeSelf());
    EXPECT_FALSE(thanks->activeSelf());
    // Three stars swap the submit button for the thanks button, and five bring it back.
    rateUs->Rate(3);
    EXPECT_EQ(filled(), 3);
    EXPECT_FALSE(submit->activeSelf());
    EXPECT_TRUE(thanks->activeSelf());
    rateUs->Rate(5);
    EXPECT_TRUE(submit->activeSelf());
    EXPECT_FALSE(thanks->activeSelf());
    // Zero is accepted and clears all the stars.
    rateUs->Rate(0);
    EXPECT_EQ(filled(), 0);
    EXPECT_TRUE(thanks->activeSelf());
}

TEST_F(RateUsTest, SubmitOpensTheEncodedStorePageAndTheDialogIsNeverOfferedAgain) {
    rateUs->OpenRateUs();
    rateUs->Rate(4);
    rateUs->Submit();
    EXPECT_EQ(opener.lastRequested(),
              "https://play.google.com/store/apps/details?id=com.tesvora.wake%20line");
    EXPECT_EQ(store.getInt(keys::RateUs), 1);
    EXPECT_TRUE(panel->activeSelf());  // stays until closed
    rateUs->Close();
    // The stored rating makes this call do nothing, so the panel stays closed.
    rateUs->OpenRateUs();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(RateUsTest, AStorePageThatCannotBeOpenedRecordsNoRating) {
    // The opener does not open this kind of address, so the submit fails. No rating is stored, and
    // the dialog can still be opened later.
    settings.set("store.app_page_prefix", "market://details?id=");
    rateUs->OpenRateUs();
    rateUs->Submit();
    EXPECT_EQ(store.getInt(keys::RateUs), 0);
    rateUs->Close();
    rateUs->OpenRateUs();
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(RateUsTest, OfferedOnceAfterTheThirdWinWhenNoOtherDialogIsUp) {
    GameObject& calendar = element("Calendar");
    GameObject& offerer = element("Offer", false);
    auto& offer = offerer.addComponent<RateUsOffer>();
    // The offer holds back while an object in this list is showing.
    offer.waitFor = {&calendar};
    store.setInt(keys::ScoreForLeaderboard, 2);
    show(offerer);
    run(2);
    EXPECT_FALSE(panel->activeSelf());  // two wins: not yet

    store.setInt(keys::ScoreForLeaderboard, 3);
    show(calendar);
    // The first offer is switched off, so only the new one can open the panel from here on.
    offerer.setActive(false);
    GameObject& again = element("Offer2", false);
    again.addComponent<RateUsOffer>().waitFor = {&calendar};
    show(again);
    run(2);
    EXPECT_FALSE(panel->activeSelf());  // the calendar is up
    calendar.setActive(false);
    // The offer keeps checking while it waits, so the panel opens soon after the calendar goes,
    // without a new offer.
    run(0.6);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(store.getInt(keys::RateUsOffered), 1);

    // Closed without a rating, so only the stored offer mark can hold back the next one.
    panel->setActive(false);
    GameObject& third = element("Offer3", false);
    // It waits for no other dialog, so nothing else could explain the panel staying closed.
    third.addComponent<RateUsOffer>();
    show(third);
    run(2);
    EXPECT_FALSE(panel->activeSelf());  // offered once only
}

}  // namespace
}  // namespace wl

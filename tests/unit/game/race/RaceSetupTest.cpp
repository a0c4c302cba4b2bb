/*
 * Checks how the saved profile shapes the race when the scene loads: which boats take part, their
 * torque and top speed, and the AI boat's skin. Tests write keys, call load() and inspect the
 * boats at once, without stepping a frame. The boat catalogue is the yardstick for unmodified
 * values.
 */
#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "game/profile/ProfileKeys.h"
#include "unit/game/race/RaceSceneFixture.h"

namespace wl {
namespace {

namespace keys = profile::keys;

struct RaceSetupTest : ::testing::Test, test::RaceSceneFixture {
    void ownUpgrades(int boat, int each) {
        for (auto prefix : profile::OwnedCountPrefixes)
            store.setInt(profile::key(prefix, boat), each);
    }
    // Compares the raced boat with its catalogue entry, so upgrades and penalty show up as one
    // signed number. WeaponNo must name a boat in the catalogue.
    float torqueGain() const {
        const int boat = store.getInt(keys::WeaponNo);
        return playerVehicle().engineTorque - catalogue("boats", boat, "engineTorque").get<float>();
    }
};

TEST_F(RaceSetupTest, UpgradeBonusAndSeasonPenalty) {
    struct Case {
        int boat, ownedEach, season;
        float gain;
        int applied;
    };
    // Each owned step adds 30: four counts of 4 make 16 steps and 480. Racing above the boat's own
    // season costs a flat 480, so one step in each count gives 120 - 480 = -360. The applied count
    // ignores the penalty, and each count is held to 0 to 4.
    const Case cases[] = {
        {3, 1, 1, 120, 4},   // stock parts: 4 owned counts of 1
        {3, 4, 1, 480, 16},  // everything bought
        {3, 4, 2, 0, 16},    // ... raced a season up: the penalty takes it all back
        {3, 1, 5, -360, 4},  // the penalty is the same whatever the gap
        {12, 2, 3, 240, 8},  // its own season: no penalty
        {12, 2, 2, 240, 8},  // a season below its own: no penalty
        {3, 9, 1, 480, 16},  // a damaged count past 4 adds no more than everything bought
        {3, -1, 1, 0, 0},    // ... and one below 0 takes nothing away
    };
    for (const Case& c : cases) {
        // Clearing the store keeps one case's owned counts from leaking into the next, and means
        // the tutorial flag must be written again.
        store.deleteAll();
        store.setInt(keys::Tutorial, 1);
        store.setInt(keys::WeaponNo, c.boat);
        store.setInt(keys::SeasonSelected, c.season);
        ownUpgrades(c.boat, c.ownedEach);
        load();
        EXPECT_FLOAT_EQ(torqueGain(), c.gain) << "boat " << c.boat << " season " << c.season;
        EXPECT_EQ(setup().upgradeapply, c.applied);
    }
}

TEST_F(RaceSetupTest, FreshProfileRacesBoatZeroAgainstTheFirstAIBoatAt150) {
    load();
    EXPECT_TRUE(setup().PlayerBoat[0]->activeSelf());
    for (size_t b = 1; b < setup().PlayerBoat.size(); ++b)
        EXPECT_FALSE(setup().PlayerBoat[b]->activeSelf());
    EXPECT_EQ(&aiVehicle().gameObject(), setup().AIBoat[0]);
    // With no AI speed saved, 150 is the fallback; a stored value replaces it, as the 210 in the
    // next test does.
    EXPECT_FLOAT_EQ(aiVehicle().maxSpeed, 150);
    EXPECT_FLOAT_EQ(torqueGain(), 0);
    EXPECT_EQ(engine->timeScale(), 2);
}

TEST_F(RaceSetupTest, SelectedSeasonPicksTheAIBoatAndItsSpeed) {
    const std::pair<int, int> cases[] = {{1, 0}, {4, 3}, {6, 4}};  // season 6 races the last
    for (auto [season, aiIndex] : cases) {
        store.deleteAll();
        store.setInt(keys::Tutorial, 1);
        store.setInt(keys::SeasonSelected, season);
        store.setInt(keys::AIBoatSpeed, 210);
        load();
        EXPECT_EQ(&aiVehicle().gameObject(), setup().AIBoat[aiIndex]) << season;
        EXPECT_FLOAT_EQ(aiVehicle().maxSpeed, 210);
    }
}

TEST_F(RaceSetupTest, AIBoatWearsExactlyOneSkin) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        // Reseeding comes before load() because the skin is already chosen when load() returns.
        engine->random().reseed(seed);
        load();
        int shown = 0;
        for (GameObject* skin : engine->instance<AIOpenent>()->BoatSkin)
            shown += skin->activeSelf();
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(RaceSetupTest, BoatIndexOutsideTheFleetRacesBoatZero) {
    // An index with no boat behind it falls back to boat 0 and leaves a line in the log.
    store.setInt(keys::WeaponNo, 31);
    load();
    EXPECT_TRUE(setup().PlayerBoat[0]->activeSelf());
    EXPECT_NE(log.recordText().find("no boat 31"), std::string::npos);
}

TEST_F(RaceSetupTest, SceneBoatsFollowTheCatalogue) {
    load();
    // Boat 0 is the one an empty profile races, so the loop covers the boats that setup leaves
    // inactive.
    for (size_t b = 1; b < setup().PlayerBoat.size(); ++b) {
        auto* vehicle = setup().PlayerBoat[b]->getComponent<VehicleController>();
        EXPECT_FLOAT_EQ(vehicle->engineTorque,
                        catalogue("boats", int(b), "engineTorque").get<float>());
        EXPECT_FLOAT_EQ(vehicle->maxSpeed, catalogue("boats", int(b), "maxSpeed").get<float>());
    }
    // Only torque is compared here, because the raced AI boat takes its top speed from the
    // profile.
    for (size_t s = 0; s < setup().AIBoat.size(); ++s) {
        auto* vehicle = setup().AIBoat[s]->getComponent<VehicleController>();
        EXPECT_FLOAT_EQ(vehicle->engineTorque,
                        catalogue("aiBoats", int(s), "engineTorque").get<float>());
    }
}

}  // namespace
}  // namespace wl

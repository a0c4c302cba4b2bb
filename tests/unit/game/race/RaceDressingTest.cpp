/*
 * Tests the small components that dress a race: the particle ramp, floating and spinning objects,
 * the camera that frames two targets, and the game sounds. Each test hangs new objects under the
 * Empty scene's holder and sets their fields. Those that depend on a component's start then call
 * runPendingStarts() before letting time pass, while the spinner and the camera are called
 * directly, without the engine's loop.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/PreferenceStore.h"
#include "game/race/FloatingObj.h"
#include "game/race/Multifollowcamera.h"
#include "game/race/Particleturnoverrating.h"
#include "game/race/Rotateobj.h"
#include "game/race/UISoundEffectGamePlay.h"
#include "unit/engine/EngineFixture.h"

namespace wl {
namespace {

struct RaceDressingTest : ::testing::Test, test::EngineFixture {
    RaceDressingTest() {
        registerClasses();
        engine->scenes().loadNow("Empty");
    }
    GameObject& add(const std::string& name) { return engine->find("Holder")->addChild(name); }
};

TEST_F(RaceDressingTest, ParticleRampClimbsOnePastItsTarget) {
    // The ramp settles on the first whole number above its target: 5 and 5.5 both end at 6, and -1
    // ends at 0.
    const std::pair<float, float> cases[] = {{5, 6}, {5.5f, 6}, {-1, 0}};
    for (auto [target, settles] : cases) {
        GameObject& spray = add("Spray");
        auto& particles = spray.addComponent<ParticleSystem>();
        auto& ramp = spray.addComponent<Particleturnoverrating>();
        ramp.Actualturnoverrate = target;
        ramp.invokerepeatspeed = 0.1f;
        engine->runPendingStarts();
        // 3 s hold about 30 ticks of 0.1 s, far more than the 6 needed, so a ramp that failed to
        // stop would overshoot visibly.
        run(3);
        EXPECT_EQ(particles.emissionRate, settles) << target;
        // The repeating call must also be cancelled, not just have no further effect.
        EXPECT_FALSE(ramp.isInvoking("waittoincrease")) << target;
    }
}

TEST_F(RaceDressingTest, FloatWithoutAmplitudeOnlySpins) {
    GameObject& buoy = add("Buoy");
    buoy.transform.position = {1, 2, 3};
    auto& floating = buoy.addComponent<FloatingObj>();
    floating.amplitude = 0;
    engine->runPendingStarts();
    run(1);
    EXPECT_EQ(buoy.transform.position, glm::vec3(1, 2, 3));
    // One second of the default spin turns the object by 15 degrees, while its position stays
    // exactly as set.
    EXPECT_NEAR(buoy.transform.rotation.y, 15, 0.3);
}

TEST_F(RaceDressingTest, FloatBobsAroundItsRestHeight) {
    GameObject& buoy = add("Buoy");
    // Uses the default amplitude of 0.5 around a rest height of 0.
    buoy.addComponent<FloatingObj>();
    engine->runPendingStarts();
    run(0.5);  // a quarter of the 2 s period: the top of the bob
    EXPECT_NEAR(buoy.transform.position.y, 0.5, 0.01);
    // Half a period further on, at 1.5 s, the bob is at its lowest point.
    run(1.0);
    EXPECT_NEAR(buoy.transform.position.y, -0.5, 0.01);
}

// A spin about the vertical alone adds to the yaw and stays within -180..180; a spin about
// another axis turns in the object's own frame.
TEST_F(RaceDressingTest, SpinnerTurnsByItsDegreesEachFrame) {
    struct Case {
        glm::vec3 start, degrees, after;
    };
    for (const Case& c :
         {Case{{0, 170, 0}, {0, 25, 0}, {0, -165, 0}}, Case{{0, -10, 0}, {0, 4, 0}, {0, -6, 0}},
          Case{{0, 0, 0}, {30, 0, 0}, {30, 0, 0}}, Case{{0, 90, 0}, {30, 0, 0}, {30, 90, 0}}}) {
        GameObject& spinner = add("Spinner");
        spinner.transform.rotation = c.start;
        auto& spin = spinner.addComponent<Rotateobj>();
        spin.x = c.degrees.x;
        spin.y = c.degrees.y;
        spin.z = c.degrees.z;
        // Called once by hand, so exactly one frame's turn is applied and no frame time enters
        // into it.
        spin.update();
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(spinner.transform.rotation[i], c.after[i], 1e-3) << i;
    }
}

TEST_F(RaceDressingTest, FollowCameraWithBothTargetsAtOnePoint) {
    GameObject& eye = add("Eye");
    auto& camera = eye.addComponent<Camera>();
    camera.orthographic = true;
    GameObject& a = add("A");
    GameObject& b = add("B");
    a.transform.position = b.transform.position = {4, 0, 10};
    // Only 0.04 from the goal, near enough for the camera to land on it exactly in one call
    // instead of easing towards it. With no gap between the targets the goal is their common point
    // and the view size is 0.
    eye.transform.position = {4, 0, 10.04f};
    Multifollowcamera::FixedCameraFollowSmooth(camera, a, b);
    EXPECT_EQ(eye.transform.position, glm::vec3(4, 0, 10));
    EXPECT_EQ(camera.orthographicSize, 0);
}

TEST_F(RaceDressingTest, FollowGoalBacksOffByOneAndAHalfGaps) {
    // The targets are 8 apart with their middle at the origin, so the camera backs off 1.5 * 8 =
    // 12 against its forward direction, to z = -12.
    const glm::vec3 goal = Multifollowcamera::goalFor({0, 0, 1}, {-4, 0, 0}, {4, 0, 0});
    EXPECT_EQ(goal, glm::vec3(0, 0, -12));
}

TEST_F(RaceDressingTest, GameSoundsMutedByTheSetting) {
    // The stored value works as a mute flag: 0 leaves the sounds audible and 1 silences them.
    for (int setting : {0, 1}) {
        store.setInt("GameSound", setting);
        GameObject& sounds = add("Sounds");
        auto& source = sounds.addComponent<AudioSource>();
        auto& effects = sounds.addComponent<UISoundEffectGamePlay>();
        effects.SoundEfx = {"click", "raceComplete"};
        engine->runPendingStarts();
        effects.comSoundeffect();
        // The clip is chosen even when muted; the setting only changes the source's mute flag.
        EXPECT_EQ(source.clip, "raceComplete");
        EXPECT_EQ(source.mute, setting == 1);
    }
}

}  // namespace
}  // namespace wl

/*
 * Checks particle emission, camera choice and projection, shape and sprite lookup, and key state
 * over frames. The engine-based tests hang their objects under the first root of the loaded
 * "Empty" scene, then let game time pass with run() or call the component directly. The input test
 * needs no engine: it drives an Input by hand, with endFrame() as the frame boundary.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShape.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "unit/engine/EngineFixture.h"

namespace wl {
namespace {

// Both bases are built before the constructor body runs, so the engine exists when the scene is
// loaded.
struct RenderComponentsTest : ::testing::Test, test::EngineFixture {
    RenderComponentsTest() { EXPECT_TRUE(engine->scenes().loadNow("Empty")); }
    GameObject& root() { return *engine->roots().front(); }
};

TEST_F(RenderComponentsTest, ParticlesAreEmittedOnGameTimeAndOutliveAStop) {
    GameObject& spray = root().addChild("Spray");
    auto& particles = spray.addComponent<ParticleSystem>();
    particles.emissionRate = 30;
    particles.lifetime = 10;
    run(0.05);  // started and playing (play on awake)
    ASSERT_TRUE(particles.isPlaying());
    // Drops what the first 0.05 s emitted, so the count starts from zero: 30 per second for 1 s
    // gives 30, give or take one. The lifetime of 10 s outlasts the whole test.
    particles.clear();
    run(1.0);
    EXPECT_NEAR(double(particles.particles().size()), 30, 1);
    // Paused game: nothing moves, nothing is emitted.
    engine->setTimeScale(0);
    run(1.0);
    EXPECT_NEAR(double(particles.particles().size()), 30, 1);
    engine->setTimeScale(1);
    particles.stop();
    const size_t flying = particles.particles().size();
    run(1.0);
    EXPECT_EQ(particles.particles().size(), flying);
    // Switched off with its object: emptied; on again: plays again.
    spray.setActive(false);
    // No run() comes between, so switching the object has to take effect inside setActive().
    EXPECT_TRUE(particles.particles().empty());
    EXPECT_FALSE(particles.isPlaying());
    spray.setActive(true);
    EXPECT_TRUE(particles.isPlaying());
}

TEST_F(RenderComponentsTest, ParticlesDieAtTheEndOfTheirLivesAndStayUnderTheCap) {
    auto& particles = root().addChild("Smoke").addComponent<ParticleSystem>();
    particles.maxParticles = 5;
    particles.emit(20);
    EXPECT_EQ(particles.particles().size(), 5u);
    particles.stop();
    particles.lifetime = 0.5f;
    // Removes the five particles emitted under the earlier lifetime; the three that follow live at
    // most 1.2 x 0.5 = 0.6 s, just under the 0.61 s simulated.
    particles.clear();
    particles.emit(3);
    particles.simulate(0.61f);  // the longest life is 1.2 x lifetime
    EXPECT_TRUE(particles.particles().empty());
}

TEST_F(RenderComponentsTest, TheEnabledCameraOfHighestDepthDraws) {
    auto& low = root().addChild("Low").addComponent<Camera>();
    auto& high = root().addChild("High").addComponent<Camera>();
    low.depth = 1;
    high.depth = 5;
    run(0.02);
    EXPECT_EQ(Camera::current(*engine), &high);
    high.setEnabled(false);
    EXPECT_EQ(Camera::current(*engine), &low);
    // Switches off the object, not the component; either drops a camera from the choice, and with
    // none left the answer is null.
    low.gameObject().setActive(false);
    EXPECT_EQ(Camera::current(*engine), nullptr);
}

TEST_F(RenderComponentsTest, ACameraLooksAlongItsZAxisWithXToTheRight) {
    GameObject& object = root().addChild("Cam");
    // A quarter turn about Y takes the Z axis to +X and the X axis to -Z, so the point (10, 0, -2)
    // below is 10 ahead and 2 to the right.
    object.transform.rotation = {0, 90, 0};
    auto& camera = object.addComponent<Camera>();
    EXPECT_NEAR(camera.forward().x, 1, 1e-5);
    // A point on the camera's right ends up on the right of the picture.
    const glm::vec4 clip =
        camera.projectionMatrix(16.0f / 9) * camera.viewMatrix() * glm::vec4(10, 0, -2, 1);
    EXPECT_GT(clip.x / clip.w, 0);
}

TEST_F(RenderComponentsTest, ShapesAndSpritesAreCheckedByName) {
    auto& shape = root().addChild("Prop").addComponent<MeshShape>();
    const FieldInfo& field = shape.classInfo()->requireField("shape");
    field.set(shape, 0, std::string("buoy"));
    EXPECT_EQ(shape.shape, "buoy");
    EXPECT_THROW(field.set(shape, 0, std::string("submarine")), std::invalid_argument);
    EXPECT_EQ(Sprite::builtIn("circle"), Sprite::builtIn("circle"));
    EXPECT_THROW(Sprite::builtIn("nothing"), std::invalid_argument);
    // 2 x 2 pixels at 4 bytes each take 16 bytes, so 15 is refused.
    EXPECT_THROW(Sprite::fromPixels("icon", 2, 2, std::vector<uint8_t>(15)), std::invalid_argument);
    EXPECT_EQ(Sprite::fromPixels("icon", 2, 2, std::vector<uint8_t>(16))->width, 2);
}

TEST(InputTest, APressCountsForOneFrameAndHeldLastsUntilRelease) {
    Input input;
    input.keyDown(Key::Back);
    EXPECT_TRUE(input.backPressed());
    input.endFrame();
    EXPECT_FALSE(input.backPressed());
    EXPECT_TRUE(input.held(Key::Back));
    input.keyDown(Key::Back);  // key repeat while held is no new press
    EXPECT_FALSE(input.backPressed());
    input.keyUp(Key::Back);
    EXPECT_FALSE(input.held(Key::Back));
    // A tap needs no keyUp(): endFrame() releases the key.
    input.tap(Key::Space);
    EXPECT_TRUE(input.pressed(Key::Space) && input.held(Key::Space));
    input.endFrame();
    EXPECT_FALSE(input.held(Key::Space));
    EXPECT_EQ(Input::keyNamed("n"), Key::N);
    EXPECT_EQ(Input::keyNamed("q"), std::nullopt);
}

}  // namespace
}  // namespace wl

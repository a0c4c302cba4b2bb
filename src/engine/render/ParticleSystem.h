#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/object/Component.h"

namespace wl {

class Registry;

// Spray and smoke: particles emitted at the object's position, `emissionRate` a game second,
// flying out along the object's `direction` (local axes) within `spread` degrees, falling by
// `gravity`, growing from startSize to endSize and fading from startColor to endColor over
// their lifetime. Simulated on game time in the engine, so it behaves the same headless; the
// renderer draws the particles as camera-facing squares.
class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0;
        float lifetime = 1;
    };

    float emissionRate = 10;
    float lifetime = 1.5f;
    float startSpeed = 3;
    float startSize = 0.4f;
    float endSize = 1.2f;
    Color startColor{1, 1, 1, 0.8f};
    Color endColor{1, 1, 1, 0};
    float gravity = 2;
    float spread = 20;
    glm::vec3 direction{0, 1, 0};
    int maxParticles = 400;
    bool playOnAwake = true;

    static void describe(Registry& registry);

    void play();
    void stop();  // no new particles; the flying ones live out their lives
    void clear();
    void emit(int count);
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;
    // Advances the simulation by DT game seconds (update() does it every frame).
    void simulate(float dt);

private:
    void spawn();
    float random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float owed_ = 0;  // fraction of a particle carried to the next frame
    uint32_t seed_ = 0x9e3779b9u;
};

}  // namespace wl

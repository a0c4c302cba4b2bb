/*
 * Simulates short-lived particles on game time. Each update ages, moves and removes the existing
 * ones, then emits new ones if playing. play() and stop() control only that emission, so particles
 * already flying go on after a stop. Both timed and requested emission end in spawn(), which
 * enforces maxParticles and varies direction, speed and lifetime with the component's own random
 * generator.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"

namespace wl {

void ParticleSystem::describe(Registry& registry) {
    registry.add<ParticleSystem>("ParticleSystem")
        .WL_FIELD(emissionRate)
        .WL_FIELD(lifetime)
        .WL_FIELD(startSpeed)
        .WL_FIELD(startSize)
        .WL_FIELD(endSize)
        .WL_FIELD(startColor)
        .WL_FIELD(endColor)
        .WL_FIELD(gravity)
        .WL_FIELD(spread)
        .WL_FIELD(direction)
        .WL_FIELD(maxParticles)
        .WL_FIELD(playOnAwake)
        .readOnly("isPlaying", &ParticleSystem::isPlaying)
        .op("play", &ParticleSystem::play)
        .op("stop", &ParticleSystem::stop)
        .op("clear", &ParticleSystem::clear)
        .op("emit", &ParticleSystem::emit);
}

void ParticleSystem::play() {
    playing_ = true;
}

void ParticleSystem::stop() {
    playing_ = false;
    // Drops the owed fraction, so a later play() counts from zero.
    owed_ = 0;
}

void ParticleSystem::clear() {
    particles_.clear();
}

// Works while stopped too. A count of zero or less does nothing, and particles beyond maxParticles
// are dropped rather than postponed.
void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) spawn();
}

// Like a spray nozzle: switched on with its object, switched off (and emptied) with it.
void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

// Without an Application service the simulation still runs; only one that reports undrawn frames
// holds it back.
void ParticleSystem::update() {
    // Particles are only ever seen: without a window there is nothing to simulate for.
    if (const auto* app = engine().service<Application>(); app && !app->framesAreDrawn()) return;
    simulate(float(engine().time().deltaTime));
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this step's gravity already counts in the move.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before the emission below, which frees their places under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    // At rate 10 and 1/60 s frames, about 0.167 is owed per frame, so roughly every sixth frame
    // emits one. A negative rate counts as zero.
    owed_ += std::max(0.0f, emissionRate) * dt;
    const int due = int(owed_);
    owed_ -= float(due);
    emit(due);
}

// The state must not be 0, which these shifts would map to itself for good; from a nonzero state
// they never reach it.
float ParticleSystem::random01() {
    // xorshift32: particles must not draw from the game's random source, so seeded races play
    // the same whatever the effects do.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The upper 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
    return float(seed_ >> 8) / float(1u << 24);
}

void ParticleSystem::spawn() {
    if (int(particles_.size()) >= std::max(0, maxParticles)) return;
    const glm::mat4 world = gameObject().worldMatrix();
    glm::vec3 axis = glm::vec3(world * glm::vec4(direction, 0));
    // A zero direction or a zero scale leaves no axis to normalize, so such particles go straight
    // up.
    axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(0, 1, 0);
    // Two directions across the axis, to tilt the particle within the cone.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    // The helper was chosen away from the axis: the cross product of parallel vectors is zero and
    // cannot be normalized.
    const glm::vec3 side = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 other = glm::cross(axis, side);
    const float tilt = glm::radians(std::clamp(spread, 0.0f, 180.0f)) * random01();
    const float turn = glm::two_pi<float>() * random01();
    const glm::vec3 heading =
        axis * std::cos(tilt) + (side * std::cos(turn) + other * std::sin(turn)) * std::sin(tilt);
    Particle p;
    p.position = glm::vec3(world[3]);
    // Speed varies from 0.75 to 1.25 times startSpeed and lifetime from 0.8 to 1.2 times its
    // field, so 1.5 s gives 1.2 to 1.8 s.
    p.velocity = heading * startSpeed * (0.75f + 0.5f * random01());
    p.lifetime = std::max(0.01f, lifetime * (0.8f + 0.4f * random01()));
    particles_.push_back(p);
}

WL_REGISTER_CLASS(ParticleSystem);

}  // namespace wl

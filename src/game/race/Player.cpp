/*
 * Sets the race's time scale and registers the boat at start, then turns the gap to the AI boat
 * into camera animator states each frame. Entering the finish volume reports the win first and
 * closes the volume second. UIManager finds this component through the engine's instance registry
 * and uses its sprays, camera and animator at the launch and the finish.
 */
#include "game/race/Player.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/race/RaceFinishLine.h"
#include "game/race/RaceRules.h"
#include "game/race/UIManager.h"

namespace wl {

void Player::describe(Registry& registry) {
    registry.add<Player>("_Player")
        .WL_FIELD(StartingParticle)
        .WL_FIELD(RunningParticle)
        .WL_FIELD(speedParticle)
        .WL_FIELD(sideparticle)
        .WL_FIELD(CameraAnimation)
        .WL_FIELD(AIBoat)
        .WL_FIELD(Camera);
}

void Player::start() {
    engine().setTimeScale(RaceRules::RaceTimeScale);
    engine().registerInstance(this);
    AIBoat = engine().findWithTag("AIBoat");
    Camera = engine().findWithTag("MainCamera");
}

void Player::update() {
    if (!AIBoat) return;
    switchCamera(glm::distance(AIBoat->worldPosition(), gameObject().worldPosition()));
}

void Player::switchCamera(float distance) {
    if (!CameraAnimation) return;
    switch (RaceRules::cameraShotFor(distance)) {
        case RaceRules::CameraShot::Chase:
            // Set again on every frame the gap is above 34, while the two flags keep naming the
            // current shot.
            CameraAnimation->SetTrigger("Cam2");
            CameraAnimation->setBool("Cam2B", true);
            CameraAnimation->setBool("Cam3B", false);
            break;
        case RaceRules::CameraShot::Alongside:
            CameraAnimation->setBool("Cam2B", false);
            CameraAnimation->setBool("Cam3B", true);
            break;
        // At a gap of exactly 34 neither flag changes, so the previous shot stays.
        case RaceRules::CameraShot::Keep:
            break;
    }
}

void Player::onTriggerEnter(Collider& other) {
    if (!RaceFinishLine::crossed(other)) return;
    if (auto* ui = engine().instance<UIManager>()) ui->Winning();
    RaceFinishLine::close(other);
}

WL_REGISTER_CLASS(Player);

}  // namespace wl

/*
 * Shows one randomly chosen hull on the AI boat and reports a loss when the boat reaches the
 * finish. Both the registration at the start and the lookup of the UIManager go through the
 * engine's table of instances.
 */
#include "game/race/AIOpenent.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/race/RaceFinishLine.h"
#include "game/race/UIManager.h"

namespace wl {

void AIOpenent::describe(Registry& registry) {
    registry.add<AIOpenent>("_AIOpenent")
        .WL_FIELD(StartingParticle)
        .WL_FIELD(RunningParticle)
        .WL_FIELD(speedParticle)
        .WL_FIELD(sideparticle)
        .WL_FIELD(BoatSkin);
}

void AIOpenent::start() {
    engine().registerInstance(this);
    if (BoatSkin.empty()) return;
    const int skin = engine().random().range(0, static_cast<int>(BoatSkin.size()));
    if (BoatSkin[skin]) BoatSkin[skin]->setActive(true);
}

void AIOpenent::onTriggerEnter(Collider& other) {
    if (!RaceFinishLine::crossed(other)) return;
    if (auto* ui = engine().instance<UIManager>()) ui->Loose();
    // The line is closed even when no UIManager was there to take the loss.
    RaceFinishLine::close(other);
}

WL_REGISTER_CLASS(AIOpenent);

}  // namespace wl

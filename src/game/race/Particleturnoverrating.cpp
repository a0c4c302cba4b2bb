/*
 * Raises a particle system's emission rate by one at a time until it passes a limit. The first
 * step is taken at once and the rest run on a repeating timer, which the step itself cancels when
 * the limit is passed.
 */
#include "game/race/Particleturnoverrating.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/render/ParticleSystem.h"

namespace wl {

void Particleturnoverrating::describe(Registry& registry) {
    registry.add<Particleturnoverrating>("Particleturnoverrating")
        .WL_FIELD(Actualturnoverrate)
        .WL_FIELD(turnoverrate)
        .WL_FIELD(invokerepeatspeed)
        .WL_FIELD(Currentparticle)
        .op("waittoincrease", &Particleturnoverrating::waittoincrease);
}

void Particleturnoverrating::start() {
    Currentparticle = gameObject().getComponent<ParticleSystem>();
    if (Currentparticle) Currentparticle->emissionRate = 0;
    waittoincrease();
    if (turnoverrate <= Actualturnoverrate)
        invokeRepeating("waittoincrease", invokerepeatspeed, invokerepeatspeed);
}

void Particleturnoverrating::waittoincrease() {
    // The test comes before the increment: from 0 with a limit of 3 the rate goes 1, 2, 3, 4, and
    // the next call cancels.
    if (turnoverrate > Actualturnoverrate) {
        cancelInvoke("waittoincrease");
        return;
    }
    turnoverrate += 1;
    if (Currentparticle) Currentparticle->emissionRate = turnoverrate;
}

WL_REGISTER_CLASS(Particleturnoverrating);

}  // namespace wl

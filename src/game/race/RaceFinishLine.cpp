/*
 * Recognises the finish volume by its tag and active state; closing deactivates its whole object,
 * so crossed() is false from then on.
 */
#include "game/race/RaceFinishLine.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"

namespace wl {

bool RaceFinishLine::crossed(const Collider& entered) {
    return entered.gameObject().tag() == Tag && entered.gameObject().activeInHierarchy();
}

void RaceFinishLine::close(Collider& entered) {
    entered.gameObject().setActive(false);
}

}  // namespace wl

/*
 * Registers opening and closing as named operations on a HUD panel: opening is left to DialogMove,
 * while closing deactivates the panel's object directly, without going through DialogMove.
 */
#include "game/race/RacePanel.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "game/ui/DialogMove.h"

namespace wl {

void RacePanel::describe(Registry& registry) {
    registry.add<RacePanel>("RacePanel")
        .op("Open", &RacePanel::Open)
        .op("Close", &RacePanel::Close);
}

void RacePanel::Open() {
    // Opened again while it was closing: it stays.
    DialogMove::open(&gameObject());
}

void RacePanel::Close() {
    gameObject().setActive(false);
}

WL_REGISTER_CLASS(RacePanel);

}  // namespace wl

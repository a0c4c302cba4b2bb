#pragma once

#include "engine/object/Component.h"

namespace wl {

class Registry;

// `KeepFirstCopy`, the first component of a root that every scene brings but that must exist
// once per run (services that start once and count the whole run): the first copy to awake
// survives every later scene switch; a copy that a later scene brings while the first one lives
// switches itself off before its other components awake, and goes at the end of the frame.
// Copies are told apart by the root's name.
class KeepFirstCopy : public Component {
public:
    static void describe(Registry& registry);

    void awake() override;
    void onDestroy() override;

    // Whether this copy is the one that stays.
    bool kept() const { return kept_; }

private:
    bool kept_ = false;
};

}  // namespace wl

/*
 * Lets the first awakened copy of a root claim its name in state shared through the engine, and
 * retires later copies with that name. awake() makes the claim and onDestroy() gives it up, after
 * which a new copy can take the name.
 */
#include "engine/scene/KeepFirstCopy.h"

#include <map>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace wl {

namespace {

// The kept copy of each root name in this run.
struct KeptCopies {
    std::map<std::string, KeepFirstCopy*, std::less<>> byName;
};

GameObject& rootOf(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    return *root;
}

}  // namespace

void KeepFirstCopy::describe(Registry& registry) {
    registry.add<KeepFirstCopy>("KeepFirstCopy");
}

void KeepFirstCopy::awake() {
    GameObject& root = rootOf(gameObject());
    auto& kept = engine().classState<KeptCopies>().byName;
    if (kept.count(root.name()) > 0) {
        // Switched off at once because destroyLater leaves the object in place for now. kept_
        // stays false, so this copy's onDestroy leaves the claim alone.
        root.setActive(false);
        engine().destroyLater(root);
        return;
    }
    kept[root.name()] = this;
    kept_ = true;
    engine().scenes().keepAcrossSwitches(root);
}

void KeepFirstCopy::onDestroy() {
    if (!kept_) return;
    auto& kept = engine().classState<KeptCopies>().byName;
    auto it = kept.find(rootOf(gameObject()).name());
    // The pointer check keeps this copy from erasing a claim that another copy holds under the
    // same name.
    if (it != kept.end() && it->second == this) kept.erase(it);
}

WL_REGISTER_CLASS(KeepFirstCopy);

}  // namespace wl

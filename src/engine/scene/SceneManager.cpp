/*
 * Switches scenes by building the next one first and tearing down the active one only afterwards,
 * so a failed build leaves the running scene as it is. A direct request waits as a name until
 * applyPendingSwitch; a held one is stepped by advanceHeldLoad and goes in once it is finished and
 * its handle allows it. Both end in activate, which swaps the scenes, moves surviving roots into
 * survivors_ and sets live what is not live yet.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneBuilder.h"

namespace wl {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() = default;

std::vector<GameObject*> SceneManager::roots() const {
    std::vector<GameObject*> all;
    all.reserve(active_.roots.size() + survivors_.size());
    for (const auto& root : active_.roots) all.push_back(root.get());
    for (const auto& root : survivors_) all.push_back(root.get());
    return all;
}

void SceneManager::loadDirect(std::string name) {
    pendingDirect_ = std::move(name);
}

bool SceneManager::loadNow(const std::string& name) {
    auto builder = build(name);
    builder->runToEnd();
    if (reportFailure(*builder)) return false;
    activate(*builder);
    return true;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadHeld(std::string name) {
    auto handle = std::make_shared<AsyncSceneLoad>(name);
    // The assignment below drops the earlier builder, so its handle could never become done;
    // marking it failed tells its holder.
    if (held_) held_->handle->failed_ = true;
    held_ = HeldLoad{handle, build(name)};
    return handle;
}

std::unique_ptr<SceneBuilder> SceneManager::build(const std::string& name) {
    return std::make_unique<SceneBuilder>(engine_, dirs_, name, &files_);
}

bool SceneManager::reportFailure(const SceneBuilder& builder) {
    if (!builder.failed()) return false;
    for (const std::string& error : builder.errors()) engine_.log().error("scene: " + error);
    return true;
}

void SceneManager::advanceHeldLoad() {
    if (!held_ || held_->builder->finished()) return;
    held_->builder->step();
    if (held_->builder->finished() && reportFailure(*held_->builder)) {
        held_->handle->failed_ = true;
        held_.reset();
        return;
    }
    // While activation is held back the progress stops at 0.9.
    held_->handle->progress_ = std::min(0.9f, held_->builder->progress());
}

void SceneManager::applyPendingSwitch() {
    if (pendingDirect_) {
        // Taken out before loading, so that a loadDirect made while the scene activates stays
        // pending instead of being wiped.
        const std::string name = std::move(*pendingDirect_);
        pendingDirect_.reset();
        // A direct switch beats a held one: the held load is given up even when the direct load
        // then fails.
        if (held_) {
            held_->handle->failed_ = true;
            held_.reset();
        }
        loadNow(name);
        return;
    }
    if (held_ && held_->builder->finished() && held_->handle->allowSceneActivation) {
        // Moved out first, so that a loadHeld made during activation starts afresh and does not
        // mark this handle failed.
        HeldLoad load = std::move(*held_);
        held_.reset();
        activate(*load.builder);
        load.handle->progress_ = 1.0f;
        load.handle->done_ = true;
    }
}

void SceneManager::tearDownActive() {
    engine_.treeChanged();
    for (auto& root : active_.roots) {
        engine_.forgetTree(*root);
        root->destroyComponents();
    }
    // The roots are freed only after all of them have destroyed their components, so one root's
    // components can still reach another root's objects while shutting down.
    active_.roots.clear();
}

void SceneManager::activate(SceneBuilder& builder) {
    const std::vector<GameObject*> keep = builder.survivingRoots();
    Scene next = builder.takeScene();
    tearDownActive();
    engine_.setSelectedObject(nullptr);
    active_ = std::move(next);
    ++activations_;
    for (GameObject* root : keep) keepAcrossSwitches(*root);
    for (GameObject* root : roots()) {
        // Survivors of earlier scenes are live already and get no second activity change.
        if (root->live()) continue;
        root->setLive(true);
        if (root->activeSelf()) root->hierarchyActivityChanged(true);
    }
    engine_.log().info("scene " + active_.name + " is active");
}

void SceneManager::keepAcrossSwitches(GameObject& root) {
    auto it = std::find_if(active_.roots.begin(), active_.roots.end(),
                           [&](const auto& r) { return r.get() == &root; });
    // A root that is not in the active scene, such as one kept before, is left alone.
    if (it == active_.roots.end()) return;
    survivors_.push_back(std::move(*it));
    active_.roots.erase(it);
    engine_.treeChanged();
}

void SceneManager::destroyRoot(GameObject& root) {
    auto match = [&](const auto& r) { return r.get() == &root; };
    std::erase_if(active_.roots, match);
    std::erase_if(survivors_, match);
}

void SceneManager::destroyAll() {
    held_.reset();
    tearDownActive();
    engine_.treeChanged();
    for (auto& root : survivors_) {
        engine_.forgetTree(*root);
        root->destroyComponents();
    }
    survivors_.clear();
}

}  // namespace wl

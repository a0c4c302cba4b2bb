/*
 * Keeps the scene tree and drives component hooks from it. A parent owns its children and
 * components, and changes to activity, parentage or components all end in activateComponent() or
 * deactivateComponent() once the object is live. Hooks run through the engine's guarded() and may
 * change the tree while it is being walked, so flags are set before a hook is called and activity
 * is checked again after it.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/object/Component.h"
#include "engine/registry/ClassInfo.h"
#include "engine/runtime/Engine.h"

namespace wl {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // The tree's activity is compared, not the own flag: under an inactive parent, switching a
    // child on gives false before and after, so no hook runs.
    const bool before = activeInHierarchy();
    activeSelf_ = active;
    const bool after = activeInHierarchy();
    if (live_ && before != after) {
        engine_.hookActivityChanged();
        hierarchyActivityChanged(after);
    }
}

glm::mat4 GameObject::worldMatrix() const {
    return parent_ ? parent_->worldMatrix() * transform.localMatrix() : transform.localMatrix();
}

glm::vec3 GameObject::worldPosition() const {
    // The last column of the world matrix without the object's own rotation and scale, which
    // do not enter it: the local matrix's last column is (position, 1), and the sum below is
    // the one the matrix product makes for that column, term by term in its order, so the
    // figure is the same to the bit.
    const glm::vec3& p = transform.position;
    if (!parent_) return p;
    const glm::mat4 parent = parent_->worldMatrix();
    // For example, with a parent matrix that doubles x and shifts it by 10, a local position of
    // (3, 0, 0) gives x = 2 * 3 + 10 = 16.
    return glm::vec3(parent[0] * p.x + parent[1] * p.y + parent[2] * p.z + parent[3] * 1.0f);
}

GameObject& GameObject::addChild(std::string name) {
    return adoptChild(std::make_unique<GameObject>(engine_, std::move(name)));
}

GameObject& GameObject::adoptChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    GameObject& added = *child;
    children_.push_back(std::move(child));
    if (live_) {
        engine_.treeChanged();
        // The whole subtree is marked live before the first hook runs, so an awake() that switches
        // or adds things in it already gets the lifecycle calls.
        added.setLive(true);
        if (added.activeInHierarchy()) added.hierarchyActivityChanged(true);
    }
    return added;
}

// Ownership passes to the caller; the result is null when the object is not a direct child of this
// one.
std::unique_ptr<GameObject> GameObject::releaseChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> released = std::move(*it);
    children_.erase(it);
    released->parent_ = nullptr;
    if (live_) engine_.treeChanged();
    return released;
}

// Takes one name per round: "Panel/Button" finds Panel, then looks for "Button" among its
// children. An empty path gives this object. Of siblings with the same name only the first is
// followed, even if the rest of the path exists under another.
GameObject* GameObject::child(std::string_view relativePath) const {
    const GameObject* current = this;
    while (!relativePath.empty()) {
        const size_t slash = relativePath.find('/');
        const std::string_view part = relativePath.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : current->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        relativePath = slash == std::string_view::npos ? "" : relativePath.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

Component& GameObject::addComponent(const ClassInfo& info) {
    return attach(info.create(), &info);
}

Component* GameObject::getComponent(const ClassInfo& info) const {
    // Matches the exact registered class; a component of a derived class is not found this way,
    // unlike with the template for a non-final type.
    for (Component* c : componentViews_)
        if (c->class_ == &info) return c;
    return nullptr;
}

Component& GameObject::attach(std::unique_ptr<Component> component, const ClassInfo* info) {
    component->object_ = this;
    component->class_ = info;
    // With class info, hooks the class lacks are marked idle from the start; without it, the empty
    // default marks itself on its first call.
    if (info) {
        if (!info->hasUpdate) component->idleHooks_ |= Component::kIdleUpdate;
        if (!info->hasLateUpdate) component->idleHooks_ |= Component::kIdleLateUpdate;
        if (!info->hasFixedUpdate) component->idleHooks_ |= Component::kIdleFixedUpdate;
    }
    Component& added = *component;
    components_.push_back(std::move(component));
    componentViews_.push_back(&added);
    engine_.componentAttached(added);
    if (live_ && activeInHierarchy()) activateComponent(added);
    return added;
}

void GameObject::forEach(const std::function<void(GameObject&)>& visit) {
    visit(*this);
    // Indexing with the size read again each round keeps the loop valid when a visit appends
    // children and the vector reallocates.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->forEach(visit);
}

void GameObject::forEachActive(const std::function<void(GameObject&)>& visit) {
    if (!activeSelf_) return;
    visit(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->forEachActive(visit);
}

void GameObject::activateComponent(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        engine_.guarded(&c, "awake", [&] { c.awake(); });
    }
    // Awake may have switched things off again.
    if (!c.enabled_ || !activeInHierarchy() || c.enabledCalled_) return;
    // Set before the hook, so that an onEnable() which switches the component off finds the flag
    // in deactivateComponent() and gets its matching onDisable().
    c.enabledCalled_ = true;
    engine_.hookActivityChanged();
    engine_.guarded(&c, "onEnable", [&] { c.onEnable(); });
    if (!c.started_) engine_.queueStart(c);
}

void GameObject::deactivateComponent(Component& c) {
    if (c.enabledCalled_) {
        // Cleared first, so a nested deactivation from inside onDisable() does not run the hook a
        // second time.
        c.enabledCalled_ = false;
        engine_.hookActivityChanged();
        engine_.guarded(&c, "onDisable", [&] { c.onDisable(); });
        // A disabled element's animations stop where they are.
        engine_.tweens().killOwnedBy(&c);
    }
    // Leaving the active tree stops routines; switching the component off does not.
    if (!activeInHierarchy()) engine_.routines().stopOwner(&c);
}

void GameObject::hierarchyActivityChanged(bool nowActive) {
    for (size_t i = 0; i < componentViews_.size(); ++i) {
        // A hook may have flipped the activity back; that nested change has walked the tree
        // itself, so this outdated pass stops.
        if (activeInHierarchy() != nowActive) return;
        Component& c = *componentViews_[i];
        if (nowActive) {
            // A disabled component is let through once for its awake(); activateComponent() then
            // returns before onEnable() if it is still disabled.
            if (c.enabled_ || !c.awoken_) activateComponent(c);
        } else {
            deactivateComponent(c);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        if (activeInHierarchy() != nowActive) return;
        GameObject& child = *children_[i];
        // A child switched off by its own flag was inactive before and stays so, hence its branch
        // is skipped.
        if (child.activeSelf_) child.hierarchyActivityChanged(nowActive);
    }
}

void GameObject::setLive(bool live) {
    live_ = live;
    for (auto& child : children_) child->setLive(live);
}

void GameObject::destroyComponents() {
    // Children go first, so their onDestroy() runs while the parent's components have not yet been
    // torn down. A component that never woke gets no onDestroy(), but the engine is still told to
    // forget it.
    for (auto& child : children_) child->destroyComponents();
    for (Component* c : componentViews_) {
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            engine_.guarded(c, "onDisable", [&] { c->onDisable(); });
        }
        if (c->awoken_) engine_.guarded(c, "onDestroy", [&] { c->onDestroy(); });
        engine_.forget(*c);
    }
    live_ = false;
}

}  // namespace wl

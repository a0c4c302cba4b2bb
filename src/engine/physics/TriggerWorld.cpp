#include "engine/physics/TriggerWorld.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"

namespace wl {

void TriggerWorld::add(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end())
        colliders_.push_back(&collider);
}

void TriggerWorld::remove(Collider& collider) {
    std::erase(colliders_, &collider);
    std::erase_if(touching_, [&](const auto& pair) {
        return pair.first == &collider || pair.second == &collider;
    });
}

void TriggerWorld::forget(Component& component) {
    if (auto* collider = dynamic_cast<Collider*>(&component)) remove(*collider);
}

GameObject* TriggerWorld::bodyOf(const Collider& collider) {
    for (GameObject* o = &collider.gameObject(); o; o = o->parent())
        if (o->getComponent<Body>()) return o;
    return nullptr;
}

void TriggerWorld::step() {
    std::vector<std::pair<Collider*, Collider*>> entered, left;
    for (Collider* trigger : colliders_) {
        if (!trigger->isTrigger) continue;
        for (Collider* other : colliders_) {
            if (other == trigger || other->isTrigger || !bodyOf(*other)) continue;
            const bool touching = trigger->overlaps(*other);
            const bool was = touching_.count({trigger, other}) > 0;
            if (touching && !was) entered.emplace_back(trigger, other);
            if (!touching && was) left.emplace_back(trigger, other);
        }
    }
    for (auto& pair : left) touching_.erase(pair);
    for (auto& pair : entered) touching_.insert(pair);
    // Callbacks may switch colliders off; each notification checks the pair still stands.
    auto tell = [this](const std::vector<std::pair<Collider*, Collider*>>& pairs, bool isEntry) {
        for (auto [trigger, other] : pairs) {
            if (std::find(colliders_.begin(), colliders_.end(), trigger) == colliders_.end() ||
                std::find(colliders_.begin(), colliders_.end(), other) == colliders_.end())
                continue;
            GameObject* body = bodyOf(*other);
            notify(trigger->gameObject(), *other, isEntry);
            notify(other->gameObject(), *trigger, isEntry);
            if (body && body != &other->gameObject()) notify(*body, *trigger, isEntry);
        }
    };
    tell(left, false);
    tell(entered, true);
}

void TriggerWorld::notify(GameObject& object, Collider& other, bool entered) {
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i];
        if (!c->isActiveAndEnabled()) continue;
        engine_.guarded(c, entered ? "onTriggerEnter" : "onTriggerExit", [&] {
            if (entered)
                c->onTriggerEnter(other);
            else
                c->onTriggerExit(other);
        });
    }
}

}  // namespace wl

/*
 * Compares each trigger box with each solid box that belongs to a body, and turns changes since
 * the last step into enter and exit callbacks. The set of touching pairs is the memory between
 * steps: a stored pair that no longer overlaps has left, and an overlapping pair not yet stored
 * has entered. Exits are told before entries.
 */
#include "engine/physics/TriggerWorld.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"

namespace wl {

void TriggerWorld::add(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end())
        colliders_.push_back(&collider);
}

void TriggerWorld::remove(Collider& collider) {
    // The pairs hold raw pointers, so they go together with the collider. Removal itself sends no
    // exit callback.
    std::erase(colliders_, &collider);
    std::erase_if(touching_, [&](const auto& pair) {
        return pair.first == &collider || pair.second == &collider;
    });
}

void TriggerWorld::forget(Component& component) {
    // The cast needs a component that is still whole: from the base class destructor it would no
    // longer find a Collider.
    if (auto* collider = dynamic_cast<Collider*>(&component)) remove(*collider);
}

GameObject* TriggerWorld::bodyOf(const Collider& collider) {
    // The nearest Body wins, starting with the collider's own object and going up through its
    // parents.
    for (GameObject* o = &collider.gameObject(); o; o = o->parent())
        if (o->getComponent<Body>()) return o;
    return nullptr;
}

void TriggerWorld::step() {
    // Each box's bounds once per step, not once per pair, into lists kept between steps.
    std::vector<Box>& triggers = triggerBoxes_;
    std::vector<Box>& bodies = bodyBoxes_;
    triggers.clear();
    bodies.clear();
    for (Collider* c : colliders_) {
        // A solid box without a body can form no pair. A trigger is listed only as a trigger, even
        // under a Body, so two triggers never pair.
        if (!c->isTrigger && !bodyOf(*c)) continue;
        const Collider::Bounds bounds = c->worldBounds();
        (c->isTrigger ? triggers : bodies).push_back({c, bounds.min, bounds.max, !c->isTrigger});
    }
    auto overlap = [](const Box& a, const Box& b) {
        return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y &&
               a.max.y >= b.min.y && a.min.z <= b.max.z && a.max.z >= b.min.z;
    };
    std::vector<std::pair<Collider*, Collider*>> entered, left;
    for (const Box& trigger : triggers) {
        for (const Box& body : bodies) {
            const bool touching = overlap(trigger, body);
            const bool was = touching_.count({trigger.collider, body.collider}) > 0;
            if (touching && !was) entered.emplace_back(trigger.collider, body.collider);
            if (!touching && was) left.emplace_back(trigger.collider, body.collider);
        }
    }
    // The set is brought up to date before any callback runs. If entries were stored afterwards, a
    // collider removed by a callback would come back in a pair.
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
            // When the Body sits on the collider's own object, that object has already been told.
            if (body && body != &other->gameObject()) notify(*body, *trigger, isEntry);
        }
    };
    tell(left, false);
    tell(entered, true);
}

void TriggerWorld::notify(GameObject& object, Collider& other, bool entered) {
    // The size is read again on each pass because a callback may add components to this object.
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

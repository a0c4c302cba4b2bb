#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/object/Transform.h"

namespace wl {

class Component;
class Engine;
struct ClassInfo;

// A node of a scene: a name, a tag, its own active flag, ordered children, a transform and
// components. It is active in the tree when it and all its parents are.
class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // Names joined by '/' from the root.
    std::string path() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Transform transform;
    glm::mat4 worldMatrix() const;
    glm::vec3 worldPosition() const;

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject& addChild(std::string name);
    GameObject& adoptChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> releaseChild(GameObject& child);
    // A descendant by relative path ("Panel/Button"), active or not.
    GameObject* child(std::string_view relativePath) const;

    const std::vector<Component*>& components() const { return componentViews_; }
    Component& addComponent(const ClassInfo& info);
    template <class T>
    T& addComponent();
    template <class T>
    T* getComponent() const;
    Component* getComponent(const ClassInfo& info) const;

    Engine& engine() const { return engine_; }
    // Whether the object belongs to the running world (its components get lifecycle calls).
    bool live() const { return live_; }

    // Depth-first, this object first.
    void forEach(const std::function<void(GameObject&)>& visit);
    // The same over the objects active in the tree only: a switched-off branch is skipped whole.
    void forEachActive(const std::function<void(GameObject&)>& visit);

private:
    friend class Engine;
    friend class Component;
    friend class SceneManager;

    Component& attach(std::unique_ptr<Component> component, const ClassInfo* info);
    void hierarchyActivityChanged(bool nowActive);
    void activateComponent(Component& component);
    void deactivateComponent(Component& component);
    void setLive(bool live);
    void destroyComponents();

    Engine& engine_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool live_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Component*> componentViews_;
};

}  // namespace wl

#include "engine/object/Component.h"
#include "engine/registry/Registry.h"

namespace wl {

template <class T>
T& GameObject::addComponent() {
    return static_cast<T&>(attach(std::make_unique<T>(), Registry::global().find(typeid(T))));
}

template <class T>
T* GameObject::getComponent() const {
    for (Component* c : componentViews_) {
        if constexpr (std::is_final_v<T>) {
            // Nothing derives from T, so only its exact type matches: a comparison of types
            // instead of a cast's search of the class tree (physics asks this every step).
            if (typeid(*c) == typeid(T)) return static_cast<T*>(c);
        } else if (auto* typed = dynamic_cast<T*>(c)) {
            return typed;
        }
    }
    return nullptr;
}

}  // namespace wl

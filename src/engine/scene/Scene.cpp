/*
 * Defines Scene's special members where GameObject is complete, because destroying the owned roots
 * needs it.
 */
#include "engine/scene/Scene.h"

#include "engine/object/GameObject.h"

namespace wl {

Scene::Scene() = default;
Scene::~Scene() = default;
Scene::Scene(Scene&&) noexcept = default;
Scene& Scene::operator=(Scene&&) noexcept = default;

}  // namespace wl

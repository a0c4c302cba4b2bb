#pragma once

#include <glm/vec3.hpp>

#include "engine/object/Component.h"

namespace wl {

class Registry;
struct Transform;

// The showroom camera: glides the camera it sits on (a root object) towards the current one
// of a set of stops, the children of `parent` in child order, each a camera pose. Every frame
// it moves from where it is towards the stop by t, which grows by the frame's time over
// time2reach, so it starts quickly and slows down; time2reach seconds after a step it sits on
// the stop. Positions turn around the world's origin (spherical interpolation of the two
// positions as vectors, their lengths interpolated linearly), rotations turn the short way.
// The single instance: engine.instance<CamLerp>().
class CamLerp : public Component {
public:
    GameObject* parent = nullptr;
    float t = 0;
    float time2reach = 5;
    int num = 0;

    static void describe(Registry& registry);

    void start() override;
    void update() override;

    // The next stop, held at the last one.
    void OnNext();
    // The previous stop, held at the first one.
    void OnPrevious();
    // The current stop, going round to the first one from the last; null without stops.
    GameObject* GetNextPosition();

    // A position between FROM and TO by AMOUNT (0-1), turned around the origin.
    static glm::vec3 slerpPosition(const glm::vec3& from, const glm::vec3& to, float amount);
    // Euler angles (degrees, applied Y, X, Z) between FROM and TO by AMOUNT, the short way.
    static glm::vec3 slerpRotation(const glm::vec3& from, const glm::vec3& to, float amount);

private:
    int stopCount() const;
    GameObject* stop(int index) const;
};

}  // namespace wl

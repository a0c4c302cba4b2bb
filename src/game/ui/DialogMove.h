#pragma once

#include <vector>

#include "engine/object/Component.h"

namespace wl {

class EasyUIAnimate;
class GameObject;
class Registry;

// Closes a dialog with its exit animation: the element carries two EasyUIAnimate, the first
// for the entrance, the second (disabled in the scene) for the exit. ObjectMoveExit enables
// the second, and 0.5 s later (game time) the dialog is hidden and the exit animation disabled
// again for the next time. The dialog hidden is `dialogObject` when it is set, otherwise the
// element's parent. While it closes, a CanvasGroup on the element lets presses through.
class DialogMove : public Component {
public:
    static constexpr double kExitSeconds = 0.5;

    std::vector<EasyUIAnimate*> scriptmove;
    GameObject* dialogObject = nullptr;

    static void describe(Registry& registry);

    void ObjectMoveExit();
    void Waitforsec();
    // Shown again while its exit is under way: the exit is called off and the entrance plays.
    void Reopen();
    bool closing() const;

    // Closes DIALOG through its DialogMove when it carries one, otherwise hides it at once.
    static void close(GameObject* dialog);
    // Shows DIALOG; one whose exit is under way stays (its exit is called off).
    static void open(GameObject* dialog);

private:
    GameObject* dialog() const;
    void setLetsPressesThrough(bool through);
};

}  // namespace wl

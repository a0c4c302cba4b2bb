#pragma once

#include "engine/core/Color.h"
#include "engine/object/Component.h"

namespace wl {

class Image;
class Registry;
class Text;

// `ToastView`, on the last object of a scene's UI so that it is drawn over everything: shows the
// toast that is up now (ToastQueue::current) in `label` on the `box` behind it, fading with the
// toast's last quarter second, and hides the box while there is none. The colours of the label
// and the box's image are the scene's; only their opacity follows the toast.
class ToastView : public Component {
public:
    GameObject* box = nullptr;
    Text* label = nullptr;
    Image* background = nullptr;

    static void describe(Registry& registry);

    void awake() override;
    void update() override;

private:
    Color labelColor_;
    Color backgroundColor_;
};

}  // namespace wl

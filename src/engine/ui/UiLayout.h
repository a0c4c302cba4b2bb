#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/ui/UiRect.h"

namespace wl {

class GameObject;

// One UI element placed on the screen.
struct UiNode {
    GameObject* object = nullptr;
    UiRect rect;      // screen pixels, origin at the lower-left corner, y up
    float scale = 1;  // screen pixels per reference pixel here, its transform scales included
};

// Places UI elements on a screen. Layouts are authored for 1280x720 reference pixels; a
// landscape screen shows a reference canvas scaled by min(width / 1280, height / 720), whose
// longer side grows to fill the screen, so edge-anchored elements stay at the edges of any
// window. A screen taller than wide turns the reference round, min(width / 720, height / 1280):
// a phone held upright shows a canvas 720 reference pixels wide and at least 1280 high, its
// elements as large as on the phone held sideways, and the two rules meet at a square screen.
// There each element's PortraitRect, when it has one, places it instead of (or over) its
// RectTransform.
//
// An element is an object with a RectTransform, or any object under one (which then fills its
// parent's rectangle). A RectTransform's parent rectangle is that of its nearest ancestor with
// one, or the whole canvas. An object's transform scale (x, y) scales its rectangle and its
// subtree about its pivot; position and rotation are not used by the UI.
class UiLayout {
public:
    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;

    explicit UiLayout(glm::vec2 screenSize);
    static UiLayout reference() { return UiLayout({kReferenceWidth, kReferenceHeight}); }
    static UiLayout uprightReference() { return UiLayout({kReferenceHeight, kReferenceWidth}); }

    glm::vec2 screenSize() const { return screen_; }
    // Screen pixels per reference pixel.
    float scale() const { return scale_; }
    // Taller than wide: PortraitRects apply.
    bool portrait() const { return portrait_; }
    // The canvas's size in reference pixels.
    glm::vec2 canvasSize() const { return screen_ / scale_; }

    // Every element of the trees under ROOTS that is active in the tree, in drawing order
    // (parents before children, siblings in order, roots in order).
    std::vector<UiNode> layout(const std::vector<GameObject*>& roots) const;
    // The screen rectangle of OBJECT, whether active or not; none when it is no UI element.
    std::optional<UiRect> rectOf(const GameObject& object) const;

private:
    struct Affine {  // p -> offset + p * factor
        glm::vec2 offset{0.0f};
        glm::vec2 factor{1.0f};
        glm::vec2 apply(glm::vec2 p) const { return offset + p * factor; }
    };
    struct Frame {
        UiRect local;  // in the parent's (unscaled) reference space
        Affine toScreen;
        bool isUi = false;
    };

    Frame canvasFrame() const;
    Frame place(const GameObject& object, const Frame& parent) const;
    static UiRect onScreen(const Frame& frame);
    void collect(GameObject& object, const Frame& parent, std::vector<UiNode>& out) const;

    glm::vec2 screen_;
    bool portrait_;
    float scale_;
};

}  // namespace wl

/*
 * Works out screen rectangles for trees of game objects. canvasFrame gives the root frame, and
 * place derives an object's frame from its parent's; collect does this down whole trees, rectOf
 * along one chain of ancestors. Rectangles stay in unscaled reference units while scales build up
 * in the frame's Affine, which onScreen applies last.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/PortraitRect.h"
#include "engine/ui/RectTransform.h"

namespace wl {

// The floor of one pixel keeps scale_ above zero for the divisions by it. At 1920x1200 the scale
// is min(1.5, 1.67) = 1.5 and the canvas is 1280x800.
UiLayout::UiLayout(glm::vec2 screenSize)
    : screen_(glm::max(screenSize, glm::vec2(1.0f))),
      portrait_(screen_.y > screen_.x),
      scale_(portrait_ ? std::min(screen_.x / kReferenceHeight, screen_.y / kReferenceWidth)
                       : std::min(screen_.x / kReferenceWidth, screen_.y / kReferenceHeight)) {}

UiLayout::Frame UiLayout::canvasFrame() const {
    Frame frame;
    frame.local = {{0.0f, 0.0f}, screen_ / scale_};
    frame.toScreen.factor = glm::vec2(scale_);
    return frame;
}

UiLayout::Frame UiLayout::place(const GameObject& object, const Frame& parent) const {
    const auto* rt = object.getComponent<RectTransform>();
    // Passing the parent's frame on whole also passes isUi, so a plain object counts as an element
    // only below a RectTransform.
    if (!rt) return parent;
    const PortraitRect* upright = portrait_ ? object.getComponent<PortraitRect>() : nullptr;
    const PortraitRect::Placement at =
        upright ? upright->over(PortraitRect::landscape(*rt)) : PortraitRect::landscape(*rt);
    const UiRect& p = parent.local;
    const glm::vec2 anchorLow = p.min + p.size * at.anchorMin;
    const glm::vec2 anchorHigh = p.min + p.size * at.anchorMax;
    // With anchors 0 and 1 in a parent 1280 wide, a sizeDelta of -40 gives 1240; with equal
    // anchors sizeDelta is the whole size.
    const glm::vec2 size = (anchorHigh - anchorLow) + at.sizeDelta;
    const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * at.pivot + at.anchoredPosition;

    Frame frame;
    frame.isUi = true;
    frame.local = {pivotAt - size * at.pivot, size};
    // Scaling about the pivot: q = pivot + (p - pivot) * s, then the parent's mapping.
    glm::vec2 s(object.transform.scale.x, object.transform.scale.y);
    if (upright) {
        // Width in canvas units with the object's own and its ancestors' scales included, taken
        // before the upright factor is applied.
        const float onCanvas = size.x * s.x * parent.toScreen.factor.x / scale_;
        s *= upright->factor(onCanvas, screen_.x / scale_);
    }
    frame.toScreen.factor = parent.toScreen.factor * s;
    // The offset keeps the pivot fixed: with the pivot at 100 and s = 2 it is -100 in the parent's
    // space, so 100 stays at 100 and 110 goes to 120.
    frame.toScreen.offset = parent.toScreen.apply(pivotAt - pivotAt * s);
    return frame;
}

UiRect UiLayout::onScreen(const Frame& frame) {
    const glm::vec2 a = frame.toScreen.apply(frame.local.min);
    const glm::vec2 b = frame.toScreen.apply(frame.local.max());
    // A negative scale swaps the corners, so the minimum and absolute size are taken again.
    return {glm::min(a, b), glm::abs(b - a)};
}

std::vector<UiNode> UiLayout::layout(const std::vector<GameObject*>& roots) const {
    std::vector<UiNode> nodes;
    const Frame canvas = canvasFrame();
    for (GameObject* root : roots) collect(*root, canvas, nodes);
    return nodes;
}

void UiLayout::collect(GameObject& object, const Frame& parent, std::vector<UiNode>& out) const {
    if (!object.activeSelf()) return;
    const Frame frame = place(object, parent);
    if (frame.isUi) out.push_back({&object, onScreen(frame), std::abs(frame.toScreen.factor.y)});
    for (const auto& child : object.children()) collect(*child, frame, out);
}

std::optional<UiRect> UiLayout::rectOf(const GameObject& object) const {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
    Frame frame = canvasFrame();
    // The chain was gathered from the object upwards, but frames must be built from the root down.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = place(**it, frame);
    if (!frame.isUi) return std::nullopt;
    return onScreen(frame);
}

}  // namespace wl

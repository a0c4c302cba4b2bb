#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/EasyUIAnimate.h"
#include "unit/engine/EngineFixture.h"

namespace wl::test {

// UI elements built by hand under the empty scene's Holder: add one switched off, set its
// options, then show() it (enabled and started as a scene would).
struct UiEffectsFixture : EngineFixture {
    UiEffectsFixture() { engine->scenes().loadNow("Empty"); }

    GameObject& element(const std::string& name, bool withImage = true) {
        GameObject& object = engine->find("Holder")->addChild(name);
        object.setActive(false);
        object.addComponent<RectTransform>();
        if (withImage) object.addComponent<Image>();
        return object;
    }

    EasyUIAnimate& animate(GameObject& object) { return object.addComponent<EasyUIAnimate>(); }

    void show(GameObject& object) {
        object.setActive(true);
        engine->runPendingStarts();
    }

    static glm::vec2 position(GameObject& object) {
        return object.getComponent<RectTransform>()->anchoredPosition;
    }
    static float alpha(GameObject& object) { return object.getComponent<Image>()->color.a; }
};

}  // namespace wl::test

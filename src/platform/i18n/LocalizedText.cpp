/*
 * Copies the text for a key into the Text on the same game object, once when enabled and again
 * when the localisation's revision differs from the one last shown.
 */
#include "platform/i18n/LocalizedText.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "platform/i18n/Localisation.h"

namespace wl {

void LocalizedText::describe(Registry& registry) {
    registry.add<LocalizedText>("LocalizedText").WL_FIELD(key);
}

void LocalizedText::onEnable() {
    refresh();
}

void LocalizedText::update() {
    const auto* localisation = engine().service<Localisation>();
    if (localisation && localisation->revision() != shownRevision_) refresh();
}

void LocalizedText::refresh() {
    if (!text_) text_ = gameObject().getComponent<Text>();
    auto* localisation = engine().service<Localisation>();
    // On a first attempt, leaving here keeps shownRevision_ at -1, so update() tries again each
    // frame until both a Text and a key are there.
    if (!text_ || key.empty() || !localisation) return;
    text_->text = localisation->text(key);
    shownRevision_ = localisation->revision();
}

WL_REGISTER_CLASS(LocalizedText);

}  // namespace wl

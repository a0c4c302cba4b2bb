/*
 * Empties a label when it is enabled and gives its text back one character at a time. onEnable
 * keeps the full text in story_ and schedules Waitf, Waitf starts the PlayText routine, and
 * onDisable stops both. typing_ is true from the moment the label is emptied until the wait after
 * the last character ends.
 */
#include "game/ui/TypingEffect.h"

#include "engine/core/Utf8.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"

namespace wl {

void TypingEffect::describe(Registry& registry) {
    registry.add<TypingEffect>("TypingEffect")
        .WL_FIELD(ignoreTimescale)
        .readOnly("story", [](const TypingEffect& t) { return t.story(); })
        .readOnly("typing", &TypingEffect::typing)
        .op("Waitf", &TypingEffect::Waitf)
        .routine("PlayText", &TypingEffect::PlayText);
}

void TypingEffect::onEnable() {
    txt_ = gameObject().getComponent<Text>();
    if (!txt_) {
        engine().log().info("TypingEffect: " + gameObject().path() + " has no text to type");
        return;
    }
    story_ = txt_->text;
    if (decodeUtf8(story_).size() > kLongestTyped) {
        engine().log().info("TypingEffect: the text of " + gameObject().path() + " has more than " +
                            std::to_string(kLongestTyped) + " characters; it is shown whole");
        return;
    }
    txt_->text = "";
    typing_ = true;
    invoke("Waitf", kStartDelay, ignoreTimescale ? Clock::Real : Clock::Game);
}

void TypingEffect::onDisable() {
    cancelInvoke("Waitf");
    stopAllRoutines();
    // Only a label still being typed gets its text back; one that has finished may show something
    // newer, which must not be overwritten.
    if (typing_ && txt_) txt_->text = story_;
    typing_ = false;
}

void TypingEffect::Waitf() {
    if (isActiveAndEnabled()) startRoutineByName("PlayText");
}

Routine TypingEffect::PlayText() {
    // The local copy keeps the byte positions valid across the waits, whatever happens to story_
    // meanwhile.
    const std::string story = story_;
    if (txt_) txt_->text.clear();
    for (size_t at = 0; at < story.size();) {
        const size_t end = utf8CharacterEnd(story, at);
        if (txt_) txt_->text.append(story, at, end - at);
        at = end;
        if (ignoreTimescale)
            co_await WaitRealSeconds{kCharacterWait};
        else
            co_await WaitSeconds{kCharacterWait};
    }
    typing_ = false;
}

WL_REGISTER_CLASS(TypingEffect);

}  // namespace wl

#pragma once

#include <string>

#include "engine/object/Component.h"

namespace wl {

class Registry;
class Text;

// A text that types itself out each time it is enabled: empty for 0.7 s, then one character
// every 0.0125 s of game time (at least a frame each). A character is a whole letter, never a
// byte of one: a code point with the accents that follow it. A text of more than
// kLongestTyped characters is shown whole at once. Disabled mid-way, the label gets its whole
// text back, so it is never left cut off. With ignoreTimescale on, the waits count real time,
// for texts shown while the game is paused (the race's tutorial prompts).
class TypingEffect : public Component {
public:
    bool ignoreTimescale = false;

    static constexpr size_t kLongestTyped = 2000;
    static constexpr double kStartDelay = 0.7;
    static constexpr double kCharacterWait = 0.0125;

    static void describe(Registry& registry);

    void onEnable() override;
    void onDisable() override;
    void Waitf();
    Routine PlayText();

    const std::string& story() const { return story_; }
    bool typing() const { return typing_; }

private:
    Text* txt_ = nullptr;
    std::string story_;
    bool typing_ = false;
};

}  // namespace wl

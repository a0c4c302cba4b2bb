#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace wl {

class Registry;

// Where the lines of a text sit in its rectangle.
struct TextAlignment {
    enum class Horizontal { Left, Center, Right };
    enum class Vertical { Upper, Middle, Lower };
    Horizontal horizontal = Horizontal::Center;
    Vertical vertical = Vertical::Middle;

    // "upper-left" ... "lower-right"; "left", "center" and "right" mean the middle row.
    // Throws std::invalid_argument.
    static TextAlignment parse(const std::string& name);
    std::string name() const;
    bool operator==(const TextAlignment&) const = default;
};

// A UI text: what it shows, its size in reference pixels (1280x720 layout), its colour and its
// alignment. Lines wrap at the rectangle's width. A text catches no presses unless it is made a
// raycast target, so captions never hide the buttons they sit on.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 24;
    TextAlignment alignment;

    static void describe(Registry& registry);
};

}  // namespace wl

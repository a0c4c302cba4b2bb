#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Utf8.h"

namespace wl {

// One laid-out line: the characters [begin, end) of the text and its width.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

// Breaks TEXT into lines at '\n' and, where a line would be wider than MAX_WIDTH, at the last
// space before that point (a word longer than the width is cut between characters). The spaces
// a line is broken at belong to no line. ADVANCE gives each character's width.
std::vector<TextLine> layoutLines(const std::u32string& text, float maxWidth,
                                  const std::function<float(char32_t)>& advance);

}  // namespace wl

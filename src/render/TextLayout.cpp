/*
 * Breaks text into lines in one pass, remembering the latest space as the place to go back to. The
 * end of the text counts as a final newline, so empty text still gives one empty line. Spaces
 * never cause a break themselves and may run past the width.
 */
#include "render/TextLayout.h"

namespace wl {

std::vector<TextLine> layoutLines(const std::u32string& text, float maxWidth,
                                  const std::function<float(char32_t)>& advance) {
    std::vector<TextLine> lines;
    TextLine line;
    size_t lastSpace = std::u32string::npos;
    float widthAtSpace = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            line.end = i;
            lines.push_back(line);
            line = {i + 1, i + 1, 0};
            lastSpace = std::u32string::npos;
            continue;
        }
        const float w = advance(text[i]);
        if (text[i] == U' ') {
            lastSpace = i;
            widthAtSpace = line.width;
        } else if (line.width + w > maxWidth && i > line.begin) {
            if (lastSpace != std::u32string::npos && lastSpace > line.begin) {
                lines.push_back({line.begin, lastSpace, widthAtSpace});
                line.begin = lastSpace + 1;
                line.width = 0;
                // Measures again what moves down: "ab cd" at width 4, one per character, overflows
                // at d, leaving "ab" and a new line holding c.
                for (size_t k = line.begin; k < i; ++k) line.width += advance(text[k]);
            } else {
                lines.push_back({line.begin, i, line.width});
                line = {i, i, 0};
            }
            lastSpace = std::u32string::npos;
        }
        line.width += w;
    }
    return lines;
}

}  // namespace wl

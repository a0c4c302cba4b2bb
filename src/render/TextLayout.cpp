#include "render/TextLayout.h"

namespace wl {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        if (extra < 0 || i + size_t(extra) >= text.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + size_t(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += cp;
        i += size_t(extra) + 1;
    }
    return out;
}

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

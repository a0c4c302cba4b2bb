/*
 * Decodes UTF-8 one code point at a time, for turning a whole text into code points and for
 * finding where a displayed character ends. Both public functions step by the byte length that
 * codePointAt reports, which is at least 1, so they move forward on malformed input too.
 */
#include "engine/core/Utf8.h"

namespace wl {

namespace {

// The code point at AT and its length in bytes; a malformed byte is U+FFFD of length 1.
char32_t codePointAt(std::string_view text, size_t at, size_t& length) {
    // The lead byte's top bits tell how many continuation bytes follow: 0xC3 is 110 00011, so one;
    // a stray continuation byte such as 0x80 gives -1.
    const auto lead = static_cast<unsigned char>(text[at]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    // Set before the early returns, so a malformed sequence uses up only its first byte and
    // decoding resumes at the next one.
    length = 1;
    if (extra < 0 || at + size_t(extra) >= text.size()) return extra == 0 ? lead : U'\uFFFD';
    // The mask keeps the lead's payload bits. For C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29
    // gives U+00E9.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[at + size_t(k)]);
        if ((next & 0xC0) != 0x80) return U'\uFFFD';
        cp = (cp << 6) | (next & 0x3F);
    }
    length = size_t(extra) + 1;
    return cp;
}

bool joinsPrevious(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
           (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
           (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xFE20 && cp <= 0xFE2F);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (size_t i = 0, length = 1; i < text.size(); i += length)
        out += codePointAt(text, i, length);
    return out;
}

// For "e" followed by U+0301 (bytes 65 CC 81), AT 0 gives 3: the mark is taken in with its letter.
// An AT at or past the end gives the text's size.
size_t utf8CharacterEnd(std::string_view text, size_t at) {
    if (at >= text.size()) return text.size();
    size_t length = 1;
    codePointAt(text, at, length);
    size_t end = at + length;
    while (end < text.size()) {
        const char32_t next = codePointAt(text, end, length);
        if (!joinsPrevious(next)) break;
        end += length;
    }
    return end;
}

}  // namespace wl

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wl {

// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

// The end of the character that starts at byte AT of TEXT: one code point (a malformed byte
// counts as one) together with the combining marks and variation selectors after it, so that
// text shown a character at a time never shows half a letter.
size_t utf8CharacterEnd(std::string_view text, size_t at);

}  // namespace wl

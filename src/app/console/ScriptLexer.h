#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

struct Token {
    std::string text;
    bool quoted = false;
};

struct LexError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits one console line into tokens: spaces separate, '#' outside quotes starts a comment,
// "double quotes" hold spaces, \" and \\ escape inside them. Throws LexError.
std::vector<Token> tokenizeLine(std::string_view line);

}  // namespace wl

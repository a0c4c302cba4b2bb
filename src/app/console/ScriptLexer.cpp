/*
 * Cuts a console line into tokens in one pass from left to right, one branch for each kind of
 * first character. Quoted tokens are marked as such, so a reader of the tokens can tell "3" from a
 * bare 3.
 */
#include "app/console/ScriptLexer.h"

namespace wl {

std::vector<Token> tokenizeLine(std::string_view line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            // Only a # where a token could begin gets here; in a#b it is part of the bare token.
            break;
        } else if (c == '"') {
            // Empty quotes still give a token, one with empty text.
            Token token{"", true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    // A backslash that ends the line leaves closed false, so it is reported as a
                    // missing closing quote.
                    if (i >= line.size()) break;
                    const char e = line[i++];
                    if (e != '"' && e != '\\')
                        throw LexError(std::string("unknown escape \\") + e + " in a quoted token");
                    token.text += e;
                } else {
                    token.text += d;
                }
            }
            if (!closed) throw LexError("missing closing quote");
            tokens.push_back(std::move(token));
        } else {
            Token token;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                if (line[i] == '"') throw LexError("a quote inside a bare token");
                token.text += line[i++];
            }
            tokens.push_back(std::move(token));
        }
    }
    return tokens;
}

}  // namespace wl

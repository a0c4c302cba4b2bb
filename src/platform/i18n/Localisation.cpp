/*
 * Looks up a text through the engine's localisation service when there is one, and fills numbered
 * placeholders in a single pass from left to right, so braces inside an inserted argument are not
 * looked at again.
 */
#include "platform/i18n/Localisation.h"

#include "engine/runtime/Engine.h"

namespace wl {

std::string localisedText(const Engine& engine, std::string_view key) {
    if (auto* localisation = engine.service<Localisation>()) return localisation->text(key);
    return std::string(key);
}

std::string formatText(std::string_view text, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text.find('}', i);
        if (text[i] == '{' && close != std::string_view::npos && close > i + 1) {
            size_t index = 0;
            // One or two digits make a placeholder, so the index is at most 99. With two arguments
            // "{1}" gives the second one, while "{2}" and "{123}" are copied as they stand.
            bool digits = close - i - 1 <= 2;
            for (size_t j = i + 1; j < close && digits; ++j) {
                digits = text[j] >= '0' && text[j] <= '9';
                index = index * 10 + static_cast<size_t>(text[j] - '0');
            }
            if (digits && index < arguments.size()) {
                out += arguments[index];
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace wl

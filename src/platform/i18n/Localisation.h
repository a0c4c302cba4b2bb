#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wl {

class Engine;

// The player-facing texts in the chosen language, by key ("menu.play"). A language is chosen
// by its name ("English", "German"), as the language panel lists it. Found with
// engine.service<Localisation>().
class Localisation {
public:
    static constexpr std::string_view FallbackLanguage = "English";

    virtual ~Localisation() = default;

    // Makes NAME the current language; false (with an error line) when there is no usable
    // table of that name, and the current language stays.
    virtual bool setLanguage(std::string_view name) = 0;
    virtual const std::string& language() const = 0;
    // Every language with a table, sorted by name.
    virtual std::vector<std::string> languages() const = 0;
    // KEY's text in the current language. A key the language lacks shows the English text and
    // is logged once; one that English lacks too shows the key itself.
    virtual std::string text(std::string_view key) = 0;
    // Changes with every change of language, so that texts on screen know to refresh.
    virtual int revision() const = 0;
};

// KEY's text from the engine's localisation, or KEY itself when the engine has none.
std::string localisedText(const Engine& engine, std::string_view key);

// TEXT with "{0}", "{1}", ... replaced by the arguments; other braces stay as they are.
std::string formatText(std::string_view text, const std::vector<std::string>& arguments);

}  // namespace wl

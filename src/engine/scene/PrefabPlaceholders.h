#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/ValueOverlay.h"

namespace wl {

// Where the placeholders ("${name}") of a parsed prefab are, found once for all its instances.
// An instance's parameters fill them in as an overlay over the shared prefab: reading it
// through the overlay shows what substituteParams(prefab, params) would have copied.
class PrefabPlaceholders {
public:
    // PREFAB must outlive this and every overlay made from it.
    explicit PrefabPlaceholders(const nlohmann::json& prefab);

    // Throws std::invalid_argument, for the first problem substituteParams would meet, with
    // its message.
    ValueOverlay fill(const nlohmann::json& params) const;

    // One "${...}" of a text, read once for every instance: where it is, the parameter it
    // names, where inside the parameter, and the factor. A problem with the placeholder itself
    // is kept and thrown when it is filled, in the order substituteParams would meet it.
    struct Placeholder {
        size_t start = 0;  // of "${"
        size_t end = 0;    // of "}"
        std::string name;
        std::string path;                                     // before " * factor"
        std::string pointerText;                              // from the first '/', or empty
        std::optional<nlohmann::json::json_pointer> pointer;  // null: none, or not a pointer
        std::optional<double> factor;
        bool scalesByNoNumber = false;
    };
    // The placeholders of TEXT, in order.
    static std::vector<Placeholder> placeholdersOf(const std::string& text);
    // TEXT with PLACEHOLDERS (its own) filled in from PARAMS, as filledText.
    static nlohmann::json filled(const std::string& text,
                                 const std::vector<Placeholder>& placeholders,
                                 const nlohmann::json& params, bool lenient);

private:
    struct Site {
        const nlohmann::json* text;
        bool lenient;  // inside a repeat: a name PARAMS lacks waits for the items
        std::vector<Placeholder> placeholders;
    };
    void collect(const nlohmann::json& value, bool lenient,
                 std::vector<const nlohmann::json*>& holders);

    std::vector<Site> sites_;        // in the order substituteParams fills them
    ValueOverlay::Holders holders_;  // the objects and arrays around them
};

// Whether SPEC repeats over a data list ("repeat" or "each"), so that its placeholders wait for
// the items.
bool repeatsOverData(const nlohmann::json& spec);

// TEXT with its placeholders filled from PARAMS, or nothing when it has none. A text that is
// exactly one placeholder takes the parameter's JSON value and type. With LENIENT, a name that
// PARAMS lacks is kept as written; otherwise it throws std::invalid_argument.
std::optional<nlohmann::json> filledText(const std::string& text, const nlohmann::json& params,
                                         bool lenient);

}  // namespace wl

#pragma once

#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

namespace wl {

// Values that stand in for some strings of a parsed document, found by their address in it: the
// placeholders one prefab instance fills in, laid over the prefab that all its instances share,
// so that an instance is read without copying the prefab. The document must outlive the overlay.
class ValueOverlay {
public:
    // The objects and arrays of the document that hold a replaced string somewhere inside
    // (the same for every overlay of one document, so shared; it must outlive the overlay).
    using Holders = std::unordered_set<const nlohmann::json*>;
    explicit ValueOverlay(const Holders& holders) : holders_(&holders) {}

    // REPLACEMENT stands in for ORIGINAL, a string inside the document.
    void replace(const nlohmann::json& original, nlohmann::json replacement);

    // The value shown in place of VALUE: its replacement, or VALUE itself.
    const nlohmann::json& shown(const nlohmann::json& value) const {
        if (!value.is_string() || replaced_.empty()) return value;
        auto it = replaced_.find(&value);
        return it == replaced_.end() ? value : it->second;
    }
    // Whether VALUE, an object or array, holds a replaced string.
    bool holds(const nlohmann::json& value) const { return holders_->count(&value) > 0; }
    // Whether VALUE is, or holds, a replaced string.
    bool reaches(const nlohmann::json& value) const;
    // VALUE as the overlay shows it, as a value of its own.
    nlohmann::json copy(const nlohmann::json& value) const;

private:
    std::unordered_map<const nlohmann::json*, nlohmann::json> replaced_;
    const Holders* holders_;
};

}  // namespace wl

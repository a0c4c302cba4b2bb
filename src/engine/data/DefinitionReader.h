#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/ValueOverlay.h"

namespace wl {

// "a/b~c" -> "a~1b~0c", as a JSON pointer segment.
std::string pointerSegment(std::string_view key);

// Where the problems of a definition go: the JSON pointer of the value (relative to the value
// the first reader was made for) and what is wrong with it.
using DefinitionErrors =
    std::function<void(const std::string& pointer, const std::string& message)>;

// The numbers a definition accepts: by default any float, any 32-bit integer.
struct NumberRange {
    double min = -std::numeric_limits<float>::max();
    double max = std::numeric_limits<float>::max();
};
struct IntegerRange {
    long long min = std::numeric_limits<int>::min();
    long long max = std::numeric_limits<int>::max();
};

// Reads one value of a definition file (a scene object, a prefab, an animator state, a button
// binding, a settings block, ...) with its keys and types checked. Each problem is reported once
// to the errors sink at its JSON pointer, and the read goes on, so that a file shows all its
// problems at once; a value that does not fit reads as absent.
//
//   DefinitionReader state(json, "/states/2", errors);
//   if (!state.expectObjectWith({"name"}, "expected {\"name\": NAME, ...}")) return;
//   state.onlyKeys({"name", "duration", "ease"}, "a state");
//   auto name = state.text("name", Need::Required, Text::NonEmpty);
//   auto duration = state.number("duration", Need::Optional, {0, 3600});
//   if (!state.ok()) return;
//
// A reader refers to its JSON (and a nested reader to its parent): keep them alive while it is
// used. Pointers are only spelled out when a problem is reported. A reader made with an overlay
// reads the overlay's values in place of those they replace, and so do its nested readers.
class DefinitionReader {
public:
    enum class Need { Optional, Required };
    enum class Text { Any, NonEmpty };
    using Range = NumberRange;
    using IntRange = IntegerRange;

    DefinitionReader(const nlohmann::json& value, std::string pointer,
                     const DefinitionErrors& errors, const ValueOverlay* overlay = nullptr);

    // The value as read; with an overlay, values inside it may still be replaced ones (see
    // overlay()).
    const nlohmann::json& value() const { return *value_; }
    const ValueOverlay* overlay() const { return overlay_; }
    std::string pointer() const;
    // Where the value is, kept without spelling out its pointer (its keys refer to the JSON):
    // for code that reports a problem later, if ever.
    class Place {
    public:
        std::string pointer() const;

    private:
        friend class DefinitionReader;
        std::string root_;
        std::vector<std::pair<std::string_view, size_t>> steps_;  // a key, or an item's index
    };
    Place place() const;
    // No problem has been reported through this reader (nested readers count on their own).
    bool ok() const { return problems_ == 0; }
    // Reports MESSAGE at this value, or at its member KEY.
    void fail(const std::string& message);
    void fail(std::string_view key, const std::string& message);

    // The value's shape, reported with EXPECTED when it does not fit.
    bool expectObject(std::string_view expected = "expected an object");
    bool expectObjectWith(std::initializer_list<std::string_view> keys, std::string_view expected);
    bool expectArray(std::string_view expected = "expected an array");
    // Reports every member outside KNOWN: "unknown key (WHAT has a, b, c)". Returns which of
    // KNOWN are there, bit I for KNOWN's I-th key (of the first 64), so that a reader of many
    // optional keys looks up only those present.
    std::uint64_t onlyKeys(std::initializer_list<std::string_view> known,
                           std::string_view what = "");

    // Members of an object. A missing optional member reads as absent without a problem.
    bool has(std::string_view key) const;
    std::optional<DefinitionReader> member(std::string_view key, Need need = Need::Optional);
    std::optional<bool> boolean(std::string_view key, Need need = Need::Optional);
    std::optional<int> integer(std::string_view key, Need need = Need::Optional,
                               IntRange range = {});
    std::optional<float> number(std::string_view key, Need need = Need::Optional, Range range = {});
    std::optional<std::string> text(std::string_view key, Need need = Need::Optional,
                                    Text rule = Text::Any);
    std::optional<std::string> choice(std::string_view key,
                                      std::initializer_list<std::string_view> options,
                                      Need need = Need::Optional);
    std::optional<glm::vec3> vec3(std::string_view key, Need need = Need::Optional);
    std::optional<DefinitionReader> object(std::string_view key, Need need = Need::Optional);
    std::optional<DefinitionReader> array(std::string_view key, Need need = Need::Optional);

    // Items of an array.
    size_t size() const { return value_->is_array() ? value_->size() : 0; }
    DefinitionReader item(size_t index) const;

    // The value itself.
    std::optional<bool> asBoolean();
    std::optional<int> asInteger(IntRange range = {});
    std::optional<float> asNumber(Range range = {});
    std::optional<std::string> asText(Text rule = Text::Any);
    std::optional<glm::vec3> asVec3();

    // A short form of VALUE for messages: scalars as written, containers by kind.
    static std::string describe(const nlohmann::json& value);

private:
    DefinitionReader(const nlohmann::json& value, const DefinitionReader& parent,
                     std::string_view key, size_t index);
    void appendPointer(std::string& out) const;
    std::optional<float> expectedNumber(Range range, const char* what);

    const nlohmann::json* value_;
    const DefinitionErrors* errors_;
    const ValueOverlay* overlay_ = nullptr;
    const DefinitionReader* parent_ = nullptr;
    std::string root_;      // the first reader's pointer
    std::string_view key_;  // a member's key (into the JSON), or
    size_t index_ = 0;      // an item's index
    bool isItem_ = false;
    int problems_ = 0;
};

}  // namespace wl

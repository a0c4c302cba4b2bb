/*
 * Reads typed values out of a JSON document and reports each mismatch with the JSON pointer where
 * it occurred. A reader refers to its value, the shared error callback and its parent reader; the
 * pointer text is put together from the chain of parents only when it is asked for. The keyed
 * methods find a member, make a child reader and let the matching as... method check it. Failures
 * go to the callback and return an empty optional, so a caller can carry on and collect more
 * problems. A parent must stay in place while its children are used.
 */
#include "engine/data/DefinitionReader.h"

#include <algorithm>
#include <cmath>

namespace wl {

using nlohmann::json;

namespace {

// Escapes in one pass, so the tilde of a fresh "~1" is not escaped again: "a/b~c" becomes
// "a~1b~0c".
void appendSegment(std::string& out, std::string_view key) {
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
}

}  // namespace

std::string pointerSegment(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    appendSegment(out, key);
    return out;
}

// Starts a chain: there is no parent, so POINTER is the prefix of every path below. With an
// overlay, the reader works on the value the overlay shows in place of VALUE. ERRORS and the
// overlay are kept by address and must outlive the reader.
DefinitionReader::DefinitionReader(const json& value, std::string pointer,
                                   const DefinitionErrors& errors, const ValueOverlay* overlay)
    : value_(overlay ? &overlay->shown(value) : &value),
      errors_(&errors),
      overlay_(overlay),
      root_(std::move(pointer)) {}

// Makes a child that inherits the callback and overlay, so substitution applies at every level. An
// empty KEY marks an array item, whose path segment is INDEX.
DefinitionReader::DefinitionReader(const json& value, const DefinitionReader& parent,
                                   std::string_view key, size_t index)
    : value_(parent.overlay_ ? &parent.overlay_->shown(value) : &value),
      errors_(parent.errors_),
      overlay_(parent.overlay_),
      parent_(&parent),
      key_(key),
      index_(index),
      isItem_(key.empty()) {}

// Recurses to the root first, so the segments come out from the outside in.
void DefinitionReader::appendPointer(std::string& out) const {
    if (!parent_) {
        out += root_;
        return;
    }
    parent_->appendPointer(out);
    out += '/';
    if (isItem_)
        out += std::to_string(index_);
    else
        appendSegment(out, key_);
}

std::string DefinitionReader::pointer() const {
    std::string out;
    appendPointer(out);
    return out;
}

// Records the path as steps without building its text. The first walk counts the levels so the
// steps need a single allocation; the second stores them innermost first, so /prizes/2/amount is
// kept as amount, 2, prizes.
DefinitionReader::Place DefinitionReader::place() const {
    Place place;
    size_t depth = 0;
    for (const DefinitionReader* r = this; r->parent_; r = r->parent_) ++depth;
    place.steps_.reserve(depth);
    const DefinitionReader* reader = this;
    for (; reader->parent_; reader = reader->parent_)
        place.steps_.emplace_back(reader->isItem_ ? std::string_view() : reader->key_,
                                  reader->index_);
    place.root_ = reader->root_;
    return place;
}

std::string DefinitionReader::Place::pointer() const {
    std::string out = root_;
    // The steps are stored innermost first, so they are read backwards; an empty key stands for an
    // array item.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        out += '/';
        if (step->first.empty())
            out += std::to_string(step->second);
        else
            appendSegment(out, step->first);
    }
    return out;
}

void DefinitionReader::fail(const std::string& message) {
    ++problems_;
    (*errors_)(pointer(), message);
}

// Reports at a member from its parent, which also works for a member that does not exist and so
// has no reader.
void DefinitionReader::fail(std::string_view key, const std::string& message) {
    ++problems_;
    (*errors_)(pointer() + "/" + pointerSegment(key), message);
}

// Names containers instead of dumping them, and cuts other values to 40 bytes (37 and three dots),
// so a message stays short whatever the file holds.
std::string DefinitionReader::describe(const json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

bool DefinitionReader::expectObject(std::string_view expected) {
    if (value_->is_object()) return true;
    fail(std::string(expected));
    return false;
}

// Reports one problem at this value, whether it is no object or lacks one or several of the keys.
bool DefinitionReader::expectObjectWith(std::initializer_list<std::string_view> keys,
                                        std::string_view expected) {
    const bool fits = value_->is_object() && std::all_of(keys.begin(), keys.end(), [&](auto k) {
                          return value_->contains(k);
                      });
    if (!fits) fail(std::string(expected));
    return fits;
}

bool DefinitionReader::expectArray(std::string_view expected) {
    if (value_->is_array()) return true;
    fail(std::string(expected));
    return false;
}

// Reports each unknown key as its own problem and returns which known ones are present, bit N for
// the Nth in KNOWN: with {"a", "b", "c"}, an object holding a and c gives 5. A value that is not
// an object gives 0 and no problem, so check that with expectObject first.
std::uint64_t DefinitionReader::onlyKeys(std::initializer_list<std::string_view> known,
                                         std::string_view what) {
    std::uint64_t present = 0;
    if (!value_->is_object()) return present;
    for (const auto& [key, value] : value_->items()) {
        if (auto found = std::find(known.begin(), known.end(), key); found != known.end()) {
            // Shifting a 64-bit value by 64 or more is undefined, so a known key past the 64th is
            // accepted but gets no bit.
            if (const auto bit = found - known.begin(); bit < 64)
                present |= std::uint64_t(1) << bit;
            continue;
        }
        std::string message = "unknown key";
        if (!what.empty()) {
            message += " (" + std::string(what) + " has ";
            for (auto k = known.begin(); k != known.end(); ++k)
                message += std::string(k == known.begin() ? "" : ", ") + std::string(*k);
            message += ")";
        }
        fail(key, message);
    }
    return present;
}

// A member that is present but null counts as there, and so it does in member().
bool DefinitionReader::has(std::string_view key) const {
    return value_->is_object() && value_->contains(key);
}

// An absent optional member is silent; an absent required one is a problem of this reader. The
// child gets the key stored in the document, which lives as long as its object, whereas KEY may be
// a temporary's text.
std::optional<DefinitionReader> DefinitionReader::member(std::string_view key, Need need) {
    if (value_->is_object()) {
        auto it = value_->find(key);
        if (it != value_->end()) return DefinitionReader(*it, *this, it.key(), 0);
    }
    if (need == Need::Required) fail(key, "is required");
    return std::nullopt;
}

// INDEX must be within the array, since at() throws nlohmann's own exception otherwise, which does
// not pass through the error callback. Problems in the item are counted on the item alone.
DefinitionReader DefinitionReader::item(size_t index) const {
    return DefinitionReader(value_->at(index), *this, {}, index);
}

namespace {

// Runs READ on member KEY of READER, counting the member's problems as the reader's own.
template <class Read>
auto readMember(DefinitionReader& reader, std::string_view key, DefinitionReader::Need need,
                int& problems, Read read) -> decltype(read(std::declval<DefinitionReader&>())) {
    auto member = reader.member(key, need);
    // If the member was required, member() has already reported and counted its absence.
    if (!member) return std::nullopt;
    auto value = read(*member);
    // The member has sent its problems to the callback itself; this only marks the parent, adding
    // one however many the member had.
    if (!member->ok()) ++problems;
    return value;
}

}  // namespace

// The keyed reads hand over problems_ by reference because readMember is a free function and
// cannot reach it through the reader.
std::optional<bool> DefinitionReader::boolean(std::string_view key, Need need) {
    return readMember(*this, key, need, problems_, [](auto& m) { return m.asBoolean(); });
}

std::optional<int> DefinitionReader::integer(std::string_view key, Need need, IntRange range) {
    return readMember(*this, key, need, problems_, [&](auto& m) { return m.asInteger(range); });
}

std::optional<float> DefinitionReader::number(std::string_view key, Need need, Range range) {
    return readMember(*this, key, need, problems_, [&](auto& m) { return m.asNumber(range); });
}

std::optional<std::string> DefinitionReader::text(std::string_view key, Need need, Text rule) {
    return readMember(*this, key, need, problems_, [&](auto& m) { return m.asText(rule); });
}

std::optional<std::string> DefinitionReader::choice(std::string_view key,
                                                    std::initializer_list<std::string_view> options,
                                                    Need need) {
    // A value of another type and an unlisted string end in the same message, such as: expected
    // "left" or "right".
    return readMember(*this, key, need, problems_, [&](DefinitionReader& m) {
        std::optional<std::string> picked;
        if (m.value().is_string()) {
            const auto& text = m.value().get_ref<const std::string&>();
            if (std::find(options.begin(), options.end(), text) != options.end()) picked = text;
        }
        if (!picked) {
            std::string message = "expected ";
            for (auto o = options.begin(); o != options.end(); ++o)
                message +=
                    std::string(o == options.begin() ? "" : " or ") + "\"" + std::string(*o) + "\"";
            m.fail(message);
        }
        return picked;
    });
}

std::optional<glm::vec3> DefinitionReader::vec3(std::string_view key, Need need) {
    return readMember(*this, key, need, problems_, [](auto& m) { return m.asVec3(); });
}

// A wrong type is counted here, but problems found later through the returned reader are counted
// on that reader, so check it as well.
std::optional<DefinitionReader> DefinitionReader::object(std::string_view key, Need need) {
    auto found = member(key, need);
    if (found && !found->value().is_object()) {
        fail(key, "expected an object");
        return std::nullopt;
    }
    return found;
}

std::optional<DefinitionReader> DefinitionReader::array(std::string_view key, Need need) {
    auto found = member(key, need);
    if (found && !found->value().is_array()) {
        fail(key, "expected an array");
        return std::nullopt;
    }
    return found;
}

std::optional<bool> DefinitionReader::asBoolean() {
    if (value_->is_boolean()) return value_->get<bool>();
    fail("expected true or false, got " + describe(*value_));
    return std::nullopt;
}

std::optional<int> DefinitionReader::asInteger(IntRange range) {
    std::optional<long long> whole;
    // Tested first because is_number_integer() is true for unsigned values too. A number above
    // long long's maximum leaves WHOLE empty and is reported as out of range below. A value
    // written 2.0 is a float to nlohmann and is refused.
    if (value_->is_number_unsigned()) {
        const auto v = value_->get<unsigned long long>();
        if (v <= static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            whole = static_cast<long long>(v);
    } else if (value_->is_number_integer()) {
        whole = value_->get<long long>();
    } else {
        fail("expected an integer, got " + describe(*value_));
        return std::nullopt;
    }
    // The range is compared while the value is still wide: 5000000000 is refused here instead of
    // being cut down by the cast to int.
    if (!whole || *whole < range.min || *whole > range.max) {
        fail("expected an integer from " + std::to_string(range.min) + " to " +
             std::to_string(range.max) + ", got " + describe(*value_));
        return std::nullopt;
    }
    return static_cast<int>(*whole);
}

// WHAT is the wording for a value that is no number, so that a vector's component can name the
// whole shape. Integers are accepted as well as floats.
std::optional<float> DefinitionReader::expectedNumber(Range range, const char* what) {
    if (!value_->is_number()) {
        fail(std::string("expected ") + what + ", got " + describe(*value_));
        return std::nullopt;
    }
    const double v = value_->get<double>();
    // Compared as a double, before the narrowing to float can round the value or overflow.
    if (!std::isfinite(v) || v < range.min || v > range.max) {
        // With the default range the limits would tell the reader nothing, so the message leaves
        // them out. Otherwise describe() prints them as JSON does, 0.5 rather than the 0.500000 of
        // std::to_string.
        const bool fullRange = range.min == Range{}.min && range.max == Range{}.max;
        fail(fullRange ? "the number " + describe(*value_) + " is out of range"
                       : "expected a number from " + describe(range.min) + " to " +
                             describe(range.max) + ", got " + describe(*value_));
        return std::nullopt;
    }
    return static_cast<float>(v);
}

std::optional<float> DefinitionReader::asNumber(Range range) {
    return expectedNumber(range, "a number");
}

std::optional<std::string> DefinitionReader::asText(Text rule) {
    if (!value_->is_string()) {
        fail(std::string(rule == Text::NonEmpty ? "expected a non-empty string"
                                                : "expected a string") +
             ", got " + describe(*value_));
        return std::nullopt;
    }
    const auto& text = value_->get_ref<const std::string&>();
    // Only the NonEmpty rule refuses ""; otherwise an empty string is a valid value, distinct from
    // the empty optional of a failure.
    if (rule == Text::NonEmpty && text.empty()) {
        fail("expected a non-empty string");
        return std::nullopt;
    }
    return text;
}

std::optional<glm::vec3> DefinitionReader::asVec3() {
    // The size check also keeps the item() calls below within the array.
    if (!value_->is_array() || value_->size() != 3) {
        fail("expected [x, y, z], got " + describe(*value_));
        return std::nullopt;
    }
    glm::vec3 out;
    for (size_t i = 0; i < 3; ++i) {
        // The item's reader reports a bad component at its own index, such as /position/1, but is
        // a temporary, so its count is lost.
        auto component = item(i).expectedNumber({}, "[x, y, z]");
        if (!component) {
            // Carries the failure over to this reader, which readMember then asks through ok().
            // The first bad component ends the read.
            ++problems_;
            return std::nullopt;
        }
        out[int(i)] = *component;
    }
    return out;
}

}  // namespace wl

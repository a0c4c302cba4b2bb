#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wl {

// The keys of a profile store and their values, kept in memory by every backend.
//
// A key holds either an int or a string, never both: the last write decides which. Reading a key
// as the other type gives the absent value (0 or ""), so a text can never be misread as a number
// or the other way round, and a later write of either type simply replaces the old value.
class PreferenceMap {
public:
    using Value = std::variant<int, std::string>;

    int getInt(std::string_view key) const;
    std::string getString(std::string_view key) const;
    bool contains(std::string_view key) const;
    void set(std::string_view key, Value value);
    // Every key, sorted.
    std::vector<std::string> keys() const;
    bool empty() const { return values_.empty(); }
    size_t size() const { return values_.size(); }
    // Calls VISIT with each key and its value, in key order.
    void forEach(const std::function<void(const std::string&, const Value&)>& visit) const;
    void clear();

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace wl

#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace wl {

// Reads a small JSON data file the game ships (string tables, prize lists, first-run values).
// Throws std::runtime_error whose message starts with the file's path: a missing or unreadable
// file, one larger than MAX_BYTES, or text that is not JSON.
nlohmann::json readJsonFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

// Typed access to the members of a data file's objects; each throws std::runtime_error naming
// the file and the member ("assets/data/x.json: prizes[2].amount: expected an integer from 0
// to 1000000").
class JsonFields {
public:
    explicit JsonFields(std::filesystem::path file) : file_(std::move(file)) {}

    const nlohmann::json& object(const nlohmann::json& value, std::string_view where) const;
    const nlohmann::json& array(const nlohmann::json& object, std::string_view key,
                                std::string_view where) const;
    int integer(const nlohmann::json& object, std::string_view key, int min, int max,
                std::string_view where) const;
    std::string string(const nlohmann::json& object, std::string_view key,
                       std::string_view where) const;
    [[noreturn]] void fail(std::string_view where, std::string_view problem) const;

private:
    const nlohmann::json& member(const nlohmann::json& object, std::string_view key,
                                 std::string_view where) const;

    std::filesystem::path file_;
};

}  // namespace wl

/*
 * Reads a JSON file under a size limit and picks checked values out of it. Problems found along
 * the way become a std::runtime_error that starts with the file's path. The field readers build on
 * member(), which insists that the key exists, and then check the type; they report through
 * fail(), which adds the place in the document.
 */
#include "engine/core/JsonFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace wl {

nlohmann::json readJsonFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    std::error_code error;
    // The overload with an error code does not throw, so a missing file gets the message below.
    // The size is checked before anything is loaded into memory.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw std::runtime_error(file.string() + ": cannot read: " + error.message());
    if (size > maxBytes)
        throw std::runtime_error(file.string() + ": " + std::to_string(size) +
                                 " bytes, more than the " + std::to_string(maxBytes) + " allowed");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot open");
    std::stringstream text;
    text << in.rdbuf();
    try {
        // An empty file ends up here as empty text, which is a parse error and not an empty
        // object.
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(file.string() + ": not JSON: " + e.what());
    }
}

void JsonFields::fail(std::string_view where, std::string_view problem) const {
    throw std::runtime_error(file_.string() + ": " + std::string(where) + ": " +
                             std::string(problem));
}

const nlohmann::json& JsonFields::object(const nlohmann::json& value,
                                         std::string_view where) const {
    // Hands back the reference it was given, so the check can be used inside an expression; the
    // result lives only as long as the argument.
    if (!value.is_object()) fail(where, "expected an object");
    return value;
}

const nlohmann::json& JsonFields::member(const nlohmann::json& object, std::string_view key,
                                         std::string_view where) const {
    // On a value that is not an object, find() returns end(), so the key is reported as missing.
    auto it = object.find(key);
    if (it == object.end()) fail(where, "'" + std::string(key) + "' is missing");
    return *it;
}

const nlohmann::json& JsonFields::array(const nlohmann::json& object, std::string_view key,
                                        std::string_view where) const {
    const nlohmann::json& value = member(object, key, where);
    // The place is extended by the key: "car" and "wheels" are reported as "car.wheels".
    if (!value.is_array()) fail(std::string(where) + "." + std::string(key), "expected a list");
    return value;
}

int JsonFields::integer(const nlohmann::json& object, std::string_view key, int min, int max,
                        std::string_view where) const {
    const nlohmann::json& value = member(object, key, where);
    // The type is tested by how the number is written: 3 passes, 3.0 is a float and is refused.
    const bool whole = value.is_number_integer() || value.is_number_unsigned();
    // Testing the type first keeps get() from throwing its own error on a text. Comparing as long
    // long matters too: 4294967297 cut down to an int could pass as 1.
    if (!whole || value.get<long long>() < min || value.get<long long>() > max)
        fail(std::string(where) + "." + std::string(key),
             "expected an integer from " + std::to_string(min) + " to " + std::to_string(max));
    return value.get<int>();
}

std::string JsonFields::string(const nlohmann::json& object, std::string_view key,
                               std::string_view where) const {
    const nlohmann::json& value = member(object, key, where);
    if (!value.is_string()) fail(std::string(where) + "." + std::string(key), "expected a text");
    return value.get<std::string>();
}

}  // namespace wl

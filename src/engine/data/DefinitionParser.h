#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace wl {

// Parses definition files (scenes, prefabs, data lists) within fixed limits, so that a hostile
// file is refused before anything recurses on it: nlohmann's parser keeps its own stack, and
// stopping it past the depth limit leaves a value every later step (copies, substitution, dump)
// can walk safely. Every failure names the JSON pointer where it happened.
class DefinitionParser {
public:
    static constexpr int kMaxDepth = 64;                // arrays and objects inside each other
    static constexpr std::size_t kMaxBytes = 8u << 20;  // one file

    struct Failure {
        std::string pointer;  // where it happened, "" for the whole file
        std::string message;  // "too deep", "not valid JSON: ...", ...
    };

    static std::optional<nlohmann::json> parse(std::string_view text, Failure& failure);
    // Reads FILE whole (at most MAXBYTES, see WholeFile) and parses it; a file that cannot be
    // read fails at the pointer "" with WholeFile's reason ("is larger than 8388608 bytes").
    static std::optional<nlohmann::json> parseFile(const std::filesystem::path& file,
                                                   Failure& failure,
                                                   std::uintmax_t maxBytes = kMaxBytes);
    // Whether VALUE nests no deeper than LIMIT; walks without recursion.
    static bool depthWithin(const nlohmann::json& value, int limit);
    // How many values VALUE holds, itself included; walks without recursion.
    static std::size_t countValues(const nlohmann::json& value);

private:
    // The same parse keeping the path to the value being read, for a failure's pointer.
    static std::optional<nlohmann::json> parseTracked(std::string_view text, Failure& failure);
};

}  // namespace wl

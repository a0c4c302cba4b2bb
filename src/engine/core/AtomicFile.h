#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wl {

// Whole-file reads and writes for caches in the data dir and for screenshots. A write goes to a
// temporary file in the same folder, is flushed to the disk and then renamed over the target, so
// the target always holds either the old bytes or all of the new ones, whenever the process dies
// or the disk fills up. A device or pipe as the target (/dev/stdout) is written straight through.
class AtomicFile {
public:
    // Throws std::runtime_error naming the file and the system's reason ("No space left on
    // device") when any byte could not be written.
    static void write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
    static void write(const std::filesystem::path& target, std::string_view text);

    // All bytes of FILE, or none when it is missing, is not a regular file, cannot be read or
    // holds more than MAXBYTES (a cache file never grows that big unless something else wrote it).
    static std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& file,
                                                              std::uintmax_t maxBytes);
    static std::optional<std::string> readText(const std::filesystem::path& file,
                                               std::uintmax_t maxBytes);
};

}  // namespace wl

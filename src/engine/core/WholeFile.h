#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace wl {

// Reads an input file whole, within a size limit: scripts, fonts, settings, scene and data
// files, caches. Anything that is not a regular file (a folder, /dev/zero, a pipe) or is larger
// than the limit is refused before a byte is read, so a wrong path can neither block nor fill
// the memory.
class WholeFile {
public:
    struct Contents {
        std::string bytes;
        // Empty when the read went through; else what is wrong, to follow the file's name
        // ("is a folder, not a file", "is larger than 1048576 bytes", "cannot be read: ...").
        std::string error;
        bool ok() const { return error.empty(); }
    };

    static Contents read(const std::filesystem::path& file, std::uintmax_t maxBytes);
};

}  // namespace wl

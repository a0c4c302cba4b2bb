#pragma once

#include <chrono>
#include <filesystem>

namespace wl {

// Puts a damaged database file out of the way without deleting it, so the player's data can
// still be looked at or recovered by hand: "<file>.corrupt-<local time>" in the same directory,
// with its -wal, -shm and -journal companions renamed alongside so the set stays readable.
class CorruptFileMover {
public:
    // Returns the new name of the file. A name already in use gets a "-2", "-3", ... suffix.
    // Throws std::filesystem::filesystem_error when the file cannot be renamed.
    static std::filesystem::path moveAside(const std::filesystem::path& file,
                                           std::chrono::system_clock::time_point now);

private:
    static std::filesystem::path unusedName(const std::filesystem::path& file,
                                            std::chrono::system_clock::time_point now);
    static bool nameInUse(const std::filesystem::path& name);
};

}  // namespace wl

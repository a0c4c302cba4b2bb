#pragma once

#include <filesystem>

namespace wl {

// Keeps the game's data folder (the profile store, the log) in the browser's IndexedDB, which
// outlives the tab: the folder is loaded from it before the game opens anything, and written
// back after every frame in which the profile's files changed, so a closed tab loses nothing a
// write already returned (beyond the one write-back in flight).
class ProfileStorage {
public:
    // Mounts IndexedDB's file system at DIR and starts reading what it holds.
    explicit ProfileStorage(std::filesystem::path dir);

    // True once the saved folder is in place (or none was saved yet).
    bool loaded() const;
    // Writes the folder back when the profile's files changed since the last write-back.
    void writeBackChanges();
    // True while a write-back is still on its way into IndexedDB.
    bool writing() const;

private:
    std::filesystem::path dir_;
};

}  // namespace wl

/*
 * Renames a damaged database and its companions as one set. A free target name is chosen first,
 * then the main file moves, then whichever companions exist. They take the same new base name,
 * which is how SQLite finds them.
 */
#include "engine/store/CorruptFileMover.h"

#include <array>
#include <ctime>
#include <string>
#include <string_view>

namespace wl {
namespace {

// Files SQLite keeps next to a database; they belong to it and move with it.
constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

// Appends to the name itself; the / operator would add a path component instead.
std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

// Gives 15 characters for a four-digit year, such as 20240309-140502, which sorts by time within
// one time zone.
std::string timestamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return std::string(text.data(), length);
}

}  // namespace

std::filesystem::path CorruptFileMover::moveAside(const std::filesystem::path& file,
                                                  std::chrono::system_clock::time_point now) {
    const std::filesystem::path target = unusedName(file, now);
    // The main file goes first: if this throws, the companions are still beside it.
    std::filesystem::rename(file, target);
    for (std::string_view suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = withSuffix(file, suffix);
        if (std::filesystem::exists(companion)) {
            std::filesystem::rename(companion, withSuffix(target, suffix));
        }
    }
    return target;
}

std::filesystem::path CorruptFileMover::unusedName(const std::filesystem::path& file,
                                                   std::chrono::system_clock::time_point now) {
    const std::filesystem::path base = withSuffix(file, ".corrupt-" + timestamp(now));
    std::filesystem::path candidate = base;
    // Each try extends base, not the last candidate, so the names run base, base-2, base-3 and not
    // base-2-3.
    for (int copy = 2; nameInUse(candidate); ++copy) {
        candidate = withSuffix(base, "-" + std::to_string(copy));
    }
    return candidate;
}

// A leftover companion also makes a name unusable, because rename would replace it and mix two
// sets.
bool CorruptFileMover::nameInUse(const std::filesystem::path& name) {
    if (std::filesystem::exists(name)) return true;
    for (std::string_view suffix : kCompanionSuffixes) {
        if (std::filesystem::exists(withSuffix(name, suffix))) return true;
    }
    return false;
}

}  // namespace wl

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wl {

// A file of lines that only grows at its end, one whole line per append, for event logs that
// must survive a crash of the game: each line goes to the file in a single write, so a killed
// process loses at most the line it was writing. A line cut short (by a crash, a full disk or a
// file size limit) is removed before anything is appended after it, so the file never holds a
// broken line before a good one. Nothing is synced line by line: like the profile store, a crash
// of the game loses nothing that was written, a power cut may lose the last moments.
//
// A file that cannot be opened or written is not an error of the game: append() says so in its
// result and tries again next time, so a disk that frees up gets the later lines.
class EventLogFile {
public:
    explicit EventLogFile(std::filesystem::path file);
    ~EventLogFile();
    EventLogFile(const EventLogFile&) = delete;
    EventLogFile& operator=(const EventLogFile&) = delete;

    // Appends LINE and a newline (LINE must hold none). Returns the reason when the line is not
    // in the file: the file could not be opened, or the disk refused the write.
    std::optional<std::string> append(std::string_view line);

    const std::filesystem::path& file() const { return file_; }

private:
    std::optional<std::string> open();
    // Cuts the file back to the end of its last whole line; false when it could not.
    bool dropCutLine();
    void close();

    std::filesystem::path file_;
    int descriptor_ = -1;
    // The file's length after its last whole line, while it is open and known to end there.
    std::int64_t length_ = 0;
    bool mayEndInCutLine_ = true;
    std::string buffer_;
};

}  // namespace wl

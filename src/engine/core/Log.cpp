#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace wl {

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::info(std::string_view text) {
    write(Level::Info, text);
}
void Log::error(std::string_view text) {
    write(Level::Error, text);
}

void Log::write(Level level, std::string_view text) {
    std::lock_guard lock(mutex_);
    record_.push_back({level, std::string(text)});
    const std::string line = format(record_.back());
    if (echoToStderr_) std::fprintf(stderr, "%s\n", line.c_str());
    if (file_ && (std::fprintf(file_, "%s\n", line.c_str()) < 0 || std::fflush(file_) != 0))
        dropFile(errno);
}

// A log file that cannot take a line (a full disk) is closed with one line about it everywhere
// else: the game goes on, and the file holds every line up to the first one lost.
void Log::dropFile(int error) {
    std::fclose(file_);
    file_ = nullptr;
    record_.push_back({Level::Error, "cannot write the log file " + filePath_.string() + ": " +
                                         std::strerror(error) + "; it ends here"});
    if (echoToStderr_) std::fprintf(stderr, "%s\n", format(record_.back()).c_str());
}

bool Log::openFile(const std::filesystem::path& file) {
    std::FILE* opened = std::fopen(file.c_str(), "a");
    if (!opened) return false;
    std::lock_guard lock(mutex_);
    if (file_) std::fclose(file_);
    file_ = opened;
    filePath_ = file;
    return true;
}

std::string Log::format(const Line& line) {
    return (line.level == Level::Error ? "error: " : "info: ") + line.text;
}

std::string Log::recordText() const {
    std::string all;
    for (const Line& line : record_) {
        if (!all.empty()) all += '\n';
        all += format(line);
    }
    return all;
}

size_t Log::errorCount() const {
    return std::count_if(record_.begin(), record_.end(),
                         [](const Line& l) { return l.level == Level::Error; });
}

}  // namespace wl

/*
 * Keeps one file descriptor for appending lines, opened by the first append() and kept for later
 * ones. Before writing, append() has dropCutLine() trim the tail if it may be unfinished. open()
 * raises that flag, a successful trim lowers it, and a partial write that cannot be undone raises
 * it again.
 */
#include "platform/analytics/EventLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace wl {

namespace {

std::string reasonOf(int error) {
    return std::strerror(error);
}

}  // namespace

EventLogFile::EventLogFile(std::filesystem::path file) : file_(std::move(file)) {}

EventLogFile::~EventLogFile() {
    close();
}

void EventLogFile::close() {
    if (descriptor_ < 0) return;
    // The last lines reach the disk when the game ends normally.
    ::fdatasync(descriptor_);
    ::close(descriptor_);
    // Marks the file as closed: a second close() does nothing and the next append() opens it
    // again.
    descriptor_ = -1;
}

std::optional<std::string> EventLogFile::open() {
    // O_APPEND puts each write at the current end, so no seek is needed after a truncation;
    // reading is needed too, for dropCutLine().
    const int descriptor = ::open(file_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) return reasonOf(errno);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int error = S_ISREG(status.st_mode) ? errno : EINVAL;
        ::close(descriptor);
        return error == EINVAL ? std::string("not a regular file") : reasonOf(error);
    }
    descriptor_ = descriptor;
    length_ = status.st_size;
    mayEndInCutLine_ = true;
    return std::nullopt;
}

bool EventLogFile::dropCutLine() {
    // Reads backwards from the end for the last newline; everything after it is a cut line.
    std::array<char, 4096> chunk{};
    std::int64_t end = ::lseek(descriptor_, 0, SEEK_END);
    if (end < 0) return false;
    std::int64_t keep = 0;
    // A 10000-byte file is read as bytes 5904 to 9999, then 1808 to 5903, then 0 to 1807, stopping
    // at the first block with a newline. With none at all, keep stays 0 and the file is emptied.
    for (std::int64_t scanned = end; scanned > 0;) {
        const std::int64_t from = scanned > static_cast<std::int64_t>(chunk.size())
                                      ? scanned - static_cast<std::int64_t>(chunk.size())
                                      : 0;
        const ssize_t got = ::pread(descriptor_, chunk.data(), scanned - from, from);
        if (got != scanned - from) return false;
        bool found = false;
        for (std::int64_t i = got - 1; i >= 0; --i) {
            if (chunk[i] == '\n') {
                keep = from + i + 1;
                found = true;
                break;
            }
        }
        if (found) break;
        scanned = from;
    }
    if (keep != end && ::ftruncate(descriptor_, keep) != 0) return false;
    length_ = keep;
    mayEndInCutLine_ = false;
    return true;
}

std::optional<std::string> EventLogFile::append(std::string_view line) {
    if (descriptor_ < 0) {
        if (auto failure = open()) return failure;
    }
    if (mayEndInCutLine_ && !dropCutLine()) {
        // Taken before close(), whose own calls may change errno.
        const std::string reason = reasonOf(errno);
        close();
        return "cannot repair the end of the file: " + reason;
    }
    buffer_.assign(line);
    buffer_.push_back('\n');
    const ssize_t written = ::write(descriptor_, buffer_.data(), buffer_.size());
    if (written == static_cast<ssize_t>(buffer_.size())) {
        length_ += written;
        return std::nullopt;
    }
    // Nothing or a part went in: a part is taken out again now, or before the next line.
    const int error = written < 0 ? errno : ENOSPC;
    // length_ counts whole lines only: if it is 200 and 30 bytes of a line went in, the file is
    // cut from 230 back to 200.
    if (written > 0 && ::ftruncate(descriptor_, length_) != 0) mayEndInCutLine_ = true;
    return reasonOf(error);
}

}  // namespace wl

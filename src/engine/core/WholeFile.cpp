/*
 * Reads a regular file into a string, or returns the reason it could not. The file is opened first
 * and then examined through the same descriptor, so the checks and the reads concern one file even
 * if the path changes meanwhile. The size from fstat only sets the first buffer; the loop reads
 * until end of file and enforces the limit again on what really arrives.
 */
#include "engine/core/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace wl {

namespace {

// Owns an open descriptor and closes it on every return path. Copying is deleted because two
// owners would close the same number twice; a negative value is a failed open and is left alone.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISFIFO(mode) || S_ISSOCK(mode)) return "is a pipe or socket, not a file";
    return "is not a regular file";
}

std::string tooLarge(std::uintmax_t maxBytes) {
    return "is larger than " + std::to_string(maxBytes) + " bytes";
}

std::string unreadable(int error) {
    return std::string("cannot be read: ") + std::strerror(error);
}

}  // namespace

WholeFile::Contents WholeFile::read(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    // Non-blocking, so that opening a pipe with no writer returns at once (fstat then refuses it).
    Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.get() < 0) return {{}, unreadable(errno)};
    struct stat status {};
    // The message is built from errno before IN's destructor runs, since close may change errno.
    if (::fstat(in.get(), &status) != 0) return {{}, unreadable(errno)};
    if (!S_ISREG(status.st_mode)) return {{}, notAFile(status.st_mode)};
    if (std::uintmax_t(status.st_size) > maxBytes) return {{}, tooLarge(maxBytes)};
    Contents contents;
    // One byte more than allowed shows a file that grew since fstat.
    contents.bytes.resize(size_t(status.st_size) + 1);
    size_t done = 0;
    while (true) {
        // A full buffer must grow before the next read: a read of zero bytes returns 0, which
        // would pass for end of file. With a limit of 100, the buffer stops at 101 bytes, and
        // filling it proves the file too large.
        if (done == contents.bytes.size()) {
            if (done > maxBytes) return {{}, tooLarge(maxBytes)};
            contents.bytes.resize(std::min<std::uintmax_t>(done * 2 + 4096, maxBytes + 1));
        }
        const ssize_t n =
            ::read(in.get(), contents.bytes.data() + done, contents.bytes.size() - done);
        // A signal interrupted the read before any data came; nothing was lost, so try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {{}, unreadable(errno)};
        if (n == 0) break;
        done += size_t(n);
    }
    // Drops the spare space, so the string holds exactly the bytes read.
    contents.bytes.resize(done);
    return contents;
}

}  // namespace wl

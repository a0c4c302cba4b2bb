/*
 * Replaces a file's content in one step and reads files back under a size cap. A write fills a
 * temporary file, flushes it, renames it over the target and then syncs the folder; keeping that
 * order means the target's name leads to either the old content or the new. Failed writes throw,
 * while a missing, unreadable or oversized file reads as nullopt.
 */
#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace wl {

namespace {

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& file, int error) {
    throw std::runtime_error(what + " " + file.string() + ": " + std::strerror(error));
}

// Closes the descriptor and removes the temporary file unless the write went through.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        // Placed beside the target because rename() cannot cross file systems. mkstemp overwrites
        // the X's in this string with the name it picked.
        std::string pattern = target.string() + ".tmp-XXXXXX";
        descriptor_ = ::mkstemp(pattern.data());
        if (descriptor_ < 0) fail("cannot create a temporary file for", target, errno);
        path_ = pattern;
    }
    ~TemporaryFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
        if (!kept_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void writeAll(std::span<const std::uint8_t> bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(descriptor_, bytes.data() + done, bytes.size() - done);
            // Interrupted before anything was written, so the same bytes are offered again. A
            // short write just advances: 4 of 10 bytes taken leaves 6 for the next round.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) fail("cannot write", path_, errno);
            done += size_t(n);
        }
        // Must precede the rename, or a crash could leave the target's name on data that never
        // reached the disk.
        if (::fsync(descriptor_) != 0) fail("cannot flush", path_, errno);
        const int closing = descriptor_;
        // Cleared first so that the destructor does not close the same number again if close()
        // fails.
        descriptor_ = -1;
        if (::close(closing) != 0) fail("cannot close", path_, errno);
    }

    void renameTo(const std::filesystem::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) fail("cannot replace", target, errno);
        kept_ = true;
    }

private:
    std::filesystem::path path_;
    int descriptor_ = -1;
    bool kept_ = false;
};

// Makes the rename itself durable: the folder's entry is what a crash could otherwise lose.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Not reported as an error, since the new content is already in place.
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

void AtomicFile::write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    TemporaryFile temporary(target);
    temporary.writeAll(bytes);
    temporary.renameTo(target);
    syncFolder(target.parent_path());
}

void AtomicFile::write(const std::filesystem::path& target, std::string_view text) {
    write(target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> AtomicFile::readBytes(const std::filesystem::path& file,
                                                               std::uintmax_t maxBytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > maxBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    // Checked again because the file may have grown since its size was taken; exactly maxBytes is
    // still accepted.
    if (in.bad() || bytes.size() > maxBytes) return std::nullopt;
    return bytes;
}

std::optional<std::string> AtomicFile::readText(const std::filesystem::path& file,
                                                std::uintmax_t maxBytes) {
    auto bytes = readBytes(file, maxBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace wl

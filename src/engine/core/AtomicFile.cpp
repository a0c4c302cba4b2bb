#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/core/WholeFile.h"

namespace wl {

namespace {

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& file, int error) {
    throw std::runtime_error(what + " " + file.string() + ": " + std::strerror(error));
}

// Writes every byte or throws: a short write is retried for the rest, and a write that makes no
// progress (a full disk reports ENOSPC, a file size limit EFBIG) fails with the system's reason.
void writeEvery(int descriptor, std::span<const std::uint8_t> bytes,
                const std::filesystem::path& file) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("cannot write", file, errno);
        if (n == 0) fail("cannot write", file, ENOSPC);
        done += size_t(n);
    }
}

// A device or a pipe (/dev/stdout, a FIFO a tool reads from) has no folder entry to replace:
// it is written straight through.
bool isStream(const std::filesystem::path& target) {
    struct stat status {};
    return ::stat(target.c_str(), &status) == 0 &&
           (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
}

void writeStream(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) fail("cannot open", target, errno);
    try {
        writeEvery(descriptor, bytes, target);
    } catch (...) {
        ::close(descriptor);
        throw;
    }
    if (::close(descriptor) != 0) fail("cannot close", target, errno);
}

// Closes the descriptor and removes the temporary file unless the write went through.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) : target_(target) {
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
        // Failures name the target: the temporary file is gone by the time anyone reads them.
        writeEvery(descriptor_, bytes, target_);
        if (::fsync(descriptor_) != 0) fail("cannot flush", target_, errno);
        const int closing = descriptor_;
        descriptor_ = -1;
        if (::close(closing) != 0) fail("cannot close", target_, errno);
    }

    void renameTo(const std::filesystem::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) fail("cannot replace", target, errno);
        kept_ = true;
    }

private:
    std::filesystem::path target_;
    std::filesystem::path path_;
    int descriptor_ = -1;
    bool kept_ = false;
};

// Makes the rename itself durable: the folder's entry is what a crash could otherwise lose.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

void AtomicFile::write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    if (isStream(target)) return writeStream(target, bytes);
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
    auto text = readText(file, maxBytes);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> AtomicFile::readText(const std::filesystem::path& file,
                                                std::uintmax_t maxBytes) {
    WholeFile::Contents contents = WholeFile::read(file, maxBytes);
    if (!contents.ok()) return std::nullopt;
    return std::move(contents.bytes);
}

}  // namespace wl

#pragma once

#include <sys/resource.h>

#include <csignal>

namespace wl::test {

// A file size limit for this process (as `ulimit -f` sets one): while it holds, any write past
// BYTES into a regular file fails with EFBIG, as on a full disk, without root and without a real
// full file system. The limit signal is ignored meanwhile, so the write fails instead of the
// process ending.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Frees the "disk" again.
    void lift() {
        if (lifted_) return;
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
        lifted_ = true;
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool lifted_ = false;
};

}  // namespace wl::test

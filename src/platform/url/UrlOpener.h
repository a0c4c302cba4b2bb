#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace wl {

class Log;

// Opens web addresses in the desktop's browser with `xdg-open ADDRESS`, started directly (no
// shell; the address is one argument). Only http:// and https:// addresses with a host are
// opened; anything else is refused with an error line in the log. It remembers the last address
// it was asked to open, refused or not. Constructed with launching off (headless runs, tests)
// it only records and logs what it would have opened.
class UrlOpener {
public:
    UrlOpener(Log& log, bool launchBrowser);
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // True when the address was accepted (and, with launching on, xdg-open was started).
    bool open(const std::string& address);

    const std::string& lastRequested() const { return last_; }
    int requestCount() const { return requests_; }
    bool launchesBrowser() const { return launch_; }

    // Whether ADDRESS is one we open: http or https (any case), "://", a host, and no spaces
    // or control characters. On refusal REASON says why.
    static bool acceptable(const std::string& address, std::string& reason);

    // Collects xdg-open processes that have ended (also done on each open()).
    void reap();
    // xdg-open processes started and not yet collected.
    size_t runningChildren() const { return children_.size(); }

private:
    Log& log_;
    bool launch_;
    std::string last_;
    int requests_ = 0;
    std::vector<pid_t> children_;
};

}  // namespace wl

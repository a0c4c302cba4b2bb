/*
 * Checks a web address and hands it to the browser, through a new tab in the Emscripten build and
 * through an xdg-open child process elsewhere. Each started child stays listed by pid until reap()
 * has collected it, which is tried on every open() and at destruction. The address and the request
 * count are recorded before the check, so refused requests count too.
 */
#include "platform/url/UrlOpener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <fcntl.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace wl {

UrlOpener::UrlOpener(Log& log, bool launchBrowser) : log_(log), launch_(launchBrowser) {}

UrlOpener::~UrlOpener() {
    // Collects only the children that have already ended; one still running is not waited for, so
    // shutdown does not block.
    reap();
}

bool UrlOpener::acceptable(const std::string& address, std::string& reason) {
    std::string scheme;
    const size_t colon = address.find("://");
    if (colon != std::string::npos) scheme = address.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // An address without "://" arrives here with an empty scheme and is refused, which is what
    // makes colon + 3 below a valid position.
    if (scheme != "http" && scheme != "https") {
        reason = "only http and https addresses are opened";
        return false;
    }
    for (unsigned char c : address) {
        if (c <= 0x20 || c == 0x7f) {
            reason = "the address holds a space or a control character";
            return false;
        }
    }
    const std::string rest = address.substr(colon + 3);
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string authority = rest.substr(0, hostEnd);
    // Whatever stands before the last @ is user data, not host: "user@" alone has no host and is
    // refused, as is ":80", which is only a port.
    const size_t at = authority.rfind('@');
    const std::string host = at == std::string::npos ? authority : authority.substr(at + 1);
    if (host.empty() || host[0] == ':') {
        reason = "the address has no host";
        return false;
    }
    return true;
}

bool UrlOpener::open(const std::string& address) {
    reap();
    last_ = address;
    ++requests_;
    std::string reason;
    if (!acceptable(address, reason)) {
        log_.error("UrlOpener: refused to open '" + address + "': " + reason);
        return false;
    }
    if (!launch_) {
        log_.info("UrlOpener: would open " + address + " (no browser in this run)");
        return true;
    }
#ifdef __EMSCRIPTEN__
    // In a browser the page opens it in a new tab; the game's page stays where it is.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, address.c_str());
    log_.info("UrlOpener: opening " + address + " in a new tab");
    return true;
#else
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The browser's chatter stays out of the game's output; errors still show.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Nothing of ours (the log file, the store, sockets) stays open in the browser.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    // argv takes pointers to writable characters, so the program name and the address are copied
    // into local strings that live until the spawn call returns.
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, which is why strerror gets failure and not
    // errno. Success means only that the child was started, not that a page was shown.
    const int failure = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        log_.error("UrlOpener: cannot start xdg-open for " + address + ": " +
                   std::strerror(failure));
        return false;
    }
    children_.push_back(pid);
    log_.info("UrlOpener: opening " + address);
    return true;
#endif
}

void UrlOpener::reap() {
#ifndef __EMSCRIPTEN__
    // WNOHANG keeps the game from stalling: a child still running yields 0 and stays listed.
    // ECHILD means there is no such child left to wait for, so its pid is dropped as well instead
    // of staying in the list for good.
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
#endif
}

}  // namespace wl

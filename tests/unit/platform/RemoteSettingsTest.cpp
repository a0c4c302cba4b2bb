/*
 * Feeds good and bad texts, and a path with no file, to the remote settings. A bad source must
 * leave the value at zero and exactly one line in the log, while a good one is read exactly and
 * logs nothing.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "platform/remote/RemoteSettings.h"

namespace wl {
namespace {

TEST(RemoteSettings, BadSourcesReadAsZeroWithOneLine) {
    struct Case {
        const char* text;
        int adsAmount;
        bool logged;
    };
    // INT_MAX is the last value that fits; one more is refused, not wrapped. Strings and fractions
    // are not converted either: "2" and 2.5 both read as 0.
    const Case cases[] = {
        {R"({"AdsAmount": 3})", 3, false},
        {R"({"AdsAmount": -1, "Other": 7})", -1, false},
        {R"({"AdsAmount": 2147483647})", INT_MAX, false},
        {R"({"AdsAmount": 2147483648})", 0, true},
        {R"({"AdsAmount": "2"})", 0, true},
        {R"({"AdsAmount": 2.5})", 0, true},
        {R"({"AdsAmount": null})", 0, true},
        {"not json at all", 0, true},
        {"[1, 2]", 0, true},
        {"", 0, true},
    };
    for (const Case& c : cases) {
        // Each case has its own log, so the count below belongs to that case alone.
        Log log;
        log.setEchoToStderr(false);
        RemoteSettings remote(log);
        remote.set("AdsAmount", 4);  // whatever was there before goes
        remote.loadText(c.text, "remote-settings.json");
        EXPECT_EQ(remote.getInt("AdsAmount"), c.adsAmount) << c.text;
        // Asking for a key that is not there gives 0 and adds no log line, as the count after it
        // shows.
        EXPECT_EQ(remote.getInt("Missing"), 0) << c.text;
        EXPECT_EQ(log.record().size(), c.logged ? 1u : 0u) << c.text;
    }
}

TEST(RemoteSettings, AMissingFileReadsAsZeroWithOneLine) {
    Log log;
    log.setEchoToStderr(false);
    RemoteSettings remote(log);
    remote.loadFile("/nonexistent/remote-settings.json");
    EXPECT_EQ(remote.getInt("AdsAmount"), 0);
    EXPECT_EQ(log.record().size(), 1u);
}

}  // namespace
}  // namespace wl

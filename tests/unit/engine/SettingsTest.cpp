/*
 * Checks how settings are loaded from a JSON file and then overridden with key=value text. The
 * loaded file decides which keys exist and what type each value has, so loadFile() must come
 * before applyOverride(), and SetUp() sees to that. A refused override throws
 * std::invalid_argument, a refused file std::runtime_error.
 */
#include "engine/runtime/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(file) << R"({"render.font": "/f.ttf", "url.launch": true,
                                   "render.max_fps": 240, "http.total_timeout": 30.0})";
        settings.loadFile(file);
    }

    std::string refusal(const std::string& assignment) {
        try {
            settings.applyOverride(assignment);
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "accepted";
    }

    test::TemporaryDirectory dir;
    // Must stay below dir, whose path its initializer uses.
    std::filesystem::path file = dir.path() / "release.json";
    Settings settings;
};

TEST_F(SettingsTest, SetTakesTheReleaseFilesKeysWithValuesOfTheirType) {
    struct Case {
        const char* assignment;
        std::string outcome;
    };
    const Case cases[] = {
        {"render.font=/other.ttf", "accepted"},
        {"url.launch=off", "accepted"},
        {"render.max_fps=0", "accepted"},
        {"http.total_timeout=2.5", "accepted"},
        {"http.total_timeout=12", "accepted"},
        {"url.launch=yes", "--set url.launch expects true or false, got 'yes'"},
        {"render.max_fps=60.5", "--set render.max_fps expects a whole number, got '60.5'"},
        {"render.max_fps=", "--set render.max_fps expects a whole number, got ''"},
        {"http.total_timeout=nan", "--set http.total_timeout expects a number, got 'nan'"},
        {"render.maxfps=60",
         "--set: there is no setting 'render.maxfps' (the settings are the "
         "keys of " +
             file.string() + ")"},
        {"novalue", "--set expects key=value, got 'novalue'"},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.assignment), c.outcome) << c.assignment;
    // The cases share one Settings object, so the last accepted value counts: 0 outlives the
    // refused 60.5, and 12 replaces 2.5 and outlives nan. The fallbacks differ from the expected
    // values, so a lost key would fail here.
    EXPECT_EQ(settings.getInt("render.max_fps", -1), 0);
    EXPECT_DOUBLE_EQ(settings.getDouble("http.total_timeout", 0), 12);
    EXPECT_TRUE(settings.overridden("url.launch"));
    EXPECT_FALSE(settings.getBool("url.launch", true));
}

TEST_F(SettingsTest, AHostileReleaseFileIsAnErrorNamingIt) {
    // In turn: a number beyond the range of double, a list as a value, a top level that is no
    // object, and text that breaks off.
    for (const char* text : {R"({"a": 1e400})", R"({"a": [1]})", "[1, 2]", "{"}) {
        std::ofstream(file) << text;
        EXPECT_THROW(settings.loadFile(file), std::runtime_error) << text;
    }
    try {
        // This device delivers zeros without end, so it has to be refused by its kind and not
        // after reading it through.
        settings.loadFile("/dev/zero");
        ADD_FAILURE() << "read /dev/zero";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "/dev/zero: is a device, not a file");
    }
}

}  // namespace
}  // namespace wl

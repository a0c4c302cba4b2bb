/*
 * Feeds JSON text to the parser that turns a cross-promotion response into a descriptor, and
 * checks both the result and the log. The rule behind the tests is that a text which is no JSON
 * object, is nested too deeply or is too long gives no descriptor, while a wrong value inside a
 * good one reads as empty or zero and the rest is kept.
 */
#include "game/crosspromo/CrossPromoParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace wl {
namespace {

class CrossPromoParserTest : public ::testing::Test {
protected:
    // Several tests provoke errors on purpose; they are read from the record and need not fill the
    // test output.
    CrossPromoParserTest() { log.setEchoToStderr(false); }

    // The default cap is 1 MiB, far above these texts, so only the size test passes its own.
    std::optional<CrossPromoDescriptor> parse(const std::string& text, size_t maxBytes = 1 << 20) {
        return CrossPromoParser::parseResponse(text, log, maxBytes);
    }

    Log log;
};

TEST_F(CrossPromoParserTest, ReadsVersionAndAppsInListOrder) {
    const auto descriptor = parse(R"({
        "Version": 7, "Other": [1, 2],
        "AppsList-iOS": [{"AppTitle": "Not for this platform"}],
        "AppsList-Android": [
            {"AppTitle": "Jet Ski", "IconUrl": "https://cdn/a.png", "Id": "com.tesvora.jetski", "Extra": 1},
            {"AppTitle": "Kayak", "Id": "com.tesvora.kayak"}]})");

    ASSERT_TRUE(descriptor);
    EXPECT_EQ(descriptor->Version, 7);
    EXPECT_EQ(descriptor->AppsCount, 2);
    ASSERT_EQ(descriptor->Items.size(), 2u);
    EXPECT_EQ(descriptor->Items[0],
              (AppItem{"Jet Ski", "https://cdn/a.png", "com.tesvora.jetski"}));
    // A missing key reads as empty.
    EXPECT_EQ(descriptor->Items[1], (AppItem{"Kayak", "", "com.tesvora.kayak"}));
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(CrossPromoParserTest, MissingKeysGiveEmptyDescriptor) {
    // An explicit null counts the same as an absent key.
    for (const std::string text : {"{}", R"({"Version": null, "AppsList-Android": null})"}) {
        const auto descriptor = parse(text);
        ASSERT_TRUE(descriptor) << text;
        EXPECT_EQ(descriptor->Version, 0) << text;
        EXPECT_EQ(descriptor->AppsCount, 0) << text;
        EXPECT_TRUE(descriptor->Items.empty()) << text;
    }
}

TEST_F(CrossPromoParserTest, VersionThatIsNotAWholeNumberOf32BitsCountsAsZero) {
    const struct {
        const char* version;
        int expected;
    } cases[] = {
        {"7", 7},           {"-3", -3},  {"2147483647", 2147483647},
        {"7.0", 7},         {"7e0", 7},  {"\"7\"", 0},
        {"7.5", 0},         {"1e29", 0}, {"4294967296", 0},
        {"-2147483649", 0}, {"true", 0}, {"[7]", 0},
        {"{\"v\": 7}", 0},
    };
    for (const auto& c : cases) {
        log.clearRecord();
        // Version comes after the list, and the app is checked too: a bad version must not cost
        // the apps that were already read.
        const auto descriptor = parse(std::string(R"({"AppsList-Android": [{"Id": "com.a"}], )") +
                                      "\"Version\": " + c.version + "}");
        ASSERT_TRUE(descriptor) << c.version;
        EXPECT_EQ(descriptor->Version, c.expected) << c.version;
        EXPECT_EQ(descriptor->Items, (std::vector<AppItem>{AppItem{"", "", "com.a"}})) << c.version;
        EXPECT_EQ(log.errorCount(), 0u) << c.version;
    }
}

TEST_F(CrossPromoParserTest, ValuesOfTheWrongTypeReadAsMissingAndTheRestStands) {
    const auto descriptor = parse(R"({"Version": 4, "AppsList-Android": [
        {"AppTitle": 5, "IconUrl": ["http://a"], "Id": "com.a"},
        "com.b",
        {"AppTitle": "C", "IconUrl": "https://c.png", "Id": {"x": 1}}]})");

    ASSERT_TRUE(descriptor);
    EXPECT_EQ(descriptor->Version, 4);
    // The bare string "com.b" still counts as an element, with three empty fields.
    EXPECT_EQ(descriptor->AppsCount, 3);
    // Every element keeps its place, so the icon files of the others keep their positions.
    EXPECT_EQ(descriptor->Items,
              (std::vector<AppItem>{{"", "", "com.a"}, {"", "", ""}, {"C", "https://c.png", ""}}));

    // A list that is no array gives no apps, but the version beside it is kept.
    for (const std::string list : {"{\"Id\": \"x\"}", "\"com.x\"", "3"}) {
        const auto listless = parse(R"({"Version": 2, "AppsList-Android": )" + list + "}");
        ASSERT_TRUE(listless) << list;
        EXPECT_EQ(listless->Version, 2) << list;
        EXPECT_EQ(listless->AppsCount, 0) << list;
    }
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(CrossPromoParserTest, RefusesWhatIsNotADescriptor) {
    // Forty arrays inside each other are well-formed JSON, so it is the depth alone that gets this
    // text refused.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty text", ""},
        {"broken JSON", R"({"Version": 1, )"},
        {"trailing garbage", R"({"Version": 1} x)"},
        {"top level array", R"([{"Version": 1}])"},
        {"top level number", "7"},
        {"absurd nesting", R"({"Version": 1, "Other": )" + deep + "}"},
        {"invalid UTF-8", "{\"AppsList-Android\": [{\"Id\": \"\xff\xfe\"}]}"},
    };
    for (const auto& c : cases) {
        log.clearRecord();
        EXPECT_FALSE(parse(c.text)) << c.what;
        // The whole record is compared, so each refusal logs this one error and nothing else.
        EXPECT_EQ(log.recordText(),
                  Log::format({Log::Level::Error, "SelfCrossPromo: Json parse error"}))
            << c.what;
    }
}

TEST_F(CrossPromoParserTest, RefusesTextAboveTheSizeCap) {
    const std::string text = R"({"Version": 1, "Pad": ")" + std::string(100, ' ') + "\"}";

    // The cap is inclusive: a text of exactly that many bytes is read, and one byte less room
    // refuses it.
    EXPECT_TRUE(parse(text, text.size()));
    EXPECT_FALSE(parse(text, text.size() - 1));
}

}  // namespace
}  // namespace wl

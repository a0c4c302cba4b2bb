/*
 * Checks the two layers that turn JSON text into checked values. DefinitionReader wraps a parsed
 * value together with its JSON pointer, returns an empty optional for a value it cannot accept,
 * and reports the problem to a callback, so one pass can collect several errors. DefinitionParser
 * comes before it: it turns text into JSON, limits the nesting, and gives a failure with the
 * pointer where it stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/DefinitionParser.h"
#include "engine/data/DefinitionReader.h"

namespace wl {
namespace {

using nlohmann::json;
using Need = DefinitionReader::Need;

struct DefinitionReaderTest : ::testing::Test {
    // The callback fills errors, which is declared after it. That works because it is first called
    // inside a test, when both members exist.
    DefinitionErrors sink = [this](const std::string& pointer, const std::string& message) {
        errors.push_back(pointer + ": " + message);
    };
    std::vector<std::string> errors;
};

TEST_F(DefinitionReaderTest, ReadsTypedMembersAndReportsEachProblemAtItsPointer) {
    const json spec = json::parse(R"({"name": "Cam", "duration": 1.5, "count": 3, "on": true,
        "at": [1, 2, 3], "ease": "smooth", "bad/key": 1, "size": "big", "nested": {"x": "1"}})");
    DefinitionReader reader(spec, "/states/2", sink);
    ASSERT_TRUE(reader.expectObject());
    EXPECT_EQ(reader.text("name", Need::Required), "Cam");
    EXPECT_EQ(reader.number("duration", Need::Optional, {0, 10}), 1.5f);
    EXPECT_EQ(reader.integer("count"), 3);
    EXPECT_EQ(reader.boolean("on"), true);
    EXPECT_EQ(reader.vec3("at"), glm::vec3(1, 2, 3));
    EXPECT_EQ(reader.choice("ease", {"linear", "smooth"}), "smooth");
    // Still true here: the members read so far were all good, and the unknown key is not noticed
    // until onlyKeys runs.
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.integer("size"), std::nullopt);
    EXPECT_EQ(reader.text("gone", Need::Required), std::nullopt);
    // Both missing members come back empty, but only the required one is reported.
    EXPECT_EQ(reader.text("absent"), std::nullopt);
    auto nested = reader.object("nested");
    ASSERT_TRUE(nested);
    // The nested reader reports to the same callback, with its own key added to the pointer.
    EXPECT_EQ(nested->integer("x"), std::nullopt);
    // "gone" is allowed but missing, and onlyKeys does not mind that; it reports only keys outside
    // the list. The slash in "bad/key" is written ~1 in a pointer, as / separates its parts.
    reader.onlyKeys({"name", "duration", "count", "on", "at", "ease", "size", "nested", "gone"},
                    "a state");
    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "/states/2/size: expected an integer, got \"big\"", "/states/2/gone: is required",
                  "/states/2/nested/x: expected an integer, got \"1\"",
                  "/states/2/bad~1key: unknown key (a state has name, duration, count, "
                  "on, at, ease, size, nested, gone)"}));
}

TEST_F(DefinitionReaderTest, NumbersOutsideTheirTypeOrRangeAreRefused) {
    struct Case {
        const char* value;
        bool asInteger;
        DefinitionReader::Range range;
        const char* problem;  // nullptr: accepted
    };
    // The integer cases lie at and beyond the 32-bit limits. Two of them would look valid if they
    // were simply cut to 32 bits: 18446744073709551615 would become -1 and -9223372036854775808
    // would become 0. For numbers the limit is that of a float, about 3.4e38, so 1e30 passes and
    // 1e39 does not.
    const Case cases[] = {
        {"2147483647", true, {}, nullptr},
        {"2147483648", true, {}, "expected an integer from -2147483648 to 2147483647"},
        {"18446744073709551615", true, {}, "expected an integer from"},
        {"-9223372036854775808", true, {}, "expected an integer from"},
        {"2.5", true, {}, "expected an integer, got 2.5"},
        {"1e30", false, {}, nullptr},
        {"1e39", false, {}, "the number 1e+39 is out of range"},
        {"-1", false, {0, 10}, "expected a number from 0.0 to 10.0, got -1"},
        {"true", false, {}, "expected a number, got true"},
        {"[1]", false, {}, "expected a number, got an array"},
    };
    for (const Case& c : cases) {
        errors.clear();
        const json value = json::parse(c.value);
        DefinitionReader reader(value, "/v", sink);
        // The range of a case is used for numbers only; integers are read with the default range.
        const bool read =
            c.asInteger ? reader.asInteger().has_value() : reader.asNumber(c.range).has_value();
        EXPECT_EQ(read, c.problem == nullptr) << c.value;
        if (c.problem) {
            ASSERT_EQ(errors.size(), 1u) << c.value;
            EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];
        }
    }
}

TEST_F(DefinitionReaderTest, ArrayItemsAndShapesNameTheirPointer) {
    const json spec = json::parse(R"([{"target": "A"}, 7, {"target": "B", "op": "Go"}])");
    DefinitionReader list(spec, "", sink);
    ASSERT_TRUE(list.expectArray());
    ASSERT_EQ(list.size(), 3u);
    int read = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        DefinitionReader item = list.item(i);
        // The first item lacks op and the second is no object, so each gives one error with the
        // message passed here. Only the third is counted.
        if (item.expectObjectWith({"target", "op"}, "expected {\"target\": ..., \"op\": ...}"))
            ++read;
    }
    EXPECT_EQ(read, 1);
    EXPECT_EQ(errors, (std::vector<std::string>{"/0: expected {\"target\": ..., \"op\": ...}",
                                                "/1: expected {\"target\": ..., \"op\": ...}"}));
}

TEST(DefinitionParser, RefusesDeepNestingWithoutRecursingOnIt) {
    // The second text never closes its brackets, yet it must fail as too deep and not as broken
    // JSON, so the limit has to act while the text is being read.
    for (const std::string& text : {std::string(100000, '[') + std::string(100000, ']'),
                                    R"({"objects": [{"position": )" + std::string(100000, '[')}) {
        DefinitionParser::Failure failure;
        EXPECT_FALSE(DefinitionParser::parse(text, failure));
        EXPECT_EQ(failure.message.rfind("too deep", 0), 0u) << failure.message;
        // The pointer must stay short as well, and not grow with the 100000 levels.
        EXPECT_LE(failure.pointer.size(), 200u);
    }
    DefinitionParser::Failure failure;
    const std::string limit = std::string(DefinitionParser::kMaxDepth, '[') +
                              std::string(DefinitionParser::kMaxDepth, ']');
    EXPECT_TRUE(DefinitionParser::parse(limit, failure)) << failure.message;
    const std::string over = "[" + limit + "]";
    EXPECT_FALSE(DefinitionParser::parse(over, failure));
    std::string pointer;
    // The array that is one too deep sits inside kMaxDepth others, as the first item of each, so
    // its pointer has one /0 for every level around it.
    for (int i = 0; i < DefinitionParser::kMaxDepth; ++i) pointer += "/0";
    EXPECT_EQ(failure.pointer, pointer);
}

TEST(DefinitionParser, AnOutOfRangeNumberIsAParseFailureAtItsPointer) {
    struct Case {
        const char* text;
        const char* pointer;
    };
    // 1e400 is beyond the range of a double. In the second pointer ~ is written ~0 and / is
    // written ~1, so b~/c becomes b~0~1c. The third text ends after two items, so the failure lies
    // at index 2. A bare number is the whole document, whose pointer is empty.
    for (const Case& c :
         {Case{R"({"a": [1, 1e400]})", "/a/1"}, Case{R"({"a": {"b~/c": -1e400}})", "/a/b~0~1c"},
          Case{R"({"a": [1, 2)", "/a/2"}, Case{"1e400", ""}}) {
        DefinitionParser::Failure failure;
        EXPECT_FALSE(DefinitionParser::parse(c.text, failure)) << c.text;
        EXPECT_EQ(failure.pointer, c.pointer) << c.text;
        EXPECT_EQ(failure.message.rfind("not valid JSON", 0), 0u) << failure.message;
    }
}

TEST(DefinitionParser, DepthWithinCountsNestedContainers) {
    json deep = 1;
    // Each round wraps the value in one more array, which makes ten levels around the number. A
    // number by itself has depth 0.
    for (int i = 0; i < 10; ++i) deep = json::array({deep});
    EXPECT_TRUE(DefinitionParser::depthWithin(deep, 10));
    EXPECT_FALSE(DefinitionParser::depthWithin(deep, 9));
    EXPECT_TRUE(DefinitionParser::depthWithin(json(3), 0));
}

}  // namespace
}  // namespace wl

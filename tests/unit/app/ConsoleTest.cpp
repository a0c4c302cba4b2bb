/*
 * Checks how a console line is split into tokens and how a script value compares with a literal
 * token. The two meet in the token's quoted flag, which decides whether a literal that looks like
 * a number may be compared as one.
 */
#include <gtest/gtest.h>

#include "app/console/Console.h"
#include "app/console/ScriptLexer.h"

namespace wl {
namespace {

TEST(ScriptLexer, SplitsQuotesEscapesAndComments) {
    const auto tokens = tokenizeLine(R"(store set-str name "Sea \"Dog\" \\ 1"  # a comment)");
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[3].text, R"(Sea "Dog" \ 1)");
    EXPECT_TRUE(tokens[3].quoted);
    EXPECT_FALSE(tokens[0].quoted);
    EXPECT_TRUE(tokenizeLine("   # only a comment").empty());
    // A # inside quotes is text and starts no comment.
    EXPECT_EQ(tokenizeLine(R"(print "a#b")")[1].text, "a#b");
}

TEST(ScriptLexer, RejectsBrokenQuoting) {
    for (const char* line : {R"(print "open)", R"(print "bad \n escape")", R"(print a"b)"})
        EXPECT_THROW(tokenizeLine(line), LexError) << line;
}

TEST(CompareWithLiteral, NumbersCompareAsNumbersAndTextAsText) {
    struct Case {
        Value value;
        const char* op;
        Token literal;
        bool expected;
    };
    // 0.9f widened to double is not 0.9, so that row needs a comparison that allows for float
    // precision. Text 12 is above an unquoted 9 as a number, but below a quoted one, since "1"
    // sorts before "9".
    const Case cases[] = {
        {Value(10000), ">=", {"10000", false}, true},
        {Value(3), "==", {"3.0", false}, true},
        {Value(0.9f), "==", {"0.9", false}, true},
        {Value(0.5f), "<", {"0.45", false}, false},
        {Value(std::string("50 %")), "==", {"50 %", true}, true},
        {Value(std::string("12")), ">", {"9", false}, true},
        {Value(std::string("12")), ">", {"9", true}, false},
        {Value(true), "==", {"true", false}, true},
        {Value(std::string("No Ads Available")), "contains", {"Ads", false}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compareWithLiteral(c.value, c.op, c.literal), c.expected)
            << toString(c.value) << " " << c.op << " " << c.literal.text;
    EXPECT_THROW(compareWithLiteral(Value(1), "=~", {"1", false}), ScriptError);
}

}  // namespace
}  // namespace wl

/*
 * Writes small JSON texts to a file, reads them back through DefinitionFile with a fixed set of
 * checks, and compares the text of the exception. Each problem is one line made of the file name,
 * a # with the JSON pointer, and the message.
 */
#include "engine/data/DefinitionFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

using Need = DefinitionReader::Need;

struct DefinitionFileTest : ::testing::Test {
    // What reading FILE throws (empty when it reads), with the read asking for {"a": 0..9}.
    std::string problemsOf(const std::string& text, std::uintmax_t maxBytes = 1024) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the read starts.
        std::ofstream(file) << text;
        try {
            DefinitionFile::read(file, maxBytes, [](DefinitionReader& top) {
                if (!top.expectObject()) return;
                // Unknown keys are checked before the values, which is why /b is reported ahead of
                // /a in the test below.
                top.onlyKeys({"a", "list"}, "a test file");
                top.integer("a", Need::Required, {0, 9});
                if (auto list = top.array("list"))
                    for (size_t i = 0; i < list->size(); ++i) list->item(i).asInteger({0, 9});
            });
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }
    // The order matters: file is built from directory, and name from file.
    test::TemporaryDirectory directory;
    std::filesystem::path file = directory.path() / "data.json";
    std::string name = file.string();
};

TEST_F(DefinitionFileTest, EveryProblemIsALineNamingTheFileAndThePointer) {
    EXPECT_EQ(problemsOf(R"({"a": 3, "list": [1, 2]})"), "");
    EXPECT_EQ(problemsOf(R"({"a": 12, "b": 1})"),
              name + "#/b: unknown key (a test file has a, list)\n" + name +
                  "#/a: expected an integer from 0 to 9, got 12");
    EXPECT_EQ(problemsOf("[]"), name + "#: expected an object");
    // Only the start is compared, as the rest is the parser's own wording. The text breaks off
    // where the second item of a is due, hence /a/1.
    EXPECT_EQ(problemsOf(R"({"a": [1, )").rfind(name + "#/a/1: not valid JSON", 0), 0u);
}

TEST_F(DefinitionFileTest, ManyProblemsAreCutShortAndOnlyASmallRegularFileIsRead) {
    std::string list;
    // Every item is 10, one over the allowed 9, so there are five more problems than are listed.
    // The closing line about those five adds the last of the kMaxListed line breaks.
    for (int i = 0; i < DefinitionFile::kMaxListed + 5; ++i)
        list += (i ? ", " : "") + std::string("10");
    const std::string many = problemsOf(R"({"a": 1, "list": [)" + list + "]}");
    EXPECT_EQ(std::count(many.begin(), many.end(), '\n'), DefinitionFile::kMaxListed);
    EXPECT_NE(many.find("\n... and 5 more problems"), std::string::npos) << many;
    EXPECT_EQ(problemsOf(R"({"a": 1})", 4), name + "#: is larger than 4 bytes");
    std::filesystem::create_directory(file.string() + ".d");
    // From here file names the folder, so writing the text fails without notice and the read meets
    // the folder. name still holds the old path.
    file += ".d";
    EXPECT_EQ(problemsOf(""), file.string() + "#: is a folder, not a file");
}

}  // namespace
}  // namespace wl

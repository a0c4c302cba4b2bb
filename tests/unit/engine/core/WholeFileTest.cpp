/*
 * Reads files of several kinds through WholeFile and checks that the result carries either the
 * exact bytes or an error text with no bytes.
 */
#include "engine/core/WholeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

TEST(WholeFileTest, ReadsARegularFileWithinTheLimit) {
    test::TemporaryDirectory dir;
    // The string is 8 bytes long with a zero byte inside, and the limit below is also 8, so a file
    // of exactly the limit is still read.
    std::ofstream(dir.path() / "script.wls", std::ios::binary) << std::string("run 1\n\0x", 8);

    const WholeFile::Contents contents = WholeFile::read(dir.path() / "script.wls", 8);

    EXPECT_TRUE(contents.ok()) << contents.error;
    EXPECT_EQ(contents.bytes, std::string("run 1\n\0x", 8));
}

// Each of these once hung, filled the memory or read as an empty file.
TEST(WholeFileTest, RefusesWhatIsNotASmallRegularFile) {
    test::TemporaryDirectory dir;
    std::ofstream(dir.path() / "big") << std::string(101, 'x');
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would wait
    // forever.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
    struct Case {
        std::filesystem::path file;
        const char* error;
    };
    const Case cases[] = {
        {dir.path(), "is a folder, not a file"},
        {"/dev/zero", "is a device, not a file"},
        {dir.path() / "pipe", "is a pipe or socket, not a file"},
        {dir.path() / "big", "is larger than 100 bytes"},
        {dir.path() / "missing", "cannot be read: No such file or directory"},
    };
    for (const Case& c : cases) {
        const WholeFile::Contents contents = WholeFile::read(c.file, 100);
        // The file of 101 bytes is just one over the limit of 100.
        EXPECT_EQ(contents.error, c.error) << c.file;
        EXPECT_TRUE(contents.bytes.empty()) << c.file;
    }
}

}  // namespace
}  // namespace wl

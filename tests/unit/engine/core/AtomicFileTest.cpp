/*
 * Writes and reads files in a temporary folder and checks that a write replaces its target
 * completely or leaves it as it was. After a write the tests count the entries of the folder: one
 * entry means that the target is there and no temporary file was left beside it. Device files
 * cover the targets that cannot be replaced in that way.
 */
#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "unit/engine/store/TemporaryDirectory.h"
#include "unit/support/FileSizeLimit.h"

namespace wl {
namespace {

size_t entriesIn(const std::filesystem::path& dir) {
    return size_t(std::distance(std::filesystem::directory_iterator(dir),
                                std::filesystem::directory_iterator()));
}

TEST(AtomicFileTest, ReplacesTheWholeFile) {
    test::TemporaryDirectory dir;
    const auto file = dir.path() / "cache.json";
    AtomicFile::write(file, std::string(5000, 'a'));

    // The explicit length keeps the zero byte and the c after it, which a plain literal would
    // lose. The new text is also far shorter than the 5000 bytes before it, so any old tail would
    // show.
    AtomicFile::write(file, std::string("b\0c", 3));

    EXPECT_EQ(AtomicFile::readText(file, 100), std::string("b\0c", 3));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(AtomicFileTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    test::TemporaryDirectory dir;
    const auto target = dir.path() / "taken";
    std::filesystem::create_directory(target);
    std::filesystem::create_directory(target / "inside");  // rename cannot replace it

    EXPECT_THROW(AtomicFile::write(target, "new"), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    // A missing parent folder is an error too; write does not create it.
    EXPECT_THROW(AtomicFile::write(dir.path() / "missing" / "file", "x"), std::runtime_error);
}

TEST(AtomicFileTest, ReadsNothingFromMissingOrOversizedFiles) {
    test::TemporaryDirectory dir;
    AtomicFile::write(dir.path() / "big", std::string(11, 'x'));

    EXPECT_FALSE(AtomicFile::readBytes(dir.path() / "none", 100));
    // 11 bytes against a limit of 10 give no result at all, not the first 10 bytes.
    EXPECT_FALSE(AtomicFile::readBytes(dir.path() / "big", 10));
    EXPECT_FALSE(AtomicFile::readBytes(dir.path(), 100));  // a folder
}

// Returns the message of a runtime_error so that tests can compare it whole. Exceptions of other
// types pass through and fail the test.
std::string whatFails(const std::function<void()>& write) {
    try {
        write();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "nothing failed";
}

// A disk that takes part of the bytes, then no more: the write says so, names the target, and
// the old file is still whole.
TEST(AtomicFileTest, AShortWriteIsAnErrorAndTheOldFileStays) {
    test::TemporaryDirectory dir;
    const auto file = dir.path() / "shot.png";
    AtomicFile::write(file, std::string(10, 'o'));
    std::string failure;
    {
        // The limit lives only in this block, so the checks below run without it. 100 bytes fit
        // the old file but not the 5000 of the new one.
        test::FileSizeLimit disk(100);
        failure = whatFails([&] { AtomicFile::write(file, std::string(5000, 'n')); });
    }
    EXPECT_EQ(failure, "cannot write " + file.string() + ": File too large");
    EXPECT_EQ(AtomicFile::readText(file, 100), std::string(10, 'o'));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// A device is written straight through, and its refusal reported.
TEST(AtomicFileTest, AFullDeviceIsAnError) {
    // Linux refuses data written to /dev/full for lack of space and accepts everything sent to
    // /dev/null, so the pair shows both outcomes for a device.
    EXPECT_EQ(whatFails([] { AtomicFile::write("/dev/full", "png bytes"); }),
              "cannot write /dev/full: No space left on device");
    EXPECT_EQ(whatFails([] { AtomicFile::write("/dev/null", "png bytes"); }), "nothing failed");
}

}  // namespace
}  // namespace wl

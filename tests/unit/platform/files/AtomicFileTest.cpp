/*
 * Checks that a write replaces a file as a whole or fails without a trace, and that reads give
 * nothing when there is no fitting file. Each test works in its own temporary directory and counts
 * its entries, so a leftover temporary file shows up as a second one.
 */
#include "platform/files/AtomicFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "unit/engine/store/TemporaryDirectory.h"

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

    // Shorter than the 5000 bytes before it and with a zero byte inside, so neither an old tail
    // nor a cut at the zero goes unnoticed.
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
    EXPECT_THROW(AtomicFile::write(dir.path() / "missing" / "file", "x"), std::runtime_error);
}

TEST(AtomicFileTest, ReadsNothingFromMissingOrOversizedFiles) {
    test::TemporaryDirectory dir;
    AtomicFile::write(dir.path() / "big", std::string(11, 'x'));

    EXPECT_FALSE(AtomicFile::readBytes(dir.path() / "none", 100));
    // The limit is in bytes: 11 bytes against a limit of 10 gives no result, not the first 10.
    EXPECT_FALSE(AtomicFile::readBytes(dir.path() / "big", 10));
    EXPECT_FALSE(AtomicFile::readBytes(dir.path(), 100));  // a folder
}

}  // namespace
}  // namespace wl

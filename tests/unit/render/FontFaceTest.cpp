#include "render/FontFace.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wl {
namespace {

// A font setting that names a folder or a device is refused like a missing file, unread.
TEST(FontFaceTest, AFolderOrADeviceIsNoFont) {
    for (const char* file : {"/tmp", "/dev/zero"}) {
        std::string error;
        EXPECT_FALSE(FontFace::load(file, error)) << file;
        EXPECT_NE(error.find(std::string("the font ") + file + " is a "), std::string::npos)
            << error;
    }
}

}  // namespace
}  // namespace wl

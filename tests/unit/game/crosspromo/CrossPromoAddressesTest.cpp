/*
 * Checks two pure string functions with tables: one builds a store page address from an app id,
 * the other decides which addresses may be fetched.
 */
#include "game/crosspromo/CrossPromoAddresses.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(CrossPromoAddressesTest, StorePageCarriesTheIdPercentEncoded) {
    const std::string prefix = "https://play.google.com/store/apps/details?id=";
    const struct {
        std::string id;
        std::string expected;
    } cases[] = {
        {"com.tesvora.jetski", prefix + "com.tesvora.jetski"},
        {"a_b-c~d", prefix + "a_b-c~d"},
        {"com.x&referrer=evil", prefix + "com.x%26referrer%3Devil"},
        {"x#frag y/../z", prefix + "x%23frag%20y%2F..%2Fz"},
        {"\r\n\xc3\xa9", prefix + "%0D%0A%C3%A9"},
        {"", prefix},
    };
    for (const auto& c : cases) EXPECT_EQ(CrossPromoAddresses::storePage(prefix, c.id), c.expected);
}

TEST(CrossPromoAddressesTest, OnlyPlainWebAddressesAreFetchable) {
    const struct {
        const char* url;
        bool fetchable;
    } cases[] = {
        {"http://cdn.example/icon.png", true},
        {"HTTPS://cdn.example/icon.png", true},
        {"file:///etc/passwd", false},
        {"ftp://cdn.example/icon.png", false},
        {"javascript:alert(1)", false},
        {"cdn.example/icon.png", false},
        {"", false},
        {"https://cdn.example/a b.png", false},
        {"https://cdn.example/a.png\nHost: other", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CrossPromoAddresses::isWebAddress(c.url), c.fetchable) << c.url;
}

}  // namespace
}  // namespace wl

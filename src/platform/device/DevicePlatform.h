#pragma once

#include <optional>
#include <string_view>

namespace wl {

// The operating system the game runs as. The desktop build plays the part of a phone (the
// release setting `platform`, android by default) so that phone-only features such as ads can
// be seen; scripts change it with `platform NAME`.
class DevicePlatform {
public:
    enum class Kind { Android, Ios, Desktop };

    explicit DevicePlatform(Kind kind = Kind::Android) : kind_(kind) {}

    Kind kind() const { return kind_; }
    void setKind(Kind kind) { kind_ = kind; }
    bool isPhone() const { return kind_ == Kind::Android || kind_ == Kind::Ios; }

    static std::string_view name(Kind kind);
    static std::optional<Kind> named(std::string_view name);

private:
    Kind kind_;
};

}  // namespace wl

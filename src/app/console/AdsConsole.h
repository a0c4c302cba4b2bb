#pragma once

namespace wl {

class AdNetworks;
class Console;
class DevicePlatform;
class RemoteSettings;

// The advertising side of the phone as a script sees and moves it.
struct AdsConsoleServices {
    AdNetworks& networks;
    RemoteSettings& remote;
    DevicePlatform& platform;
};

// Commands `remote KEY INT`, `platform android|ios|desktop`,
// `ads NETWORK KIND ready|empty`, `ads finish|skip|fail|close`, `ads clear`; values
// `ads asked`, `ads banner` and `platform`.
void addAdsConsole(Console& console, const AdsConsoleServices& services);

}  // namespace wl

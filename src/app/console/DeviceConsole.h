#pragma once

namespace wl {

class AdjustableClock;
class Application;
class Console;
class Localisation;
class NetworkSwitch;
class ToastQueue;

// The device services as a script sees and moves them.
struct DeviceConsoleServices {
    Application& application;
    AdjustableClock& clock;
    NetworkSwitch& network;
    const ToastQueue& toasts;
    Localisation& localisation;
};

// Commands `clock +DAYS|-DAYS` and `net online|offline`; values `toast`, `quit`, `quality`,
// `net`, `clock` and `language`.
void addDeviceConsole(Console& console, const DeviceConsoleServices& services);

}  // namespace wl

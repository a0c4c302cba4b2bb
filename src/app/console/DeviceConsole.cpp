/*
 * Lets a script move the device clock, switch the network state and read device state back.
 * addDeviceConsole registers closures that hold references to the services, so a value is read
 * afresh at each query and the services must outlive the console's use of them. Bad arguments
 * throw ScriptError before a service is touched.
 */
#include "app/console/DeviceConsole.h"

#include <charconv>
#include <chrono>
#include <string>

#include "app/console/Console.h"
#include "engine/runtime/Application.h"
#include "platform/clock/AdjustableClock.h"
#include "platform/i18n/Localisation.h"
#include "platform/network/NetworkReachability.h"
#include "platform/toast/ToastQueue.h"

namespace wl {

namespace {

// Bounds the size of one move, not the sum of several: +100000 passes and +100001 is refused.
constexpr int kMaxDaysMoved = 100'000;

// "+3" or "-2": a signed whole number of days with its sign written out.
bool parseDays(const std::string& text, int& days) {
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return false;
    int magnitude = 0;
    // Parsing starts after the sign because from_chars takes no leading plus. It must also stop at
    // the very end of the text: +3 gives 3, while +3x leaves x unread and is refused.
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size() || magnitude > kMaxDaysMoved)
        return false;
    days = text[0] == '-' ? -magnitude : magnitude;
    return true;
}

}  // namespace

void addDeviceConsole(Console& console, const DeviceConsoleServices& services) {
    // The closures capture the services themselves, not SERVICES, which may be gone once this
    // function returns.
    AdjustableClock& clock = services.clock;
    NetworkSwitch& network = services.network;
    console.addCommand("clock", [&clock](const std::vector<Token>& args) {
        int days = 0;
        if (args.size() != 1 || !parseDays(args[0].text, days))
            throw ScriptError("usage: clock +DAYS | clock -DAYS");
        clock.moveDays(days);
    });
    console.addCommand("net", [&network](const std::vector<Token>& args) {
        if (args.size() != 1 || (args[0].text != "online" && args[0].text != "offline"))
            throw ScriptError("usage: net online|offline");
        network.setOnline(args[0].text == "online");
    });
    console.addValue("clock", [&clock] {
        // Both steps round toward zero: 3 days forward is 72 hours and reads 3, 2 days back is -48
        // hours and reads -2.
        const auto hours = std::chrono::duration_cast<std::chrono::hours>(clock.offset()).count();
        return Value(static_cast<int>(hours / 24));
    });
    console.addValue("net", [&network] {
        return Value(std::string(network.reachable() ? "online" : "offline"));
    });
    const ToastQueue& toasts = services.toasts;
    console.addValue("toast", [&toasts] { return Value(toasts.lastText()); });
    Application& application = services.application;
    console.addValue("quit", [&application] { return Value(application.quitRequested()); });
    console.addValue("quality", [&application] { return Value(application.qualityLevel()); });
    Localisation& localisation = services.localisation;
    console.addValue("language", [&localisation] { return Value(localisation.language()); });
}

}  // namespace wl

/*
 * Gives a script its commands and values for simulated ad networks, remote settings and the device
 * platform. addAdsConsole registers closures on a Console; each command checks its words and
 * throws ScriptError before it changes a service. Values are computed from the same services at
 * the moment the script reads them, so nothing is cached here.
 */
#include "app/console/AdsConsole.h"

#include <charconv>
#include <string>

#include "app/console/Console.h"
#include "platform/ads/AdNetworks.h"
#include "platform/device/DevicePlatform.h"
#include "platform/remote/RemoteSettings.h"

namespace wl {

namespace {

constexpr const char* kAdsUsage =
    "usage: ads NETWORK KIND ready|empty | ads finish|skip|fail|close | ads clear "
    "(NETWORK: admob, applovin, ironsource, vendor; KIND: interstitial, rewarded, banner)";

// from_chars stops at the first character it cannot use, so the end test is what refuses "12x"; a
// number outside 32 bits, such as 2147483648, comes back as an error.
bool parseInt(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

void fill(AdNetworks& networks, const std::vector<Token>& args) {
    SimulatedAdNetwork* network = networks.network(args[0].text);
    const auto kind = adKindNamed(args[1].text);
    // The three words are checked before the fill is set, so a misspelt line leaves the network as
    // it was.
    if (!network || !kind || (args[2].text != "ready" && args[2].text != "empty"))
        throw ScriptError(kAdsUsage);
    network->setScriptedFill(*kind, args[2].text == "ready");
}

void endShownAd(AdStage& stage, const std::string& how) {
    bool ended = false;
    if (how == "finish")
        ended = stage.finish();
    else if (how == "skip")
        ended = stage.skip();
    else if (how == "fail")
        ended = stage.fail();
    else if (how == "close")
        ended = stage.close();
    else
        throw ScriptError(kAdsUsage);
    if (!ended) throw ScriptError("ads " + how + ": no ad is on show");
}

// "top-left shown" for the AdMob banner, then "applovin bottom shown" for AppLovin's, when
// they exist; "" when neither does.
std::string bannerText(AdNetworks& networks) {
    std::string text;
    for (std::string_view name : AdNetworks::kNames) {
        const SimulatedAdNetwork* network = networks.network(name);
        // A banner that exists but is not drawn is still listed, as hidden; only a missing one is
        // left out.
        if (!network || !network->banner().exists) continue;
        if (!text.empty()) text += ", ";
        if (name != "admob") text += std::string(name) + " ";
        text += std::string(bannerSpotName(network->banner().spot));
        text += network->bannerDrawn() ? " shown" : " hidden";
    }
    return text;
}

}  // namespace

void addAdsConsole(Console& console, const AdsConsoleServices& services) {
    // The closures capture the services themselves, not the struct, so the struct may be gone when
    // a script runs but the services may not.
    RemoteSettings& remote = services.remote;
    console.addCommand("remote", [&remote](const std::vector<Token>& args) {
        int value = 0;
        if (args.size() != 2 || !parseInt(args[1].text, value))
            throw ScriptError("usage: remote KEY INT (a 32-bit integer)");
        remote.set(args[0].text, value);
    });
    DevicePlatform& platform = services.platform;
    console.addCommand("platform", [&platform](const std::vector<Token>& args) {
        // A wrong word count becomes nullopt, so one test refuses it together with an unknown
        // name.
        const auto kind = args.size() == 1 ? DevicePlatform::named(args[0].text) : std::nullopt;
        if (!kind) throw ScriptError("usage: platform android|ios|desktop");
        platform.setKind(*kind);
    });
    console.addValue("platform", [&platform] {
        return Value(std::string(DevicePlatform::name(platform.kind())));
    });
    AdNetworks& networks = services.networks;
    console.addCommand("ads", [&networks](const std::vector<Token>& args) {
        if (args.size() == 3) return fill(networks, args);
        if (args.size() != 1) throw ScriptError(kAdsUsage);
        // This word must be caught before endShownAd, which would refuse it.
        if (args[0].text == "clear") return networks.stage().clearAsked();
        endShownAd(networks.stage(), args[0].text);
    });
    console.addValue("ads asked", [&networks] { return Value(networks.stage().askedText()); });
    console.addValue("ads banner", [&networks] { return Value(bannerText(networks)); });
}

}  // namespace wl

/*
 * Turns the argument list into an Options value in one left-to-right pass, and builds the help
 * text. Defaults go in first and options then overwrite them, so a repeated option keeps its last
 * value, except --set and --scene-dir, which accumulate. Bad input leaves by a thrown UsageError,
 * so a caller gets either complete Options or none.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "app/DataDir.h"
#include "app/console/ConsoleHelp.h"

#ifndef WL_DEFAULT_ASSET_DIR
// A relative path, so without a build-time definition the assets are looked for under the working
// directory.
#define WL_DEFAULT_ASSET_DIR "assets"
#endif

namespace wl {

namespace {

// The whole text has to be the number: "12x" stops from_chars before the end and is refused, as
// are empty text, a leading space or '+', and a value that does not fit T, such as "-1" for the
// unsigned seed.
template <class T>
T parseNumber(const std::string& option, const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(option + " expects a number, got '" + text + "'");
    return value;
}

void parseSize(const std::string& text, Options& options) {
    // Splits at the first 'x': "1x2x3" leaves "2x3" as the height, which parseNumber then refuses.
    const size_t x = text.find('x');
    if (x == std::string::npos) throw UsageError("--size expects WxH, got '" + text + "'");
    options.width = parseNumber<int>("--size", text.substr(0, x));
    options.height = parseNumber<int>("--size", text.substr(x + 1));
    if (options.width < 160 || options.height < 120 || options.width > 8192 ||
        options.height > 8192)
        throw UsageError("--size must be between 160x120 and 8192x8192");
}

}  // namespace

Options parseCommandLine(const std::vector<std::string>& args) {
    Options options;
    options.dataDir = defaultDataDir();
    options.assetDir = WL_DEFAULT_ASSET_DIR;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i onto the value, so the loop does not read it as an option; the value is taken as
        // it stands, even if it starts with "--". The reference arg still names the option
        // afterwards.
        auto next = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        // Parsing goes on after --help, so a bad argument later in the list still throws.
        if (arg == "--help" || arg == "-h")
            options.help = true;
        else if (arg == "--headless")
            options.headless = true;
        else if (arg == "--autoplay")
            options.autoplay = true;
        else if (arg == "--script")
            options.script = next();
        else if (arg == "--data-dir")
            options.dataDir = next();
        else if (arg == "--assets")
            options.assetDir = next();
        else if (arg == "--scene-dir")
            options.extraSceneDirs.emplace_back(next());
        else if (arg == "--seed")
            options.seed = parseNumber<uint64_t>(arg, next());
        else if (arg == "--size")
            parseSize(next(), options);
        else if (arg == "--screenshot")
            options.screenshot = next();
        else if (arg == "--at") {
            options.screenshotAt = parseNumber<double>(arg, next());
            // from_chars accepts "inf" and "nan", and nan < 0 is false, so the sign test alone
            // would let both through. By now i is at the value, which the message quotes.
            if (!std::isfinite(options.screenshotAt) || options.screenshotAt < 0)
                throw UsageError("--at expects seconds from 0 on, got '" + args[i] + "'");
        } else if (arg == "--set")
            options.settingOverrides.push_back(next());
        else
            throw UsageError("unknown option '" + arg + "' (see --help)");
    }
    return options;
}

std::string helpText() {
    return R"(wakeline - boat drag racing

usage:
  wakeline                         play in a window
  wakeline --headless --autoplay   play a race with the built-in driver, print the result
  wakeline --script FILE           run a console script (add --headless for no window)

options:
  --headless          no window, no sound device; needs no display
  --autoplay          the built-in driver races the player's boat
  --script FILE       run the console script FILE, then exit (0 passed, 1 failed, 2 error)
  --data-dir DIR      where the profile, the log and downloaded caches live
                      (default $XDG_DATA_HOME/wakeline or ~/.local/share/wakeline)
  --seed N            seed the game's random source
  --size WxH          window size (default 1280x720)
  --screenshot FILE   write the frame at --at SECONDS as PNG to FILE, then exit
  --at SECONDS        when to take the screenshot (game start = 0)
  --set KEY=VALUE     change a release setting (see assets/release.json)
  --assets DIR        where the game's assets are (default: the source tree's assets/)
  --scene-dir DIR     look for scenes in DIR first (tests use it for fixture scenes)
  --help              this text

)" + consoleHelp();
}

}  // namespace wl

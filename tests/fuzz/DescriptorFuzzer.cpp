// Feeds arbitrary bytes to the descriptor parser: it must accept or refuse them without a crash,
// a leak or undefined behaviour, and whatever it accepts must hang together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "game/crosspromo/CrossPromoParser.h"

namespace {

wl::Log& quietLog() {
    static wl::Log* log = [] {
        auto* made = new wl::Log();
        made->setEchoToStderr(false);
        return made;
    }();
    return *log;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    wl::Log& log = quietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto descriptor = wl::CrossPromoParser::parseResponse(text, log);
    if (descriptor && descriptor->AppsCount != int(descriptor->Items.size())) std::abort();
    if (!descriptor && log.errorCount() != 1) std::abort();  // a refusal is one error line
    log.clearRecord();  // the record would otherwise grow for the whole run
    return 0;
}

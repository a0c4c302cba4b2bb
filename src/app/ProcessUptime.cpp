/*
 * Subtracts the process's start time from the boot-time clock, as both count from boot.
 */
#include "app/ProcessUptime.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace wl {

double millisecondsSinceProcessStart() {
    std::ifstream in("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name may itself contain spaces or ')', so the last one ends it.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return -1;
    // After the parenthesised name: field 3 (state) onwards; the start time is field 22.
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    timespec now{};
    if (!fields || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    // At 100 ticks a second, 12345 ticks are 123.45 s; a clock at 123.50 s gives 50 ms.
    const double started = std::stod(field) / double(sysconf(_SC_CLK_TCK));
    return (double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - started) * 1000;
}

}  // namespace wl

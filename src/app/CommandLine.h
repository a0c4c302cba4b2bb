#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "app/Options.h"

namespace wl {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name; throws UsageError with a one-line reason.
Options parseCommandLine(const std::vector<std::string>& args);
// The text of --help: options, then the console's commands and values.
std::string helpText();

}  // namespace wl

/*
 * Parses a data file, lets the caller's function read it, and turns whatever went wrong into one
 * exception. A parse failure throws at once, before the caller's function runs; problems found
 * while reading are gathered first and thrown together after it returns.
 */
#include "engine/data/DefinitionFile.h"

#include <stdexcept>
#include <string>

#include "engine/data/DefinitionParser.h"

namespace wl {

void DefinitionFile::read(const std::filesystem::path& file, std::uintmax_t maxBytes,
                          const std::function<void(DefinitionReader& top)>& read) {
    const std::string name = file.string();
    DefinitionParser::Failure failure;
    const std::optional<nlohmann::json> document =
        DefinitionParser::parseFile(file, failure, maxBytes);
    if (!document) throw std::runtime_error(name + "#" + failure.pointer + ": " + failure.message);

    std::string problems;
    int count = 0;
    // A named object, because the readers keep a pointer to it and report through it until READ
    // returns.
    const DefinitionErrors errors = [&](const std::string& pointer, const std::string& message) {
        // Counting goes on past the limit so that the last line can give the remainder: 23
        // problems make 20 lines and "... and 3 more problems".
        if (++count > kMaxListed) return;
        if (!problems.empty()) problems += '\n';
        problems += name + "#" + pointer + ": " + message;
    };
    DefinitionReader top(*document, "", errors);
    read(top);
    if (count == 0) return;
    if (count > kMaxListed)
        problems += "\n... and " + std::to_string(count - kMaxListed) + " more problems";
    throw std::runtime_error(problems);
}

}  // namespace wl

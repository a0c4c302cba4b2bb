#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/data/DefinitionReader.h"

namespace wl {

// A small data file read whole and refused whole when anything in it is wrong (a prize list, a
// string table, the first-run values): read within a size limit, parsed within DefinitionParser's
// limits, then read by the caller through a DefinitionReader over the whole file.
//
//   DefinitionFile::read(file, 64 * 1024, [&](DefinitionReader& top) {
//       if (!top.expectObject()) return;
//       top.onlyKeys({"coins"}, "the first-run values");
//       coins = top.integer("coins", DefinitionReader::Need::Required, {0, 1000}).value_or(0);
//   });
class DefinitionFile {
public:
    // Throws std::runtime_error when FILE cannot be read (or is larger than MAXBYTES) or
    // parsed, or else when READ reported problems: all of them, one a line, each as
    // "FILE#/json/pointer: what" ("assets/data/x.json#/prizes/2/amount: expected an integer
    // from 0 to 1000000, got -5"; the pointer is empty for the whole file).
    static void read(const std::filesystem::path& file, std::uintmax_t maxBytes,
                     const std::function<void(DefinitionReader& top)>& read);

    // Past this many problems one line says that more were left out.
    static constexpr int kMaxListed = 20;
};

}  // namespace wl

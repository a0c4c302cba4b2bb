/*
 * Lists the JSON files of a folder once, at construction, and loads a language's table on first
 * use. Lookups, language changes and the constructor's check for English go through table(), which
 * keeps the outcome, good or refused, so a file is read at most once and its refusal logged once.
 * A file added to the folder later is not noticed.
 */
#include "platform/i18n/StringTables.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/DefinitionFile.h"

namespace wl {

StringTables::StringTables(std::filesystem::path folder, Log& log)
    : folder_(std::move(folder)), log_(log), language_(FallbackLanguage) {
    // With an error_code a missing folder does not throw: the iterator equals the end, available_
    // stays empty, and lookups give back their keys.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".json" && it->is_regular_file(error))
            available_.insert(it->path().stem().string());
    }
    if (error) log_.error("localisation: cannot list " + folder_.string() + ": " + error.message());
    // This also loads the English table for keys(), which is const and looks only in loaded_.
    if (!table(language_))
        log_.error("localisation: no usable " + language_ + " table in " + folder_.string() +
                   "; texts show their keys");
}

std::map<std::string, std::string> StringTables::readTable(const std::filesystem::path& file) {
    std::map<std::string, std::string> table;
    // The keys are free: a table holds whatever the game's texts need.
    DefinitionFile::read(file, kMaxFileBytes, [&](DefinitionReader& top) {
        if (!top.expectObject("expected an object of keys and their texts")) return;
        for (const auto& [key, value] : top.value().items()) {
            if (auto text = top.text(key)) table.emplace(key, std::move(*text));
        }
    });
    return table;
}

const StringTables::Table* StringTables::table(const std::string& name) {
    auto it = loaded_.find(name);
    if (it == loaded_.end()) {
        std::optional<Table> read;
        if (available_.count(name)) {
            try {
                auto entries = readTable(folder_ / (name + ".json"));
                read = Table(entries.begin(), entries.end());
            } catch (const std::exception& e) {
                log_.error(std::string("localisation: ") + e.what());
            }
        }
        // A failed read is stored as nullopt, so that text() does not open the file and log the
        // same error again on every call.
        it = loaded_.emplace(name, std::move(read)).first;
    }
    // An unordered_map keeps its elements in place when it grows, so this pointer stays good while
    // other languages are loaded.
    return it->second ? &*it->second : nullptr;
}

bool StringTables::setLanguage(std::string_view name) {
    const std::string wanted(name);
    if (!available_.count(wanted)) {
        log_.error("localisation: no language '" + wanted + "'");
        return false;
    }
    // The table is loaded before language_ changes, so a refused file leaves the language and the
    // revision alone. Choosing the current language again succeeds without raising the revision,
    // and texts on screen are not refreshed for nothing.
    if (!table(wanted)) return false;
    if (language_ != wanted) {
        language_ = wanted;
        ++revision_;
    }
    return true;
}

std::vector<std::string> StringTables::languages() const {
    return {available_.begin(), available_.end()};
}

std::string StringTables::text(std::string_view key) {
    if (const Table* current = table(language_)) {
        if (auto it = current->find(key); it != current->end()) return it->second;
    }
    // Each missing key is reported once per language.
    if (reportedMissing_.insert(language_ + "/" + std::string(key)).second) {
        log_.error("localisation: " + language_ + " has no text for '" + std::string(key) + "'");
    }
    if (const Table* english = table(std::string(FallbackLanguage))) {
        if (auto it = english->find(key); it != english->end()) return it->second;
    }
    return std::string(key);
}

std::vector<std::string> StringTables::keys() const {
    std::vector<std::string> out;
    auto it = loaded_.find(std::string(FallbackLanguage));
    if (it == loaded_.end() || !it->second) return out;
    for (const auto& [key, value] : *it->second) out.push_back(key);
    return out;
}

}  // namespace wl

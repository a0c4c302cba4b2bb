/*
 * Checks the tables that turn text keys into the words of the chosen language. One test reads the
 * shipped tables and compares their keys; others write small JSON files into a temporary folder to
 * try the fallback to English, the choice of a language and the refusal of bad files. The last
 * parts cover placeholders in texts and a label that follows the language while the engine runs.
 */
#include "platform/i18n/StringTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/ui/Text.h"
#include "platform/i18n/LocalizedText.h"
#include "unit/engine/EngineFixture.h"
#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

const std::filesystem::path kTables = WL_DEFAULT_ASSET_DIR "/i18n";

struct StringTablesTest : ::testing::Test {
    // Many of these tests provoke errors on purpose; they are read back from the log's record
    // instead of being printed.
    StringTablesTest() { log.setEchoToStderr(false); }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a table is read.
        std::ofstream(directory.path() / (name + ".json")) << text;
    }
    Log log;
    test::TemporaryDirectory directory;
};

TEST_F(StringTablesTest, EveryShippedLanguageHasEveryEnglishKeyAndNoOther) {
    StringTables tables(kTables, log);
    const std::vector<std::string> english = tables.keys();
    // Guards the comparison below, which would also hold if all tables were empty.
    ASSERT_GT(english.size(), 100u);
    ASSERT_GE(tables.languages().size(), 2u);
    for (const std::string& language : tables.languages()) {
        std::vector<std::string> keys;
        for (const auto& [key, text] : StringTables::readTable(kTables / (language + ".json"))) {
            keys.push_back(key);
            EXPECT_FALSE(text.empty()) << language << ": " << key;
        }
        // Compares order as well as content, so a missing key, an extra one or a different order
        // all fail.
        EXPECT_EQ(keys, english) << language;
    }
    EXPECT_EQ(log.errorCount(), 0u) << log.recordText();
}

TEST_F(StringTablesTest, ALanguageIsChosenByNameAndAMissingTextFallsBackToEnglishLoggedOnce) {
    write("English", R"({"menu.play": "PLAY", "menu.only_english": "Only English"})");
    write("German", R"({"menu.play": "SPIELEN"})");
    StringTables tables(directory.path(), log);
    EXPECT_EQ(tables.language(), "English");
    const int revision = tables.revision();
    EXPECT_TRUE(tables.setLanguage("German"));
    EXPECT_NE(tables.revision(), revision);
    EXPECT_EQ(tables.text("menu.play"), "SPIELEN");
    EXPECT_EQ(tables.text("menu.only_english"), "Only English");
    EXPECT_EQ(tables.text("menu.only_english"), "Only English");
    EXPECT_EQ(tables.text("menu.nowhere"), "menu.nowhere");
    // One error for 'menu.only_english', although it was asked for twice, and one for
    // 'menu.nowhere', which no table has and which is shown as its key.
    EXPECT_EQ(log.errorCount(), 2u) << log.recordText();
    EXPECT_NE(log.recordText().find("'menu.only_english'"), std::string::npos);
}

TEST_F(StringTablesTest, OnlyLanguagesFoundInTheFolderAreOpened) {
    write("English", R"({"a": "A"})");
    StringTables tables(directory.path(), log);
    // A language is named by its file without the extension, so "English.json" is not one, and a
    // path is not accepted as a name either.
    for (const char* name : {"Klingon", "../English", "English.json", ""}) {
        EXPECT_FALSE(tables.setLanguage(name)) << name;
        EXPECT_EQ(tables.language(), "English");
    }
}

TEST_F(StringTablesTest, ABadFileIsRefusedNamingItAndTheLanguageStays) {
    write("English", R"({"a": "A"})");
    write("Number", R"({"a": 3})");
    write("Nested", R"({"a": {"b": "c"}})");
    write("List", R"(["a"])");
    write("Broken", R"({"a": )");
    // The value alone fills the limit; the 9 characters of JSON around it push the file over.
    write("Huge", "{\"a\": \"" + std::string(StringTables::kMaxFileBytes, 'x') + "\"}");
    StringTables tables(directory.path(), log);
    for (const char* name : {"Number", "Nested", "List", "Broken", "Huge"}) {
        // Emptied for each file, so the name found below was logged by this very attempt.
        log.clearRecord();
        EXPECT_FALSE(tables.setLanguage(name)) << name;
        EXPECT_EQ(tables.language(), "English");
        EXPECT_NE(log.recordText().find(std::string(name) + ".json"), std::string::npos)
            << log.recordText();
    }
    EXPECT_EQ(tables.text("a"), "A");
}

TEST_F(StringTablesTest, WithoutAnEnglishTableTextsShowTheirKeys) {
    StringTables tables(directory.path() / "missing", log);
    EXPECT_EQ(tables.text("menu.play"), "menu.play");
    EXPECT_GE(log.errorCount(), 1u);
}

TEST(FormatText, ReplacesNumberedPlaceholdersOnly) {
    EXPECT_EQ(formatText("You got {0} {1}!", {"500", "cash"}), "You got 500 cash!");
    EXPECT_EQ(formatText("{1}{0}{1}", {"a", "b"}), "bab");
    // With one argument only {0} could be filled; a number beyond the list and malformed braces
    // stay as written.
    EXPECT_EQ(formatText("{2} {x} {} {", {"a"}), "{2} {x} {} {");
}

TEST(LocalizedText, ShowsItsKeysTextAndFollowsTheLanguage) {
    registerClasses();
    test::EngineFixture fixture;
    StringTables tables(kTables, fixture.log);
    fixture.engine->provide<Localisation>(&tables);
    fixture.engine->scenes().loadNow("Empty");
    GameObject& label = fixture.engine->find("Holder")->addChild("Label");
    // The label stays inactive until its key is set. Activating it puts the text in place at once,
    // while the later change of language shows after the engine has run.
    label.setActive(false);
    Text& text = label.addComponent<Text>();
    label.addComponent<LocalizedText>().key = "race.you_win";
    label.setActive(true);
    EXPECT_EQ(text.text, "YOU WIN!");
    tables.setLanguage("German");
    fixture.run(1.0 / 60);
    EXPECT_EQ(text.text, "GEWONNEN!");
}

}  // namespace
}  // namespace wl

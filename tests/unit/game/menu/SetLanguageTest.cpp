/*
 * Drives the menu's language choice from stored profile number to active localisation. Each test
 * builds a menu fixture, whose build() applies the stored language or, on an empty profile, stores
 * language 0 itself. ChangeLanguage() then has to keep the profile number, the tick marks and the
 * localisation in step, and a refused choice must leave the profile as it was.
 */
#include "game/menu/SetLanguage.h"

#include <gtest/gtest.h>

#include "game/profile/ProfileKeys.h"
#include "unit/game/menu/MenuFixture.h"

namespace wl {
namespace {

namespace keys = profile::keys;

TEST(SetLanguageTest, AFreshProfileStoresTheFirstLanguageAtOnceAndKeepsThePanelOpen) {
    test::MenuFixture fixture;
    fixture.build();
    EXPECT_EQ(fixture.storeInt(keys::IsLanguageSelected), 1);
    EXPECT_EQ(fixture.storeInt(keys::SelectedLanguage), 0);
    EXPECT_TRUE(fixture.menu->languagepanel->activeSelf());
    EXPECT_TRUE(fixture.language->Ticks[0]->activeSelf());
    EXPECT_EQ(fixture.localisation.language(), "English");
}

TEST(SetLanguageTest, AChoiceIsStoredTickedAndReappliedWithThePanelClosedAtTheNextStart) {
    MemoryStore saved;
    {
        test::MenuFixture fixture;
        fixture.build();
        fixture.language->ChangeLanguage(1);
        EXPECT_EQ(fixture.localisation.language(), "German");
        EXPECT_TRUE(fixture.language->Ticks[1]->activeSelf());
        EXPECT_FALSE(fixture.language->Ticks[0]->activeSelf());
        // The fixture and its store end with this block, so the entries are carried over in saved
        // to stand for a second start of the game.
        for (const std::string& key : fixture.store.keys())
            saved.setInt(key, fixture.store.getInt(key));
    }
    test::MenuFixture next;
    // The entries have to be in place before build(), which is where the stored language is
    // applied and the panel is kept shut.
    for (const std::string& key : saved.keys()) next.store.setInt(key, saved.getInt(key));
    next.build();
    EXPECT_EQ(next.localisation.language(), "German");
    EXPECT_FALSE(next.menu->languagepanel->activeSelf());
    EXPECT_TRUE(next.language->Ticks[1]->activeSelf());
}

TEST(SetLanguageTest, ALanguageNumberOutsideTheListIsRefusedAndNothingIsWritten) {
    test::MenuFixture fixture;
    fixture.build();
    // The list holds two languages, 0 and 1, so 2 is the first number past it and -1 the first
    // below it.
    EXPECT_THROW(fixture.language->ChangeLanguage(2), std::invalid_argument);
    EXPECT_THROW(fixture.language->ChangeLanguage(-1), std::invalid_argument);
    EXPECT_EQ(fixture.storeInt(keys::SelectedLanguage), 0);
    EXPECT_EQ(fixture.localisation.language(), "English");
}

TEST(SetLanguageTest, ALanguageWithoutATableIsNotStored) {
    test::MenuFixture fixture;
    fixture.build();
    // The added name makes 2 a valid list number, so the call does not throw; it fails later, for
    // want of a table, and only logs the name.
    fixture.language->Languages.push_back("Klingon");
    fixture.language->ChangeLanguage(2);
    EXPECT_EQ(fixture.storeInt(keys::SelectedLanguage), 0);
    EXPECT_NE(fixture.log.recordText().find("Klingon"), std::string::npos);
}

}  // namespace
}  // namespace wl

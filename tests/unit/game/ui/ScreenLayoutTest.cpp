/*
 * Lays out the menu and race scenes for a range of screen sizes and checks the rectangles that
 * come out. Each test names elements by scene path, a fixture's static at() turns a path into a
 * GameObject, and a UiLayout built for one screen gives its rectangle. expectUsable compares a
 * chosen list of elements with the screen and with each other, while expectFingerSized walks a
 * whole subtree and looks at its buttons only. The helpers are free functions, so each fixture's
 * constructor stores the running test in a static pointer that at() reads; at() works only after
 * that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRaycaster.h"
#include "unit/game/menu/MenuSceneFixture.h"
#include "unit/game/race/RaceSceneFixture.h"

namespace wl {
namespace {

// The phone and desktop screens the menu and the race must work on, both ways round.
const glm::vec2 kScreens[] = {{1280, 720}, {720, 1280}, {412, 915}, {915, 412}, {2400, 1080}};

// A fingertip, in screen pixels. The landscape layout on a phone 412 pixels high is the one
// the game has always had (its menu buttons are 30-37 pixels there); only the race controls
// are held to it on every screen.
constexpr float kFinger = 44;

// The casts drop any fraction, so {412, 915} becomes "412x915" in a failure message.
std::string sizeName(glm::vec2 screen) {
    return std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
}

// The comparisons are strict, so elements that merely touch do not overlap: with one ending at x =
// 100 and the next starting there, 100 < 100 is false. Both axes must overlap for the result to be
// true.
bool overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

// Every element is inside the screen, no two overlap, and every button is a finger wide and
// high when FINGERS says so.
void expectUsable(GameObject& (*at)(const std::string&), const std::vector<std::string>& paths,
                  glm::vec2 screen, bool fingers) {
    // The layout is computed for the size passed in, so one loaded scene can be measured at many
    // sizes without a window of that size.
    const UiLayout layout(screen);
    // Rectangles of the elements already visited. One is added for each path, whether its checks
    // pass or fail, so rects[i] belongs to paths[i], which the overlap message relies on.
    std::vector<UiRect> rects;
    for (const std::string& path : paths) {
        GameObject& object = at(path);
        const UiRect r = layout.rectOf(object).value();
        const std::string what = path + " at " + sizeName(screen);
        // Half a pixel of slack on each side lets an element lying flush with the edge pass in
        // spite of float rounding.
        EXPECT_GE(r.min.x, -0.5f) << what;
        EXPECT_GE(r.min.y, -0.5f) << what;
        EXPECT_LE(r.max().x, screen.x + 0.5f) << what;
        EXPECT_LE(r.max().y, screen.y + 0.5f) << what;
        // Only an object that carries a Button itself is held to the finger size; titles, gauges
        // and panels in the same list are not. There is no slack here: 43.9 pixels fails.
        if (fingers && object.getComponent<Button>()) {
            EXPECT_GE(r.size.x, kFinger) << what;
            EXPECT_GE(r.size.y, kFinger) << what;
        }
        // Comparing with the earlier rectangles only tests each pair once. An element and a
        // container that encloses it must not be in the same list, because the pair would count as
        // an overlap.
        for (size_t i = 0; i < rects.size(); ++i)
            EXPECT_FALSE(overlap(r, rects[i])) << what << " overlaps " << paths[i];
        rects.push_back(r);
    }
}

// True for a screen wider than it is high whose layout scale is below 0.75. Callers negate it to
// decide on the finger size, so an upright phone, however small its scale, is still held to 44
// pixels.
bool landscapePhone(glm::vec2 screen) {
    return screen.x > screen.y && UiLayout(screen).scale() < 0.75f;
}

// GoogleTest builds a new fixture object for each TEST_F, so the constructor starts the menu
// afresh and points current at the test now running. The pointer must not be used once that test
// has ended.
struct MenuScreenLayoutTest : ::testing::Test, test::MenuSceneFixture {
    MenuScreenLayoutTest() {
        start();
        current = this;
    }
    // Static because expectUsable takes a plain function pointer, which cannot carry a fixture
    // object; the scene is reached through current instead.
    static GameObject& at(const std::string& path) {
        GameObject* object = current->find(path);
        // A path that is not in the scene, after a rename for instance, throws with its name.
        // GoogleTest reports that as a failure of the test, and no null pointer is followed.
        if (!object) throw std::runtime_error("no " + path);
        return *object;
    }
    static inline MenuScreenLayoutTest* current = nullptr;
};

// The main screen and the top bar share one list because they are on screen together: an overlap
// between elements of the two parents must be found as well. Sixteen paths make 120 pairs for each
// screen.
TEST_F(MenuScreenLayoutTest, MainScreenAndTopBarFitEveryScreen) {
    const std::vector<std::string> main = {"Canvas/MainScreen/Title",
                                           "Canvas/MainScreen/SelfCrossPromo",
                                           "Canvas/MainScreen/MoreGamesBtn",
                                           "Canvas/MainScreen/DailyRewardBtn",
                                           "Canvas/MainScreen/FreeCashBtn",
                                           "Canvas/MainScreen/PlayBtn",
                                           "Canvas/MainScreen/LeaderboardBtn",
                                           "Canvas/MainScreen/AchievementsBtn",
                                           "Canvas/MainScreen/StoreBtn",
                                           "Canvas/MainScreen/GarageBtn",
                                           "Canvas/MainScreen/UpgradeBtn",
                                           "Canvas/TopBar/Cash",
                                           "Canvas/TopBar/Fuel",
                                           "Canvas/TopBar/BuyFuelBtn",
                                           "Canvas/TopBar/SettingsBtn",
                                           "Canvas/TopBar/ExitBtn"};
    // On a landscape phone only the finger size is waived; the elements must still be inside the
    // screen and apart.
    for (glm::vec2 screen : kScreens) expectUsable(&at, main, screen, !landscapePhone(screen));
}

// Separate rectangles do not prove that a button can be tapped, as something not in the list above
// may lie over it. This test sends a point through the raycaster and looks at what is on top.
TEST_F(MenuScreenLayoutTest, MainScreenButtonsTakeATapAtTheirCentres) {
    const std::vector<std::string> buttons = {
        "Canvas/MainScreen/PlayBtn",      "Canvas/MainScreen/StoreBtn",
        "Canvas/MainScreen/GarageBtn",    "Canvas/MainScreen/UpgradeBtn",
        "Canvas/MainScreen/MoreGamesBtn", "Canvas/MainScreen/DailyRewardBtn",
        "Canvas/TopBar/BuyFuelBtn",       "Canvas/TopBar/SettingsBtn",
        "Canvas/TopBar/ExitBtn"};
    for (glm::vec2 screen : kScreens) {
        const UiLayout layout(screen);
        for (const std::string& path : buttons) {
            GameObject& button = at(path);
            const glm::vec2 centre = layout.rectOf(button).value().center();
            // The raycaster gets the same layout that gave the centre, so the tap and the
            // rectangles belong to the same screen size.
            GameObject* hit = UiRaycaster::topmostAt(layout, app->engine().roots(), centre);
            // The topmost object may be a child of the button, such as its label, so anything
            // within the button counts as a hit. A null hit means nothing took the tap, and it is
            // tested first because both isWithin and the message would follow the pointer.
            EXPECT_TRUE(hit && UiRaycaster::isWithin(*hit, button))
                << path << " at " << sizeName(screen) << " is covered by "
                << (hit ? hit->path() : "nothing");
        }
    }
}

// Each inner list is one screen of the menu and is checked by itself, since elements of different
// screens may use the same area. Rows are sampled, for instance by tabs 1 and 5 or days 1 and 7,
// rather than listed in full.
TEST_F(MenuScreenLayoutTest, RaceSelectionStoreGarageAndWorkshopFitEveryScreen) {
    const std::string selection = "Canvas/Selection/RacestartPanel/";
    const std::vector<std::vector<std::string>> screens = {
        {selection + "Header/BackBtn", selection + "Header/Title",
         selection + "Header/CurrentSeason", selection + "Header/BoatOverall",
         selection + "SeasonTabs/SeasonTab1", selection + "SeasonTabs/SeasonTab5",
         selection + "Seasons", selection + "RaceInfo", "Canvas/TopBar/ExitBtn"},
        {"Canvas/BoatStore/Store/InfoPanels", "Canvas/BoatStore/Store/StoreLeftbtn",
         "Canvas/BoatStore/Store/StoreRightbtn", "Canvas/BoatStore/Store/Buybtn",
         "Canvas/BoatStore/Store/BackBtn"},
        {"Canvas/Garage/SeasonTabs/GarageSeason1", "Canvas/Garage/SeasonTabs/GarageSeason5",
         "Canvas/Garage/MyBoats", "Canvas/Garage/MyBoatLeftbtn", "Canvas/Garage/MyBoatRightbtn",
         "Canvas/Garage/Paints", "Canvas/Garage/LevelsBtn", "Canvas/Garage/BackBtn"},
        {"Canvas/UpgradesPanel/StatsPanel", "Canvas/UpgradesPanel/Tabs/Tab0",
         "Canvas/UpgradesPanel/Tabs/Tab3", "Canvas/UpgradesPanel/Levels",
         "Canvas/UpgradesPanel/BuyBtn", "Canvas/UpgradesPanel/BackBtn"},
        {"Canvas/CalendarPanel/Panel", "Canvas/CalendarPanel/Days/Day1",
         "Canvas/CalendarPanel/Days/Day7", "Canvas/CalendarPanel/ClaimBtn",
         "Canvas/CalendarPanel/CloseBtn"}};
    for (const auto& paths : screens)
        for (glm::vec2 screen : kScreens) {
            // The calendar's cards lie on its panel: only the cards and buttons must not meet.
            std::vector<std::string> shown = paths;
            // This looks at the first entry only, so the panel must stay at the head of its list;
            // anywhere else it would remain and be reported as overlapping the cards on it. The
            // panel's own fit is checked in DialogsFitTheWidthOfAnUprightPhone.
            if (paths.front() == "Canvas/CalendarPanel/Panel") shown.erase(shown.begin());
            expectUsable(&at, shown, screen, !landscapePhone(screen));
        }
}

// Every button under ROOT, shown or not, is a finger wide and high and inside the screen.
void expectFingerSized(GameObject& root, glm::vec2 screen) {
    const UiLayout layout(screen);
    // Walks the subtree with an explicit stack, the root included. The order of the visits does
    // not matter, since each button is judged alone.
    std::vector<GameObject*> stack = {&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        // Children are pushed before the Button test below, because its continue would otherwise
        // cut off the buttons nested under plain containers.
        for (const auto& child : object->children()) stack.push_back(child.get());
        if (!object->getComponent<Button>()) continue;
        const UiRect r = layout.rectOf(*object).value();
        const std::string what = object->path() + " at " + sizeName(screen);
        EXPECT_GE(r.size.x, kFinger) << what;
        EXPECT_GE(r.size.y, kFinger) << what;
        // The screen check here covers the width only; expectUsable covers the height as well.
        EXPECT_GE(r.min.x, -0.5f) << what;
        EXPECT_LE(r.max().x, screen.x + 0.5f) << what;
    }
}

// Whole subtrees can be given here because no overlaps are tested: a button inside another panel's
// area is no failure. All three screens are upright, so the finger size is required without
// exception.
TEST_F(MenuScreenLayoutTest, EveryButtonOfTheMenuIsAFingerWideUpright) {
    const std::vector<std::string> roots = {"Canvas/MainScreen",
                                            "Canvas/TopBar",
                                            "Canvas/Selection",
                                            "Canvas/BoatStore",
                                            "Canvas/Garage",
                                            "Canvas/UpgradesPanel",
                                            "Canvas/Tutorial",
                                            "Canvas/SettingsPanel",
                                            "Canvas/FuelPanel",
                                            "Canvas/NoFuelPanel",
                                            "Canvas/UpgradeBoatDialog",
                                            "Canvas/NoCash",
                                            "Canvas/CalendarPanel",
                                            "Canvas/RewardPanel",
                                            "Canvas/Levels",
                                            "Canvas/ExitDialog",
                                            "Canvas/LanguagePanel",
                                            "Canvas/PrivacyPolicyDialog",
                                            "Canvas/RateUs",
                                            "Canvas/FullscreenCrossPromo",
                                            "PlayServices/Overlay",
                                            "AdsManager/AdCanvas"};
    for (const std::string& root : roots)
        for (glm::vec2 screen : {glm::vec2(720, 1280), glm::vec2(412, 915), glm::vec2(1080, 2400)})
            expectFingerSized(at(root), screen);
}

// The counterpart of the test above: chosen elements of each dialog are compared with each other,
// so buttons that are large enough but pushed together on a narrow screen are caught.
TEST_F(MenuScreenLayoutTest, DialogButtonsKeepApartUpright) {
    // Some lists hold elements that need not be buttons, such as the garage's paints and speed
    // value. They take part in the overlap and screen checks, and in the size check only if they
    // carry a Button.
    const std::vector<std::vector<std::string>> dialogs = {
        {"Canvas/SettingsPanel/MenuMusic/MenuSoundOff",
         "Canvas/SettingsPanel/GameSound/GameSoundOff", "Canvas/SettingsPanel/Quality/LowBtn",
         "Canvas/SettingsPanel/Quality/MediumBtn", "Canvas/SettingsPanel/Quality/HighBtn",
         "Canvas/SettingsPanel/LanguageBtn", "Canvas/SettingsPanel/PrivacyBtn",
         "Canvas/SettingsPanel/RateUsBtn", "Canvas/SettingsPanel/CloseBtn"},
        {"Canvas/FuelPanel/Packs/FuelPack0/BuyBtn", "Canvas/FuelPanel/Packs/FuelPack2/BuyBtn",
         "Canvas/FuelPanel/FreeFuelBtn", "Canvas/FuelPanel/CloseBtn"},
        {"Canvas/NoFuelPanel/BuyFuelBtn", "Canvas/NoFuelPanel/FreeFuelBtn",
         "Canvas/NoFuelPanel/CloseBtn"},
        {"Canvas/PrivacyPolicyDialog/ReadBtn", "Canvas/PrivacyPolicyDialog/AcceptBtn"},
        {"Canvas/Levels/Panel/Grid/1", "Canvas/Levels/Panel/Grid/5", "Canvas/Levels/Panel/Grid/6",
         "Canvas/Levels/Panel/Grid/40", "Canvas/Levels/Panel/StartBtn",
         "Canvas/Levels/Panel/CloseBtn"},
        {"Canvas/Selection/RacestartPanel/Seasons/SeasonInfo1/Modes/ChampionshipBtn",
         "Canvas/Selection/RacestartPanel/Seasons/SeasonInfo1/Modes/RankingBtn",
         "Canvas/Selection/RacestartPanel/Seasons/SeasonInfo1/Modes/QuickRaceBtn",
         "Canvas/Selection/RacestartPanel/Seasons/SeasonInfo1/Daily/DailyRaceBtn"},
        {"Canvas/Garage/MyBoats/MyBoat0/UseBtn", "Canvas/Garage/MyBoats/MyBoat0/SpeedValue",
         "Canvas/Garage/MyBoats/MyBoat0/Stats/Power", "Canvas/Garage/Paints",
         "Canvas/Garage/SeasonTabs/GarageSeason3"}};
    for (const auto& paths : dialogs)
        for (glm::vec2 screen : {glm::vec2(720, 1280), glm::vec2(412, 915)})
            expectUsable(&at, paths, screen, true);
}

TEST_F(MenuScreenLayoutTest, DialogsFitTheWidthOfAnUprightPhone) {
    // Each panel is passed as a list of one, so there is nothing for it to overlap, and with the
    // finger size off only the four screen edges are tested.
    for (const char* panel :
         {"Canvas/SettingsPanel/Panel", "Canvas/FuelPanel/Panel", "Canvas/ExitDialog/Panel",
          "Canvas/PrivacyPolicyDialog/Panel", "Canvas/Levels/Panel", "Canvas/CalendarPanel/Panel",
          "Canvas/BoatStore/BuyConfirmationDialog/Panel"})
        for (glm::vec2 screen : {glm::vec2(720, 1280), glm::vec2(412, 915)})
            expectUsable(&at, {panel}, screen, false);
}

// Works as the menu's fixture does, with a current pointer of its own, but loads the race and
// looks paths up through the engine.
struct RaceScreenLayoutTest : ::testing::Test, test::RaceSceneFixture {
    RaceScreenLayoutTest() {
        load();
        current = this;
    }
    // Has the same signature as the menu's at(), so expectUsable accepts either one.
    static GameObject& at(const std::string& path) {
        GameObject* object = current->engine->find(path);
        if (!object) throw std::runtime_error("no " + path);
        return *object;
    }
    static inline RaceScreenLayoutTest* current = nullptr;
};

// Unlike the menu tests, this one passes true for the finger size on every screen, landscape
// phones included.
TEST_F(RaceScreenLayoutTest, ControlsStayInTheCornersAFingerWide) {
    const std::string controls = "Canvas/HUD/ControlsScreen/";
    const std::string dash = "Canvas/HUD/DashboardsScreen/";
    const std::vector<std::string> hud = {
        controls + "GasBtn",   controls + "NosBtn", controls + "GearShiftBtn",
        controls + "PauseBtn", dash + "RevCounter", dash + "NitroGauge",
        dash + "Timer",        dash + "Speed"};
    for (glm::vec2 screen : kScreens) {
        expectUsable(&at, hud, screen, true);
        // Thumbs: gas in the lower left quarter, shift and nitro in the lower right one.
        const UiLayout layout(screen);
        // Layout coordinates grow upwards, so a small min.y is near the bottom edge. At 412x915
        // the whole gas button must lie left of x = 206, while only its lower edge has to be below
        // y = 228.75.
        const UiRect gas = layout.rectOf(at(controls + "GasBtn")).value();
        EXPECT_LT(gas.max().x, screen.x / 2) << sizeName(screen);
        EXPECT_LT(gas.min.y, screen.y / 4) << sizeName(screen);
        for (const char* right : {"NosBtn", "GearShiftBtn"}) {
            const UiRect r = layout.rectOf(at(controls + right)).value();
            // The whole button must lie right of the middle, and its lower edge in the bottom
            // half: on 1280x720, min.x above 640 and min.y below 360.
            EXPECT_GT(r.min.x, screen.x / 2) << right << " at " << sizeName(screen);
            EXPECT_LT(r.min.y, screen.y / 2) << right << " at " << sizeName(screen);
        }
    }
}

// Starts at the HUD's root, so buttons of dialogs that are not open during a race are measured
// too.
TEST_F(RaceScreenLayoutTest, EveryButtonOfTheRaceIsAFingerWideUpright) {
    for (glm::vec2 screen : {glm::vec2(720, 1280), glm::vec2(412, 915), glm::vec2(1080, 2400)})
        expectFingerSized(at("Canvas/HUD"), screen);
}

// The dialog's two buttons must fit and keep apart on each screen; a landscape phone is excused
// from the finger size, as in the menu.
TEST_F(RaceScreenLayoutTest, ResultDialogFitsEveryScreen) {
    for (glm::vec2 screen : kScreens)
        expectUsable(&at,
                     {"Canvas/HUD/LevelCompleteDialog/DialogRestartBtn",
                      "Canvas/HUD/LevelCompleteDialog/DialogMenuBtn"},
                     screen, !landscapePhone(screen));
}

}  // namespace
}  // namespace wl

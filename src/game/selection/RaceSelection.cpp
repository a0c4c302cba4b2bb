/*
 * Turns presses on the race panel into a race offer and passes it to the race scene through the
 * preference store. start() settles the current season and presents its championship. After that
 * each mode button sets RaceModeCheck, shows the reward and stores it, and RaceBtn or RaceAway
 * hands over mode and season and loads the scene. The race button is shown or hidden through
 * setRaceButton, which depends on seasonSelected, so the season must be set before a mode method
 * runs. Levels are read from the store when needed rather than cached.
 */
#include "game/selection/RaceSelection.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AnalyticsEvents.h"
#include "game/flow/LoadingManager.h"
#include "game/menu/Menu_Manager.h"
#include "game/profile/Boats.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/RaceMode.h"
#include "platform/i18n/Localisation.h"
#include "platform/i18n/LocalizedText.h"

namespace wl {

namespace keys = profile::keys;
using Difficulty = RaceOffer::Difficulty;

namespace {

constexpr const char* kRaceScene = "GamePlay";

// Panel references may be null; this and setText skip them, so the logic still runs when a part of
// the panel is absent.
void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void setText(Text* text, std::string value) {
    if (text) text->text = std::move(value);
}

void requireSeason(int season) {
    if (season < 1 || season > profile::SeasonCount)
        throw std::invalid_argument("season " + std::to_string(season) + " is not in 1-5");
}

// The object itself counts as inside; a null object, or a parent chain that ends without meeting
// the ancestor, gives false.
bool isInside(const GameObject* object, const GameObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

}  // namespace

// Makes the fields and button operations reachable by name. showFuel, showBoatOverall and
// openDailyRaces are not registered, so they have no name to be called by here.
void RaceSelection::describe(Registry& registry) {
    registry.add<RaceSelection>("_RaceSelection")
        .WL_FIELD(ChampRadio)
        .WL_FIELD(SeasonInfo)
        .WL_FIELD(RankingBar)
        .WL_FIELD(RankingTxt)
        .WL_FIELD(MilesTxt)
        .WL_FIELD(DifficultyTxt)
        .WL_FIELD(Reward)
        .WL_FIELD(SeasonBtn)
        .WL_FIELD(Seasonlock)
        .WL_FIELD(RaceModeCheck)
        .WL_FIELD(seasonSelected)
        .WL_FIELD(RacestartBtn)
        .WL_FIELD(SeasonTxt)
        .WL_FIELD(CurrentBoatOverAllTxt)
        .WL_FIELD(FuelTxt)
        .WL_FIELD(NoFuelPanel)
        .WL_FIELD(upgradeBoatDialog)
        .WL_FIELD(DailyRaceBtn)
        .WL_FIELD(dailyrewardCheck)
        .WL_FIELD(Seasonzoomcheck)
        .WL_FIELD(quickReward)
        .op("seasonbtn", &RaceSelection::seasonbtn)
        .op("ChampionShipModeBtn", &RaceSelection::ChampionShipModeBtn)
        .op("SpeedForChampionShip", &RaceSelection::SpeedForChampionShip)
        .op("RankingModeBtn", &RaceSelection::RankingModeBtn)
        .op("QuickModeBtn", &RaceSelection::QuickModeBtn)
        .op("QuickModeBtnForTutorial", &RaceSelection::QuickModeBtnForTutorial)
        .op("QuickModeEasyBtn", &RaceSelection::QuickModeEasyBtn)
        .op("QuickModeMediumBtn", &RaceSelection::QuickModeMediumBtn)
        .op("QuickModeHardBtn", &RaceSelection::QuickModeHardBtn)
        .op("DailyRewardBtn", &RaceSelection::DailyRewardBtn)
        .op("RaceBtn", &RaceSelection::RaceBtn)
        .op("RaceAway", &RaceSelection::RaceAway);
}

RaceSelection* RaceSelection::instance(const Engine& engine) {
    return engine.instance<RaceSelection>();
}

int RaceSelection::openingSeason(int currentSeason) {
    return std::clamp(currentSeason, 1, profile::SeasonCount);
}

// ---- start-up -------------------------------------------------------------------------------

void RaceSelection::awake() {
    engine().registerInstance(this);
}

void RaceSelection::start() {
    PreferenceStore& store = engine().store();
    // Values outside 1-6 are pulled into range first, because current becomes part of the
    // championship key read below.
    int current = std::clamp(store.getInt(keys::CurrentSeasonNo), 1, AllSeasonsComplete);
    // One season further per start once the current season's championship is complete.
    if (current <= profile::SeasonCount &&
        championshipLevel(current) == RaceOffer::ChampionshipLevels) {
        ++current;
        store.setInt(keys::CurrentSeasonNo, current);
    }
    // With season 5 complete, current becomes 6 and the panel still opens on 5. If seasons 2 and 3
    // are both complete, a stored 2 becomes 3 now and 4 at the next start.
    const int season = openingSeason(current);
    const auto marker = static_cast<size_t>(season - 1);
    if (marker < SeasonBtn.size()) setActive(SeasonBtn[marker], true);
    if (marker < SeasonInfo.size()) setActive(SeasonInfo[marker], true);
    // Must come before ChampionShipModeBtn, whose setRaceButton compares seasonSelected with the
    // stored current season.
    seasonSelected = season;
    ChampionShipModeBtn(season);
    setText(SeasonTxt, std::to_string(season));
    showBoatOverall();
    showFuel();
    // handOver clears this flag when a daily race starts through RaceBtn, so the buttons are
    // disabled at later starts until the flag is set again.
    const bool dailyOpen = store.getInt(keys::DailyRewardCheck) != 0;
    for (Button* button : DailyRaceBtn)
        if (button) button->interactable = dailyOpen;
    if (auto* events = engine().service<AnalyticsEvents>()) events->missionOrLevelStarted(season);
}

void RaceSelection::showFuel() {
    setText(FuelTxt, std::to_string(engine().store().getInt(keys::Fuel)));
}

void RaceSelection::showBoatOverall() {
    const PreferenceStore& store = engine().store();
    int boat = store.getInt(keys::WeaponNo);
    // A boat index from elsewhere shows the boat every player owns.
    if (boat < 0 || boat >= profile::BoatCount) boat = 0;
    setText(CurrentBoatOverAllTxt,
            std::to_string(store.getInt(profile::key(keys::OverAllSVPrefix, boat))));
}

// Changes the buttons alone; the DailyRewardCheck flag that start() reads is not written here.
void RaceSelection::openDailyRaces() {
    for (Button* button : DailyRaceBtn)
        if (button) button->interactable = true;
}

// ---- seasons and modes ----------------------------------------------------------------------

int RaceSelection::championshipLevel(int season) const {
    // Clamping lets callers test for completion with ==: a stored 12 reads as 8, which is
    // complete, and a negative level reads as 0.
    const int level = engine().store().getInt(profile::key(keys::ChampionshipLvlPrefix, season));
    return std::clamp(level, 0, RaceOffer::ChampionshipLevels);
}

int RaceSelection::rankingLevel(int season) const {
    const int level = engine().store().getInt(profile::key(keys::RankingModeLvlPrefix, season));
    return std::clamp(level, 0, RaceOffer::RankingLevels);
}

// A stored season below 1 counts as 1, so season 1 is never locked.
bool RaceSelection::seasonLocked() const {
    const int current = std::max(engine().store().getInt(keys::CurrentSeasonNo), 1);
    return current < seasonSelected;
}

void RaceSelection::setRaceButton(bool shown) {
    // A locked season offers no race, whichever mode is pressed.
    setActive(RacestartBtn, shown && !seasonLocked());
}

void RaceSelection::setAIBoatSpeed(int speed) {
    engine().store().setInt(keys::AIBoatSpeed, speed);
}

// Shared by the championship, ranking and quick modes. RewardIfWin is written along with the text,
// so the store holds the last reward offered.
void RaceSelection::offer(int reward, Difficulty difficulty) {
    setText(Reward, std::to_string(reward));
    engine().store().setInt(keys::RewardIfWin, reward);
    showDifficulty(difficulty);
    setText(MilesTxt, std::string(RaceOffer::distanceLabel(difficulty)));
}

void RaceSelection::showDifficulty(Difficulty difficulty) {
    const std::string_view key = RaceOffer::difficultyKey(difficulty);
    // With a LocalizedText beside it the label follows a later change of language too.
    auto* localized =
        DifficultyTxt ? DifficultyTxt->gameObject().getComponent<LocalizedText>() : nullptr;
    if (localized) {
        localized->key = std::string(key);
        localized->refresh();
    }
    // Sets the text directly as well, which covers a label that has no LocalizedText.
    setText(DifficultyTxt, localisedText(engine(), key));
}

// Seasonzoomcheck tells ChampionShipModeBtn that a season button called it, so the pressed object
// is not enlarged as a mode button. ChampionShipModeBtn clears the flag; the locked path returns
// before that call and has to clear it itself.
void RaceSelection::seasonbtn(int s) {
    requireSeason(s);
    Seasonzoomcheck = true;
    seasonSelected = s;
    for (GameObject* lock : Seasonlock) setActive(lock, false);
    // requireSeason has made s - 1 at least 0. A list shorter than s gives a null lock, which the
    // code below tolerates.
    GameObject* lock = static_cast<size_t>(s - 1) < Seasonlock.size() ? Seasonlock[s - 1] : nullptr;
    if (engine().store().getInt(keys::CurrentSeasonNo) < s) {
        setActive(lock, true);
        if (lock) setActive(lock->parent(), true);
        setRaceButton(false);
        Seasonzoomcheck = false;
        return;
    }
    // The loop above hides the locks but not the overlay holding them, so an open season hides its
    // overlay here.
    if (lock) setActive(lock->parent(), false);
    ChampionShipModeBtn(s);
    if (championshipLevel(s) == RaceOffer::ChampionshipLevels) setRaceButton(false);
    if (rankingLevel(s) == RaceOffer::RankingLevels) setRaceButton(false);
}

// For season 2 at level 3 the reward is 7000 x 2 + 1000 x 3 = 17000, the difficulty is medium, the
// AI speed is 210 and the first three ChampRadio marks are shown.
void RaceSelection::ChampionShipModeBtn(int s) {
    requireSeason(s);
    const int level = championshipLevel(s);
    setRaceButton(true);
    RaceModeCheck = static_cast<int>(profile::RaceMode::Championship);
    offer(RaceOffer::championshipReward(s, level), RaceOffer::championshipDifficulty(level));
    SpeedForChampionShip(s);
    // All marks go off first, since another season may have left more of them on than this level
    // needs.
    for (GameObject* mark : ChampRadio) setActive(mark, false);
    for (int j = 0; j < level && static_cast<size_t>(j) < ChampRadio.size(); ++j)
        setActive(ChampRadio[static_cast<size_t>(j)], true);
    // Runs after setRaceButton(true), so a completed championship ends with the button hidden.
    if (level == RaceOffer::ChampionshipLevels) setRaceButton(false);
    if (!Seasonzoomcheck) enlargePressed(kPressedChampionshipScale);
    Seasonzoomcheck = false;
}

// A completed championship has no speed, so AIBoatSpeed then keeps its previous value.
void RaceSelection::SpeedForChampionShip(int s) {
    requireSeason(s);
    if (auto speed = RaceOffer::championshipSpeed(championshipLevel(s))) setAIBoatSpeed(*speed);
}

// For season 2 at level 10 the reward is 400 x 10 + 100 x 2 + 750 = 4950, the difficulty is
// medium, the text reads "10/25" and the bar fills to 0.4. The AI speed is drawn anew on each
// press.
void RaceSelection::RankingModeBtn(int s) {
    requireSeason(s);
    const int level = rankingLevel(s);
    setRaceButton(true);
    RaceModeCheck = static_cast<int>(profile::RaceMode::Ranking);
    const Difficulty difficulty = RaceOffer::rankingDifficulty(level);
    offer(RaceOffer::rankingReward(s, level), difficulty);
    setText(RankingTxt, std::to_string(level) + "/" + std::to_string(RaceOffer::RankingLevels));
    if (RankingBar) RankingBar->fillAmount = RaceOffer::rankingFill(level);
    setAIBoatSpeed(RaceOffer::randomSpeed(difficulty, engine().random()));
    if (level == RaceOffer::RankingLevels) setRaceButton(false);
    enlargePressed(kPressedModeScale);
}

// Opens a quick-race offer at Easy and leaves button sizes alone; QuickModeBtn adds the
// enlargement.
void RaceSelection::QuickModeBtnForTutorial(int i) {
    setRaceButton(true);
    RaceModeCheck = static_cast<int>(profile::RaceMode::QuickRace);
    quickReward = RaceOffer::quickRaceBase(i);
    offer(quickReward, Difficulty::Easy);
}

void RaceSelection::QuickModeBtn(int i) {
    QuickModeBtnForTutorial(i);
    enlargePressed(kPressedModeScale);
}

// Multiplies the base kept in quickReward, not the reward last shown, so presses do not build on
// each other: with base 3050, Medium offers 6100 and Hard after it offers 9150.
void RaceSelection::quickDifficulty(Difficulty difficulty) {
    offer(RaceOffer::quickRaceReward(quickReward, difficulty), difficulty);
    setAIBoatSpeed(RaceOffer::randomSpeed(difficulty, engine().random()));
}

void RaceSelection::QuickModeEasyBtn() {
    quickDifficulty(Difficulty::Easy);
}

void RaceSelection::QuickModeMediumBtn() {
    quickDifficulty(Difficulty::Medium);
}

void RaceSelection::QuickModeHardBtn() {
    quickDifficulty(Difficulty::Hard);
}

void RaceSelection::DailyRewardBtn() {
    setRaceButton(true);
    RaceModeCheck = static_cast<int>(profile::RaceMode::DailyRace);
    // Set piece by piece rather than through offer(), which would pair Easy with "1/2" instead of
    // the "1/4" shown here.
    setText(Reward, std::to_string(RaceOffer::DailyRaceReward));
    engine().store().setInt(keys::RewardIfWin, RaceOffer::DailyRaceReward);
    setText(MilesTxt, "1/4");
    showDifficulty(Difficulty::Easy);
    enlargePressed(kPressedModeScale);
}

void RaceSelection::enlargePressed(float pressedScale) {
    // Only a button of this panel: the selection may still be the menu button that opened it.
    GameObject* pressed = engine().selectedObject();
    if (!pressed || !pressed->parent() || !isInside(pressed, gameObject())) return;
    const auto& siblings = pressed->parent()->children();
    // The first four siblings are reset before the pressed button is scaled, because it may be one
    // of them and would otherwise lose its enlargement. Siblings after the fourth keep their
    // scale.
    for (size_t i = 0; i < std::size(kSiblingScales) && i < siblings.size(); ++i)
        siblings[i]->transform.scale = {kSiblingScales[i], kSiblingScales[i], 1};
    pressed->transform.scale = {pressedScale, pressedScale, 1};
}

// ---- starting the race ----------------------------------------------------------------------

void RaceSelection::RaceBtn() {
    // raceStarting_ stops a second press from spending another fuel while the scene loads. The
    // fuel and loss checks below return before it is set, so the button still works after either
    // dialog.
    if (raceStarting_ || seasonLocked()) return;
    const PreferenceStore& store = engine().store();
    if (store.getInt(keys::Fuel) <= 0) {
        setActive(NoFuelPanel, true);
        return;
    }
    if (store.getInt(keys::ContinueLoose) >= LossesBeforeUpgradeDialog) {
        setActive(upgradeBoatDialog, true);
        return;
    }
    // Checked before raceStarting_ is set; an exception after that point would leave the panel
    // ignoring further presses.
    requireSeason(seasonSelected);
    raceStarting_ = true;
    engine().setTimeScale(1);
    showLoading();
    // The hand-over comes before the load, so mode and season are already in the store when the
    // race scene starts.
    handOver(RaceModeCheck == static_cast<int>(profile::RaceMode::DailyRace));
    if (LoadingManager* loading = LoadingManager::instance(engine())) {
        loading->LoadLevel(kRaceScene);
    } else {
        engine().log().error("_RaceSelection.RaceBtn: no loading screen; switching directly");
        engine().scenes().loadDirect(kRaceScene);
    }
}

// Skips RaceBtn's fuel and loss checks and loads directly, without the LoadingManager. With no
// fuel left the race still starts, since handOver then takes none.
void RaceSelection::RaceAway() {
    if (raceStarting_ || seasonLocked()) return;
    requireSeason(seasonSelected);
    raceStarting_ = true;
    showLoading();
    handOver(false);
    engine().scenes().loadDirect(kRaceScene);
}

void RaceSelection::showLoading() {
    if (Menu_Manager* menu = Menu_Manager::instance(engine())) setActive(menu->Loading, true);
}

void RaceSelection::handOver(bool dailyRace) {
    PreferenceStore& store = engine().store();
    // Groups the writes, so the fuel spent and the race it pays for are committed together.
    StoreTransaction transaction(store);
    const int fuel = store.getInt(keys::Fuel);
    if (fuel > 0) store.setInt(keys::Fuel, fuel - 1);
    store.setInt(keys::RaceMode, RaceModeCheck);
    store.setInt(keys::SeasonSelected, seasonSelected);
    if (dailyRace) store.setInt(keys::DailyRewardCheck, 0);
    transaction.commit();
    // Comes after the fuel is written, so a player who had 3 now sees 2.
    showFuel();
}

WL_REGISTER_CLASS(RaceSelection);

}  // namespace wl

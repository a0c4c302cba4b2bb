/*
 * Runs the main menu: start-up, settings, fuel and cash, the boat store, the garage and the level
 * buttons. Presses arrive through the ops named in describe(); lasting choices go to the
 * preference store, and the scene's texts and panels are refreshed from there. The boat store
 * works on GunCounter within the range SeasonsBtn sets, the garage on the list of owned boats
 * MyBoatSeasonBtn builds, so those two come before their arrows. LevelBtnFunc likewise picks the
 * number that LevelBtnnext turns into a race.
 */
#include "game/menu/Menu_Manager.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShape.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/AnalyticsEvents.h"
#include "game/boats/BoatShop.h"
#include "game/menu/FirstRunSetup.h"
#include "game/menu/FirstRunValues.h"
#include "game/menu/GameDataFolder.h"
#include "game/menu/UpgradeWorkshop.h"
#include "game/profile/Boats.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/RaceMode.h"
#include "game/profile/SaturatingAdd.h"
#include "game/selection/RaceOffer.h"
#include "game/selection/RaceSelection.h"
#include "game/services/GameServices.h"
#include "game/ui/DialogMove.h"
#include "game/ui/UISoundEffect.h"
#include "platform/i18n/Localisation.h"
#include "platform/network/NetworkReachability.h"
#include "platform/toast/Toast.h"
#include "platform/url/UrlOpener.h"

namespace wl {

namespace keys = profile::keys;

namespace {

// Scene references may be unset, so the null test sits here once instead of at every call.
void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void showToast(const Engine& engine, std::string_view key) {
    if (auto* toast = engine.service<Toast>()) toast->show(localisedText(engine, key));
}

// The reward a rewarded video pays, stored under "RewardID" before the video is asked for.
enum RewardId { CashReward = 0, FuelReward = 1, DoubleDailyReward = 2 };

}  // namespace

// The names passed to invoke() and isInvoking() in this class, such as "storebackbtn", are op
// names given here, so renaming an op means changing those strings too.
void Menu_Manager::describe(Registry& registry) {
    registry.add<Menu_Manager>("Menu_Manager")
        .WL_FIELD(MenuSounds)
        .WL_FIELD(UpgradesPanel)
        .WL_FIELD(RacestartPanel)
        .WL_FIELD(PrivacyPolicyDialog)
        .WL_FIELD(languagepanel)
        .WL_FIELD(NoCash)
        .WL_FIELD(Loading)
        .WL_FIELD(MainCamera)
        .WL_FIELD(UpdgradeCam)
        .WL_FIELD(CamPos)
        .WL_FIELD(MenuSoundOn)
        .WL_FIELD(MenuSoundOff)
        .WL_FIELD(GameSoundOn)
        .WL_FIELD(GameSoundOff)
        .WL_FIELD(QualitySetingBtn)
        .WL_FIELD(InfoPanel)
        .WL_FIELD(MenuMusic)
        .WL_FIELD(clicksoundaudio)
        .WL_FIELD(coins)
        .WL_FIELD(DobuleReward)
        .WL_FIELD(doublRewardCollect)
        .WL_FIELD(upgradebtncheck)
        .WL_FIELD(Racestartbtncheck)
        .WL_FIELD(exitcheck)
        .WL_FIELD(StoreObject)
        .WL_FIELD(VehiclePrice)
        .WL_FIELD(VehicleName)
        .WL_FIELD(Season)
        .WL_FIELD(Store)
        .WL_FIELD(VehicleObj)
        .WL_FIELD(StoreLeftbtn)
        .WL_FIELD(StoreRightbtn)
        .WL_FIELD(Buybtn)
        .WL_FIELD(SelectBtn)
        .WL_FIELD(BuyConfirmationDialog)
        .WL_FIELD(SeasonStartindex)
        .WL_FIELD(SeasonEndindex)
        .WL_FIELD(GunCounter)
        .WL_FIELD(price)
        .WL_FIELD(MyboatInfoPanel)
        .WL_FIELD(usedPanel)
        .WL_FIELD(MyBoatUseBtn)
        .WL_FIELD(MyBoatLeftbtn)
        .WL_FIELD(MyBoatRightbtn)
        .WL_FIELD(MySeasonLock)
        .WL_FIELD(MyboatSeasonIndex)
        .WL_FIELD(MyBoatSeasonStartindex)
        .WL_FIELD(MyBoatSeasonEndindex)
        .WL_FIELD(statuscheck)
        .WL_FIELD(arrysaveobj)
        .WL_FIELD(myboatleftrightindex)
        .WL_FIELD(Season1Texture)
        .WL_FIELD(Season2Texture)
        .WL_FIELD(Season3Texture)
        .WL_FIELD(Season4Texture)
        .WL_FIELD(Season5Texture)
        .WL_FIELD(TextureHower)
        .WL_FIELD(LevelBtn)
        .WL_FIELD(Levelbtnnextbtn)
        .WL_FIELD(number)
        .op("StartFunctionCall", &Menu_Manager::StartFunctionCall)
        .op("UpgradesOff", &Menu_Manager::UpgradesOff)
        .op("PlayBtn", &Menu_Manager::PlayBtn)
        .op("UpgradeBtn", &Menu_Manager::UpgradeBtn)
        .op("UpgradeBackBtn", &Menu_Manager::UpgradeBackBtn)
        .op("BoatObjtCam", &Menu_Manager::BoatObjtCam)
        .op("LowQuality", &Menu_Manager::LowQuality)
        .op("MediumQuality", &Menu_Manager::MediumQuality)
        .op("HighQuality", &Menu_Manager::HighQuality)
        .op("MenusoundOFF", &Menu_Manager::MenusoundOFF)
        .op("MenusoundOn", &Menu_Manager::MenusoundOn)
        .op("GameSoundOFF", &Menu_Manager::GameSoundOFF)
        .op("GameSoundON", &Menu_Manager::GameSoundON)
        .op("ClickSound", &Menu_Manager::ClickSound)
        .op("FuelPack", &Menu_Manager::FuelPack)
        .op("GetFreeFuel", &Menu_Manager::GetFreeFuel)
        .op("ShowRewardedVideo", &Menu_Manager::ShowRewardedVideo)
        .op("DoubleRewardShowRewardedVideo", &Menu_Manager::DoubleRewardShowRewardedVideo)
        .op("Coins_Reward", &Menu_Manager::Coins_Reward)
        .op("ShopBtn", &Menu_Manager::ShopBtn)
        .op("LeaderBoadBtn", &Menu_Manager::LeaderBoadBtn)
        .op("AchievementBtn", &Menu_Manager::AchievementBtn)
        .op("RateUSBtn", &Menu_Manager::RateUSBtn)
        .op("MoreGameBtn", &Menu_Manager::MoreGameBtn)
        .op("PrivacyPolicyLink", &Menu_Manager::PrivacyPolicyLink)
        .op("PrivacyPolicyAcceptbtn", &Menu_Manager::PrivacyPolicyAcceptbtn)
        .op("Nocashwait", &Menu_Manager::Nocashwait)
        .op("storebackbtn", &Menu_Manager::storebackbtn)
        .op("storebackAfterExit", &Menu_Manager::storebackAfterExit)
        .op("Quityes", &Menu_Manager::Quityes)
        .op("waitfor3secexit", &Menu_Manager::waitfor3secexit)
        .op("SeasonsBtn", &Menu_Manager::SeasonsBtn)
        .op("LeftBtn", &Menu_Manager::LeftBtn)
        .op("Rightbtn", &Menu_Manager::Rightbtn)
        .op("BuyBtnFunc", &Menu_Manager::BuyBtnFunc)
        .op("BuyConfirm", &Menu_Manager::BuyConfirm)
        .op("ownoneboat", &Menu_Manager::ownoneboat)
        .op("SelectionBtn", &Menu_Manager::SelectionBtn)
        .op("MyBoatBtn", &Menu_Manager::MyBoatBtn)
        .op("MyBoatSeasonBtn", &Menu_Manager::MyBoatSeasonBtn)
        .op("MyBoatLeftBtn", &Menu_Manager::MyBoatLeftBtn)
        .op("MyBoatRightBtn", &Menu_Manager::MyBoatRightBtn)
        .op("MyBoatUseBtnfunc", &Menu_Manager::MyBoatUseBtnfunc)
        .op("season1Texture", &Menu_Manager::season1Texture)
        .op("season2Texture", &Menu_Manager::season2Texture)
        .op("season3Texture", &Menu_Manager::season3Texture)
        .op("season4Texture", &Menu_Manager::season4Texture)
        .op("season5Texture", &Menu_Manager::season5Texture)
        .op("TextureHowerOff", &Menu_Manager::TextureHowerOff)
        .op("LevelBtnFunc", &Menu_Manager::LevelBtnFunc)
        .op("hoverOff", &Menu_Manager::hoverOff)
        .op("LevelBtnnext", &Menu_Manager::LevelBtnnext);
}

Menu_Manager* Menu_Manager::instance(const Engine& engine) {
    return engine.instance<Menu_Manager>();
}

// ---- start-up -------------------------------------------------------------------------------

void Menu_Manager::awake() {
    engine().registerInstance(this);
    // Written when the controller is created, before any menu component starts, so that the
    // race selection and the rest never see a profile without its first-run values.
    firstRunWritten_ = runFirstRun();
}

void Menu_Manager::start() {
    engine().setTimeScale(1);
    PreferenceStore& store = engine().store();
    // Boat 0 is marked as owned at every start, so there is a boat to race with even before a
    // purchase. showBoatInUse() falls back to the same boat.
    store.setInt(profile::ownershipKey(0), 1);
    // The two panels are not hidden at once but after the delay, and UpgradesOff() then spares the
    // one the player has already asked for.
    invoke("UpgradesOff", kUpgradesOffDelay);
    if (auto* application = engine().service<Application>()) application->setMasterVolume(1);
    // This replaces whatever the field held, and has to come before the GameSound test below,
    // which mutes or unmutes this very source.
    clicksoundaudio = gameObject().getComponent<AudioSource>();
    StartFunctionCall();
    showBoatInUse();
    // The stored value counts as "muted": 1 is silence, as MenusoundOFF() writes it, and other
    // values are sound. When muted, the MenuSoundOff object is hidden and MenuSoundOn is shown in
    // its place. GameSound below follows the same scheme for the click source.
    if (store.getInt(keys::MenuSound) == 1) {
        setActive(MenuSoundOff, false);
        setActive(MenuSoundOn, true);
        if (MenuMusic) MenuMusic->mute = true;
    } else if (MenuMusic) {
        MenuMusic->mute = false;
    }
    if (store.getInt(keys::GameSound) == 1) {
        setActive(GameSoundOff, false);
        setActive(GameSoundOn, true);
        if (clicksoundaudio) clicksoundaudio->mute = true;
    } else if (clicksoundaudio) {
        clicksoundaudio->mute = false;
    }
    // The stored number is made valid once, and the marker and the application both get the
    // result, so they can't disagree.
    const int quality = qualityLevelFor(store.getInt(keys::QualitySetting));
    showQualityMarker(quality);
    if (auto* application = engine().service<Application>()) application->setQualityLevel(quality);
}

void Menu_Manager::StartFunctionCall() {
    const PreferenceStore& store = engine().store();
    if (store.getInt(keys::PrivacyPolicyCheck) == 0) setActive(PrivacyPolicyDialog, true);
    // A second try within the same start, for when awake() could not read the data files. If
    // awake() succeeded, "Onetime" is already 1, this line does nothing and the result awake()
    // left in firstRunWritten_ decides about the language panel.
    if (!FirstRunSetup::done(store)) firstRunWritten_ = runFirstRun() || firstRunWritten_;
    // The language panel opens once, on the start that wrote the first-run values.
    if (firstRunWritten_) {
        // Cleared before the panel opens, because this method is also an op and a later call must
        // not open the panel again.
        firstRunWritten_ = false;
        setActive(languagepanel, true);
    }
    // Both read the store, so they follow the first-run write; before it, the unlocked level and
    // the stats would not be there yet.
    showLevelLocks();
    showBoatStats();
}

// Returns true only when this very call wrote the values; an already initialised profile gives
// false, as a failure does.
bool Menu_Manager::runFirstRun() {
    PreferenceStore& store = engine().store();
    if (FirstRunSetup::done(store)) return false;
    try {
        // The files are read completely before write() is entered, so a bad file throws while the
        // store is still untouched.
        FirstRunSetup::write(store, FirstRunValues::read(gameDataFolder(engine())));
        return true;
    } catch (const std::exception& e) {
        // Nothing was written; the next start tries again.
        engine().log().error(std::string("Menu_Manager: first-run values not written: ") +
                             e.what());
        return false;
    }
}

void Menu_Manager::showBoatStats() {
    fillStatTexts(InfoPanel, kStatGroupChild);
    fillStatTexts(MyboatInfoPanel, kGarageStatGroupChild);
}

// Writes the stored current stats into the texts below each boat's panel. Panel i belongs to boat
// i, and the texts sit in the child at groupChild, which differs between the store's panels and
// the garage's. Surplus panels and panels without that child are skipped.
void Menu_Manager::fillStatTexts(const std::vector<GameObject*>& panels, size_t groupChild) {
    const PreferenceStore& store = engine().store();
    for (size_t boat = 0; boat < panels.size() && boat < profile::BoatCount; ++boat) {
        GameObject* panel = panels[boat];
        if (!panel || panel->children().size() <= groupChild) continue;
        const GameObject& group = *panel->children()[groupChild];
        // kStatTextChildren and CurrentStatPrefixes run in parallel: entry n of the first says
        // which child shows the stat stored under entry n of the second. A change to one needs the
        // same change to the other.
        for (size_t stat = 0; stat < std::size(kStatTextChildren); ++stat) {
            const size_t child = kStatTextChildren[stat];
            if (group.children().size() <= child) break;
            Text* text = group.children()[child]->getComponent<Text>();
            const std::string key =
                profile::key(profile::CurrentStatPrefixes[stat], static_cast<int>(boat));
            if (text) text->text = std::to_string(store.getInt(key));
        }
    }
}

// Runs once the start-up delay is over. A press on the upgrade or play button in the meantime has
// set its flag, and that panel must not be closed under the player.
void Menu_Manager::UpgradesOff() {
    if (!upgradebtncheck) setActive(UpgradesPanel, false);
    if (!Racestartbtncheck) setActive(RacestartPanel, false);
    if (MenuMusic && CamPos)
        MenuMusic->gameObject().transform.rotation = CamPos->transform.rotation;
}

// ---- every frame ----------------------------------------------------------------------------

void Menu_Manager::update() {
    // The first back press only arms exitcheck and shows the hint; a second one before
    // waitfor3secexit() clears the flag quits the game.
    if (Input::of(engine()).backPressed()) {
        if (exitcheck) {
            quit();
        } else {
            exitcheck = true;
            // The window is the player's three seconds, whatever the game's speed.
            invoke("waitfor3secexit", kExitWindow, Clock::Real);
            showToast(engine(), "toast.press_again_to_exit");
        }
    }
    // The balance is read afresh each frame, so code that changes Coins in the store needs no
    // display update of its own.
    if (coins) coins->text = std::to_string(engine().store().getInt(keys::Coins));
}

void Menu_Manager::waitfor3secexit() {
    exitcheck = false;
}

void Menu_Manager::Quityes() {
    quit();
}

void Menu_Manager::quit() {
    if (auto* application = engine().service<Application>()) application->quit();
}

// ---- panels and cameras ---------------------------------------------------------------------

void Menu_Manager::PlayBtn() {
    // The flag keeps UpgradesOff() from hiding the race panel when this press comes before the
    // start-up delay has run out.
    Racestartbtncheck = true;
}

void Menu_Manager::UpgradeBtn() {
    setActive(UpdgradeCam, true);
    // Only the Camera component is disabled; the MainCamera object itself stays active, and
    // UpgradeBackBtn() enables the component again.
    if (Camera* camera = MainCamera ? MainCamera->getComponent<Camera>() : nullptr)
        camera->setEnabled(false);
    if (auto* workshop = engine().service<UpgradeWorkshop>()) workshop->showCategory(0);
    upgradebtncheck = true;
}

void Menu_Manager::UpgradeBackBtn() {
    setActive(UpdgradeCam, false);
    if (Camera* camera = MainCamera ? MainCamera->getComponent<Camera>() : nullptr)
        camera->setEnabled(true);
}

void Menu_Manager::BoatObjtCam() {
    UpgradeBackBtn();
}

void Menu_Manager::PrivacyPolicyAcceptbtn() {
    // StartFunctionCall() shows the dialog as long as this key is 0, so the 1 is what keeps it
    // away on later starts.
    engine().store().setInt(keys::PrivacyPolicyCheck, 1);
    DialogMove::close(PrivacyPolicyDialog);
}

void Menu_Manager::Nocashwait() {
    DialogMove::close(NoCash);
}

// Loads the current scene anew, so the menu is rebuilt from the store through awake() and start().
// The loading panel goes up first to cover the change.
void Menu_Manager::storebackbtn() {
    setActive(Loading, true);
    engine().scenes().loadDirect(engine().scenes().activeSceneName());
}

void Menu_Manager::storebackAfterExit() {
    // A reload that is already waiting is left alone, so repeated presses neither queue a second
    // one nor push the first one back.
    if (!isInvoking("storebackbtn")) invoke("storebackbtn", DialogMove::kExitSeconds);
}

// ---- settings -------------------------------------------------------------------------------

int Menu_Manager::qualityLevelFor(int stored) {
    // Levels 0, 1 and 2 pass unchanged; anything else, such as -1 or 7, becomes the middle level
    // 1.
    return stored >= 0 && stored <= 2 ? stored : 1;
}

// Switches one marker on and leaves the others as they are. The cast turns a negative level into a
// huge number, so the one comparison rejects both ends.
void Menu_Manager::showQualityMarker(int level) {
    if (static_cast<size_t>(level) < QualitySetingBtn.size())
        setActive(QualitySetingBtn[static_cast<size_t>(level)], true);
}

// The level is stored as well as applied, since start() sets the application's quality from the
// stored value each time the menu loads.
void Menu_Manager::setQuality(int level) {
    engine().store().setInt(keys::QualitySetting, level);
    if (auto* application = engine().service<Application>()) application->setQualityLevel(level);
}

void Menu_Manager::LowQuality() {
    setQuality(0);
}

void Menu_Manager::MediumQuality() {
    setQuality(1);
}

void Menu_Manager::HighQuality() {
    setQuality(2);
}

void Menu_Manager::MenusoundOFF() {
    // Here 1 means muted and 0 means audible; start() reads the key the same way. The source is
    // muted as well, so that the change is heard without a reload.
    engine().store().setInt(keys::MenuSound, 1);
    if (MenuMusic) MenuMusic->mute = true;
}

void Menu_Manager::MenusoundOn() {
    engine().store().setInt(keys::MenuSound, 0);
    if (MenuMusic) MenuMusic->mute = false;
}

void Menu_Manager::GameSoundOFF() {
    engine().store().setInt(keys::GameSound, 1);
    if (clicksoundaudio) clicksoundaudio->mute = true;
}

void Menu_Manager::GameSoundON() {
    engine().store().setInt(keys::GameSound, 0);
    if (clicksoundaudio) clicksoundaudio->mute = false;
}

void Menu_Manager::ClickSound() {
    if (clicksoundaudio) clicksoundaudio->Play();
}

// ---- cash and fuel --------------------------------------------------------------------------

void Menu_Manager::FuelPack(int i) {
    PreferenceStore& store = engine().store();
    // The index comes in from the caller of the op, so it is checked before kFuelPacks is indexed.
    // An unknown pack buys nothing but still reaches the fuel display below.
    const bool known = i >= 0 && i < static_cast<int>(std::size(kFuelPacks));
    // The order of the two tests matters: firstThisFrame() is not consulted for an unknown pack.
    // It lets one purchase through when the op is called more than once in a frame.
    if (known && fuelPackPress_.firstThisFrame(engine())) {
        const FuelPackOffer& pack = kFuelPacks[i];
        // A balance equal to the price is enough and leaves 0 coins; one coin less opens the
        // no-cash dialog and changes nothing.
        if (store.getInt(keys::Coins) < pack.price) {
            DialogMove::open(NoCash);
        } else {
            // Fuel and payment belong to one transaction, so the store can't end up with the fuel
            // added and the price unpaid, or the reverse.
            StoreTransaction purchase(store);
            profile::addToKey(store, keys::Fuel, pack.fuel);
            store.setInt(keys::Coins, store.getInt(keys::Coins) - pack.price);
            purchase.commit();
        }
    }
    // Outside the purchase branch on purpose of the display: the fuel shown is refreshed whether
    // the pack was bought, refused or unknown.
    if (RaceSelection* selection = RaceSelection::instance(engine())) selection->showFuel();
}

void Menu_Manager::Coins_Reward() {
    profile::addToKey(engine().store(), keys::Coins, 100);
}

void Menu_Manager::ShowRewardedVideo() {
    offerRewardedVideo(CashReward);
}

void Menu_Manager::GetFreeFuel() {
    offerRewardedVideo(FuelReward);
}

void Menu_Manager::DoubleRewardShowRewardedVideo() {
    offerRewardedVideo(DoubleDailyReward);
}

// The three video buttons differ only in the id they pass. The id reaches whoever pays the reward
// through the store, not through the call to freeCash(), which takes no argument.
void Menu_Manager::offerRewardedVideo(int rewardId) {
    const auto* network = engine().service<NetworkReachability>();
    // Without a network service the offer goes ahead. When the network is known to be down, the
    // method leaves before RewardID is touched, so an earlier id stays.
    if (network && !network->reachable()) {
        showToast(engine(), "toast.no_internet");
        return;
    }
    engine().store().setInt(keys::RewardID, rewardId);
    if (auto* ads = engine().service<AdPlacements>()) ads->freeCash();
}

// ---- services and links ---------------------------------------------------------------------

void Menu_Manager::ShopBtn() {
    if (auto* events = engine().service<AnalyticsEvents>()) events->openShop();
}

void Menu_Manager::LeaderBoadBtn() {
    if (auto* services = engine().service<GameServices>()) services->showLeaderboard();
}

void Menu_Manager::AchievementBtn() {
    if (auto* services = engine().service<GameServices>()) services->showAchievements();
}

void Menu_Manager::RateUSBtn() {
    const Settings& settings = engine().settings();
    const std::string app = settings.getString("app.id");
    // The address is a prefix plus the id, so an empty id would still give a non-empty address,
    // only one that leads to no app. Hence the id is tested, not the sum.
    if (app.empty()) throw std::runtime_error("no app id set as app.id");
    openAddress(settings.getString("store.app_page_prefix") + app);
}

void Menu_Manager::MoreGameBtn() {
    openSetting("store.developer_page");
}

void Menu_Manager::PrivacyPolicyLink() {
    openSetting("privacy.policy_url");
}

// An unset address is a configuration error and throws with the setting's name, so nothing is
// opened; a missing UrlOpener, by contrast, is passed over silently in openAddress().
void Menu_Manager::openSetting(const char* setting) {
    const std::string address = engine().settings().getString(setting);
    if (address.empty()) throw std::runtime_error(std::string("no address set as ") + setting);
    openAddress(address);
}

void Menu_Manager::openAddress(const std::string& address) {
    if (auto* opener = engine().service<UrlOpener>()) opener->open(address);
}

// ---- the boat store -------------------------------------------------------------------------

namespace {

// Gives null when the object is unset or has too few children, so callers test just the returned
// text.
Text* childText(GameObject* object, size_t child) {
    if (!object || object->children().size() <= child) return nullptr;
    return object->children()[child]->getComponent<Text>();
}

bool isBoat(int boat) {
    return boat >= 0 && boat < profile::BoatCount;
}

// Looks up a scene list by boat number. Null stands both for an index outside the list and for an
// unset slot, so one test covers both; the sign is tested first because the cast would hide it.
template <class T>
T* entry(const std::vector<T*>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

}  // namespace

// Renaming a panel in the scene therefore changes the key under which the boat counts as owned.
// The profile's own key is used only when InfoPanel has no panel for that boat.
std::string Menu_Manager::ownershipKey(int boat) const {
    // The store reads ownership through the panel's name; the scene names the panels so.
    if (GameObject* panel = entry(InfoPanel, boat)) return panel->name();
    return profile::ownershipKey(boat);
}

namespace {

// Built anew for each use, with key i belonging to boat i, so the shop works with the panel names
// and prices as they are at that moment.
BoatShop shopOf(const Menu_Manager& menu, PreferenceStore& store) {
    std::vector<std::string> keys;
    for (int boat = 0; boat < profile::BoatCount; ++boat) keys.push_back(menu.ownershipKey(boat));
    return BoatShop(store, std::move(keys), menu.VehiclePrice);
}

}  // namespace

// Everything is hidden before one boat is shown, so no two models or panels overlap, and an
// invalid number leaves none visible.
void Menu_Manager::showStoreBoat(int boat) {
    for (GameObject* model : StoreObject) setActive(model, false);
    for (GameObject* panel : InfoPanel) setActive(panel, false);
    if (!isBoat(boat)) return;
    setActive(entry(StoreObject, boat), true);
    setActive(entry(InfoPanel, boat), true);
    const int boatPrice = shopOf(*this, engine().store()).price(boat);
    // A negative price means the boat is not for sale; the old text then stays, which doesn't show
    // because buyButtonByOwnership() hides the button.
    if (Text* text = childText(Buybtn, kBuyPriceChild); text && boatPrice >= 0)
        text->text = std::to_string(boatPrice);
}

// Leaves at most one of the two buttons visible: Select for an owned boat, Buy for an unowned one
// with a price, and neither for an unowned one without.
void Menu_Manager::buyButtonByOwnership(int boat) {
    const BoatShop shop = shopOf(*this, engine().store());
    const bool owned = shop.owns(boat);
    setActive(Buybtn, isBoat(boat) && !owned && shop.price(boat) >= 0);
    setActive(SelectBtn, owned);
}

void Menu_Manager::showBoatInUse() {
    int boat = engine().store().getInt(keys::WeaponNo);
    // An out-of-range number is replaced for display only; the stored choice is not rewritten.
    if (!isBoat(boat)) boat = 0;
    for (GameObject* model : StoreObject) setActive(model, false);
    setActive(entry(StoreObject, boat), true);
}

// Seasons count from 0 here. With, say, five boats a season, season 2 covers boats 10 to 14 and
// opens on boat 10. A number outside the seasons keeps the previous range and boat, which are then
// shown again.
void Menu_Manager::SeasonsBtn(int Seasonp) {
    if (Seasonp >= 0 && Seasonp < profile::SeasonCount) {
        SeasonStartindex = profile::BoatsPerSeason * Seasonp;
        SeasonEndindex = SeasonStartindex + profile::BoatsPerSeason - 1;
        GunCounter = SeasonStartindex;
    }
    showStoreBoat(GunCounter);
    DialogMove::close(Season);
    DialogMove::open(Store);
    setActive(VehicleObj, true);
    // The season opens on its first boat, so there is nothing to the left yet.
    setActive(StoreLeftbtn, false);
    setActive(StoreRightbtn, true);
    buyButtonByOwnership(GunCounter);
}

void Menu_Manager::LeftBtn() {
    if (GunCounter == 0) {
        setActive(StoreLeftbtn, false);
        setActive(Buybtn, false);
        return;
    }
    // Steps back only from a boat after the season's first one, so the arrow can't leave the
    // season. Both buttons are hidden before the step, and buyButtonByOwnership() then decides
    // afresh for the new boat.
    if (GunCounter >= SeasonStartindex + 1 && GunCounter <= SeasonEndindex) {
        setActive(StoreRightbtn, true);
        setActive(Buybtn, false);
        setActive(SelectBtn, false);
        GunCounter -= 1;
        showStoreBoat(GunCounter);
        buyButtonByOwnership(GunCounter);
    }
    if (GunCounter == SeasonStartindex) setActive(StoreLeftbtn, false);
    // Boat 0 is the one start() marks as owned, so Buy is kept hidden when the step ends there.
    if (GunCounter == 0) {
        setActive(StoreLeftbtn, false);
        setActive(Buybtn, false);
    }
}

void Menu_Manager::Rightbtn() {
    // Signed on purpose of the arithmetic: with an empty list models - 2 is -2 and the test below
    // fails, whereas an unsigned size would wrap to a huge number.
    const int models = static_cast<int>(StoreObject.size());
    // Two limits apply, the number of models and the end of the season. With 3 models, boat 1 may
    // still step to boat 2; there 2 > 1 holds and the last line hides the arrow, even if the
    // season's range goes further.
    if (GunCounter <= models - 2) {
        if (GunCounter >= SeasonStartindex && GunCounter <= SeasonEndindex - 1) {
            setActive(StoreLeftbtn, true);
            setActive(Buybtn, false);
            setActive(SelectBtn, false);
            GunCounter += 1;
            showStoreBoat(GunCounter);
            buyButtonByOwnership(GunCounter);
        }
        if (GunCounter == SeasonEndindex) setActive(StoreRightbtn, false);
    }
    if (GunCounter > models - 2) setActive(StoreRightbtn, false);
}

void Menu_Manager::BuyBtnFunc() {
    const BoatShop shop = shopOf(*this, engine().store());
    // Nothing to sell: no such boat, no price, or the boat is owned already.
    if (shop.price(GunCounter) < 0 || shop.owns(GunCounter)) return;
    // Only the question is asked here and no cash moves. BuyConfirm() works out the price again
    // and does the purchase.
    price = shop.price(GunCounter);
    const bool enough = engine().store().getInt(keys::Coins) >= price;
    DialogMove::open(enough ? BuyConfirmationDialog : NoCash);
}

void Menu_Manager::BuyConfirm() {
    // A second confirmation in the same frame ends here, before it can reach the shop.
    if (!boatPurchasePress_.firstThisFrame(engine())) return;
    BoatShop shop = shopOf(*this, engine().store());
    // The boat's own price: the one the confirmation showed, never a stale or unset one.
    price = shop.price(GunCounter);
    // buy() returns its own outcome, including a lack of cash, so the balance test made when the
    // dialog opened is not relied on. The dialog closes whatever the outcome; the sound, buttons
    // and events below are for Bought alone.
    const BoatShop::Purchase purchase = shop.buy(GunCounter, price);
    DialogMove::close(BuyConfirmationDialog);
    using Outcome = BoatShop::Purchase::Outcome;
    if (purchase.outcome == Outcome::NotEnoughCash) DialogMove::open(NoCash);
    if (purchase.outcome != Outcome::Bought) return;
    // The sound of a boat bought, only for one that was.
    if (MenuSounds) MenuSounds->BuyBoatSound();
    if (coins) coins->text = std::to_string(engine().store().getInt(keys::Coins));
    setActive(Buybtn, false);
    setActive(SelectBtn, true);
    if (purchase.bonusPaid)
        if (auto* services = engine().service<GameServices>())
            services->incrementAchievement("achievement_shopping_plus",
                                           BoatShop::FirstPurchaseBonus);
    if (auto* events = engine().service<AnalyticsEvents>()) {
        // VehicleName is a scene list and may be shorter than the number of boats; boat 7 without
        // an entry is reported as "boat 7".
        const auto boat = static_cast<size_t>(GunCounter);
        const std::string name =
            boat < VehicleName.size() ? VehicleName[boat] : "boat " + std::to_string(GunCounter);
        events->itemPurchased(name, purchase.paid);
    }
}

void Menu_Manager::ownoneboat() {
    if (auto* services = engine().service<GameServices>())
        services->incrementAchievement("achievement_boat_collecter", 5000);
}

void Menu_Manager::SelectionBtn() {
    // Only an owned boat goes on the water.
    if (!shopOf(*this, engine().store()).owns(GunCounter)) return;
    // The number stored here is the boat in use, which showBoatInUse() and the garage labels also
    // read. The race selection is told afterwards, so that it finds the new boat in the store.
    engine().store().setInt(keys::WeaponNo, GunCounter);
    if (RaceSelection* selection = RaceSelection::instance(engine())) selection->showBoatOverall();
}

// ---- the garage -----------------------------------------------------------------------------

void Menu_Manager::clearGarage() {
    // Garage and store share the models in StoreObject, so those have to be hidden along with the
    // panels. Models beyond the number of garage panels are left as they are.
    for (size_t i = 0; i < MyboatInfoPanel.size(); ++i) {
        setActive(MyboatInfoPanel[i], false);
        if (i < StoreObject.size()) setActive(StoreObject[i], false);
    }
}

void Menu_Manager::showGarageBoat(int boat) {
    if (!isBoat(boat)) return;
    setActive(entry(MyboatInfoPanel, boat), true);
    // The texts are filled again on each showing, so that stats changed since start-up appear with
    // their present values.
    fillStatTexts(MyboatInfoPanel, kGarageStatGroupChild);
    setActive(entry(StoreObject, boat), true);
}

// The label of the boat in use is found by the stored number; a number outside usedPanel gives
// null and writes no label.
void Menu_Manager::resetUseLabels() {
    if (Text* text = childText(MyBoatUseBtn, 0)) text->text = localisedText(engine(), "garage.use");
    if (Text* label = entry(usedPanel, engine().store().getInt(keys::WeaponNo)))
        label->text = localisedText(engine(), "garage.used");
}

void Menu_Manager::MyBoatBtn() {
    MyboatSeasonIndex = 0;
}

void Menu_Manager::MyBoatSeasonBtn(int Index) {
    // statuscheck counts the owned boats found and is at the same time the next free slot in
    // arrysaveobj, so it has to start at 0.
    statuscheck = 0;
    MyboatSeasonIndex = Index;
    setActive(MyBoatRightbtn, false);
    clearGarage();
    // Every label is written here, so that each reads USE or USED in the current language.
    for (Text* label : usedPanel)
        if (label) label->text = localisedText(engine(), "garage.use");
    if (Text* label = entry(usedPanel, engine().store().getInt(keys::WeaponNo)))
        label->text = localisedText(engine(), "garage.used");
    // An index outside the seasons leaves the earlier range in place, and the loop below goes
    // through that one again.
    if (Index >= 0 && Index < profile::SeasonCount) {
        MyBoatSeasonStartindex = profile::BoatsPerSeason * Index;
        MyBoatSeasonEndindex = MyBoatSeasonStartindex + profile::BoatsPerSeason - 1;
    }
    // The list has one slot for each boat of a season, and slots past the owned ones keep kNoBoat.
    arrysaveobj.assign(profile::BoatsPerSeason, kNoBoat);
    const BoatShop shop = shopOf(*this, engine().store());
    for (int boat = MyBoatSeasonStartindex; boat <= MyBoatSeasonEndindex; ++boat) {
        // The second test keeps the write inside the list, as the range ends are registered fields
        // and could span more boats than a season has.
        if (!shop.owns(boat) || statuscheck >= profile::BoatsPerSeason) continue;
        // Packs the owned boats without gaps: if the range is 5 to 9 and boats 6 and 9 are owned,
        // the list starts with 6, 9 and statuscheck ends at 2. Boat 6 is shown at once and the
        // right arrow appears.
        arrysaveobj[static_cast<size_t>(statuscheck)] = boat;
        if (statuscheck == 0) showGarageBoat(boat);
        statuscheck += 1;
    }
    setActive(MySeasonLock, statuscheck == 0);
    if (statuscheck >= 2) setActive(MyBoatRightbtn, true);
    myboatleftrightindex = 0;
    setActive(MyBoatLeftbtn, false);
    if (auto* events = engine().service<AnalyticsEvents>()) events->openGarage();
}

void Menu_Manager::MyBoatLeftBtn() {
    resetUseLabels();
    clearGarage();
    // The arrows keep the index on an owned boat; a stray press stays on the first one.
    myboatleftrightindex = std::max(myboatleftrightindex - 1, 0);
    // With no owned boat the list holds no boat to show, so the garage stays cleared.
    if (statuscheck > 0) {
        showGarageBoat(arrysaveobj[static_cast<size_t>(myboatleftrightindex)]);
        if (statuscheck >= 2) setActive(MyBoatRightbtn, true);
    }
    if (myboatleftrightindex == 0) setActive(MyBoatLeftbtn, false);
}

void Menu_Manager::MyBoatRightBtn() {
    resetUseLabels();
    clearGarage();
    // The index stops at the last owned boat: with three owned it goes no further than 2. With
    // none, statuscheck - 1 is -1 and the inner max holds the limit at 0.
    myboatleftrightindex = std::min(myboatleftrightindex + 1, std::max(statuscheck - 1, 0));
    if (statuscheck > 0) {
        showGarageBoat(arrysaveobj[static_cast<size_t>(myboatleftrightindex)]);
        if (myboatleftrightindex > 0) setActive(MyBoatLeftbtn, true);
    }
    // Hides the arrow on the last owned boat, and also when none is owned, since 0 >= -1.
    if (myboatleftrightindex >= statuscheck - 1) setActive(MyBoatRightbtn, false);
}

void Menu_Manager::MyBoatUseBtnfunc(int useno) {
    // Only an owned boat can be the boat in use, whoever calls.
    if (!shopOf(*this, engine().store()).owns(useno)) return;
    // All labels go back to "use" first, so the previous boat's mark is gone before the new boat
    // gets it.
    for (Text* label : usedPanel)
        if (label) label->text = localisedText(engine(), "garage.use");
    engine().store().setInt(keys::WeaponNo, useno);
    if (Text* label = entry(usedPanel, useno)) label->text = localisedText(engine(), "garage.used");
    if (RaceSelection* selection = RaceSelection::instance(engine())) selection->showBoatOverall();
}

// Colours the boat the garage currently shows. season counts from 0 and only selects the colour
// set; the boat itself comes from the garage list, so the caller's season has to fit the one that
// is open.
void Menu_Manager::paint(int season, int i) {
    const std::vector<Color>* paints[] = {&Season1Texture, &Season2Texture, &Season3Texture,
                                          &Season4Texture, &Season5Texture};
    const std::vector<Color>& set = *paints[season];
    // MyBoatSeasonBtn() gives the list BoatsPerSeason slots, and the clamp keeps the index within
    // them. A slot without a boat yields no model and ends the method on the next test.
    const int slot = std::clamp(myboatleftrightindex, 0, profile::BoatsPerSeason - 1);
    GameObject* model = entry(StoreObject, arrysaveobj[static_cast<size_t>(slot)]);
    if (!model || i < 0 || static_cast<size_t>(i) >= set.size()) return;
    // The choice is stored under the model's name, so renaming a model in the scene detaches it
    // from its saved colour.
    engine().store().setInt(std::string(keys::TexturePrefix) + model->name(), i);
    if (auto* mesh = model->getComponent<MeshShape>()) mesh->color = set[static_cast<size_t>(i)];
}

void Menu_Manager::season1Texture(int i) {
    paint(0, i);
}

void Menu_Manager::season2Texture(int i) {
    paint(1, i);
}

void Menu_Manager::season3Texture(int i) {
    paint(2, i);
}

void Menu_Manager::season4Texture(int i) {
    paint(3, i);
}

void Menu_Manager::season5Texture(int i) {
    paint(4, i);
}

void Menu_Manager::TextureHowerOff() {
    for (GameObject* marker : TextureHower) setActive(marker, false);
}

// ---- the level buttons ----------------------------------------------------------------------

int Menu_Manager::unlockedLevel() const {
    const PreferenceStore& store = engine().store();
    int won = 0;
    // Adds up the progress of all championships, whose keys count seasons from 1. Each is clamped
    // by itself, so that a negative or oversized value in one season can't distort the sum.
    for (int season = 1; season <= profile::SeasonCount; ++season) {
        const int level = store.getInt(profile::key(keys::ChampionshipLvlPrefix, season));
        won += std::clamp(level, 0, RaceOffer::ChampionshipLevels);
    }
    // With 8 and 3 levels in two seasons, won is 11 and level 12 is open, unless the stored
    // UnlockLevel is higher. As won is never negative, level 1 is open in any case.
    return std::max(store.getInt(keys::UnlockLevel), won + 1);
}

void Menu_Manager::showLevelLocks() {
    const int unlocked = unlockedLevel();
    // Button i stands for level i + 1, so i < unlocked means that level is open: with 3 unlocked,
    // buttons 1 and 2 lose their lock. Button 0 is left out because level 1 is open anyway. Locks
    // are only removed here, not put back.
    for (size_t i = 1; i < LevelBtn.size(); ++i) {
        GameObject* button = LevelBtn[i];
        if (!button || button->children().size() <= kLevelLockChild) continue;
        if (static_cast<int>(i) < unlocked) button->children()[kLevelLockChild]->setActive(false);
    }
}

// One op serves every level button: the pressed object's name is the level number.
void Menu_Manager::LevelBtnFunc() {
    GameObject* pressed = engine().selectedObject();
    if (!pressed) return;
    const std::string& name = pressed->name();
    int level = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
    // The whole name has to be digits: "12" is accepted, while "12a" or "Level 3" ends here with
    // the previous choice and its highlight unchanged.
    if (error != std::errc() || end != name.data() + name.size()) return;
    // Stored before the lock test, so number may hold a locked level afterwards. The next button
    // is hidden then, and LevelBtnnext() tests the number again.
    number = level;
    hoverOff();
    if (number < 1 || number > unlockedLevel()) {
        setActive(Levelbtnnextbtn, false);
        return;
    }
    // Runs the animator of the chosen level's button and stops the others; the list counts from 0
    // and levels from 1, hence number - 1.
    for (size_t i = 0; i < LevelBtn.size(); ++i)
        if (Animator* animator = LevelBtn[i] ? LevelBtn[i]->getComponent<Animator>() : nullptr)
            animator->setEnabled(static_cast<int>(i) == number - 1);
    // hoverOff() has cleared the highlights above, so the pressed button is the only one of the
    // list left with one.
    if (pressed->children().size() > kLevelHighlightChild)
        pressed->children()[kLevelHighlightChild]->setActive(true);
    setActive(Levelbtnnextbtn, true);
}

void Menu_Manager::hoverOff() {
    for (GameObject* button : LevelBtn)
        if (button && button->children().size() > kLevelHighlightChild)
            button->children()[kLevelHighlightChild]->setActive(false);
}

void Menu_Manager::LevelBtnnext() {
    // number outlives the press that set it and can be a locked level or none at all, so the range
    // is checked here as well.
    if (number < 1 || number > unlockedLevel()) return;
    engine().setTimeScale(1);
    // The race of the level, not whatever the last race left behind: level n is championship
    // level (n - 1) % 8 of season (n - 1) / 8 + 1, replayed as a quick race, so that it pays
    // that level's prize against that level's speed and moves no progress.
    const int season =
        std::min((number - 1) / RaceOffer::ChampionshipLevels + 1, profile::SeasonCount);
    // Number 11 gives season 10 / 8 + 1 = 2 and level 10 % 8 = 2, counted from 0. Numbers beyond
    // the last season stay in that season while the level goes on cycling.
    const int level = (number - 1) % RaceOffer::ChampionshipLevels;
    PreferenceStore& store = engine().store();
    // The five keys describe one race together; the transaction keeps a new level from being
    // stored beside an old season or reward. It is committed before the scene is loaded, as the
    // race takes its settings from the store.
    StoreTransaction handOver(store);
    store.setInt(keys::LevelNo, number);
    store.setInt(keys::RaceMode, static_cast<int>(profile::RaceMode::QuickRace));
    store.setInt(keys::SeasonSelected, season);
    store.setInt(keys::RewardIfWin, RaceOffer::championshipReward(season, level));
    // championshipSpeed() may have no value for a level, and 0 is stored then, so that no speed
    // from an earlier race remains.
    store.setInt(keys::AIBoatSpeed, RaceOffer::championshipSpeed(level).value_or(0));
    handOver.commit();
    setActive(Loading, true);
    engine().scenes().loadDirect("GamePlay");
}

WL_REGISTER_CLASS(Menu_Manager);

}  // namespace wl

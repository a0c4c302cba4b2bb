#include "game/menu/Menu_Manager.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/AnalyticsEvents.h"
#include "game/menu/FirstRunSetup.h"
#include "game/menu/FirstRunValues.h"
#include "game/menu/GameDataFolder.h"
#include "game/menu/UpgradeWorkshop.h"
#include "game/profile/Boats.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/SaturatingAdd.h"
#include "game/selection/RaceSelection.h"
#include "game/services/GameServices.h"
#include "game/ui/DialogMove.h"
#include "platform/i18n/Localisation.h"
#include "platform/network/NetworkReachability.h"
#include "platform/toast/Toast.h"
#include "platform/url/UrlOpener.h"

namespace wl {

namespace keys = profile::keys;

namespace {

void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void showToast(const Engine& engine, std::string_view key) {
    if (auto* toast = engine.service<Toast>()) toast->show(localisedText(engine, key));
}

// The reward a rewarded video pays, stored under "RewardID" before the video is asked for.
enum RewardId { CashReward = 0, FuelReward = 1, DoubleDailyReward = 2 };

}  // namespace

void Menu_Manager::describe(Registry& registry) {
    registry.add<Menu_Manager>("Menu_Manager")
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
        .op("Quityes", &Menu_Manager::Quityes)
        .op("waitfor3secexit", &Menu_Manager::waitfor3secexit);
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
    store.setInt(profile::ownershipKey(0), 1);
    invoke("UpgradesOff", kUpgradesOffDelay);
    if (auto* application = engine().service<Application>()) application->setMasterVolume(1);
    clicksoundaudio = gameObject().getComponent<AudioSource>();
    StartFunctionCall();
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
    const int quality = qualityLevelFor(store.getInt(keys::QualitySetting));
    showQualityMarker(quality);
    if (auto* application = engine().service<Application>()) application->setQualityLevel(quality);
}

void Menu_Manager::StartFunctionCall() {
    const PreferenceStore& store = engine().store();
    if (store.getInt(keys::PrivacyPolicyCheck) == 0) setActive(PrivacyPolicyDialog, true);
    if (!FirstRunSetup::done(store)) firstRunWritten_ = runFirstRun() || firstRunWritten_;
    // The language panel opens once, on the start that wrote the first-run values.
    if (firstRunWritten_) {
        firstRunWritten_ = false;
        setActive(languagepanel, true);
    }
    fillBoatStatTexts();
}

bool Menu_Manager::runFirstRun() {
    PreferenceStore& store = engine().store();
    if (FirstRunSetup::done(store)) return false;
    try {
        FirstRunSetup::write(store, FirstRunValues::read(gameDataFolder(engine())));
        return true;
    } catch (const std::exception& e) {
        // Nothing was written; the next start tries again.
        engine().log().error(std::string("Menu_Manager: first-run values not written: ") +
                             e.what());
        return false;
    }
}

void Menu_Manager::fillBoatStatTexts() {
    const PreferenceStore& store = engine().store();
    for (size_t boat = 0; boat < InfoPanel.size() && boat < profile::BoatCount; ++boat) {
        GameObject* panel = InfoPanel[boat];
        if (!panel || panel->children().size() <= kStatGroupChild) continue;
        const GameObject& group = *panel->children()[kStatGroupChild];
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

void Menu_Manager::UpgradesOff() {
    if (!upgradebtncheck) setActive(UpgradesPanel, false);
    if (!Racestartbtncheck) setActive(RacestartPanel, false);
    if (MenuMusic && CamPos)
        MenuMusic->gameObject().transform.rotation = CamPos->transform.rotation;
}

// ---- every frame ----------------------------------------------------------------------------

void Menu_Manager::update() {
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
    Racestartbtncheck = true;
}

void Menu_Manager::UpgradeBtn() {
    setActive(UpdgradeCam, true);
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
    engine().store().setInt(keys::PrivacyPolicyCheck, 1);
    DialogMove::close(PrivacyPolicyDialog);
}

void Menu_Manager::Nocashwait() {
    DialogMove::close(NoCash);
}

void Menu_Manager::storebackbtn() {
    setActive(Loading, true);
    engine().scenes().loadDirect(engine().scenes().activeSceneName());
}

// ---- settings -------------------------------------------------------------------------------

int Menu_Manager::qualityLevelFor(int stored) {
    return stored >= 0 && stored <= 2 ? stored : 1;
}

void Menu_Manager::showQualityMarker(int level) {
    if (static_cast<size_t>(level) < QualitySetingBtn.size())
        setActive(QualitySetingBtn[static_cast<size_t>(level)], true);
}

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
    const bool known = i >= 0 && i < static_cast<int>(std::size(kFuelPacks));
    if (known && fuelPackPress_.firstThisFrame(engine())) {
        const FuelPackOffer& pack = kFuelPacks[i];
        if (store.getInt(keys::Coins) < pack.price) {
            setActive(NoCash, true);
        } else {
            StoreTransaction purchase(store);
            profile::addToKey(store, keys::Fuel, pack.fuel);
            store.setInt(keys::Coins, store.getInt(keys::Coins) - pack.price);
            purchase.commit();
        }
    }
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

void Menu_Manager::offerRewardedVideo(int rewardId) {
    const auto* network = engine().service<NetworkReachability>();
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
    if (app.empty()) throw std::runtime_error("no app id set as app.id");
    openAddress(settings.getString("store.app_page_prefix") + app);
}

void Menu_Manager::MoreGameBtn() {
    openSetting("store.developer_page");
}

void Menu_Manager::PrivacyPolicyLink() {
    openSetting("privacy.policy_url");
}

void Menu_Manager::openSetting(const char* setting) {
    const std::string address = engine().settings().getString(setting);
    if (address.empty()) throw std::runtime_error(std::string("no address set as ") + setting);
    openAddress(address);
}

void Menu_Manager::openAddress(const std::string& address) {
    if (auto* opener = engine().service<UrlOpener>()) opener->open(address);
}

WL_REGISTER_CLASS(Menu_Manager);

}  // namespace wl

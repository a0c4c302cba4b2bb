#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "game/menu/PressGuard.h"

namespace wl {

class AudioSource;
class Registry;
class Text;

// `Menu_Manager`, the main menu's controller (its boat store and garage side comes with the
// boats). At start it writes the first-run values of a new profile, restores the sound and
// quality settings and shows the privacy dialog until it is accepted; then it serves the
// menu's buttons (settings, fuel packs, rewarded-video offers, links, the game-services
// screens), the back key with its exit window, and the cash display, refreshed every frame.
// The single instance: Menu_Manager::instance(engine).
class Menu_Manager : public Component {
public:
    static constexpr double kUpgradesOffDelay = 1.0;
    static constexpr double kExitWindow = 3.0;
    // The fuel packs: fuel added and the cash it costs.
    struct FuelPackOffer {
        int fuel;
        int price;
    };
    static constexpr FuelPackOffer kFuelPacks[] = {{5, 500}, {10, 800}, {15, 1000}};
    // The boat store's stat texts: the group at this child of each info panel, and within it
    // the texts of power, weight, overall, traction and gearbox.
    static constexpr size_t kStatGroupChild = 7;
    static constexpr size_t kStatTextChildren[] = {1, 3, 5, 7, 9};

    GameObject* UpgradesPanel = nullptr;
    GameObject* RacestartPanel = nullptr;
    GameObject* PrivacyPolicyDialog = nullptr;
    GameObject* languagepanel = nullptr;
    GameObject* NoCash = nullptr;
    GameObject* Loading = nullptr;
    GameObject* MainCamera = nullptr;
    GameObject* UpdgradeCam = nullptr;
    GameObject* CamPos = nullptr;
    GameObject* MenuSoundOn = nullptr;
    GameObject* MenuSoundOff = nullptr;
    GameObject* GameSoundOn = nullptr;
    GameObject* GameSoundOff = nullptr;
    std::vector<GameObject*> QualitySetingBtn;  // one marker per quality level 0-2
    std::vector<GameObject*> InfoPanel;         // the boat store's 25 information panels
    AudioSource* MenuMusic = nullptr;
    AudioSource* clicksoundaudio = nullptr;  // the controller's own audio source
    Text* coins = nullptr;
    int DobuleReward = 0;
    GameObject* doublRewardCollect = nullptr;
    bool upgradebtncheck = false;
    bool Racestartbtncheck = false;
    bool exitcheck = false;

    static void describe(Registry& registry);
    static Menu_Manager* instance(const Engine& engine);

    void awake() override;
    void start() override;
    void update() override;

    void StartFunctionCall();
    void UpgradesOff();
    void PlayBtn();
    void UpgradeBtn();
    void UpgradeBackBtn();
    void BoatObjtCam();
    void LowQuality();
    void MediumQuality();
    void HighQuality();
    void MenusoundOFF();
    void MenusoundOn();
    void GameSoundOFF();
    void GameSoundON();
    void ClickSound();
    void FuelPack(int i);
    void GetFreeFuel();
    void ShowRewardedVideo();
    void DoubleRewardShowRewardedVideo();
    void Coins_Reward();
    void ShopBtn();
    void LeaderBoadBtn();
    void AchievementBtn();
    void RateUSBtn();
    void MoreGameBtn();
    void PrivacyPolicyLink();
    void PrivacyPolicyAcceptbtn();
    void Nocashwait();
    void storebackbtn();
    void Quityes();
    void waitfor3secexit();

    // The quality level shown and applied for a stored value: 0-2, anything else medium.
    static int qualityLevelFor(int stored);

private:
    // Writes the first-run values when the profile has none; true when it wrote them.
    bool runFirstRun();
    void setQuality(int level);
    void showQualityMarker(int level);
    void fillBoatStatTexts();
    void offerRewardedVideo(int rewardId);
    void openSetting(const char* setting);
    void openAddress(const std::string& address);
    void quit();

    bool firstRunWritten_ = false;
    bool languagePanelShown_ = false;
    PressGuard fuelPackPress_;
};

}  // namespace wl

#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/object/Component.h"
#include "game/menu/PressGuard.h"

namespace wl {

class AudioSource;
class Registry;
class Text;
class UISoundEffect;

// `Menu_Manager`, the main menu's controller. At start it writes the first-run values of a new
// profile, restores the sound and quality settings and shows the privacy dialog until it is
// accepted; then it serves the menu's buttons (settings, fuel packs, rewarded-video offers, links,
// the game-services screens), the back key with its exit window, and the cash display, refreshed
// every frame. It also drives the boat store (seasons of five boats, buying one with cash,
// selecting it), the garage (the owned boats of a season, the boat in use, paints) and the level
// buttons; the store's rules are BoatShop's. The single instance: Menu_Manager::instance(engine).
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
    // The garage's info panels keep their stat group at this child.
    static constexpr size_t kGarageStatGroupChild = 5;
    // The buy button's price text, the level buttons' lock and highlight.
    static constexpr size_t kBuyPriceChild = 2;
    static constexpr size_t kLevelLockChild = 0;
    static constexpr size_t kLevelHighlightChild = 2;
    // What an empty slot of arrysaveobj holds: no boat has this number.
    static constexpr int kNoBoat = 30;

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

    // The boat store
    std::vector<GameObject*> StoreObject;  // the 25 boat models, shared with the garage
    std::vector<int> VehiclePrice;
    std::vector<std::string> VehicleName;  // what a purchase is reported as
    GameObject* Season = nullptr;
    GameObject* Store = nullptr;
    GameObject* VehicleObj = nullptr;
    GameObject* StoreLeftbtn = nullptr;
    GameObject* StoreRightbtn = nullptr;
    GameObject* Buybtn = nullptr;
    GameObject* SelectBtn = nullptr;
    GameObject* BuyConfirmationDialog = nullptr;
    UISoundEffect* MenuSounds =
        nullptr;  // plays the boat-bought sound when a purchase goes through
    int SeasonStartindex = 0;
    int SeasonEndindex = 0;
    int GunCounter = 0;
    int price = 0;

    // The garage
    std::vector<GameObject*> MyboatInfoPanel;
    std::vector<Text*> usedPanel;  // "USE" / "USED" per boat
    GameObject* MyBoatUseBtn = nullptr;
    GameObject* MyBoatLeftbtn = nullptr;
    GameObject* MyBoatRightbtn = nullptr;
    GameObject* MySeasonLock = nullptr;
    int MyboatSeasonIndex = 0;
    int MyBoatSeasonStartindex = 0;
    int MyBoatSeasonEndindex = 0;
    int statuscheck = 0;
    std::vector<int> arrysaveobj = std::vector<int>(5, kNoBoat);
    int myboatleftrightindex = 0;
    std::vector<Color> Season1Texture;  // each season's paints
    std::vector<Color> Season2Texture;
    std::vector<Color> Season3Texture;
    std::vector<Color> Season4Texture;
    std::vector<Color> Season5Texture;
    std::vector<GameObject*> TextureHower;

    // The level buttons
    std::vector<GameObject*> LevelBtn;
    GameObject* Levelbtnnextbtn = nullptr;
    int number = 0;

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
    // The store's and the garage's way back: storebackbtn once the screen's exit animation
    // (DialogMove, pressed alongside) has played.
    void storebackAfterExit();
    void Quityes();
    void waitfor3secexit();

    void SeasonsBtn(int Seasonp);
    void LeftBtn();
    void Rightbtn();
    void BuyBtnFunc();
    void BuyConfirm();
    void ownoneboat();
    void SelectionBtn();

    void MyBoatBtn();
    void MyBoatSeasonBtn(int Index);
    void MyBoatLeftBtn();
    void MyBoatRightBtn();
    void MyBoatUseBtnfunc(int useno);
    void season1Texture(int i);
    void season2Texture(int i);
    void season3Texture(int i);
    void season4Texture(int i);
    void season5Texture(int i);
    void TextureHowerOff();

    void LevelBtnFunc();
    void hoverOff();
    void LevelBtnnext();

    // Writes the current stats of every boat into the store's and the garage's info panels.
    void showBoatStats();
    // The ownership key of BOAT: the name of its store information panel.
    std::string ownershipKey(int boat) const;
    // The highest level button that is open: "UnlockLevel", raised to one past the
    // championship levels won in all seasons.
    int unlockedLevel() const;

    // The quality level shown and applied for a stored value: 0-2, anything else medium.
    static int qualityLevelFor(int stored);

private:
    // Writes the first-run values when the profile has none; true when it wrote them.
    bool runFirstRun();
    void setQuality(int level);
    void showQualityMarker(int level);
    void fillStatTexts(const std::vector<GameObject*>& panels, size_t groupChild);
    // The store; the menu's stand shows the boat in use until the store or garage opens.
    void showBoatInUse();
    void showStoreBoat(int boat);
    void buyButtonByOwnership(int boat);
    // The garage
    void showGarageBoat(int boat);
    void clearGarage();
    void resetUseLabels();
    void paint(int season, int i);
    // The levels
    void showLevelLocks();
    void offerRewardedVideo(int rewardId);
    void openSetting(const char* setting);
    void openAddress(const std::string& address);
    void quit();

    bool firstRunWritten_ = false;
    bool languagePanelShown_ = false;
    PressGuard fuelPackPress_;
    PressGuard boatPurchasePress_;
};

}  // namespace wl

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "game/race/GearShifter.h"

namespace wl {

class AudioSource;
class GameObject;
class Image;
class RaceTutorialPrompts;
class Registry;
class Slider;
class Text;
class VehicleController;

struct RacePayout;
class RaceResult;

// The race HUD and the race's flow from the scene's start to the result dialog: the intro
// cameras, the countdown and launch (their delays in RaceTimeline), the gear-shift timing game,
// nitro, the clock and gauges, pause / resume / restart / back, the finish screen and the result
// dialog. The first-run prompts are the HUD's RaceTutorialPrompts, whose fields and operations
// scenes and scripts also reach here; the payout and what a race earns are RaceResult's.
class UIManager final : public Component, public GearShifter {
public:
    // Gauges and controls
    float RPM = 0;
    Slider* RPMNeedle = nullptr;
    GameObject* GasBtn = nullptr;
    Image* Nos = nullptr;
    float NosValue = 0;
    Text* Timer = nullptr;
    GameObject* NosBtn = nullptr;
    AudioSource* ClickSound = nullptr;
    std::string GearbtnSound;
    std::vector<GameObject*> ActionCam;  // 3 intro cameras
    GameObject* ControlsScreen = nullptr;
    GameObject* DashboardsScreen = nullptr;

    // Finish screen and result dialog
    GameObject* MatchendCam = nullptr;
    GameObject* FinishBonuses = nullptr;  // the finish screen's panel of counting bonus texts
    std::vector<GameObject*> Boat;        // 25 boat models of the result dialog
    GameObject* LevelCompleteDialog = nullptr;
    GameObject* Winimg = nullptr;
    GameObject* Looseimg = nullptr;
    GameObject* WinVideo = nullptr;
    GameObject* LooseVideo = nullptr;
    Text* Comtimer = nullptr;
    Text* Comkmp = nullptr;
    Text* ComOverall = nullptr;
    Text* kmhmetertext = nullptr;
    Text* RacePrice = nullptr;     // on the finish screen
    Text* PerfectShift = nullptr;  // on the finish screen
    Text* PerfectStart = nullptr;  // on the finish screen
    Text* TotalCoins = nullptr;    // on the result dialog

    std::vector<GameObject*> CaptionGearShift;  // 0 early, 1 perfect, 2 late
    std::vector<GameObject*> CountDown;         // 4 images, one at a time
    GameObject* Loading = nullptr;
    GameObject* car1SoundObj = nullptr;
    GameObject* car2SoundObj = nullptr;

    // Race state
    int TSCount = 0;
    int perfectshiftCount = 0;
    int gearquantitycheck = 0;
    std::string speedKMH;
    int totalCoinGive = 0;
    int PShift = 0;
    int PStart = 0;
    float timecount = 0;
    float divitime = 0;
    bool timerbool = false;

    static constexpr const char* EngineSoundGroupName = "All Audio Sources";

    static void describe(Registry& registry);

    void start() override;
    void update() override;

    // Intro and countdown, each scheduling the next
    void WaitForCam1();
    void WaitForCam2();
    void WaitForCam3();
    void CountDownfunc();
    void CountDownfunc1();
    void CountDownfunc2();
    void CountDownfunc3();
    void GasBtnPress();
    void Waitforspeedparticle();

    // Controls
    void NitroBtnPress();
    void GearShiftingBtn();
    // The autoplay driver's press: the same as the gear-shift button's.
    void shiftGear() override { GearShiftingBtn(); }
    void waitforNosTutorial();
    void TutorialOff();
    void PauseBtn();
    void ResumeBtn();
    void RestartBtn();
    void BackBtn();

    // Finish and result
    void Winning();
    void Loose();
    void WinningModeCheck();
    void Loosingcheck();
    void waitforDialog();

    // The first-run prompts of this HUD; throws std::invalid_argument when its object has none.
    RaceTutorialPrompts& prompts() const;
    bool tutorialRace() const;
    // A prompt holds the race: the game stands still, the clock stops, the engines go quiet.
    void holdForPrompt();
    // Dismissed, it lets the race go on at its speed, or once the race is decided leaves the
    // result screens at real speed with the clock stopped.
    void releaseFromPrompt();

private:
    // Schedules the timeline's step that follows STEP.
    void scheduleAfter(std::string_view step);
    RaceResult result() const;
    VehicleController* playerVehicle() const;
    VehicleController* aiVehicle() const;
    void findEngineSoundGroups();
    void setEngineSounds(bool on);
    void setHudVisible(bool visible);
    void setHudTouchable(bool touchable);
    void setHudSound(bool on);
    void setRaceCamera(bool on);
    void showCountDown(int shown);
    void showCaption(int verdict);
    void advanceClock();
    void readGauges();
    void showSpeed(float kmh);
    void checkGearShiftPrompt();
    void finish(GameObject* banner, GameObject* video);
    void showPayout(const RacePayout& payout, bool won);
    void countUp(Text* text, float amount);
    void setMasterVolume(float volume);
    void setTimeScale(double scale);
    void loadScene(const std::string& scene);

    // The result has been decided: the race clock and the race's speed are no longer the
    // prompts' to restore.
    bool finished_ = false;
    RaceTutorialPrompts* tutorialPrompts_ = nullptr;  // found at start, beside this component
};

}  // namespace wl

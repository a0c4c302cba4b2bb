/*
 * Runs the race HUD from the intro to the result dialog. start() schedules the first timeline
 * step, and the steps schedule one another by name up to the launch in GasBtnPress(), which starts
 * the race clock. Meanwhile update() copies the player boat's gauges into the widgets and advances
 * the clock while timerbool is set. Winning() or Loose() then stops the race, shows and records
 * the outcome and schedules waitforDialog(), which credits the coins. The payout travels from the
 * finish to the dialog in totalCoinGive.
 */
#include "game/race/UIManager.h"

#include <cmath>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/FieldTraits.h"
#include "engine/registry/Registry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/AnalyticsEvents.h"
#include "game/flow/LoadingManager.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/SaturatingAdd.h"
#include "game/profile/Tutorial.h"
#include "game/race/AIOpenent.h"
#include "game/race/Player.h"
#include "game/race/RaceResult.h"
#include "game/race/RaceRules.h"
#include "game/race/RaceTimeline.h"
#include "game/race/RaceTutorialPrompts.h"
#include "game/race/UISoundEffectGamePlay.h"
#include "game/services/GameServices.h"
#include "game/ui/FloatText.h"
#include "game/ui/SlideNumber.h"
#include "platform/vehicle/PedalButton.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

namespace keys = profile::keys;

namespace {

void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

// An index past the end is ignored like a null entry, so a scene may fill these lists only in
// part. A negative int cast to size_t becomes huge and is ignored too.
void setActiveAt(const std::vector<GameObject*>& objects, size_t index, bool active) {
    if (index < objects.size()) setActive(objects[index], active);
}

template <class T>
T* componentOf(GameObject* object) {
    return object ? object->getComponent<T>() : nullptr;
}

// A field of the HUD's RaceTutorialPrompts that scenes and scripts also reach as a field of
// _UIManager.
template <class M>
FieldInfo promptsField(std::string name, M RaceTutorialPrompts::*member) {
    using Traits = detail::FieldTraits<M>;
    FieldInfo field;
    field.name = std::move(name);
    field.type = Traits::type;
    // Reads and writes go straight to the RaceTutorialPrompts member, so there is no second copy
    // to fall out of step. The cast holds because these fields are registered for UIManager alone.
    field.get = [member](Component& hud, size_t) {
        return Traits::toValue(static_cast<UIManager&>(hud).prompts().*member);
    };
    field.set = [member](Component& hud, size_t, const Value& value) {
        static_cast<UIManager&>(hud).prompts().*member = Traits::fromValue(value);
    };
    return field;
}

}  // namespace

void UIManager::describe(Registry& registry) {
    // The operation names must match the step names in RaceTimeline, since scheduleAfter() passes
    // those names to invoke().
    registry.add<UIManager>("_UIManager")
        .WL_FIELD(RPM)
        .WL_FIELD(RPMNeedle)
        .WL_FIELD(GasBtn)
        .WL_FIELD(Nos)
        .WL_FIELD(NosValue)
        .WL_FIELD(Timer)
        .WL_FIELD(NosBtn)
        .WL_FIELD(ClickSound)
        .WL_FIELD(GearbtnSound)
        .WL_FIELD(ActionCam)
        .WL_FIELD(ControlsScreen)
        .WL_FIELD(DashboardsScreen)
        .WL_FIELD(MatchendCam)
        .WL_FIELD(FinishBonuses)
        .WL_FIELD(Boat)
        .WL_FIELD(LevelCompleteDialog)
        .WL_FIELD(Winimg)
        .WL_FIELD(Looseimg)
        .WL_FIELD(WinVideo)
        .WL_FIELD(LooseVideo)
        .WL_FIELD(Comtimer)
        .WL_FIELD(Comkmp)
        .WL_FIELD(ComOverall)
        .WL_FIELD(kmhmetertext)
        .WL_FIELD(RacePrice)
        .WL_FIELD(PerfectShift)
        .WL_FIELD(PerfectStart)
        .WL_FIELD(TotalCoins)
        .WL_FIELD(CaptionGearShift)
        .WL_FIELD(CountDown)
        .WL_FIELD(Loading)
        .customField(promptsField("GearShiftTutorial", &RaceTutorialPrompts::GearShiftTutorial))
        .customField(promptsField("NosTutorial", &RaceTutorialPrompts::NosTutorial))
        .customField(promptsField("tutorialCheckO", &RaceTutorialPrompts::tutorialCheckO))
        .WL_FIELD(car1SoundObj)
        .WL_FIELD(car2SoundObj)
        .WL_FIELD(TSCount)
        .WL_FIELD(perfectshiftCount)
        .WL_FIELD(gearquantitycheck)
        .WL_FIELD(speedKMH)
        .WL_FIELD(totalCoinGive)
        .WL_FIELD(PShift)
        .WL_FIELD(PStart)
        .WL_FIELD(timecount)
        .WL_FIELD(divitime)
        .WL_FIELD(timerbool)
        .op("WaitForCam1", &UIManager::WaitForCam1)
        .op("WaitForCam2", &UIManager::WaitForCam2)
        .op("WaitForCam3", &UIManager::WaitForCam3)
        .op("CountDownfunc", &UIManager::CountDownfunc)
        .op("CountDownfunc1", &UIManager::CountDownfunc1)
        .op("CountDownfunc2", &UIManager::CountDownfunc2)
        .op("CountDownfunc3", &UIManager::CountDownfunc3)
        .op("GasBtnPress", &UIManager::GasBtnPress)
        .op("Waitforspeedparticle", &UIManager::Waitforspeedparticle)
        .op("NitroBtnPress", &UIManager::NitroBtnPress)
        .op("GearShiftingBtn", &UIManager::GearShiftingBtn)
        .op("waitforNosTutorial", &UIManager::waitforNosTutorial)
        .op("TutorialOff", &UIManager::TutorialOff)
        .op("PauseBtn", &UIManager::PauseBtn)
        .op("ResumeBtn", &UIManager::ResumeBtn)
        .op("RestartBtn", &UIManager::RestartBtn)
        .op("BackBtn", &UIManager::BackBtn)
        .op("Winning", &UIManager::Winning)
        .op("Loose", &UIManager::Loose)
        .op("WinningModeCheck", &UIManager::WinningModeCheck)
        .op("Loosingcheck", &UIManager::Loosingcheck)
        .op("waitforDialog", &UIManager::waitforDialog);
}

// ---- start-up and the intro ------------------------------------------------------------------

void UIManager::start() {
    engine().registerInstance(this);
    setMasterVolume(1);
    // Needs both boats' sound groups active, as the lookup sees only active objects.
    findEngineSoundGroups();
    // May be null: the per-frame prompt check is then skipped, while prompts() throws.
    tutorialPrompts_ = gameObject().getComponent<RaceTutorialPrompts>();
    scheduleAfter(RaceTimeline::SceneStart);
    if (auto* ads = engine().service<AdPlacements>()) ads->showBanner(BannerPosition::TopLeft);
}

void UIManager::scheduleAfter(std::string_view step) {
    // Throws for a name that schedules nothing, so a step that ends its chain, such as
    // Waitforspeedparticle(), must not call this.
    const RaceTimeline::Step& next = RaceTimeline::next(step);
    invoke(next.step, next.delay);
}

void UIManager::findEngineSoundGroups() {
    // Both boats carry a group of this name; hiding the first one found lets the second be
    // found, since lookups by name see only active objects.
    car1SoundObj = engine().findActiveByName(EngineSoundGroupName);
    if (!car1SoundObj) return;
    car1SoundObj->setActive(false);
    // Null when just one group exists. Which boat comes first depends on the lookup, which does
    // not matter because setEngineSounds() switches both together.
    car2SoundObj = engine().findActiveByName(EngineSoundGroupName);
    car1SoundObj->setActive(true);
}

void UIManager::WaitForCam1() {
    // The next camera goes on before the previous one goes off, so one of the two is active
    // throughout.
    setActiveAt(ActionCam, 1, true);
    setActiveAt(ActionCam, 0, false);
    scheduleAfter("WaitForCam1");
}

void UIManager::WaitForCam2() {
    setActiveAt(ActionCam, 2, true);
    setActiveAt(ActionCam, 1, false);
    scheduleAfter("WaitForCam2");
}

void UIManager::WaitForCam3() {
    setRaceCamera(true);
    setActiveAt(ActionCam, 2, false);
    setActive(engine().findActiveByName("Detector"), false);
    // Changes visibility only; touch is turned on at the launch, in CountDownfunc2().
    setHudVisible(true);
    showCountDown(0);
    scheduleAfter("WaitForCam3");
}

void UIManager::CountDownfunc() {
    showCountDown(1);
    scheduleAfter("CountDownfunc");
}

void UIManager::CountDownfunc1() {
    showCountDown(2);
    scheduleAfter("CountDownfunc1");
}

void UIManager::CountDownfunc2() {
    setHudTouchable(true);
    showCountDown(3);
    // The AI boat gets its controls in the same call that presses the player's gas, so neither has
    // a head start.
    if (VehicleController* ai = aiVehicle()) ai->controlEnabled = true;
    GasBtnPress();
    // GasBtnPress() has already scheduled the side sprays, so two delayed calls are now pending:
    // "GO!" off after 1 game second and the sprays after 3.
    scheduleAfter("CountDownfunc2");
}

void UIManager::CountDownfunc3() {
    setActiveAt(CountDown, 3, false);
    // In other races the countdown chain ends here. In the tutorial race the nitro prompt comes 38
    // game seconds after the start: 26 to the launch, 1 to this step and 11 more.
    if (tutorialRace()) scheduleAfter("CountDownfunc3");
}

void UIManager::showCountDown(int shown) {
    // Touches two entries at most: SHOWN goes on and the one before it goes off. For 0 the one
    // before would be -1, which matches no entry.
    for (size_t i = 0; i < CountDown.size(); ++i)
        if (static_cast<int>(i) == shown || static_cast<int>(i) == shown - 1)
            setActive(CountDown[i], static_cast<int>(i) == shown);
}

// ---- the launch ------------------------------------------------------------------------------

void UIManager::GasBtnPress() {
    // The gas stays down for the whole race: the player never holds it.
    if (auto* pedal = componentOf<PedalButton>(GasBtn)) pedal->pressed = true;
    Player* player = engine().instance<Player>();
    if (player && player->CameraAnimation) player->CameraAnimation->SetTrigger("Cam1");
    // Only the image and the button are disabled; the object and its pedal stay, with the pressed
    // flag set.
    if (auto* image = componentOf<Image>(GasBtn)) image->setEnabled(false);
    if (auto* button = componentOf<Button>(GasBtn)) button->setEnabled(false);
    if (player) {
        for (GameObject* spray : player->speedParticle) setActive(spray, true);
    }
    if (AIOpenent* ai = engine().instance<AIOpenent>()) {
        setActive(ai->StartingParticle, false);
        for (GameObject* spray : ai->speedParticle) setActive(spray, true);
    }
    // The race clock counts from the launch, so the intro and the countdown are not part of the
    // race time.
    timerbool = true;
    setHudSound(true);
    scheduleAfter("GasBtnPress");
}

void UIManager::Waitforspeedparticle() {
    if (Player* player = engine().instance<Player>())
        for (GameObject* spray : player->sideparticle) setActive(spray, true);
    if (AIOpenent* ai = engine().instance<AIOpenent>())
        for (GameObject* spray : ai->sideparticle) setActive(spray, true);
}

// ---- controls --------------------------------------------------------------------------------

void UIManager::NitroBtnPress() {
    // Lets the pedal go; RaceKeys sets the same flag to true while N is held.
    if (auto* pedal = componentOf<PedalButton>(NosBtn)) pedal->pressed = false;
}

void UIManager::GearShiftingBtn() {
    // Only the first presses of a race count; later ones do nothing at all.
    gearquantitycheck = profile::saturatingAdd(gearquantitycheck, 1);
    // The fifth press raises the count to 5 and returns here, without verdict, caption or sound.
    // The count keeps growing after that, hence the saturating add.
    if (gearquantitycheck > RaceRules::CountedShifts) return;
    // Judges the engine speed from the last readGauges(), the same value the needle shows.
    const RaceRules::ShiftVerdict verdict = RaceRules::judgeShift(RPM);
    showCaption(static_cast<int>(verdict));
    if (verdict == RaceRules::ShiftVerdict::Perfect) {
        perfectshiftCount = profile::saturatingAdd(perfectshiftCount, 1);
        // Stored at once, so perfect shifts count even in races that are lost or abandoned.
        result().recordPerfectShift();
    }
    if (ClickSound) ClickSound->Play();
}

void UIManager::showCaption(int verdict) {
    // Clears the caption of an earlier press, so two verdicts never show together.
    for (GameObject* caption : CaptionGearShift) setActive(caption, false);
    setActiveAt(CaptionGearShift, static_cast<size_t>(verdict), true);
}

void UIManager::update() {
    advanceClock();
    // Must come before the prompt check, which judges the RPM read here.
    readGauges();
    checkGearShiftPrompt();
}

void UIManager::advanceClock() {
    if (!timerbool) return;
    // At double speed a frame of 1/60 real second adds 1/30 here, and the halving below brings it
    // back to 1/60.
    timecount += static_cast<float>(engine().time().deltaTime);
    // The race runs at double speed: half the game time is the real race time.
    divitime = timecount * RaceRules::RaceClockFactor;
    if (Timer) Timer->text = FloatText::general(divitime);
}

void UIManager::readGauges() {
    VehicleController* vehicle = playerVehicle();
    // Without a vehicle the gauges keep their last values.
    if (!vehicle) return;
    NosValue = vehicle->nitroAmount;
    // The fill is a fraction: an amount of 40 gives 0.4.
    if (Nos) Nos->fillAmount = NosValue / 100;
    RPM = vehicle->engineRPM;
    if (RPMNeedle) RPMNeedle->value = RPM;
    showSpeed(vehicle->speed);
}

void UIManager::showSpeed(float kmh) {
    if (!kmhmetertext) return;
    // Whole km/h; the text changes only when the number does.
    std::string shown = std::to_string(std::lround(kmh));
    if (kmhmetertext->text != shown) kmhmetertext->text = std::move(shown);
}

void UIManager::checkGearShiftPrompt() {
    if (tutorialPrompts_) tutorialPrompts_->watchEngineSpeed(RPM);
}

void UIManager::waitforNosTutorial() {
    prompts().waitforNosTutorial();
}

void UIManager::TutorialOff() {
    prompts().TutorialOff();
}

void UIManager::holdForPrompt() {
    // Runs again every frame while the gear-shift prompt is up, so it must only set states, never
    // toggle or count. At scale 0 game time stands still, and the delays of pending timeline steps
    // wait with it.
    setTimeScale(0);
    timerbool = false;
    setEngineSounds(false);
}

void UIManager::releaseFromPrompt() {
    // A prompt dismissed after the finish returns to the result screens' real speed and
    // leaves the race clock stopped.
    setTimeScale(finished_ ? 1 : RaceRules::RaceTimeScale);
    timerbool = !finished_;
    setEngineSounds(true);
}

void UIManager::PauseBtn() {
    if (auto* ads = engine().service<AdPlacements>()) ads->show(AdPlacement::PauseMenu);
    setMasterVolume(0);
    // timerbool stays as it is: the clock adds game time, which does not advance at scale 0.
    setTimeScale(0);
    if (auto* events = engine().service<AnalyticsEvents>()) events->paused();
}

void UIManager::ResumeBtn() {
    setMasterVolume(1);
    setTimeScale(RaceRules::RaceTimeScale);
    if (auto* events = engine().service<AnalyticsEvents>()) events->backToMenuFromPause();
}

void UIManager::RestartBtn() {
    setActive(Loading, true);
    // The pause leaves the scale at 0, so it is put back to real speed before loading;
    // Player::start() doubles it again in the new race.
    setTimeScale(1);
    loadScene("GamePlay");
}

void UIManager::BackBtn() {
    if (auto* ads = engine().service<AdPlacements>()) {
        // start() put this banner up for the race, so it is taken down on the way to the menu.
        ads->hideBanner();
        ads->show(AdPlacement::GameOverHome);
    }
    setActive(Loading, true);
    if (auto* events = engine().service<AnalyticsEvents>()) events->backToMenuFromMissionResult();
    setTimeScale(1);
    loadScene("MainMenu");
}

// ---- the finish ------------------------------------------------------------------------------

void UIManager::Winning() {
    finish(Winimg, WinVideo);
    const RacePayout payout = RaceResult::payout(engine().store().getInt(keys::RewardIfWin),
                                                 perfectshiftCount, engine().random());
    // The random bonus is drawn once, and this keeps the result in the fields the dialog reads, so
    // the amounts shown and credited agree.
    showPayout(payout, true);
    // Records progress, achievements and win count now; the coins follow in waitforDialog().
    result().recordWin(payout);
}

void UIManager::Loose() {
    finish(Looseimg, LooseVideo);
    // A loss pays both bonuses all the same.
    const RacePayout payout = RaceResult::payout(0, perfectshiftCount, engine().random());
    showPayout(payout, false);
    result().recordLoss();
}

// The finish screen: the race stops, the finish camera, the banner and the video object come
// on, and the result dialog is due in 5 seconds of real time.
void UIManager::finish(GameObject* banner, GameObject* video) {
    finished_ = true;
    timerbool = false;
    setRaceCamera(false);
    setHudVisible(false);
    // Zero alpha only hides the HUD; touch is a separate setting and has to be turned off as well.
    setHudTouchable(false);
    setActive(MatchendCam, true);
    // The dialog's delay is in game seconds, so 5 of them last 5 real seconds at this scale; at
    // the race's scale they would last 2.5.
    setTimeScale(1);
    setActive(banner, true);
    setActive(video, true);
    if (auto* sounds = engine().instance<UISoundEffectGamePlay>()) sounds->comSoundeffect();
    invoke("waitforDialog", RaceTimeline::ResultDialogDelay);
    setEngineSounds(false);
}

// The finish screen's bonus texts count up over its first second.
void UIManager::showPayout(const RacePayout& payout, bool won) {
    PShift = payout.shiftBonus;
    PStart = payout.startBonus;
    totalCoinGive = payout.total;
    setActive(FinishBonuses, true);
    // A loss has no reward to count up to, so its text is set to 0 outright.
    if (won)
        countUp(RacePrice, static_cast<float>(payout.reward));
    else if (RacePrice)
        RacePrice->text = "0";
    countUp(PerfectShift, static_cast<float>(PShift));
    countUp(PerfectStart, static_cast<float>(PStart));
}

void UIManager::WinningModeCheck() {
    // recordWin() already does this, so calling both for one win raises the level twice.
    result().advanceProgress();
}

void UIManager::Loosingcheck() {
    // recordLoss() already counts the loss, so calling both counts it twice.
    result().countLoss();
}

void UIManager::waitforDialog() {
    PreferenceStore& store = engine().store();
    setMasterVolume(0);
    // Taken from the gauge's text, so the dialog repeats the last whole number the player saw.
    speedKMH = kmhmetertext ? kmhmetertext->text : std::string();
    setActive(LevelCompleteDialog, true);
    const int boat = store.getInt(keys::WeaponNo);
    // A negative number stands for no boat: neither a boat picture nor an overall value is shown
    // for it.
    if (boat >= 0) setActiveAt(Boat, static_cast<size_t>(boat), true);
    if (Comtimer) Comtimer->text = FloatText::general(divitime);
    if (Comkmp) Comkmp->text = speedKMH;
    if (ComOverall && boat >= 0)
        ComOverall->text = std::to_string(store.getInt(profile::key(keys::OverAllSVPrefix, boat)));
    if (AIOpenent* ai = engine().instance<AIOpenent>()) ai->gameObject().setActive(false);
    if (Player* player = engine().instance<Player>()) player->gameObject().setActive(false);
    countUp(TotalCoins, static_cast<float>(totalCoinGive));
    // Each call adds the total to the stored coins again, so the dialog must come up only once a
    // race.
    result().creditPayout(totalCoinGive);
    setHudSound(false);
}

// ---- helpers ---------------------------------------------------------------------------------

RaceTutorialPrompts& UIManager::prompts() const {
    // Looked up on each call instead of using tutorialPrompts_, so the forwarded fields also work
    // before start() has run.
    if (auto* tutorial = gameObject().getComponent<RaceTutorialPrompts>()) return *tutorial;
    throw std::invalid_argument("_UIManager needs a RaceTutorialPrompts on its object");
}

RaceResult UIManager::result() const {
    // Built anew for each use: it holds only references and pointers, and a service missing at
    // that moment is passed as null.
    return RaceResult(engine().store(), engine().service<GameServices>(),
                      engine().service<AnalyticsEvents>());
}

bool UIManager::tutorialRace() const {
    // Asks the profile each time, so the answer changes as soon as the stored tutorial state does.
    return profile::tutorialPending(engine().store());
}

VehicleController* UIManager::playerVehicle() const {
    Player* player = engine().instance<Player>();
    return player ? player->gameObject().getComponent<VehicleController>() : nullptr;
}

VehicleController* UIManager::aiVehicle() const {
    AIOpenent* ai = engine().instance<AIOpenent>();
    return ai ? ai->gameObject().getComponent<VehicleController>() : nullptr;
}

void UIManager::setEngineSounds(bool on) {
    // Hides the whole groups, which findEngineSoundGroups() left active; a null group is skipped.
    setActive(car1SoundObj, on);
    setActive(car2SoundObj, on);
}

void UIManager::setHudVisible(bool visible) {
    for (GameObject* screen : {ControlsScreen, DashboardsScreen})
        if (auto* group = componentOf<CanvasGroup>(screen)) group->alpha = visible ? 1.0f : 0.0f;
}

void UIManager::setHudTouchable(bool touchable) {
    for (GameObject* screen : {ControlsScreen, DashboardsScreen}) {
        if (auto* group = componentOf<CanvasGroup>(screen)) {
            // Both flags change together, so a HUD that ignores presses does not block touches
            // meant for what lies behind it.
            group->interactable = touchable;
            group->blocksRaycasts = touchable;
        }
    }
}

void UIManager::setHudSound(bool on) {
    // Covers only the audio source on the HUD's own object; the boats' engine groups go through
    // setEngineSounds().
    if (auto* sound = gameObject().getComponent<AudioSource>()) sound->setEnabled(on);
}

void UIManager::setRaceCamera(bool on) {
    Player* player = engine().instance<Player>();
    // Disables only the camera component and leaves its object active. Without a player, or before
    // its camera is found, nothing happens.
    if (auto* camera = componentOf<wl::Camera>(player ? player->Camera : nullptr))
        camera->setEnabled(on);
}

void UIManager::countUp(Text* text, float amount) {
    // A text without a SlideNumber on its object keeps what it shows.
    if (auto* counter = text ? text->gameObject().getComponent<SlideNumber>() : nullptr)
        counter->AddToNumber(amount);
}

void UIManager::setMasterVolume(float volume) {
    if (auto* application = engine().service<Application>()) application->setMasterVolume(volume);
}

void UIManager::setTimeScale(double scale) {
    engine().setTimeScale(scale);
}

void UIManager::loadScene(const std::string& scene) {
    // The loading screen takes over the switch when there is one; the direct load below is only
    // the fallback.
    if (LoadingManager* loading = LoadingManager::instance(engine())) {
        loading->LoadLevel(scene);
        return;
    }
    // A race scene built without its loading screen still leaves.
    engine().log().error("_UIManager: no loading screen; switching to " + scene + " directly");
    engine().scenes().loadDirect(scene);
}

WL_REGISTER_CLASS(UIManager);

}  // namespace wl

/*
 * Plays up to three animations on a UI element, each as a routine followed by a tween. The routine
 * puts the element at its start value, waits out the delay and hands a plan to the tween manager;
 * the plan's completion calls back here, where an object may be switched off and a repeat may
 * start the routine again. onEnable has to find the targets before Initialize, since the routines
 * read them. runs_ holds the latest routine of each animation, and every plan names this component
 * as its owner, so onDisable can stop both halves.
 */
#include "game/ui/EasyUIAnimate.h"

#include "engine/animation/EaseField.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace wl {

namespace {

constexpr const char* kMoveMissing =
    "<color=red>Missing Reference:</color><color=black> You have selected disable object "
    "OnComplete but not assigned a gameObject in <b>Animate in XY Axis</b>. Assign a "
    "gameObject.</color>";
constexpr const char* kScaleMissing =
    "<color=red>Missing Reference:</color> You have selected disable object OnComplete but not "
    "assigned a gameObject in <b>Animate Scale</b>. Assign a gameObject.";

// Colours travel through a tween as r, g, b, a in slots 0 to 3; color() has to read them back in
// the same order.
TweenValues values(Color c) {
    return {c.r, c.g, c.b, c.a};
}

Color color(const TweenValues& v) {
    return {v[0], v[1], v[2], v[3]};
}

// Whether OBJECT still belongs to the running world; compares addresses only, so a reference
// to an object that was destroyed is never followed.
bool isLive(const Engine& engine, const GameObject* object) {
    bool found = false;
    // The walk goes on after a match, so found has to keep an earlier hit through the objects that
    // follow.
    engine.forEachLiveObject([&](GameObject& o) { found = found || &o == object; });
    return found;
}

}  // namespace

void EasyUIAnimate::describe(Registry& registry) {
    registry.add<EasyUIAnimate>("EasyUIAnimate")
        .WL_FIELD(Move)
        .WL_FIELD(MoveStartX)
        .WL_FIELD(MoveStartY)
        .WL_FIELD(MoveEndX)
        .WL_FIELD(MoveEndY)
        .WL_FIELD(MoveTime)
        .WL_FIELD(MoveDelay)
        .WL_FIELD(MoveIgnoreTimescale)
        .WL_FIELD(MoveStartOnEnable)
        .WL_FIELD(MoveRepeating)
        .WL_FIELD(MoveDisableObjectOnComplete)
        .WL_FIELD(MoveDisableObject)
        .customField(easeField("MoveEasy", &EasyUIAnimate::MoveEasy))
        .WL_FIELD(Scale)
        .WL_FIELD(PopingEffect)
        .WL_FIELD(StartScale)
        .WL_FIELD(EndScale)
        .WL_FIELD(ScaleTime)
        .WL_FIELD(ScaleDelay)
        .WL_FIELD(ScaleIgnoreTimescale)
        .WL_FIELD(ScaleStartInEnable)
        .WL_FIELD(ScaleRepeating)
        .WL_FIELD(ScaleDisableObjectOnComplete)
        .WL_FIELD(ScaleDisableObject)
        .customField(easeField("ScaleEase", &EasyUIAnimate::ScaleEase))
        .WL_FIELD(DoColorTween)
        .readOnly("isImage", &EasyUIAnimate::isImage)
        .readOnly("isText", &EasyUIAnimate::isText)
        .readOnly("isRawImage", &EasyUIAnimate::isRawImage)
        .WL_FIELD(StartColor)
        .WL_FIELD(EndColor)
        .WL_FIELD(ColorIgnoreTimescale)
        .WL_FIELD(DoColorTime)
        .WL_FIELD(DoColorDelay)
        .WL_FIELD(ColorDisableObjectOnComplete)
        .WL_FIELD(ColorRepeating)
        .WL_FIELD(BoomerangColor)
        .WL_FIELD(ColorDisableObject)
        .customField(easeField("ColorEase", &EasyUIAnimate::ColorEase))
        .op("Initialize", &EasyUIAnimate::Initialize)
        .op("OnCompleteDoMoveX", &EasyUIAnimate::OnCompleteDoMoveX)
        .op("ScaleOnComplete", &EasyUIAnimate::ScaleOnComplete)
        .op("PopingOncomplete", &EasyUIAnimate::PopingOncomplete)
        .op("PopingOnCompleteStageTwo", &EasyUIAnimate::PopingOnCompleteStageTwo)
        .op("ColorOnComplete", &EasyUIAnimate::ColorOnComplete)
        .op("BoomerangColorOnComplete", &EasyUIAnimate::BoomerangColorOnComplete);
}

// ---- lifecycle ------------------------------------------------------------------------------

void EasyUIAnimate::onEnable() {
    findTargets();
    Initialize();
}

// Pays no heed to the start-on-enable options, so an animation with its option off still plays on
// the first activation. One that onEnable has just started is begun afresh by restart, not
// doubled.
void EasyUIAnimate::start() {
    if (Move) startMove();
    if (Scale) startScale();
    if (DoColorTween) startColor();
}

void EasyUIAnimate::onDisable() {
    stopAllRoutines();
    cancelInvoke();
    // Only this element's tweens: another panel's animation goes on.
    engine().tweens().killOwnedBy(this);
    // The ids mean nothing once the routines are stopped; zero tells restart that there is no run
    // to stop.
    for (RoutineId& run : runs_) run = 0;
}

void EasyUIAnimate::Initialize() {
    if (MoveStartOnEnable && Move) startMove();
    if (ScaleStartInEnable) {
        if (Scale) startScale();
        // The fade has no start-on-enable option of its own.
        if (DoColorTween) startColor();
    }
}

void EasyUIAnimate::findTargets() {
    thisRect_ = gameObject().getComponent<RectTransform>();
    // Each kind is looked up on its own, so more than one can be set; setColor then paints them
    // all.
    if (auto* image = gameObject().getComponent<Image>()) image_ = image, isImage_ = true;
    if (auto* text = gameObject().getComponent<Text>()) text_ = text, isText_ = true;
    if (auto* raw = gameObject().getComponent<RawImage>()) rawImage_ = raw, isRawImage_ = true;
}

void EasyUIAnimate::restart(Animation animation, Routine routine, const char* label) {
    // An id stays here after its routine has ended, so a repeat passes a finished run to
    // stopRoutine. This ends only the routine; a tween it has already handed over is not touched
    // here.
    if (runs_[animation]) stopRoutine(runs_[animation]);
    runs_[animation] = 0;
    runs_[animation] = startRoutine(std::move(routine), label);
}

void EasyUIAnimate::startMove() {
    restart(MoveAnimation, DoMove(), "DoMove");
}

void EasyUIAnimate::startScale() {
    restart(ScaleAnimation, PopingEffect ? DoScalePoping() : DoScale(),
            PopingEffect ? "DoScalePoping" : "DoScale");
}

void EasyUIAnimate::startColor() {
    restart(ColorAnimation, DoColor(), "DoColor");
}

// ---- move -----------------------------------------------------------------------------------

Routine EasyUIAnimate::DoMove() {
    if (!thisRect_) co_return;
    // Set before the wait, so that the element sits at its start point during MoveDelay.
    thisRect_->anchoredPosition = {MoveStartX, MoveStartY};
    co_await WaitSeconds{MoveDelay};
    TweenPlan plan;
    plan.owner = this;
    plan.target = thisRect_;
    plan.channel = TweenChannel::Position;
    // The slide starts from the configured point, not from wherever the element is after the wait.
    // A position uses the first two slots only.
    plan.from = {MoveStartX, MoveStartY, 0, 0};
    plan.to = {MoveEndX, MoveEndY, 0, 0};
    plan.duration = duration(MoveTime, "MoveTime");
    plan.ease = MoveEasy;
    plan.clock = clockFor(MoveIgnoreTimescale);
    RectTransform* rect = thisRect_;
    plan.apply = [rect](const TweenValues& v) { rect->anchoredPosition = {v[0], v[1]}; };
    plan.onComplete = [this] { OnCompleteDoMoveX(); };
    engine().tweens().start(std::move(plan));
}

void EasyUIAnimate::OnCompleteDoMoveX() {
    // The object switched off may be this element or a parent of it; the active check that follows
    // then keeps a repeat from starting on a hidden element.
    if (MoveDisableObjectOnComplete) deactivateOnComplete(MoveDisableObject, kMoveMissing);
    // A repeat jumps back to the start point and slides again; it never runs backwards.
    if (MoveRepeating && isActiveAndEnabled()) startMove();
}

// ---- scale ----------------------------------------------------------------------------------

Routine EasyUIAnimate::DoScale() {
    setScale(StartScale);
    co_await WaitSeconds{ScaleDelay};
    tweenScale(EndScale, duration(ScaleTime, "ScaleTime"), ScaleEase,
               &EasyUIAnimate::ScaleOnComplete);
}

void EasyUIAnimate::ScaleOnComplete() {
    if (ScaleDisableObjectOnComplete) deactivateOnComplete(ScaleDisableObject, kScaleMissing);
    if (ScaleRepeating && !PopingEffect && isActiveAndEnabled()) startScale();
}

Routine EasyUIAnimate::DoScalePoping() {
    setScale(StartScale);
    co_await WaitSeconds{ScaleDelay};
    // Half of ScaleTime goes up and half comes back: at 0.5 the element spends 0.25 s on the way
    // to EndScale and 0.25 s on the way back, then waits ScaleDelay before the next round. This
    // chain does not pass through ScaleOnComplete, so ScaleRepeating and ScaleDisableObject play
    // no part in it.
    tweenScale(EndScale, duration(ScaleTime, "ScaleTime") * 0.5, ScaleEase,
               &EasyUIAnimate::PopingOncomplete);
}

void EasyUIAnimate::PopingOncomplete() {
    // ScaleEase shapes the first half alone; the way back uses kDefaultEase.
    tweenScale(StartScale, duration(ScaleTime, "ScaleTime") * 0.5, kDefaultEase,
               &EasyUIAnimate::PopingOnCompleteStageTwo);
}

void EasyUIAnimate::PopingOnCompleteStageTwo() {
    if (isActiveAndEnabled()) restart(ScaleAnimation, DoScalePoping(), "DoScalePoping");
}

void EasyUIAnimate::tweenScale(float to, double seconds, Ease ease, void (EasyUIAnimate::*then)()) {
    TweenPlan plan;
    plan.owner = this;
    plan.channel = TweenChannel::Scale;
    // Starts from the present scale, so the second half of a pop goes on from where the first
    // ended. Reading x is enough because setScale writes all three axes equal.
    const float from = gameObject().transform.scale.x;
    plan.from = {from, 0, 0, 0};
    plan.to = {to, 0, 0, 0};
    plan.duration = seconds;
    plan.ease = ease;
    plan.clock = clockFor(ScaleIgnoreTimescale);
    // The element's scale has one tween at a time, whichever of its animations started it.
    plan.target = thisRect_ ? static_cast<Component*>(thisRect_) : this;
    plan.apply = [this](const TweenValues& v) { setScale(v[0]); };
    // The member to call at the end is passed in, so the plain scale and both halves of the pop
    // can share this function.
    plan.onComplete = [this, then] { (this->*then)(); };
    engine().tweens().start(std::move(plan));
}

void EasyUIAnimate::setScale(float scale) {
    gameObject().transform.scale = {scale, scale, scale};
}

// ---- colour ---------------------------------------------------------------------------------

Routine EasyUIAnimate::DoColor() {
    if (!image_ && !text_ && !rawImage_) {
        // Each enabling can bring the element here again, so the flag keeps the line to one per
        // component.
        if (!warnedNoGraphic_)
            engine().log().info("EasyUIAnimate: a colour fade on " + gameObject().path() +
                                ", which has no image, text or raw image; nothing fades");
        warnedNoGraphic_ = true;
        co_return;
    }
    setColor(StartColor);
    co_await WaitSeconds{DoColorDelay};
    fadeTo(EndColor, &EasyUIAnimate::ColorOnComplete);
}

void EasyUIAnimate::ColorOnComplete() {
    if (ColorDisableObjectOnComplete) deactivateOnComplete(ColorDisableObject, kMoveMissing);
    if (!isActiveAndEnabled()) return;
    // BoomerangColor takes precedence over ColorRepeating and loops without it. With DoColorTime
    // and DoColorDelay both 1, a round is 1 s of waiting, 1 s to EndColor and 1 s back to
    // StartColor, after which startColor waits again.
    if (ColorRepeating && !BoomerangColor) return startColor();
    if (BoomerangColor) fadeTo(StartColor, &EasyUIAnimate::BoomerangColorOnComplete);
}

void EasyUIAnimate::BoomerangColorOnComplete() {
    if (isActiveAndEnabled()) startColor();
}

// One tween moves every colour target together, so the fade completes once, not once a target.
void EasyUIAnimate::fadeTo(Color to, void (EasyUIAnimate::*then)()) {
    TweenPlan plan;
    // Image comes before text, and text before raw image: the first one present gives the starting
    // colour and stands as the tween's target. Other targets take that same colour from the first
    // step on, even if theirs was different.
    Graphic* first = image_  ? static_cast<Graphic*>(image_)
                     : text_ ? static_cast<Graphic*>(text_)
                             : static_cast<Graphic*>(rawImage_);
    plan.owner = this;
    plan.target = first ? static_cast<Component*>(first) : this;
    plan.channel = TweenChannel::Color;
    plan.from = values(first ? first->color : to);
    plan.to = values(to);
    plan.duration = duration(DoColorTime, "DoColorTime");
    plan.ease = ColorEase;
    plan.clock = clockFor(ColorIgnoreTimescale);
    plan.apply = [this](const TweenValues& v) { setColor(color(v)); };
    plan.onComplete = [this, then] { (this->*then)(); };
    engine().tweens().start(std::move(plan));
}

void EasyUIAnimate::setColor(Color c) {
    if (image_) image_->color = c;
    if (text_) text_->color = c;
    if (rawImage_) rawImage_->color = c;
}

// ---- shared ---------------------------------------------------------------------------------

double EasyUIAnimate::duration(float seconds, const char* option) {
    // A NaN fails this test as well, so it also ends as 0.
    if (seconds >= 0) return seconds;
    // One flag serves all three time options: with MoveTime -0.5 and ScaleTime -1 both become 0,
    // but only the first one used is logged.
    if (!warnedNegative_)
        engine().log().info(std::string("EasyUIAnimate: ") + option + " " +
                            std::to_string(seconds) + " on " + gameObject().path() +
                            " is negative; the animation ends at once");
    warnedNegative_ = true;
    return 0;
}

void EasyUIAnimate::deactivateOnComplete(GameObject* object, const char* message) {
    // Null is tested first, which spares the walk over the live objects. With a missing or
    // destroyed object the message comes at each completion, so a repeating animation logs it
    // every round.
    if (object && isLive(engine(), object))
        object->setActive(false);
    else
        engine().log().info(message);
}

Clock EasyUIAnimate::clockFor(bool ignoreTimescale) const {
    return ignoreTimescale ? Clock::Real : Clock::Game;
}

WL_REGISTER_CLASS(EasyUIAnimate);

}  // namespace wl

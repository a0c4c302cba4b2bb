#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/TweenManager.h"
#include "engine/core/Color.h"
#include "engine/object/Component.h"

namespace wl {

class GameObject;
class Image;
class RawImage;
class RectTransform;
class Registry;
class Text;

// Animates a UI element each time it is enabled: a slide of its anchored position, a uniform
// scale (once, repeating, or a popping loop that never ends) and a colour fade of its image,
// text or raw image (once, repeating, or back and forth). The waits before each animation count
// game time, so they stand still while the game is paused; the tweens themselves run on real
// time when their ignore-timescale option is on. Disabling the element stops its animations
// where they are. Starting an animation that is already running starts it afresh, so the first
// activation (enable and start in the same frame) plays each animation once.
class EasyUIAnimate : public Component {
public:
    bool Move = false;
    float MoveStartX = 0, MoveStartY = 0;
    float MoveEndX = 0, MoveEndY = 0;
    float MoveTime = 0.5f;
    float MoveDelay = 0;
    bool MoveIgnoreTimescale = true;
    bool MoveStartOnEnable = true;
    bool MoveRepeating = false;
    bool MoveDisableObjectOnComplete = false;
    GameObject* MoveDisableObject = nullptr;
    Ease MoveEasy = Ease::Linear;

    bool Scale = false;
    bool PopingEffect = false;
    float StartScale = 0;
    float EndScale = 1;
    float ScaleTime = 0.5f;
    float ScaleDelay = 0;
    bool ScaleIgnoreTimescale = true;
    bool ScaleStartInEnable = true;
    bool ScaleRepeating = false;
    bool ScaleDisableObjectOnComplete = false;
    GameObject* ScaleDisableObject = nullptr;
    Ease ScaleEase = Ease::Linear;

    bool DoColorTween = false;
    Color StartColor{1, 1, 1, 0};
    Color EndColor{1, 1, 1, 1};
    bool ColorIgnoreTimescale = true;
    float DoColorTime = 1;
    float DoColorDelay = 1;
    bool ColorDisableObjectOnComplete = false;
    bool ColorRepeating = false;
    bool BoomerangColor = false;
    GameObject* ColorDisableObject = nullptr;
    Ease ColorEase = Ease::Linear;

    static void describe(Registry& registry);

    void onEnable() override;
    void start() override;
    void onDisable() override;

    void Initialize();
    void OnCompleteDoMoveX();
    void ScaleOnComplete();
    void PopingOncomplete();
    void PopingOnCompleteStageTwo();
    void ColorOnComplete();
    void BoomerangColorOnComplete();

    bool isImage() const { return isImage_; }
    bool isText() const { return isText_; }
    bool isRawImage() const { return isRawImage_; }

private:
    enum Animation { MoveAnimation, ScaleAnimation, ColorAnimation, kAnimations };

    Routine DoMove();
    Routine DoScale();
    Routine DoScalePoping();
    Routine DoColor();
    // Starts ROUTINE as the one run of ANIMATION, stopping the run before it.
    void restart(Animation animation, Routine routine, const char* label);
    void startMove();
    void startScale();
    void startColor();

    void findTargets();
    void tweenScale(float to, double seconds, Ease ease, void (EasyUIAnimate::*then)());
    void fadeTo(Color to, void (EasyUIAnimate::*then)());
    void setColor(Color color);
    void setScale(float scale);
    // The duration to tween for: a negative time is logged once and taken as zero.
    double duration(float seconds, const char* option);
    void deactivateOnComplete(GameObject* object, const char* message);
    Clock clockFor(bool ignoreTimescale) const;

    RectTransform* thisRect_ = nullptr;
    Image* image_ = nullptr;
    Text* text_ = nullptr;
    RawImage* rawImage_ = nullptr;
    bool isImage_ = false, isText_ = false, isRawImage_ = false;
    RoutineId runs_[kAnimations] = {};
    bool warnedNoGraphic_ = false;
    bool warnedNegative_ = false;
};

}  // namespace wl

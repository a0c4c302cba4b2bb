#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/schedule/Routine.h"

namespace wl {

class AsyncSceneLoad;
class Button;
class Image;
class Registry;
class Slider;
class Text;

// `LoadingManager`, on the loading screen: loads the next scene held back, shows the
// progress on a bar and as "NN %", animates a row of loading images, and lets the new scene in
// when SwitchScene allows it. The manager of the current scene is the class-wide instance
// (LoadingManager::instance(engine)); it registers itself when created.
class LoadingManager : public Component {
public:
    static constexpr double kFirstImageRestart = 0.02;
    static constexpr double kImageRestartPeriod = 2.0;
    static constexpr double kImageStep = 0.5;
    // While activation is held back the load's progress stops at this value.
    static constexpr float kReadyProgress = 0.9f;

    std::vector<Image*> loadingImages;
    Slider* loadingBar = nullptr;
    Text* loadingText = nullptr;
    Button* LoadButton = nullptr;
    std::shared_ptr<AsyncSceneLoad> operation;  // null before the first LoadLevel

    static void describe(Registry& registry);
    // The loading manager of the current scene, or null.
    static LoadingManager* instance(const Engine& engine);

    void awake() override;
    void start() override;

    void StartLoading();
    void LoadLevel(std::string name);
    void SwitchScene();

    // "45 %" for 0.45: the integer nearest to P x 100 and " %".
    static std::string percentText(float p);

private:
    Routine showImages();
    Routine loadAsynchronously(std::string name);
};

}  // namespace wl

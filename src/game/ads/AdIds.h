#pragma once

#include <string>

#include "engine/object/Component.h"

namespace wl {

class Engine;
class Registry;

// `AdIds`: the ids that identify the game to the ad networks. They are release settings
// (ads.admob.app_id, ...), read when the component is created; they are kept out of the scene
// files, the class registry and the log, so neither a scene nor a script can show them.
class AdIds : public Component {
public:
    std::string AdmobAppId;
    std::string AdmobBannerId;
    std::string AdmobInterstitialId;
    std::string AdmobRewardedVideoId;
    std::string VendorAdId;
    std::string IronSourceAdId;

    static void describe(Registry& registry);
    static AdIds* instance(const Engine& engine);

    void awake() override;
};

}  // namespace wl

/*
 * Copies the ad network ids from the engine's settings into a single component that others find
 * through the engine. The first one to awake registers itself; a later one schedules its own game
 * object for destruction and keeps empty ids.
 */
#include "game/ads/AdIds.h"

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Settings.h"

namespace wl {

void AdIds::describe(Registry& registry) {
    registry.add<AdIds>("AdIds");
}

AdIds* AdIds::instance(const Engine& engine) {
    return engine.instance<AdIds>();
}

void AdIds::awake() {
    // This must run before registerInstance, or the lookup would find this very component.
    if (instance(engine())) {
        engine().destroyLater(gameObject());
        return;
    }
    engine().registerInstance(this);
    const Settings& settings = engine().settings();
    AdmobAppId = settings.getString("ads.admob.app_id");
    AdmobBannerId = settings.getString("ads.admob.banner_id");
    AdmobInterstitialId = settings.getString("ads.admob.interstitial_id");
    AdmobRewardedVideoId = settings.getString("ads.admob.rewarded_id");
    VendorAdId = settings.getString("ads.vendor.game_id");
    IronSourceAdId = settings.getString("ads.ironsource.app_key");
}

WL_REGISTER_CLASS(AdIds);

}  // namespace wl

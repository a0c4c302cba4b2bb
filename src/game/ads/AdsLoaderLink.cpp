/*
 * Passes the game's ad requests and analytics reports on to the `AdsLoader`, looking it up through
 * the engine on each call and keeping no pointer, so the link can be built before any loader
 * exists.
 */
#include "game/ads/AdsLoaderLink.h"

#include "game/ads/AdsLoader.h"

namespace wl {

// Expands to an `if` without braces or `else`, so it has to stay the only statement of a function
// body. It reads `engine_`, which ties it to members of this class.
#define WL_FORWARD(call) \
    if (AdsLoader* ads = AdsLoader::instance(engine_)) ads->call

void AdsLoaderLink::show(AdPlacement placement) {
    WL_FORWARD(show(placement));
}
void AdsLoaderLink::showBanner(BannerPosition position) {
    WL_FORWARD(showBanner(position));
}
void AdsLoaderLink::hideBanner() {
    WL_FORWARD(hideBanner());
}
void AdsLoaderLink::freeCash() {
    WL_FORWARD(freeCash());
}
void AdsLoaderLink::missionResult(int score, bool success) {
    WL_FORWARD(missionResult(score, success));
}
void AdsLoaderLink::paused() {
    WL_FORWARD(paused());
}
void AdsLoaderLink::backToMenuFromPause() {
    WL_FORWARD(backToMenuFromPause());
}
void AdsLoaderLink::backToMenuFromMissionResult() {
    WL_FORWARD(backToMenuFromMissionResult());
}
void AdsLoaderLink::openShop() {
    WL_FORWARD(openShop());
}
void AdsLoaderLink::missionOrLevelStarted(int season) {
    WL_FORWARD(missionOrLevelStarted(season));
}
void AdsLoaderLink::openGarage() {
    WL_FORWARD(openGarage());
}
void AdsLoaderLink::itemPurchased(std::string_view item, int price) {
    WL_FORWARD(itemPurchased(item, price));
}
void AdsLoaderLink::nextFromMissionResult() {
    WL_FORWARD(nextFromMissionResult());
}

#undef WL_FORWARD

}  // namespace wl

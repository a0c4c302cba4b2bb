# On a fresh data dir the menu's fullscreen panel starts with the scene: it fetches its
# descriptor and icon while the menu runs, so the first "More games" press opens a window that
# already shows an app, and pressing its play button opens that app's store page.
# serve: fixtures/crosspromo
# args: --set crosspromo.self.url=@BASE@/none.json --set crosspromo.fullscreen.url=@BASE@/FullscreenCrossPromo.json
store set Onetime 1
store set Tutorial 1
store set Privacypolicycheck 1
store set isLanguageSelected 1
scene MainMenu
frames 1
expect field "Canvas/FullscreenCrossPromo:FullscreenCrossPromotionHandler._updatesChecked" == true
expect active "Canvas/FullscreenCrossPromo:FullscreenCrossPromotionHandler.PromoWindow" == false
realtime on
run 1
realtime off
expect field "Canvas/FullscreenCrossPromo/PromoWindow/PromoImage:Image.sprite" == "FullscreenCrossPromotion0.png"
run 5
press Canvas/MainScreen/MoreGamesBtn
expect shown "Canvas/FullscreenCrossPromo:FullscreenCrossPromotionHandler.PromoImage" == true
expect field "Canvas/FullscreenCrossPromo:FullscreenCrossPromotionHandler.id" == "com.tesvora.jetski"
press Canvas/FullscreenCrossPromo/PromoWindow/PlayBtn
expect url == "https://play.google.com/store/apps/details?id=com.tesvora.jetski"

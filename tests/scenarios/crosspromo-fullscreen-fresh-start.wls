# On a fresh data dir the race's fullscreen panel starts with the scene: it fetches its
# descriptor and icon while the race runs, so the first "More games" press opens a window that
# already shows an app, and pressing its play button opens that app's store page.
# serve: fixtures/crosspromo
# args: --autoplay --seed 21 --set crosspromo.self.url=@BASE@/none.json --set crosspromo.fullscreen.url=@BASE@/FullscreenCrossPromo.json
store set Tutorial 1
store set RaceMode 0
store set seasonSelected 1
store set RewardIfWin 1000
store set AIBoatSpeed 150
scene GamePlay
frames 1
expect field "Canvas/HUD/FullscreenCrossPromo:FullscreenCrossPromotionHandler._updatesChecked" == true
expect active "Canvas/HUD/FullscreenCrossPromo:FullscreenCrossPromotionHandler.PromoWindow" == false
realtime on
run 1
realtime off
expect field "Canvas/HUD/FullscreenCrossPromo/PromoWindow/PromoImage:Image.sprite" == "FullscreenCrossPromotion0.png"
run 51
expect shown _UIManager.LevelCompleteDialog == true
press Canvas/HUD/LevelCompleteDialog/MoreGames
expect shown "Canvas/HUD/FullscreenCrossPromo:FullscreenCrossPromotionHandler.PromoImage" == true
expect field "Canvas/HUD/FullscreenCrossPromo:FullscreenCrossPromotionHandler.id" == "com.tesvora.jetski"
press Canvas/HUD/FullscreenCrossPromo/PromoWindow/PlayBtn
expect url == "https://play.google.com/store/apps/details?id=com.tesvora.jetski"

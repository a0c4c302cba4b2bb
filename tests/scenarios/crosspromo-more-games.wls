# The result dialog's "More games" button opens the fullscreen cross-promotion window; its close
# button hides it 0.55 s later. No descriptor server answers here, so both panels log the failed
# fetch and stay empty.
# args: --scene-dir fixtures/scenes --set crosspromo.self.url=http://127.0.0.1:9/self.json --set crosspromo.fullscreen.url=http://127.0.0.1:9/fullscreen.json
scene CrossPromoResult
expect active Canvas/FullscreenCrossPromo:FullscreenCrossPromotionHandler.PromoWindow == false
press Canvas/ResultDialog/MoreGames
expect active Canvas/FullscreenCrossPromo:FullscreenCrossPromotionHandler.PromoWindow == true
press Canvas/FullscreenCrossPromo/PromoWindow/CloseBtn
run 0.5
expect active Canvas/FullscreenCrossPromo:FullscreenCrossPromotionHandler.PromoWindow == true
run 0.1
expect active Canvas/FullscreenCrossPromo:FullscreenCrossPromotionHandler.PromoWindow == false
realtime on
run 1
expect log contains "SelfCrossPromo: WWW error: "
expect field Canvas/ResultDialog/SelfCrossPromo:SelfCrossPromotionHandler.id == ""

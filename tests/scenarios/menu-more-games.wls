# The menu shows the maker's other games: the in-screen panel on the main screen, and a
# "More games" button that opens the fullscreen panel. Offline, both just log the failure.
# args: --set crosspromo.self.url=http://127.0.0.1:9/self.json --set crosspromo.fullscreen.url=http://127.0.0.1:9/full.json
store set Onetime 1
store set Tutorial 1
store set Privacypolicycheck 1
store set isLanguageSelected 1
scene MainMenu
expect shown "Canvas/MainScreen/SelfCrossPromo:SelfCrossPromotionHandler.PlayBtn" == true
expect shown "Canvas/FullscreenCrossPromo:FullscreenCrossPromotionHandler.PromoWindow" == false
press Canvas/MainScreen/MoreGamesBtn
frames 2
expect shown "Canvas/FullscreenCrossPromo:FullscreenCrossPromotionHandler.PromoWindow" == true
realtime on
run 1
expect log contains "SelfCrossPromo: WWW error"

# The result dialog shows the maker's other games: the in-screen panel beside it, and a
# "More games" button that opens the fullscreen panel. Offline, both just log the failure.
# args: --autoplay --seed 21 --set crosspromo.self.url=http://127.0.0.1:9/self.json --set crosspromo.fullscreen.url=http://127.0.0.1:9/full.json
store set Tutorial 1
store set RaceMode 0
store set seasonSelected 1
store set RewardIfWin 1000
store set AIBoatSpeed 150
scene GamePlay
expect shown "Canvas/HUD/LevelCompleteDialog/SelfCrossPromo:SelfCrossPromotionHandler.PlayBtn" == false
run 52
expect shown _UIManager.LevelCompleteDialog == true
press Canvas/HUD/LevelCompleteDialog/MoreGames
frames 2
expect shown "Canvas/HUD/FullscreenCrossPromo:FullscreenCrossPromotionHandler.PromoWindow" == true
realtime on
run 1
expect log contains "SelfCrossPromo: WWW error"

# The game-services screens in the window, after a restart: the leaderboard with the best score
# of three races won, the achievements with Lucky Pilot unlocked. Paths are relative to the
# working directory.
store set Privacypolicycheck 1
store set isLanguageSelected 1
scene MainMenu
run 0.5
expect field LeaderBoard.IsLogin == true
press Canvas/MainScreen/LeaderboardBtn
run 0.3
expect text PlayServices/Overlay:GameServicesOverlay.bestScoreTxt == 3
screenshot services-leaderboard.png
press PlayServices/Overlay/Leaderboards/Panel/CloseBtn
press Canvas/MainScreen/AchievementsBtn
run 0.3
expect text PlayServices/Overlay:GameServicesOverlay.stateTxt[0] == Unlocked
screenshot services-achievements.png
key back tap
run 0.3
screenshot services-menu.png

# Game services: the sign-in at start-up fails or succeeds as the device says, with its log
# line; while signed out the leaderboard button only starts a sign-in and shows nothing, and
# posts are skipped; a second press after a sign-in shows the screen, and Close or the back key
# puts the menu back (the menu never sees that back key).
store set Onetime 1
store set Tutorial 1
store set Privacypolicycheck 1
store set isLanguageSelected 1
services signin fail
scene MainMenu
frames 2
expect log contains "Login failed "
expect field LeaderBoard.IsLogin == false
log clear
press Canvas/MainScreen/LeaderboardBtn
frames 2
expect log contains "Login failed "
expect shown PlayServices/Overlay:GameServicesOverlay.leaderboardScreen == false
services signin ok
press Canvas/MainScreen/LeaderboardBtn
frames 2
expect log contains "Login Sucess "
expect field LeaderBoard.IsLogin == true
expect shown PlayServices/Overlay:GameServicesOverlay.leaderboardScreen == false
press Canvas/MainScreen/LeaderboardBtn
frames 1
expect shown PlayServices/Overlay:GameServicesOverlay.leaderboardScreen == true
expect text PlayServices/Overlay:GameServicesOverlay.bestScoreTxt == "No score yet"
press PlayServices/Overlay/Leaderboards/Panel/CloseBtn
frames 1
expect shown PlayServices/Overlay:GameServicesOverlay.leaderboardScreen == false
press Canvas/MainScreen/AchievementsBtn
frames 1
expect shown PlayServices/Overlay:GameServicesOverlay.achievementsScreen == true
expect text PlayServices/Overlay:GameServicesOverlay.stateTxt[0] == Locked
expect text PlayServices/Overlay:GameServicesOverlay.stepsTxt[0] == "0 / 2000"
key back tap
frames 1
expect shown PlayServices/Overlay:GameServicesOverlay.achievementsScreen == false
expect toast == ""
# signed out again: a post is dropped without a word
call LeaderBoard.OnLogOut
expect store wasUserLogin == 0
log clear

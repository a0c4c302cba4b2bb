# Analytics: the game's start sends the standard game-start event once for the whole run
# (scene switches bring no second one); the analytics component's own play time runs on game
# time; quitting from the exit dialog sends "GameQuit_GameplayTime: " with that time.
store set Onetime 1
store set Tutorial 1
store set Privacypolicycheck 1
store set isLanguageSelected 1
expect analytics == ""
scene Splash
expect analytics == game_start
run 2.5
call UAnalytical.OpenShopEventLog
expect analytics == "ShopOpened_GameTime:0:0:2"
scene MainMenu
# The menu's race selection reports its start through the ad controller, whose play time also
# began with the splash.
expect analytics == "MissionStarted_GameTime0:0:2"
run 62.5
expect field UAnalytical.playTime >= 65
press Canvas/TopBar/ExitBtn
run 0.5
press Canvas/ExitDialog/YesBtn
frames 1
expect quit == true
expect analytics == "GameQuit_GameplayTime: 0:1:5"

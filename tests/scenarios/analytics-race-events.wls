# The race's analytics texts, composed by the ad controller with its own play time: pause,
# resume (the race runs at twice the speed, and so does the play time), a won race's result with the cash it paid, and the result's back-to-menu button. The
# menu then reports the race selection's start and the shop button.
seed 9
store set Tutorial 1
store set Onetime 1
store set Privacypolicycheck 1
store set isLanguageSelected 1
store set WeaponNo 2
store set Engine2 4
store set Nitro2 4
store set Propeller2 4
store set Gearbox2 4
store set RaceMode 2
store set seasonSelected 1
store set RewardIfWin 1500
store set AIBoatSpeed 120
scene GamePlay
run 14
press Canvas/HUD/ControlsScreen/PauseBtn
expect analytics contains "GamePaused_AtGameTime:0:0:2"
press Canvas/HUD/PausePanel/ResumeBtn
expect analytics contains "BackToMenuFromPause_GameTime:0:0:2"
run 30
expect shown _UIManager.Winimg == true
expect analytics contains "MissionComplete_Score:"
expect analytics contains "Mission Status: Successfull"
run 10
press Canvas/HUD/LevelCompleteDialog/DialogMenuBtn
expect analytics contains "BackToMenuFromMission_GameTime:0:"
run 2.5
press Canvas/HUD/Loading/TapToContinue
frames 30
expect scene == MainMenu
expect analytics contains "MissionStarted_GameTime0:"
press Canvas/MainScreen/StoreBtn
expect analytics contains "ShopOpened_GameTime:0:"

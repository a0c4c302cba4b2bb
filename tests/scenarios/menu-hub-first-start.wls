# args: --autoplay --seed 21
# A fresh profile end to end: the splash sends it into the tutorial race; the result's MENU
# button brings it through the loading screen to the menu, whose first start writes 10000 cash
# and 10 fuel; the hints are finished, a championship race of season 1 is started (one fuel),
# won by the built-in driver, and back in the menu the championship shows its first level. The
# back key then exits after two presses.
store clear
scene Splash
run 3.1
expect scene == GamePlay
run 16
expect shown _UIManager.GearShiftTutorial == true
press Canvas/HUD/TutorialPrompts/GearShiftTutorial/OkBtn
run 15
expect shown _UIManager.NosTutorial == true
press Canvas/HUD/TutorialPrompts/NosTutorial/OkBtn
run 18
expect shown _UIManager.LevelCompleteDialog == true
press Canvas/HUD/LevelCompleteDialog/DialogMenuBtn
run 2.5
press Canvas/HUD/Loading/TapToContinue
frames 30
expect scene == MainMenu
expect store coins == 10000
expect store Fuel == 10
expect text Menu_Manager.coins == 10000
expect text _RaceSelection.FuelTxt == 10
# the first visit: privacy consent and the language choice, then the hints
expect shown Menu_Manager.PrivacyPolicyDialog == true
expect shown Menu_Manager.languagepanel == true
press Canvas/PrivacyPolicyDialog/AcceptBtn
press Canvas/LanguagePanel/OkBtn
run 1.2
expect shown TutorialHandler.Tutorial[0] == true
expect shown Menu_Manager.RacestartPanel == false
press Canvas/MainScreen/PlayBtn
expect shown Menu_Manager.RacestartPanel == true
expect shown TutorialHandler.Tutorial[0] == false
expect shown TutorialHandler.Tutorial[1] == true
press Canvas/Tutorial/Step1/Box/DoneBtn
expect store Tutorial == 1
expect shown TutorialHandler.Tutorial[1] == false
# season 1's championship, level 0
press Canvas/Selection/RacestartPanel/SeasonTabs/SeasonTab1
press Canvas/Selection/RacestartPanel/Seasons/SeasonInfo1/Modes/ChampionshipBtn
expect text _RaceSelection.Reward == 7000
expect store RewardIfWin == 7000
expect store AIBoatSpeed == 195
expect shown _RaceSelection.ChampRadio[0] == false
press Canvas/Selection/RacestartPanel/RaceInfo/RaceBtn
expect store Fuel == 9
expect store RaceMode == 0
expect store seasonSelected == 1
expect shown Menu_Manager.Loading == true
run 2.5
press Canvas/Loading/TapToContinue
frames 30
expect scene == GamePlay
run 46
expect shown _UIManager.Winimg == true
expect store ChampionshipLvl1 == 1
expect shown _UIManager.LevelCompleteDialog == true
press Canvas/HUD/LevelCompleteDialog/DialogMenuBtn
run 2.5
press Canvas/HUD/Loading/TapToContinue
frames 30
expect scene == MainMenu
# a returning visit: no dialogs, no hints; the championship shows its first level and its reward
expect shown Menu_Manager.PrivacyPolicyDialog == false
expect shown Menu_Manager.languagepanel == false
expect shown TutorialHandler.Tutorial[0] == false
expect active _RaceSelection.ChampRadio[0] == true
expect active _RaceSelection.ChampRadio[1] == false
expect text _RaceSelection.Reward == 8000
expect text _RaceSelection.FuelTxt == 9
# the back key: a toast, and a second press within 3 s quits
key back tap
frames 1
expect toast == "Press Again to Exit"
expect shown ToastView.box == true
expect text ToastView.label == "Press Again to Exit"
expect quit == false
run 1
key back tap
frames 1
expect quit == true

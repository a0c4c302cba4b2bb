# A fresh profile's first visit of the main menu in the window, photographed screen by screen:
# the privacy consent, the language choice, the first hint, the race selection (a quick race, a
# locked season), the main screen, settings, fuel packs, the daily-reward calendar and its
# reward, the exit confirmation, the back key's toast, and the menu in German. Each picture is
# taken once its dialog has come in (0.45 s), and a closed dialog has half a second to leave.
# Paths are relative to the working directory.
store clear
store set Tutorial 0
scene MainMenu
run 1.2
screenshot menu-privacy.png
press Canvas/PrivacyPolicyDialog/AcceptBtn
run 0.6
screenshot menu-language.png
press Canvas/LanguagePanel/OkBtn
# the hint types itself out
run 2
expect shown TutorialHandler.Tutorial[0] == true
screenshot menu-hint.png
press Canvas/MainScreen/PlayBtn
press Canvas/Tutorial/Step1/Box/DoneBtn
run 0.6
screenshot menu-selection.png
press Canvas/Selection/RacestartPanel/Seasons/SeasonInfo1/Modes/QuickRaceBtn
press Canvas/Selection/RacestartPanel/QuickDifficulty/MediumBtn
run 0.6
expect text _RaceSelection.Reward == 3050
screenshot menu-quick-race.png
press Canvas/Selection/RacestartPanel/SeasonTabs/SeasonTab3
run 0.6
expect shown _RaceSelection.Seasonlock[2] == true
screenshot menu-locked-season.png
press Canvas/Selection/RacestartPanel/Header/BackBtn
run 0.6
screenshot menu-main.png
press Canvas/TopBar/SettingsBtn
run 0.6
screenshot menu-settings.png
press Canvas/SettingsPanel/CloseBtn
run 0.5
press Canvas/TopBar/BuyFuelBtn
run 0.6
screenshot menu-fuel.png
press Canvas/FuelPanel/CloseBtn
run 0.5
press Canvas/MainScreen/DailyRewardBtn
run 0.6
screenshot menu-calendar.png
press Canvas/CalendarPanel/ClaimBtn
run 0.6
expect shown DailyRewardHooks.RewardPanel == true
screenshot menu-reward.png
press Canvas/RewardPanel/CollectBtn
run 0.5
press Canvas/TopBar/ExitBtn
run 0.6
screenshot menu-exit.png
press Canvas/ExitDialog/NoBtn
run 0.5
key back tap
run 0.5
expect toast == "Press Again to Exit"
screenshot menu-toast.png
run 3
call Canvas/LanguagePanel:SetLanguage.ChangeLanguage 1
press Canvas/MainScreen/PlayBtn
press Canvas/Selection/RacestartPanel/SeasonTabs/SeasonTab1
run 0.6
expect language == German
expect text _RaceSelection.DifficultyTxt == "leicht"
screenshot menu-selection-german.png

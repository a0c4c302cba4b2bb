# A fresh profile's first visit of the main menu in the window, photographed screen by screen:
# the privacy consent, the language choice, the first hint, the race selection (a quick race, a
# locked season), the main screen, settings, fuel packs, the daily-reward calendar and its
# reward, the exit confirmation, the back key's toast, and the menu in German. Paths are
# relative to the working directory.
store clear
store set Tutorial 0
scene MainMenu
run 1.2
screenshot menu-privacy.png
press Canvas/PrivacyPolicyDialog/AcceptBtn
run 0.2
screenshot menu-language.png
press Canvas/LanguagePanel/OkBtn
run 0.3
expect shown TutorialHandler.Tutorial[0] == true
screenshot menu-hint.png
press Canvas/MainScreen/PlayBtn
press Canvas/Tutorial/Step1/Box/DoneBtn
run 0.3
screenshot menu-selection.png
press Canvas/Selection/RacestartPanel/Seasons/SeasonInfo1/Modes/QuickRaceBtn
press Canvas/Selection/RacestartPanel/QuickDifficulty/MediumBtn
run 0.2
expect text _RaceSelection.Reward == 3050
screenshot menu-quick-race.png
press Canvas/Selection/RacestartPanel/SeasonTabs/SeasonTab3
run 0.2
expect shown _RaceSelection.Seasonlock[2] == true
screenshot menu-locked-season.png
press Canvas/Selection/RacestartPanel/Header/BackBtn
run 0.2
screenshot menu-main.png
press Canvas/TopBar/SettingsBtn
run 0.2
screenshot menu-settings.png
press Canvas/SettingsPanel/CloseBtn
press Canvas/TopBar/BuyFuelBtn
run 0.2
screenshot menu-fuel.png
press Canvas/FuelPanel/CloseBtn
press Canvas/MainScreen/DailyRewardBtn
run 0.2
screenshot menu-calendar.png
press Canvas/CalendarPanel/ClaimBtn
run 0.2
expect shown DailyRewardHooks.RewardPanel == true
screenshot menu-reward.png
press Canvas/RewardPanel/CollectBtn
press Canvas/TopBar/ExitBtn
run 0.2
screenshot menu-exit.png
press Canvas/ExitDialog/NoBtn
key back tap
run 0.5
expect toast == "Press Again to Exit"
screenshot menu-toast.png
run 3
call Canvas/LanguagePanel:SetLanguage.ChangeLanguage 1
press Canvas/MainScreen/PlayBtn
press Canvas/Selection/RacestartPanel/SeasonTabs/SeasonTab1
run 0.2
expect language == German
expect text _RaceSelection.DifficultyTxt == "leicht"
screenshot menu-selection-german.png

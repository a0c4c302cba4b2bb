# args: --autoplay --seed 21
# Rate-us after the third win: a returning player with two wins is not asked; the built-in
# driver wins a championship race, and back in the menu the rate-us dialog comes in at five
# stars. Three stars offer only thanks; four send the player to the game's store page, and the
# dialog is never offered again, not even after more wins.
store set Tutorial 1
store set Privacypolicycheck 1
store set isLanguageSelected 1
store set ScoreForLeaderboad 2
scene MainMenu
press Canvas/LanguagePanel/OkBtn
run 2
expect shown Canvas/RateUs:RateUs.MainPanel == false
press Canvas/MainScreen/PlayBtn
press Canvas/Selection/RacestartPanel/SeasonTabs/SeasonTab1
press Canvas/Selection/RacestartPanel/Seasons/SeasonInfo1/Modes/ChampionshipBtn
press Canvas/Selection/RacestartPanel/RaceInfo/RaceBtn
expect field MenuSounds:AudioSource.clip == "raceStart"
run 2.5
press Canvas/Loading/TapToContinue
frames 30
expect scene == GamePlay
run 46
expect shown _UIManager.Winimg == true
expect store ScoreForLeaderboad == 3
press Canvas/HUD/LevelCompleteDialog/DialogMenuBtn
run 2.5
press Canvas/HUD/Loading/TapToContinue
frames 30
expect scene == MainMenu
run 1.1
expect shown Canvas/RateUs:RateUs.MainPanel == true
expect shown Canvas/RateUs:RateUs.SubmitButton == true
run 0.5
press Canvas/RateUs/Dialog/Stars/Star3
expect shown Canvas/RateUs:RateUs.SubmitButton == false
expect shown Canvas/RateUs:RateUs.ThanksButton == true
press Canvas/RateUs/Dialog/Stars/Star4
press Canvas/RateUs/Dialog/SubmitBtn
expect url == "https://play.google.com/store/apps/details?id=com.tesvora.wakeline"
expect store RateUs == 1
run 0.6
expect shown Canvas/RateUs:RateUs.MainPanel == false
# never again
store set ScoreForLeaderboad 10
store set RateUsOffered 0
scene MainMenu
run 3
expect shown Canvas/RateUs:RateUs.MainPanel == false

# A returning player (first run done, tutorial finished, German chosen): the splash goes to the
# menu, which opens on the main screen in German with no dialog and no hint; a fuel pack is
# bought once however fast it is pressed; with no fuel left the race button shows the out-of-fuel dialog instead of a race; the
# back key's window closes after three seconds.
store set Onetime 1
store set Tutorial 1
store set Privacypolicycheck 1
store set isLanguageSelected 1
store set SelectedLanguage 1
store set coins 600
store set Fuel 0
store set qualitysetting 2
scene Splash
run 3.1
expect scene == MainMenu
expect language == German
expect quality == 2
expect shown Menu_Manager.languagepanel == false
expect shown Menu_Manager.PrivacyPolicyDialog == false
expect shown TutorialHandler.Tutorial[0] == false
expect active Menu_Manager.QualitySetingBtn[2] == true
expect field Canvas/MainScreen/PlayBtn/Label:Text.text == "SPIELEN"
run 1.1
expect shown Menu_Manager.RacestartPanel == false
# a pack of 5 for 500 cash; a second press in the same frame buys nothing more
press Canvas/TopBar/BuyFuelBtn
press Canvas/FuelPanel/Packs/FuelPack0/BuyBtn
press Canvas/FuelPanel/Packs/FuelPack0/BuyBtn
expect store Fuel == 5
expect store coins == 100
expect text _RaceSelection.FuelTxt == 5
# the next pack costs more than is left
frames 1
press Canvas/FuelPanel/Packs/FuelPack1/BuyBtn
expect shown Menu_Manager.NoCash == true
expect store Fuel == 5
press Canvas/NoCash/OkBtn
# a dialog leaves with its exit animation, hidden half a second later
run 0.5
expect shown Menu_Manager.NoCash == false
press Canvas/FuelPanel/CloseBtn
# out of fuel: no race
store set Fuel 0
press Canvas/MainScreen/PlayBtn
press Canvas/Selection/RacestartPanel/RaceInfo/RaceBtn
expect shown _RaceSelection.NoFuelPanel == true
expect scene == MainMenu
press Canvas/NoFuelPanel/CloseBtn
run 0.5
expect shown _RaceSelection.NoFuelPanel == false
# two back-key presses 3.1 s apart do not quit
key back tap
frames 1
expect toast == "Zum Beenden erneut drücken"
run 3.1
key back tap
frames 1
expect quit == false

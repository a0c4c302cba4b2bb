# A fresh install's first race: boat 0 against the first AI boat at 150, both prompts hold the
# race until dismissed, and the result dialog pays the race's bonuses (no win reward yet).
seed 5
store clear
scene GamePlay
expect timescale == 2
expect field _GameManager.AIBoat[0]:VehicleController.maxSpeed == 150
run 16
expect timescale == 0
expect shown _UIManager.GearShiftTutorial == true
press Canvas/HUD/TutorialPrompts/GearShiftTutorial/OkBtn
expect timescale == 2
expect field _UIManager.perfectshiftCount == 1
expect shown _UIManager.CaptionGearShift[1] == true
run 15
expect timescale == 0
expect shown _UIManager.NosTutorial == true
press Canvas/HUD/TutorialPrompts/NosTutorial/OkBtn
expect timescale == 2
run 12
expect shown _UIManager.Winimg == true
expect timescale == 1
run 6
expect shown _UIManager.LevelCompleteDialog == true
expect field _UIManager.totalCoinGive >= 80
expect field _UIManager.totalCoinGive <= 109
# seed 5 draws a start bonus of 36: 50 for the one perfect shift + 36
expect field _UIManager.totalCoinGive == 86
expect store coins == 86
run 1.1
expect text _UIManager.TotalCoins == 86
expect text _UIManager.RacePrice == 0

# Drives a seeded race in the window and photographs it: the countdown, the race, the finish
# screen with its counted bonuses, the result dialog and the loading screen of a restart. Paths are relative to the working directory.
store set Tutorial 1
store set RaceMode 0
store set seasonSelected 1
store set RewardIfWin 1000
store set AIBoatSpeed 195
scene GamePlay
run 11.2
expect shown _UIManager.CountDown[1] == true
screenshot countdown.png
run 5
screenshot race.png
run 6
expect shown _UIManager.FinishBonuses == true
expect shown _UIManager.LevelCompleteDialog == false
screenshot finish.png
run 6
expect shown _UIManager.LevelCompleteDialog == true
screenshot result.png
press Canvas/HUD/LevelCompleteDialog/DialogRestartBtn
run 0.5
expect shown _UIManager.Loading == true
screenshot loading.png

# The finish screen counts the race's bonuses during its first second, before the result dialog
# opens 5 s after the finish with the total; a win on a balance near the 32-bit top, and a
# level and a win count already at it, stay at the top instead of turning negative.
# args: --autoplay --seed 21
store set Tutorial 1
store set RaceMode 0
store set seasonSelected 1
store set RewardIfWin 1000
store set AIBoatSpeed 150
store set coins 2147483000
store set ChampionshipLvl1 2147483647
store set ScoreForLeaderboad 2147483647
scene GamePlay
# the boats cross the line between 20.5 and 21 s
run 21
expect shown _UIManager.Winimg == true
expect shown _UIManager.FinishBonuses == true
expect shown _UIManager.RacePrice == true
expect shown _UIManager.LevelCompleteDialog == false
run 1.1
expect text _UIManager.RacePrice == 1000
expect text _UIManager.PerfectShift == 200
expect text _UIManager.PerfectStart >= 30
expect text _UIManager.PerfectStart <= 59
expect text _UIManager.TotalCoins == 0
expect store coins == 2147483000
expect store ChampionshipLvl1 == 2147483647
expect store ScoreForLeaderboad == 2147483647
run 5
expect shown _UIManager.LevelCompleteDialog == true
expect shown _UIManager.FinishBonuses == true
expect store coins == 2147483647

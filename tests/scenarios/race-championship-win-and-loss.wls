# A championship win raises the season's level and clears the loss counter; a loss in the next
# race counts towards it, pays only the bonuses and resets the wins-in-a-row counters.
seed 9
store set Tutorial 1
store set WeaponNo 2
store set Engine2 4
store set Nitro2 4
store set Propeller2 4
store set Gearbox2 4
store set RaceMode 0
store set seasonSelected 1
store set RewardIfWin 1500
store set AIBoatSpeed 120
store set countinueloose 2
store set coins 1000
scene GamePlay
run 40
expect shown _UIManager.Winimg == true
expect store ChampionshipLvl1 == 1
expect store countinueloose == 0
expect store luckypilot == 1
expect store ScoreForLeaderboad == 1
run 6
expect shown _UIManager.LevelCompleteDialog == true
expect store coins >= 2530
expect store coins <= 2759
expect text _UIManager.RacePrice == 1500
# the next race: boat 2 (season 1) in season 5 loses the upgrade torque to the penalty
store set seasonSelected 5
store set AIBoatSpeed 330
scene GamePlay
expect field _GameManager.AIBoat[4]:VehicleController.maxSpeed == 330
run 40
expect shown _UIManager.Looseimg == true
expect store countinueloose == 1
expect store luckypilot == 0
expect store ChampionshipLvl5 == 0
expect store ScoreForLeaderboad == 1
run 6
expect text _UIManager.RacePrice == 0

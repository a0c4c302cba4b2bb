# After every championship the selected season can be 6, which has no AI boat of its own: the
# last AI boat races (and a season-5 boat still takes the season penalty), at the speed the selection asked for, and a win still pays.
seed 4
store set Tutorial 1
store set WeaponNo 22
store set Engine22 4
store set Nitro22 4
store set Propeller22 4
store set Gearbox22 4
store set RaceMode 2
store set seasonSelected 6
store set AIBoatSpeed 90
store set RewardIfWin 700
scene GamePlay
expect active _GameManager.AIBoat[4] == true
expect active _GameManager.AIBoat[3] == false
expect field _GameManager.AIBoat[4]:VehicleController.maxSpeed == 90
run 45
expect shown _UIManager.Winimg == true
run 6
expect store coins >= 730
expect store ChampionshipLvl6 == 0

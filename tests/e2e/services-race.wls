# Three quick races won in a row, headless, for the game-services screens to show afterwards.
seed 9
store set Tutorial 1
store set Onetime 1
store set Fuel 10
store set WeaponNo 2
store set Engine2 4
store set Nitro2 4
store set Propeller2 4
store set Gearbox2 4
store set RaceMode 2
store set RewardIfWin 1500
store set AIBoatSpeed 120
scene GamePlay
run 41
scene GamePlay
run 41
scene GamePlay
run 41
expect services score leaderboard_top_scorer == 3

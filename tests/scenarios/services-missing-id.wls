# args: --set services.leaderboard_top_scorer=
# output: error: game services: no id for leaderboard_top_scorer (setting services.leaderboard_top_scorer); nothing is posted to it
# A leaderboard constant whose id setting is empty: the won race still counts in the profile,
# the post goes nowhere (one error line names the setting), and the race plays on to its
# result dialog.
store set Tutorial 1
store set WeaponNo 2
store set Engine2 4
store set Nitro2 4
store set Propeller2 4
store set Gearbox2 4
store set RaceMode 2
store set RewardIfWin 1500
store set AIBoatSpeed 120
scene GamePlay
run 40
expect shown _UIManager.Winimg == true
expect store ScoreForLeaderboad == 1
expect log contains "no id for leaderboard_top_scorer"
expect log contains "PlayGames: signed in"
run 6
expect shown _UIManager.LevelCompleteDialog == true

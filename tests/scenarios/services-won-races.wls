# Successive won races post 1, 2, 3 to leaderboard_top_scorer, each with its log line, and the
# third win in a row advances Lucky Pilot by its 2000 steps (the 2000 cash goes with it). After
# signing out, a fourth win still counts in the profile but posts nothing.
seed 9
store set Tutorial 1
store set WeaponNo 2
store set Engine2 4
store set Nitro2 4
store set Propeller2 4
store set Gearbox2 4
store set RaceMode 2
store set seasonSelected 1
store set RewardIfWin 1500
store set AIBoatSpeed 120
scene GamePlay
frames 2
expect field LeaderBoard.IsLogin == true
run 40
expect shown _UIManager.Winimg == true
run 1
expect services score leaderboard_top_scorer == 1
expect log contains "Update Score Success 1"
expect services achievement achievement_lucky_pilot == 0
scene GamePlay
run 41
expect services score leaderboard_top_scorer == 2
expect log contains "Update Score Success 2"
scene GamePlay
run 41
expect shown _UIManager.Winimg == true
expect services score leaderboard_top_scorer == 3
expect log contains "Update Score Success 3"
expect store luckypilotComCheck == 1
expect services achievement achievement_lucky_pilot == 2000
expect services achievement achievement_skilled_pilot == 0
call LeaderBoard.OnLogOut
log clear
scene GamePlay
run 41
expect store ScoreForLeaderboad == 4
expect services score leaderboard_top_scorer == 3

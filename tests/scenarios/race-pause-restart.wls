# Pause, resume and restart during a race; a restart
# takes no fuel and starts the race afresh.
seed 2
store set Tutorial 1
store set Fuel 4
store set seasonSelected 1
store set AIBoatSpeed 200
scene GamePlay
run 14
press Canvas/HUD/ControlsScreen/PauseBtn
expect timescale == 0
expect volume == 0
expect shown _UIManager.Loading == false
expect shown Canvas/HUD:RaceKeys.resumeButton == true
run 1
press Canvas/HUD/PausePanel/ResumeBtn
expect timescale == 2
expect volume == 1
# the panel leaves with its exit animation, hidden half a game second (a quarter of a real one) later
run 0.3
expect shown Canvas/HUD:RaceKeys.resumeButton == false
press Canvas/HUD/ControlsScreen/PauseBtn
press Canvas/HUD/PausePanel/RestartBtn
expect timescale == 1
expect shown _UIManager.Loading == true
run 3
press Canvas/HUD/Loading/LoadButton
frames 2
expect scene == GamePlay
expect field _UIManager.timerbool == false
expect store Fuel == 4

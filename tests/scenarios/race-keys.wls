# The desktop keys: Space shifts, N holds nitro, Escape pauses and resumes; during the intro
# the keys do nothing, as their buttons cannot be pressed yet.
store set Tutorial 1
store set RaceMode 0
store set seasonSelected 1
store set RewardIfWin 1000
store set AIBoatSpeed 195
scene GamePlay
run 5
key space tap
frames 2
expect field _UIManager.gearquantitycheck == 0
run 9
key space tap
frames 2
expect field _UIManager.gearquantitycheck == 1
key n down
frames 30
expect field _GameManager.PlayerBoat[0]:VehicleController.nitroAmount < 100
key n up
key back tap
frames 2
expect timescale == 0
key back tap
frames 2
expect timescale == 2

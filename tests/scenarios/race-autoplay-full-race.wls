# A seeded race driven to the finish by the built-in driver, which shifts inside the window in
# every gear: four perfect shifts, and the same result on every run.
# args: --autoplay --seed 21
store set Tutorial 1
store set RaceMode 0
store set seasonSelected 1
store set RewardIfWin 1000
store set AIBoatSpeed 150
scene GamePlay
# the engine drone idles through the intro (the launch is 13 s in) and climbs with the rpm
run 12
expect field "PlayerBoats/PlayerBoat0/All Audio Sources:AudioSource.pitch" < 0.8
run 4
expect field "PlayerBoats/PlayerBoat0/All Audio Sources:AudioSource.pitch" > 1
expect field "PlayerBoats/PlayerBoat0/All Audio Sources:AudioSource.isPlaying" == true
run 29
expect field _UIManager.gearquantitycheck >= 4
expect field _UIManager.perfectshiftCount == 4
expect field _UIManager.PShift == 200
print field _UIManager.divitime
print field _UIManager.totalCoinGive
expect shown _UIManager.Winimg == true
expect store ChampionshipLvl1 == 1
run 6
expect store coins >= 1230
expect store coins <= 1259

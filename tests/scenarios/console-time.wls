# Delayed, repeating and routine work on game time, under a changing time scale.
# args: --scene-dir fixtures/scenes
scene Probe
expect scene == Probe
expect field World:ConsoleProbe.startCount == 1
expect field World:ConsoleProbe.calls == 0
expect field World:ConsoleProbe.updateCount == 0
run 0.5
# the repeating call is due at 0.5 s
expect field World:ConsoleProbe.calls == 1
expect field World:ConsoleProbe.routineSteps == 2
run 0.5
# 1.0 s: the delayed call and the second repeat
expect field World:ConsoleProbe.calls == 3
expect field World:ConsoleProbe.routineSteps == 4
run 1
expect field World:ConsoleProbe.routineSteps == 4
expect field World:ConsoleProbe.calls == 5
expect time == 2
# twice as fast: one real second is two game seconds, four repeats
call World:ConsoleProbe.SetTimeScale 2
expect timescale == 2
run 1
expect field World:ConsoleProbe.calls == 9
expect time == 4
expect realtime == 3
# stopped time: nothing due on game time runs
call World:ConsoleProbe.SetTimeScale 0
run 2
expect field World:ConsoleProbe.calls == 9
expect time == 4
call World:ConsoleProbe.SetTimeScale 1
call World:ConsoleProbe.CancelCounting
run 2
expect field World:ConsoleProbe.calls == 9
fps 30
frames 30
expect time == 7
expect field World:ConsoleProbe.updateCount == 450

# A body moving at 5 m/s enters the finish volume once, on the physics step.
# args: --scene-dir fixtures/scenes
scene Probe
run 1.7
expect field Finish:ConsoleProbe.entries == 0
run 0.2
expect field Finish:ConsoleProbe.entries == 1
expect field Finish:ConsoleProbe.lastEntered == Boat
expect field Boat:ConsoleProbe.entries == 1
expect field Boat:ConsoleProbe.lastEntered == Finish
run 3
expect field Finish:ConsoleProbe.entries == 1

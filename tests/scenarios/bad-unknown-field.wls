# A line the script cannot go past: exit 2 and an ERROR line.
# args: --scene-dir fixtures/scenes
# exit: 2
# output: ERROR
# output: has no field 'nothing'
# output: 1 passed, 0 failed
scene Probe
expect scene == Probe
expect field World:ConsoleProbe.nothing == 1
expect scene == Unreachable

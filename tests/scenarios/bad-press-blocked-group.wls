# A line the script cannot go past: exit 2 and an ERROR line.
# args: --scene-dir fixtures/scenes
# exit: 2
# output: ERROR
# output: a canvas group blocks it
# output: 1 passed, 0 failed
scene Probe
expect scene == Probe
press Canvas/PassThrough/GhostButton
expect scene == Unreachable

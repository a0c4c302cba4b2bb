# A failed expectation is reported with its line and the value seen; the script goes on.
# args: --scene-dir fixtures/scenes
# exit: 1
# output: failed-expectation.wls:8: expect field World:ConsoleProbe.calls == 3: got 0
# output: 2 passed, 1 failed
scene Probe
expect scene == Probe
expect field World:ConsoleProbe.calls == 3
expect field World:ConsoleProbe.calls == 0

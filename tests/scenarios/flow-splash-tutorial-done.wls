# args: --scene-dir fixtures/scenes/flow
# "Tutorial" = 1: 3 s after the splash runs the main menu loads.
store set Tutorial 1
scene Splash
run 2.95
expect scene == Splash
run 0.1
expect scene == MainMenu

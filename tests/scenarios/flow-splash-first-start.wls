# args: --scene-dir fixtures/scenes/flow
# A first start (no "Tutorial" key): the splash shows the title for 3 s, then switches straight
# to the race scene, where the tutorial race runs.
store clear
scene Splash
expect field Canvas/Title:Text.text == "WAKELINE"
run 2.95
expect scene == Splash
run 0.1
expect scene == GamePlay
expect store Tutorial == 0
expect log contains "scene GamePlay is active"

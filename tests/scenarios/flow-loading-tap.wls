# args: --scene-dir fixtures/scenes/flow
# Tap to continue appears 2 s after the loading screen is shown, while the load still runs
# (5 frames a second: the fixture GamePlay needs 18 frames); tapping it then lets the scene in
# as soon as it is loaded.
fps 5
scene LoadingHost
expect shown Loading:LoadingTap.taptocontinuebtn == false
expect shown Loading:LoadingTap.loadingbar == true
expect shown Loading:LoadingTap.loadingtxt == true
call Loading:LoadingManager.LoadLevel "GamePlay"
run 1.8
expect shown Loading:LoadingTap.taptocontinuebtn == false
expect shown Loading:LoadingTap.loadingbar == true
run 0.2
expect shown Loading:LoadingTap.taptocontinuebtn == true
expect shown Loading:LoadingTap.loadingbar == false
expect shown Loading:LoadingTap.loadingtxt == false
expect text Loading:LoadingManager.loadingText == "61 %"
expect field Loading/LoadButton:Button.interactable == false
press Loading/TapToContinue
expect field LoadingManager.allowSceneActivation == true
frames 7
expect scene == LoadingHost
frames 1
expect scene == GamePlay

# args: --scene-dir fixtures/scenes/flow
# A held switch through the loading screen. The fixture GamePlay has 16 root objects and a held
# load builds one a frame: progress 0.1 after the first frame, 0.1 + 0.8 x built / 16 after that,
# 0.9 once all are built. So 7 built (8 frames) is 0.45, shown as 50 %.
scene LoadingHost
expect field LoadingManager.operationProgress == -1
expect field Loading/LoadButton:Button.interactable == false
call Loading:LoadingManager.LoadLevel "GamePlay"
expect text Loading:LoadingManager.loadingText == "0 %"
frames 1
expect text Loading:LoadingManager.loadingText == "11 %"
frames 7
expect field LoadingManager.operationProgress > 0.449
expect field LoadingManager.operationProgress < 0.451
expect text Loading:LoadingManager.loadingText == "50 %"
expect field Loading:LoadingManager.loadingBar:Slider.value > 0.499
expect field Loading:LoadingManager.loadingBar:Slider.value < 0.501
expect field Loading/LoadButton:Button.interactable == false
frames 8
expect text Loading:LoadingManager.loadingText == "94 %"
expect field Loading/LoadButton:Button.interactable == false
frames 1
expect text Loading:LoadingManager.loadingText == "100 %"
expect field Loading:LoadingManager.loadingBar:Slider.value == 1
expect field Loading/LoadButton:Button.interactable == true
# Ready, and held until the player continues.
frames 30
expect scene == LoadingHost
expect field LoadingManager.operationDone == false
press Loading/LoadButton
expect field LoadingManager.allowSceneActivation == true
expect scene == LoadingHost
frames 1
expect scene == GamePlay

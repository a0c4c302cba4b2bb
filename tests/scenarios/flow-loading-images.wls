# args: --scene-dir fixtures/scenes/flow
# Three loading images: shown at 0.52, 1.02 and 1.52 s after the manager starts, all hidden
# again at 2.02 s, then the same rhythm again. 100 frames a second put frames on those instants.
fps 100
scene LoadingHost
expect shown Loading:LoadingManager.loadingImages[0] == false
run 0.51
expect shown Loading:LoadingManager.loadingImages[0] == false
run 0.02
expect shown Loading:LoadingManager.loadingImages[0] == true
expect shown Loading:LoadingManager.loadingImages[1] == false
run 0.48
expect shown Loading:LoadingManager.loadingImages[1] == false
run 0.02
expect shown Loading:LoadingManager.loadingImages[1] == true
expect shown Loading:LoadingManager.loadingImages[2] == false
run 0.48
expect shown Loading:LoadingManager.loadingImages[2] == false
run 0.02
expect shown Loading:LoadingManager.loadingImages[0] == true
expect shown Loading:LoadingManager.loadingImages[1] == true
expect shown Loading:LoadingManager.loadingImages[2] == true
run 0.48
expect shown Loading:LoadingManager.loadingImages[2] == true
run 0.02
expect shown Loading:LoadingManager.loadingImages[0] == false
expect shown Loading:LoadingManager.loadingImages[1] == false
expect shown Loading:LoadingManager.loadingImages[2] == false
run 0.48
expect shown Loading:LoadingManager.loadingImages[0] == false
run 0.02
expect shown Loading:LoadingManager.loadingImages[0] == true
expect shown Loading:LoadingManager.loadingImages[1] == false

# args: --scene-dir fixtures/scenes/flow
# The menu's loading screen starts hidden. Each time it is shown, tap to continue appears 2 s
# later, and the manager is the class-wide instance from its first showing on.
scene MainMenu
expect field LoadingManager.instance == null
set MainMenuMarker:ConsoleProbe.watch Canvas/Loading
call MainMenuMarker:ConsoleProbe.ShowWatched
expect field LoadingManager.instance == Canvas/Loading:LoadingManager
run 1.9
expect shown Canvas/Loading:LoadingTap.taptocontinuebtn == false
run 0.2
expect shown Canvas/Loading:LoadingTap.taptocontinuebtn == true
# Hidden again, with its control put back as the screen had it.
call MainMenuMarker:ConsoleProbe.HideWatched
set MainMenuMarker:ConsoleProbe.watch Canvas/Loading/TapToContinue
call MainMenuMarker:ConsoleProbe.HideWatched
set MainMenuMarker:ConsoleProbe.watch Canvas/Loading
run 5
call MainMenuMarker:ConsoleProbe.ShowWatched
expect shown Canvas/Loading:LoadingTap.taptocontinuebtn == false
run 1.9
expect shown Canvas/Loading:LoadingTap.taptocontinuebtn == false
run 0.2
expect shown Canvas/Loading:LoadingTap.taptocontinuebtn == true

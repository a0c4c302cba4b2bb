# args: --scene-dir fixtures/scenes/flow
# MainMenuPlay without an ad placement controller: no ad, no error, and "Pause" loads with its
# activation allowed, so it replaces the menu as soon as it is built.
scene MainMenu
log clear
call Menu:MainMenuScripts.MainMenuPlay
expect scene == MainMenu
frames 4
expect scene == Pause
expect log contains "scene Pause is active"

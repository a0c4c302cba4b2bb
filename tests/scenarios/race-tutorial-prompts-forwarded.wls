# The first-run prompts live on the HUD's RaceTutorialPrompts; _UIManager still answers for their
# fields and operations, both ways: a prompt dismissed before it was shown skips the gear-shift
# prompt, and the nitro prompt holds and releases the race whichever component is called.
store clear
scene GamePlay
set _UIManager.tutorialCheckO true
expect field Canvas/HUD:RaceTutorialPrompts.tutorialCheckO == true
expect field _UIManager.tutorialCheckO == true
run 16
expect timescale == 2
call _UIManager.waitforNosTutorial
expect timescale == 0
expect shown _UIManager.NosTutorial == true
call Canvas/HUD:RaceTutorialPrompts.TutorialOff
expect timescale == 2

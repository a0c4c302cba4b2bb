# args: --scene-dir fixtures/scenes/flow
# The race camera's animator as the race drives it: trigger Cam1 for the intro, then Cam2 with
# Cam2B while the boats are far apart, Cam3B when they are close.
scene CameraRig
expect field Camera:Animator.currentState == Intro
call Camera:Animator.SetTrigger "Cam1"
run 0.5
expect field Camera:Animator.currentState == Cam1
run 0.6
call Camera:Animator.SetTrigger "Cam2"
call Camera:Animator.SetBoolTrue "Cam2B"
frames 1
expect field Camera:Animator.currentState == Cam2
run 1
call Camera:Animator.SetBoolFalse "Cam2B"
call Camera:Animator.SetBoolTrue "Cam3B"
frames 1
expect field Camera:Animator.currentState == Cam3
call Camera:Animator.SetTrigger "Cam4"
expect log contains "Animator.SetTrigger: no trigger named 'Cam4' (on Camera)"

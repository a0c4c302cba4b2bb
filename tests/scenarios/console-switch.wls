# Direct and held scene switches, an unknown scene, and an object that survives switches.
# args: --scene-dir fixtures/scenes
scene Probe
call Canvas/Label:ConsoleProbe.KeepAcrossSwitches
call World:ConsoleProbe.SwitchTo "Nowhere"
frames 1
expect scene == Probe
expect log contains "no scene 'Nowhere'"
call World:ConsoleProbe.SwitchTo "Second"
expect scene == Probe
frames 1
expect scene == Second
expect field Marker:ConsoleProbe.startCount == 0
frames 1
expect field Marker:ConsoleProbe.startCount == 1
expect field Canvas/Label:ConsoleProbe.startCount == 1
expect text PanelA:ConsoleProbe.watch == "Panel first"
expect text PanelB:ConsoleProbe.watch == "Panel second"
print field PanelB/Caption:Text.fontSize
expect field PanelB/Caption:Text.fontSize == 40
expect field PanelA/Caption:Text.fontSize == 24
press PanelB/Press
expect field PanelB:ConsoleProbe.calls == 1
expect field PanelA:ConsoleProbe.calls == 0
# held: progress climbs to 0.9 and waits for activation
call Canvas/Label:ConsoleProbe.HoldSwitch "Second"
call PanelA:ConsoleProbe.Count
frames 10
expect scene == Second
expect field Canvas/Label:ConsoleProbe.progress == 0.9
expect field Canvas/Label:ConsoleProbe.loadDone == false
call Canvas/Label:ConsoleProbe.AllowActivation
frames 2
expect scene == Second
# a fresh copy of the scene: its counters start again
expect field PanelA:ConsoleProbe.calls == 0
expect field Canvas/Label:ConsoleProbe.loadDone == true
expect field Canvas/Label:ConsoleProbe.progress == 1
expect text PanelA:ConsoleProbe.watch == "Panel first"
expect shown PanelA:ConsoleProbe.watch == true

# A press as a player would make it runs the button's bindings in order.
# args: --scene-dir fixtures/scenes
scene Probe
press Canvas/CountButton
expect field World:ConsoleProbe.calls == 1
expect timescale == 2
set World:ConsoleProbe.calls 41
expect field World:ConsoleProbe.calls == 41
set World:ConsoleProbe.watch Canvas/CountButton
click World:ConsoleProbe.watch
expect field World:ConsoleProbe.calls == 42
expect active World:ConsoleProbe.watch == true
set World:ConsoleProbe.watch Canvas/HiddenButton
expect active World:ConsoleProbe.watch == false
expect shown World:ConsoleProbe.watch == false
store set coins 10000
store set-str name "Sea Dog"
expect store coins >= 10000
expect store-str name == "Sea Dog"
expect store-str name contains Dog
store clear
expect store coins == 0
seed 7
print store coins
# A failure inside a component is logged and the frame goes on.
set Boat:ConsoleProbe.failInUpdate true
frames 2
expect log contains "ConsoleProbe.update: probe failure"
expect field World:ConsoleProbe.updateCount == 2
log clear
expect log == ""

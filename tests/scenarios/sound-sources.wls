# args: --scene-dir fixtures/scenes/flow
# Audio sources on the silent device of a headless run: playback advances with the frames, so a
# clip that does not loop ends after its length; loops go on; a muted source plays unheard.
scene SoundCheck
expect field Engine:AudioSource.isPlaying == true
expect field Music:AudioSource.isPlaying == true
expect field Click:AudioSource.isPlaying == false
call Click:AudioSource.Play
expect field Click:AudioSource.isPlaying == true
frames 2
expect field Click:AudioSource.isPlaying == true
frames 2
expect field Click:AudioSource.isPlaying == false
call Jingle:AudioSource.play
run 1.5
expect field Jingle:AudioSource.isPlaying == true
run 0.2
expect field Jingle:AudioSource.isPlaying == false
# the drone follows its pitch; it loops for as long as it is not stopped
set Engine:AudioSource.pitch 2.5
run 3
expect field Engine:AudioSource.isPlaying == true
expect field Engine:AudioSource.time < 1
call Engine:AudioSource.Stop
expect field Engine:AudioSource.isPlaying == false
expect field Music:AudioSource.isPlaying == true
# master volume is the application's
call World:ConsoleProbe.SetMasterVolume 0.25
expect volume == 0.25
# an unknown clip is an error line that names it
call Broken:AudioSource.Play
expect log contains "AudioSource.Play: no clip named 'noSuchClip'"
expect field Broken:AudioSource.isPlaying == false

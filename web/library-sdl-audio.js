// SDL's Web Audio code (built from Debian's libsdl2) calls two of Emscripten's JavaScript helpers
// that a program not built with Emscripten's own SDL port does not pull in.
mergeInto(LibraryManager.library, {
  wl_sdl_audio_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  wl_sdl_audio_helpers: function() {},
});

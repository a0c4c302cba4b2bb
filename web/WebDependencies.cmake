# The web build's libraries, under the names the desktop build finds them by: SDL2 and SQLite
# compiled for WebAssembly by tools/install-web-deps, the header-only libraries linked into its
# include folder, OpenGL ES 3 (WebGL 2) from Emscripten itself.
set(WL_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps" CACHE PATH
    "Where tools/install-web-deps put SDL2 and SQLite for the web")
set(WL_WEB_ASSET_DIR "/assets" CACHE STRING "Where the page's packed assets appear")
set(WL_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")

foreach(needed lib/libSDL2.a lib/libsqlite3.a lib/libstb.a include/sqlite3.h include/nlohmann)
    if(NOT EXISTS "${WL_WEB_DEPS}/${needed}")
        message(FATAL_ERROR "${WL_WEB_DEPS}/${needed} is missing: run tools/install-deps --web")
    endif()
endforeach()

# Threads (the clip maker, the picture decoder) are Web Workers over shared memory: every
# object file, the libraries' too, is built with -pthread. Exceptions are WebAssembly's own.
# Coroutines come from the library's experimental header (web/include/coroutine), which clang
# warns about.
add_compile_options(-pthread -fwasm-exceptions
    $<$<COMPILE_LANGUAGE:CXX>:-fcoroutines-ts> $<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
add_link_options(-pthread -fwasm-exceptions)

# web/include: the C++20 parts the toolchain's older C++ library lacks, and the GL header.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/include")

add_library(Threads::Threads INTERFACE IMPORTED)
add_library(wl_web_headers INTERFACE IMPORTED)
target_include_directories(wl_web_headers SYSTEM INTERFACE "${WL_WEB_DEPS}/include")
add_library(nlohmann_json::nlohmann_json ALIAS wl_web_headers)
add_library(glm::glm ALIAS wl_web_headers)

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${WL_WEB_DEPS}/lib/libsqlite3.a"
    INTERFACE_LINK_LIBRARIES wl_web_headers)
add_library(PkgConfig::SDL2 STATIC IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES IMPORTED_LOCATION "${WL_WEB_DEPS}/lib/libSDL2.a"
    INTERFACE_INCLUDE_DIRECTORIES "${WL_WEB_DEPS}/include/SDL2")
add_library(PkgConfig::STB STATIC IMPORTED)
set_target_properties(PkgConfig::STB PROPERTIES IMPORTED_LOCATION "${WL_WEB_DEPS}/lib/libstb.a"
    INTERFACE_INCLUDE_DIRECTORIES "${WL_WEB_DEPS}/include/stb")
# The renderer's one GL header, <epoxy/gl.h>, is Emscripten's OpenGL ES 3 header on the web
# (web/include/epoxy/gl.h).
set(WL_GL_LIBRARY "")
set(WL_HTTP_LIBRARY "")  # the browser's fetch
set(WL_DESKTOP_ONLY "${CMAKE_SOURCE_DIR}/src/platform/http/HttpTransfer.cpp")

# TARGET becomes wakeline.html/.js/.wasm/.data: the page, with the assets and the font packed.
function(wl_web_page target)
    set_target_properties(${target} PROPERTIES SUFFIX ".html")
    target_link_options(${target} PRIVATE
        -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
        -sPTHREAD_POOL_SIZE=4 -sEXIT_RUNTIME=0
        -sFETCH=1 -lidbfs.js
        # SDL's Web Audio (started on the first touch or key) needs two helpers of Emscripten's.
        "--js-library=${CMAKE_SOURCE_DIR}/web/library-sdl-audio.js"
        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=wl_sdl_audio_helpers
        -sMINIFY_HTML=0  # Debian's emcc 3.1.6 fails calling htmlmin
        "--shell-file=${CMAKE_SOURCE_DIR}/web/shell.html"
        "--pre-js=${CMAKE_SOURCE_DIR}/web/profile-storage.js"
        "--preload-file=${WL_ASSET_DIR}@${WL_WEB_ASSET_DIR}"
        "--preload-file=${WL_WEB_FONT}@${WL_WEB_FONT}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
        "${CMAKE_SOURCE_DIR}/web/shell.html" "${CMAKE_SOURCE_DIR}/web/profile-storage.js"
        "${CMAKE_SOURCE_DIR}/web/library-sdl-audio.js")
endfunction()

# CMake knows no whole-archive linking for Emscripten; its linker (wasm-ld) takes GNU ld's flags.
foreach(language C CXX)
    set(CMAKE_${language}_LINK_LIBRARY_USING_WHOLE_ARCHIVE
        "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
    set(CMAKE_${language}_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
endforeach()

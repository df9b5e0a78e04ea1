# Intent: build the game for the browser with Debian's emscripten, against the libraries that
# cmake/web-deps.sh built, without changing how any of the game's folders declare their targets.
#
# Used as the toolchain file:  cmake -DCMAKE_TOOLCHAIN_FILE=cmake/web.cmake -DGIN_WEB_PREFIX=<prefix>
#   -DGIN_HOST_SYNTH=<a native gin-synth> -DGIN_HOST_ICONS=<a native gin-icons> ...
# The site (target gin_web_site) then lands in <build>/site: index.html and its start-up script,
# gin-rummy.js, gin-rummy.wasm and gin-rummy.data (sounds, music and fonts), the manifest, the
# icons and the service worker, each also compressed: a static folder that any web server can host
# (web/serve.js sends the compressed forms).
#
# Every trap met on the way is handled here, each where it bites, with the reason beside it.

set(GIN_EMSCRIPTEN_TOOLCHAIN /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    CACHE FILEPATH "emscripten's own toolchain file (Debian's place for it)")
include(${GIN_EMSCRIPTEN_TOOLCHAIN})

# Checks of the compiler run in projects of their own, which see only the variables listed here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GIN_WEB_PREFIX GIN_EMSCRIPTEN_TOOLCHAIN)
if(NOT GIN_WEB_PREFIX OR NOT EXISTS "${GIN_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "GIN_WEB_PREFIX must name the prefix that cmake/web-deps.sh printed")
endif()

# emscripten runs JavaScript tools that need Debian's `acorn`, found only through NODE_PATH: when
# CMake checks the compiler here, and at every link of the build.
set(ENV{NODE_PATH} "/usr/share/nodejs")
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The toolchain limits every search to emscripten's own tree: our prefix must join it, or the
# libraries (and the header-only ones web-deps.sh placed there) are not found.
list(APPEND CMAKE_FIND_ROOT_PATH "${GIN_WEB_PREFIX}")

# pkg-config must read our prefix's files only (the system's describe native libraries), and list
# the libraries under SDL2_ttf and SDL2_image too, as static linking needs. CMake turns each of
# those names into the full path of its `.a`: emscripten rewrites a bare -lSDL2_mixer and the like
# into a port, which tries to download.
set(ENV{PKG_CONFIG_LIBDIR} "${GIN_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_ARGN --static)

# No catching of exceptions (emscripten's default), though the command line's errors are thrown:
# the browser's main loop leaves main() by a JavaScript exception while the game's objects stay in
# the frames it leaves, and every catch or cleanup region on the way would hand those frames back
# as free stack. The page builds the command line from its address; a bad flag there stops the game
# with CLI11's message.

# The browser's part of the game's link, once every folder has declared its targets.
function(gin_web_link_game)
  if(NOT TARGET gin-rummy)
    return()
  endif()
  set(site ${CMAKE_BINARY_DIR}/site)
  set(web ${PROJECT_SOURCE_DIR}/web)
  set(assets ${CMAKE_BINARY_DIR}/packed-assets)
  set(fonts ${CMAKE_BINARY_DIR}/fonts)
  set(dejavu /usr/share/fonts/truetype/dejavu)
  set(audio_helpers ${CMAKE_BINARY_DIR}/audio-helpers.txt)
  file(WRITE ${audio_helpers} "$autoResumeAudioContext\n$dynCall\n")
  set_target_properties(gin-rummy PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
  target_link_options(gin-rummy PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    # SDL's audio starts the page's sound on the first tap or key through these helpers, which
    # this emscripten leaves out unless told. Named in a file: a "$" would not survive the shell.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${audio_helpers}
    # The player's folder lives in IndexedDB (web/pre.js mounts it before the game starts).
    -lidbfs.js
    "SHELL:--pre-js ${web}/pre.js"
    # The game reads "assets" beside its binary, which is "/" here, and its fonts from the Fonts
    # folder there before it looks where Debian puts them. (SHELL: keeps each flag with its value;
    # CMake would otherwise merge the repeated flags.)
    "SHELL:--preload-file ${assets}@/assets"
    "SHELL:--preload-file ${fonts}@/assets/Fonts")
  # The assets as the page downloads them, laid out afresh whenever the sounds are made again.
  set(sounds_stamp ${CMAKE_BINARY_DIR}/src/art/synth/sounds.stamp)
  add_custom_command(
    OUTPUT ${assets}.stamp
    COMMAND ${web}/pack_assets.sh ${CMAKE_BINARY_DIR}/src/app/assets ${assets}
    COMMAND ${CMAKE_COMMAND} -E touch ${assets}.stamp
    DEPENDS ${sounds_stamp} ${web}/pack_assets.sh
    COMMENT "Packing the game's assets for the browser"
    VERBATIM)
  # The faces cut down to what the game's strings use: made again whenever a source changes.
  # Debian's own Python, where python3-fonttools lives.
  file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cc ${PROJECT_SOURCE_DIR}/src/*.h)
  add_custom_command(
    OUTPUT ${fonts}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${fonts}
    COMMAND /usr/bin/python3 ${web}/subset_fonts.py ${PROJECT_SOURCE_DIR}/src ${fonts}
            ${dejavu}/DejaVuSans.ttf ${dejavu}/DejaVuSans-Bold.ttf
    COMMAND ${CMAKE_COMMAND} -E touch ${fonts}.stamp
    DEPENDS ${game_sources} ${web}/subset_fonts.py
    COMMENT "Cutting the fonts down to the game's characters"
    VERBATIM)
  add_custom_target(gin_web_assets DEPENDS ${assets}.stamp ${fonts}.stamp)
  add_dependencies(gin_web_assets gin_sounds)
  add_dependencies(gin-rummy gin_web_assets)
  # emscripten packs the assets at link time: relink when they or the page's script change.
  set_property(TARGET gin-rummy APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${assets}.stamp ${fonts}.stamp)

  # The icons a phone asks for (a home screen's 180 and 192, a splash screen's 512), drawn by the
  # native build's icon tool, then the site finished around the linked game (web/finish_site.js).
  if(NOT GIN_HOST_ICONS)
    message(FATAL_ERROR "GIN_HOST_ICONS must name a native gin-icons (./gin web builds one)")
  endif()
  # A launcher that cuts icons to its own shape takes the maskable ones, at 192 and 512.
  set(icon_theme ${CMAKE_BINARY_DIR}/icon-theme)
  set(icon_files "")
  set(icon_copies "")
  foreach(size 180 192 512)
    list(APPEND icon_files ${site}/icons/icon-${size}.png)
    list(APPEND icon_copies COMMAND ${CMAKE_COMMAND} -E copy ${icon_theme}/${size}x${size}/apps/icon.png
         ${site}/icons/icon-${size}.png)
  endforeach()
  foreach(size 192 512)
    list(APPEND icon_files ${site}/icons/icon-maskable-${size}.png)
    list(APPEND icon_copies COMMAND ${CMAKE_COMMAND} -E copy
         ${icon_theme}/${size}x${size}/apps/icon-maskable.png ${site}/icons/icon-maskable-${size}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${icon_files}
    COMMAND ${GIN_HOST_ICONS} ${icon_theme} icon 180 192 512
    COMMAND ${GIN_HOST_ICONS} --maskable ${icon_theme} icon-maskable 192 512
    ${icon_copies}
    DEPENDS ${GIN_HOST_ICONS}
    COMMENT "Drawing the browser version's icons"
    VERBATIM)
  find_program(GIN_NODE node REQUIRED)
  set(site_pages ${web}/index.html ${web}/boot.js ${web}/sw.js ${web}/manifest.webmanifest)
  add_custom_command(
    OUTPUT ${site}.stamp
    COMMAND ${GIN_NODE} ${web}/finish_site.js ${web} ${site}
    COMMAND ${CMAKE_COMMAND} -E touch ${site}.stamp
    DEPENDS gin-rummy ${icon_files} ${site_pages} ${web}/finish_site.js
    COMMENT "Finishing the browser version's site"
    VERBATIM)
  add_custom_target(gin_web_site ALL DEPENDS ${site}.stamp)
endfunction()
# CMake reads a toolchain file more than once while it sets a project up; one call is enough.
get_property(gin_web_deferred GLOBAL PROPERTY GIN_WEB_DEFERRED)
if(NOT gin_web_deferred)
  set_property(GLOBAL PROPERTY GIN_WEB_DEFERRED TRUE)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL gin_web_link_game)
endif()

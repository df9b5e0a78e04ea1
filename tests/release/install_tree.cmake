# Installs the build into PREFIX and checks it as a desktop would: every file in its place, the
# desktop entry and the AppStream metadata valid for their validators and pointing at what was
# installed, an icon at each usual size, and the installed binary, started from another folder,
# finding its own files.
include(${CMAKE_CURRENT_LIST_DIR}/../support/png_size.cmake)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}${err}")
  endif()
  set(out "${out}${err}" PARENT_SCOPE)
endfunction()

function(need_tool path package)
  if(NOT path)
    message(FATAL_ERROR "the check needs ${package} (./gin test installs it)")
  endif()
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
run("cmake --install" "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}")

set(desktop "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
foreach(file bin/gin-rummy share/gin-rummy/services.json share/gin-rummy/remote_settings.json
             share/gin-rummy/Music/menu.wav share/gin-rummy/Sound/sendCard.wav)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "${file} was not installed")
  endif()
endforeach()

# An icon at each size a desktop asks for, each the size its folder says.
foreach(size 16 22 24 32 48 64 128 256 512)
  set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "no ${size}x${size} icon")
  endif()
  gin_png_size("${icon}" width height)
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "the ${size}x${size} icon is ${width} x ${height}")
  endif()
endforeach()

# The validators: desktop-file-validate prints its warnings but passes them, so any word fails.
need_tool("${DESKTOP_FILE_VALIDATE}" desktop-file-utils)
run("desktop-file-validate" "${DESKTOP_FILE_VALIDATE}" "${desktop}")
if(NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
need_tool("${APPSTREAMCLI}" appstream)
run("appstreamcli validate" "${APPSTREAMCLI}" validate --no-net "${metainfo}")

# What the entry and the metadata name is what was installed.
file(READ "${desktop}" entry)
if(NOT entry MATCHES "\nExec=gin-rummy\n" OR NOT entry MATCHES "\nIcon=${APP_ID}\n")
  message(FATAL_ERROR "the desktop entry does not start the installed game with its icon:\n${entry}")
endif()
file(READ "${metainfo}" meta)
if(NOT meta MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
  message(FATAL_ERROR "the metadata does not name the desktop entry ${APP_ID}.desktop")
endif()
string(REGEX MATCHALL "<caption>[^<]+</caption>" captions "${meta}")
string(REGEX MATCHALL "screenshots/[a-z_]+\\.png" shots "${meta}")
list(LENGTH captions caption_count)
list(LENGTH shots shot_count)
if(shot_count EQUAL 0 OR NOT caption_count EQUAL shot_count)
  message(FATAL_ERROR "${shot_count} screenshots with ${caption_count} captions")
endif()
foreach(shot ${shots})
  if(NOT EXISTS "${SOURCE}/docs/${shot}")
    message(FATAL_ERROR "the metadata shows docs/${shot}, which is not in the repository")
  endif()
endforeach()

# Started from another folder, the installed game finds its sounds, music and settings: the
# build tree's assets/ is nowhere near it.
set(elsewhere "${PREFIX}/elsewhere")
file(MAKE_DIRECTORY "${elsewhere}")
execute_process(COMMAND "${PREFIX}/bin/gin-rummy" play --data-dir "${elsewhere}/data"
                        --screenshot "${elsewhere}/shot.png" --at 1
                WORKING_DIRECTORY "${elsewhere}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT EXISTS "${elsewhere}/shot.png")
  message(FATAL_ERROR "the installed game did not draw its first second (${rc}):\n${out}${err}")
endif()
if(err MATCHES "no track|no clip|cannot be read")
  message(FATAL_ERROR "the installed game did not find its own files:\n${err}")
endif()

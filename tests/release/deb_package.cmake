# Makes the Debian package into a folder of its own (cpack, as `./gin package` does) and checks
# what a clean machine needs from it: the game, its desktop entry and icon under /usr, and its
# dependencies on Debian's SDL2 libraries and the font declared.
function(need_tool path package)
  if(NOT path)
    message(FATAL_ERROR "the check needs ${package} (./gin test installs it)")
  endif()
endfunction()
need_tool("${DPKG_DEB}" dpkg)
need_tool("${DPKG_SHLIBDEPS}" dpkg-dev)

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${OUT}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
file(GLOB debs "${OUT}/gin-rummy_*.deb")
list(LENGTH debs count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages (${rc}):\n${out}${err}")
endif()

execute_process(COMMAND "${DPKG_DEB}" --field ${debs} Depends OUTPUT_VARIABLE depends)
foreach(package libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0
                fonts-dejavu-core)
  if(NOT depends MATCHES "(^|, )${package}( |,|\n|$)")
    message(FATAL_ERROR "the package does not depend on ${package}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND "${DPKG_DEB}" --contents ${debs} OUTPUT_VARIABLE contents)
foreach(file ./usr/bin/gin-rummy ./usr/share/gin-rummy/services.json
             ./usr/share/applications/${APP_ID}.desktop ./usr/share/metainfo/${APP_ID}.metainfo.xml
             ./usr/share/icons/hicolor/48x48/apps/${APP_ID}.png)
  string(FIND "${contents}" " ${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package does not hold ${file}:\n${contents}")
  endif()
endforeach()

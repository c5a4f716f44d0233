# Installs the desktop component of the build BUILD into the fresh prefix PREFIX and checks
# that the menu entry, the icons and the board-file type landed where desktops look.
# Run as: cmake -DBUILD=... -DPREFIX=... -DDATADIR=share -P InstallDesktop.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --component desktop
                        --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(share "${PREFIX}/${DATADIR}")
foreach(file applications/orvane.desktop mime/packages/orvane.xml
             icons/hicolor/16x16/apps/orvane.png icons/hicolor/48x48/apps/orvane.png
             icons/hicolor/256x256/apps/orvane.png
             icons/hicolor/48x48/mimetypes/application-x-orvane-board.png)
  if(NOT EXISTS "${share}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(READ "${share}/applications/orvane.desktop" entry)
foreach(line "Exec=orvane %f" "Icon=orvane" "MimeType=application/x-orvane-board;")
  string(FIND "${entry}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()

file(READ "${share}/mime/packages/orvane.xml" types)
string(FIND "${types}" "<glob pattern=\"*.ovd\"/>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the type file does not claim *.ovd")
endif()

# Where the type database was refreshed, it must know the type by its file name.
if(EXISTS "${share}/mime/globs2")
  file(READ "${share}/mime/globs2" globs)
  string(FIND "${globs}" "application/x-orvane-board:*.ovd" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the type database does not map *.ovd")
  endif()
endif()

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND "${VALIDATE}" "${share}/applications/orvane.desktop"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate rejects the entry")
  endif()
endif()

file(REMOVE_RECURSE "${PREFIX}")

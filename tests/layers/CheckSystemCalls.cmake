cmake_minimum_required(VERSION 3.25)
# Fails when a file of the folders SOURCE_DIRS (a list), outside src/platform/, includes a
# header of the operating system's own interface: such calls belong in the platform layer,
# behind an interface that a Windows version implements too. Run as
# cmake -DSOURCE_DIRS="src;tools" -P CheckSystemCalls.cmake.

# Headers of POSIX, Linux, the GNU C library's extensions and Windows.
set(system_headers "(unistd|fcntl|poll|signal|spawn|dirent|dlfcn|pthread|malloc|iconv|seccomp|termios|windows)\\.h|sys/[a-z_]+\\.h|linux/[a-z_]+\\.h")
# Files that call the system directly: a seam's Windows half of its own, and those still to
# be moved behind the platform layer.
set(calling_the_system
    help/WindowsRegistry.cpp    # the Windows half of the registry seam (help/Registry.h)
    qt/ViewerMain.cpp           # the allocator's threshold for large images
    ovdtool/Render.cpp)         # the allocator's threshold for large images

set(faults "")
foreach(dir ${SOURCE_DIRS})
  file(GLOB_RECURSE files ${dir}/*.h ${dir}/*.cpp)
  foreach(file ${files})
    file(RELATIVE_PATH name ${dir} ${file})
    if(name MATCHES "^platform/" OR name IN_LIST calling_the_system)
      continue()
    endif()
    file(STRINGS ${file} includes REGEX "^#include <(${system_headers})>")
    foreach(line ${includes})
      string(APPEND faults "\n  ${name}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "system headers outside the platform layer:${faults}")
endif()

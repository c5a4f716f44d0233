cmake_minimum_required(VERSION 3.25)
# Fails when a file of src/ includes a folder that its own folder may not use: the layers
# point one way. A folder uses what cmake/Layers.cmake says it uses, and through those what
# they use; an include names a folder in either form, "folder/x.h" or <folder/x.h>. Run as
# cmake -DSOURCE_DIR=src -P CheckLayers.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Layers.cmake)

file(GLOB folders RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(faults "")
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
    continue()
  endif()
  if(NOT DEFINED orvane_uses_${folder})
    string(APPEND faults "\n  src/${folder}/ has no place among the layers")
    continue()
  endif()
  orvane_layer_reach(${folder} allowed)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp
       ${SOURCE_DIR}/${folder}/*.h.in)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^/\">]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<])([^/\">]+)/.*" "\\1;\\2" form
                           "${line}")
      list(GET form 0 bracket)
      list(GET form 1 target)
      # In angle brackets a folder of no layer (<sys/types.h>) is a system library's.
      if(target STREQUAL folder OR target IN_LIST allowed
         OR (bracket STREQUAL "<" AND NOT DEFINED orvane_uses_${target}))
        continue()
      endif()
      file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
      string(APPEND faults "\n  src/${name}: ${line} (${folder} may not use ${target})")
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "includes that point up a layer:${faults}")
endif()

cmake_minimum_required(VERSION 3.25)
# Runs CheckLayers.cmake on small trees of src/ folders made in SCRATCH, one a case, and
# fails unless it passes the sound trees and fails the faulty ones, naming the fault. Run
# as cmake -DSCRATCH=dir -P CheckLayersCatches.cmake.

# Each case: a name, the file planted (a path under src/), its include, and what the check
# must say: PASS, or a text its failure names.
set(cases
    "upward, quoted|model/Planted.h|#include \"qt/MainWindow.h\"|src/model/Planted.h: #include \"qt/MainWindow.h\" (model may not use qt)"
    "upward, in angle brackets|render/Planted.cpp|#include <commands/LoadBoard.h>|src/render/Planted.cpp: #include <commands/LoadBoard.h> (render may not use commands)"
    "upward, spaced|view/Planted.h|  #  include <probe/Probe.h>|(view may not use probe)"
    "sideways|jet/Planted.h|#include \"cad/CadBoard.h\"|(jet may not use cad)"
    "a folder reached through another's uses|compare/Planted.h|#include <platform/Paths.h>|PASS"
    "its own folder|qt/lists/Planted.h|#include <qt/MainWindow.h>|PASS"
    "a system header|model/Planted.h|#include <sys/types.h>|PASS"
    "a folder of no layer|extra/Planted.h|#include \"model/Result.h\"|src/extra/ has no place among the layers")

set(check ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake)
set(faults "")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 planted)
  list(GET fields 2 include)
  list(GET fields 3 expected)
  # Every folder of the case's tree holds a sound file, so only the planted one can fail.
  set(tree ${SCRATCH}/src)
  file(REMOVE_RECURSE ${tree})
  foreach(folder model qt render commands compare platform)
    file(WRITE ${tree}/${folder}/Sound.h "#pragma once\n#include \"model/Result.h\"\n")
  endforeach()
  file(WRITE ${tree}/${planted} "#pragma once\n${include}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${check}
                  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "PASS")
    if(failed)
      string(APPEND faults "\n  ${name}: the check failed a sound tree:\n${out}")
    endif()
  elseif(NOT failed)
    string(APPEND faults "\n  ${name}: the check passed ${planted} (${include})")
  else()
    string(FIND "${out}" "${expected}" at)
    if(at EQUAL -1)
      string(APPEND faults "\n  ${name}: the check did not say \"${expected}\":\n${out}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
if(faults)
  message(FATAL_ERROR "the layer check judged these wrongly:${faults}")
endif()

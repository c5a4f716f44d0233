# Loads the demo board BOARD with OVDTOOL as the viewer does and checks that it is the
# board it claims to be: loaded without a message, a few hundred parts, some thousands
# of pins and several hundred nails on both sides.
# Run as: cmake -DOVDTOOL=... -DBOARD=... [-DRUNNER=a|b] -P DemoBoardLoads.cmake, RUNNER
# being what runs the program (wine for the Windows build), its words split by "|".

string(REPLACE "|" ";" runner "${RUNNER}")
execute_process(COMMAND ${runner} "${OVDTOOL}" info "${BOARD}"
                RESULT_VARIABLE status OUTPUT_VARIABLE info ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ovdtool info failed (${status}): ${errors}")
endif()

string(JSON loaded GET "${info}" loaded)
string(JSON messages LENGTH "${info}" messages)
if(NOT loaded OR NOT messages EQUAL 0)
  message(FATAL_ERROR "the demo board did not load cleanly: ${info}")
endif()

function(count_of name out)
  string(JSON value GET "${info}" counts ${name})
  set(${out} ${value} PARENT_SCOPE)
endfunction()
foreach(side Top Bottom)
  foreach(kind Pins Parts Nails)
    count_of(${side}${kind} ${side}${kind})
  endforeach()
endforeach()
math(EXPR parts "${TopParts} + ${BottomParts}")
math(EXPR pins "${TopPins} + ${BottomPins}")
math(EXPR nails "${TopNails} + ${BottomNails}")
if(parts LESS 200 OR pins LESS 2000 OR nails LESS 300 OR TopNails LESS 50)
  message(FATAL_ERROR "the demo board is too small: ${parts} parts, ${pins} pins, ${nails} nails")
endif()

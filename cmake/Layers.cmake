# The layers of src/, written here alone: each folder and the folders it uses directly.
# A folder's library (or program) links the libraries of the folders it uses, and
# tests/layers lets a file include only its own folder and the folders its folder reaches
# through these uses. The uses point one way: down to model.
set(orvane_uses_model "")
set(orvane_uses_platform model)  # the operating system's calls, beside model's Result
set(orvane_uses_reader platform)
set(orvane_uses_jet reader)
set(orvane_uses_cad reader)
set(orvane_uses_orvane-reader jet cad)
set(orvane_uses_render model platform)
set(orvane_uses_view render)
set(orvane_uses_probe view)
set(orvane_uses_find probe)
set(orvane_uses_commands find)
set(orvane_uses_report find)
set(orvane_uses_compare report)
set(orvane_uses_help platform)
set(orvane_uses_qt cad commands compare help)
set(orvane_uses_orvane qt)

# orvane_layer_reach(FOLDER OUT): the folders FOLDER reaches through its uses, itself left
# out; a cycle among the uses is a fatal error.
function(orvane_layer_reach folder out)
  set(reached "")
  set(pending ${orvane_uses_${folder}})
  while(pending)
    list(POP_FRONT pending next)
    if(next STREQUAL folder)
      message(FATAL_ERROR "the layers form a cycle through ${folder}")
    endif()
    if(NOT next IN_LIST reached)
      list(APPEND reached ${next})
      list(APPEND pending ${orvane_uses_${next}})
    endif()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

# orvane_link_layers(TARGET SCOPE FOLDER): TARGET links the libraries of the folders FOLDER
# uses (orvane_FOLDER each); those link theirs in turn.
function(orvane_link_layers target scope folder)
  if(NOT DEFINED orvane_uses_${folder})
    message(FATAL_ERROR "src/${folder}/ has no place among the layers (cmake/Layers.cmake)")
  endif()
  foreach(use ${orvane_uses_${folder}})
    target_link_libraries(${target} ${scope} orvane_${use})
  endforeach()
endfunction()

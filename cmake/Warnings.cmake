# Warnings on for every target of the project; the build stays warning-free. A Status or
# Result left unread is an error: each says whether its step failed.
function(orvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror=unused-result)
endfunction()

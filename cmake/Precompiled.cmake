# Precompiled headers: GoogleTest, the Qt widgets and the standard library, which nearly
# every test source and every source of orvane_qt includes, compiled once per build instead
# of once per source. The unoptimised sanitizer build, where reading the headers is most of
# a source's time, turns them on (scripts/test-sanitized), and so does the Windows build
# (scripts/build-windows), where MinGW's GCC gives no more warnings with them. The native
# optimised builds leave them off: there GCC 12 warns about its own std::string
# (-Warray-bounds) in some sources that are compiled over a precompiled header, and a build
# without them shows that every source includes what it uses.
option(ORVANE_PCH "Precompile the headers the tests and the Qt shell share" OFF)

set(orvane_pch_std <algorithm> <cmath> <cstdint> <filesystem> <fstream> <functional> <map>
    <memory> <optional> <sstream> <string> <vector>)
set(orvane_pch_qt <QAction> <QApplication> <QDialog> <QFile> <QLabel> <QLineEdit>
    <QPainter> <QPushButton> <QString> <QWidget>)

# The Qt shell's own sources.
function(orvane_pch_qt_library target)
  if(ORVANE_PCH)
    target_precompile_headers(${target} PRIVATE ${orvane_pch_std} ${orvane_pch_qt})
  endif()
endfunction()

# The two libraries every test program links carry the headers; each test program reuses
# the one of its kind (with or without Qt), which takes the same compile options.
function(orvane_pch_test_libraries plain qt)
  if(ORVANE_PCH)
    target_precompile_headers(${plain} PRIVATE <gtest/gtest.h> ${orvane_pch_std})
    # Not <QTest>: it takes each test program's own folder from a definition.
    target_precompile_headers(${qt} PRIVATE <gtest/gtest.h> ${orvane_pch_std} ${orvane_pch_qt})
  endif()
endfunction()

function(orvane_pch_test target uses_qt)
  if(ORVANE_PCH)
    if(uses_qt)
      target_precompile_headers(${target} REUSE_FROM orvane_qt_test_main)
    else()
      target_precompile_headers(${target} REUSE_FROM orvane_test_support)
    endif()
  endif()
endfunction()

# The Debian packages of the build, and the installing of those missing; sourced by setup and
# fuzz, so that the two builds agree on what they need.
# shellcheck shell=bash

# What the build of the programs, tests and benchmarks needs.
# poppler-utils: the tests read PDF pictures of the view back with pdftoppm.
# mdbtools: its mdb-export, a Jet reader that is not ours, checks the writer's files in the
# tests; no program of ours links its library.
build_packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-qpa-plugins
                mdbtools libgtest-dev libgmock-dev
                libbenchmark-dev fonts-dejavu-core poppler-utils clang-format)
# libseccomp-dev: the system call filter of the board reader's sandbox.
build_packages+=(libseccomp-dev)
# libxcb1-dev: the viewer reads the window manager's close from its X11 messages.
build_packages+=(libxcb1-dev)
# What the clang builds (fuzz targets, sanitizers) need besides.
clang_packages=(clang libclang-rt-14-dev)

# install_missing PACKAGE...: installs with apt-get those not installed yet (as root, or
# through sudo).
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What the Windows build (scripts/build-windows) needs: the MinGW-w64 cross compiler, wine
# to run its tests, Debian's own Qt as the host tools of the cross-built Qt, dpkg-source for
# Qt's source package, zip, the fonts shipped beside the programs, and GoogleTest's
# sources for the tests.
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev zip cmake ninja-build
                  fonts-dejavu-core qt6-base-dev qt6-base-dev-tools googletest)

# shellcheck shell=bash
# What the scripts share: installing the tools that are missing, and building. All that it prints
# goes to standard error, and it reads nothing from standard input.

root=$(CDPATH='' cd -- "$(dirname -- "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=$(getconf _NPROCESSORS_ONLN)
missing_packages=()
missing_tools=()

say() { echo "${0##*/}: $*" >&2; }

# need PACKAGE DESCRIPTION CHECK...: notes the Debian package as missing unless CHECK succeeds.
need() {
  local package=$1 description=$2
  shift 2
  "$@" </dev/null >/dev/null 2>&1 && return
  missing_packages+=("$package")
  missing_tools+=("$description")
}

need_build_tools() {
  need g++ "a C++20 compiler (g++ 12, clang 14 or later)" command -v "${CXX:-c++}"
  need cmake "CMake 3.21 or later" command -v cmake
  need make "make" command -v make
}

# Only CMake knows all the places where a package may be.
have_googletest() (
  probe=$(mktemp -d)
  trap 'rm -rf "$probe"' EXIT
  printf '%s\n' 'cmake_minimum_required(VERSION 3.21)' 'project(probe CXX)' \
    'find_package(GTest CONFIG REQUIRED)' 'get_target_property(type GTest::gmock TYPE)' \
    >"$probe/CMakeLists.txt"
  cmake -S "$probe" -B "$probe/build"
)

need_googletest() { need libgmock-dev "GoogleTest with GoogleMock" have_googletest; }

install_missing() {
  [ ${#missing_packages[@]} -gt 0 ] || return 0
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  [ "$(id -u)" = 0 ] || apt=(sudo "${apt[@]}")
  if ! command -v apt-get >/dev/null || ! command -v "${apt[0]}" >/dev/null; then
    say "please install the following, and try again:"
    for i in "${!missing_tools[@]}"; do
      echo "  ${missing_tools[i]} (on Debian: ${missing_packages[i]})" >&2
    done
    exit 1
  fi
  say "installing ${missing_packages[*]}"
  # One unreachable source fails the update, though the others may have all that is needed.
  "${apt[@]}" update </dev/null >&2 || true
  "${apt[@]}" install -y --no-install-recommends "${missing_packages[@]}" </dev/null >&2
}

configure() { cmake -S "$root" --preset "$1" </dev/null >&2; }
build() { cmake --build "$root/build/$1" --parallel "$jobs" </dev/null >&2; }

# Sets $program, which it brings up to date. The build shows its output only if it fails.
build_program() {
  local log
  program=$root/build/release/magic-square
  [ -x "$program" ] || say "building the program"
  if ! log=$({ [ -x "$program" ] || configure release; } 2>&1 && build release 2>&1); then
    echo "$log" >&2
    exit 1
  fi
}

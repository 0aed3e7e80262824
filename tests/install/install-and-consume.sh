#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
# Usage: install-and-consume.sh SOURCE_DIR BUILD_DIR WORK_DIR CXX CLANGXX JAVAC JAVA
set -euo pipefail
source_dir=$1 build_dir=$2 work=$3 cxx=$4 clangxx=$5 javac=$6 java=$7
here="$(cd "$(dirname "$0")" && pwd)"
prefix="$work/prefix"
static_prefix="$work/static-prefix"
rm -rf "$work"
mkdir -p "$work"

fail() {
  echo "install and consume: $*" >&2
  exit 1
}

# The consumer program through find_package(TarnexSrg) with compiler $1 from
# the install at $2, built in $3 with further cache settings after those.
consume_package() {
  local compiler=$1 from=$2 dir=$3
  shift 3
  cmake -S "$here/cpp" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_PREFIX_PATH="$from" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@"
  cmake --build "$dir"
  "$dir/srg_consumer"
  local includes
  includes="$(grep -o -- '-I[^ ]*\|-isystem [^ ]*' "$dir/compile_commands.json" | sort -u)"
  [[ "$includes" == "-isystem $from/include/tarnex-srg" ]] ||
    fail "the package's include directories are not just $from/include/tarnex-srg: $includes"
}

# The consumer program through pkg-config with compiler $1 from the install
# at $2, as the executable $3; no -std option but the package's.
consume_pkg_config() {
  local compiler=$1 from=$2 program=$3 version
  version="$(PKG_CONFIG_PATH="$from/lib/pkgconfig" pkg-config --modversion tarnex-srg)"
  # shellcheck disable=SC2046  # the flags are meant to split into words
  "$compiler" -DEXPECTED_VERSION="\"$version\"" "$here/cpp/main.cpp" -o "$program" \
    $(PKG_CONFIG_PATH="$from/lib/pkgconfig" pkg-config --cflags --libs tarnex-srg)
  LD_LIBRARY_PATH="$from/lib" "$program"
}

echo "== install into $prefix"
cmake --install "$build_dir" --prefix "$prefix"
include_dir="$prefix/include/tarnex-srg"

echo "== the installed headers are the public ones and what they include, nothing else"
# Every header the consumer's includes reach, and only those, is installed.
"$cxx" -std=c++17 -M -I"$include_dir" -DEXPECTED_VERSION='""' "$here/cpp/main.cpp" |
  tr -s ' \\' '\n' | grep "^$include_dir/" | sort -u >"$work/headers-needed"
find "$include_dir" -type f | sort >"$work/headers-installed"
if ! diff "$work/headers-needed" "$work/headers-installed" >"$work/headers.diff"; then
  cat "$work/headers.diff" >&2
  fail "installed headers (>) that no public header needs, or needed ones (<) missing"
fi
# No code line of them holds the engine's arithmetic, whose compiler
# requirements stay inside the library.
if grep -rn 'long double\|LDBL_\|PixelTraits' "$include_dir" | grep -v ':[0-9]*: *//'; then
  fail "the installed headers above carry the engine's arithmetic"
fi
# Each compiles on its own with nothing but the installed include directory.
while read -r header; do
  "$clangxx" -std=c++17 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I"$include_dir" \
    -x c++ "$header" || fail "$header does not compile on its own"
done <"$work/headers-installed"

echo "== the library exports its public API and nothing else"
nm -D --defined-only -C "$prefix/lib/libsrgsegmenter.so" | cut -d' ' -f3- | sort -u \
  >"$work/exported-symbols"
if ! diff "$here/exported-symbols.txt" "$work/exported-symbols" >"$work/symbols.diff"; then
  cat "$work/symbols.diff" >&2
  fail "exported symbols differ from tests/install/exported-symbols.txt (> exported now)"
fi

echo "== C++ through find_package(TarnexSrg), with $cxx and with clang++, no C++ standard asked"
consume_package "$cxx" "$prefix" "$work/cpp"
consume_package "$clangxx" "$prefix" "$work/cpp-clang"

echo "== find_package refuses to give 0.3 for 0.2: a new minor version may break the API"
if cmake -S "$here/cpp" -B "$work/cpp-0.2" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_PREFIX_PATH="$prefix" -DSRG_WANTED_VERSION=0.2 >"$work/cpp-0.2.log" 2>&1; then
  fail "find_package(TarnexSrg 0.2) accepted version 0.3"
fi

echo "== C++ through pkg-config, with $cxx and with clang++"
consume_pkg_config "$cxx" "$prefix" "$work/pkg-config-consumer"
consume_pkg_config "$clangxx" "$prefix" "$work/pkg-config-consumer-clang"

echo "== Java with only the installed jar, no library path"
"$javac" --release 11 -encoding UTF-8 -Xlint:all -Werror -d "$work/java" \
  -cp "$prefix/share/java/srgsegmenter.jar" "$here/java/InstalledJarCheck.java"
"$java" -Xcheck:jni -cp "$prefix/share/java/srgsegmenter.jar:$work/java" InstalledJarCheck

echo "== the static library, built with the Java side off and no JDK or GoogleTest to be found"
cmake -S "$source_dir" -B "$work/static" -G Ninja -DCMAKE_CXX_COMPILER="$clangxx" \
  -DBUILD_SHARED_LIBS=OFF -DSRG_JAVA=OFF --no-warn-unused-cli \
  -DCMAKE_DISABLE_FIND_PACKAGE_JNI=ON -DCMAKE_DISABLE_FIND_PACKAGE_Java=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$work/static.log"
grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$work/static/CMakeCache.txt" ||
  fail "a build of its own without a build type is not Release"
grep -qF "GoogleTest not found: SRG_TESTS is OFF" "$work/static.log" ||
  fail "a build of its own without GoogleTest does not say that it leaves the tests out"
cmake --build "$work/static" --parallel 4 >/dev/null
cmake --install "$work/static" --prefix "$static_prefix" >/dev/null
[[ -f "$static_prefix/lib/libsrgsegmenter.a" ]] || fail "no libsrgsegmenter.a installed"
if compgen -G "$static_prefix/lib/libsrgsegmenter.so*" >/dev/null; then
  fail "the static build installed a shared library"
fi
consume_package "$clangxx" "$static_prefix" "$work/cpp-static" -DSRG_EXPECT_JAR=OFF
consume_pkg_config "$clangxx" "$static_prefix" "$work/pkg-config-static-consumer"

echo "== add_subdirectory from a consumer tree, with no JDK and no GoogleTest to be found"
cmake -S "$here/subproject" -B "$work/subproject" -G Ninja -DCMAKE_CXX_COMPILER="$clangxx" \
  -DSRG_SOURCE_DIR="$source_dir" --no-warn-unused-cli -DCMAKE_DISABLE_FIND_PACKAGE_JNI=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Java=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >/dev/null
cmake --build "$work/subproject" --parallel 4 >/dev/null
"$work/subproject/srg_consumer"
echo "install and consume: all passed"

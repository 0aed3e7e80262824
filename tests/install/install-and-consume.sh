#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
# Usage: install-and-consume.sh SOURCE_DIR BUILD_DIR WORK_DIR CXX JAVAC JAVA
set -euo pipefail
source_dir=$1 build_dir=$2 work=$3 cxx=$4 javac=$5 java=$6
here="$(cd "$(dirname "$0")" && pwd)"
prefix="$work/prefix"
rm -rf "$work"
mkdir -p "$work"

echo "== install into $prefix"
cmake --install "$build_dir" --prefix "$prefix"

echo "== C++ through find_package(TarnexSrg)"
cmake -S "$here/cpp" -B "$work/cpp" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_PREFIX_PATH="$prefix"
cmake --build "$work/cpp"
"$work/cpp/srg_consumer"

echo "== find_package refuses to give 0.2 for 0.1: a new minor version may break the API"
if cmake -S "$here/cpp" -B "$work/cpp-0.1" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_PREFIX_PATH="$prefix" -DSRG_WANTED_VERSION=0.1 >"$work/cpp-0.1.log" 2>&1; then
  echo "find_package(TarnexSrg 0.1) accepted version 0.2"
  exit 1
fi

echo "== C++ through pkg-config"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
version="$(pkg-config --modversion tarnex-srg)"
# shellcheck disable=SC2046  # the flags are meant to split into words
"$cxx" -std=c++17 -DEXPECTED_VERSION="\"$version\"" "$here/cpp/main.cpp" -o "$work/pkg-config-consumer" \
  $(pkg-config --cflags --libs tarnex-srg)
LD_LIBRARY_PATH="$prefix/lib" "$work/pkg-config-consumer"

echo "== Java with only the installed jar, no library path"
"$javac" --release 11 -Xlint:all -Werror -d "$work/java" \
  -cp "$prefix/share/java/srgsegmenter.jar" "$here/java/InstalledJarCheck.java"
"$java" -Xcheck:jni -cp "$prefix/share/java/srgsegmenter.jar:$work/java" InstalledJarCheck

echo "== configure with the Java side off and no JDK to be found"
cmake -S "$source_dir" -B "$work/no-java" -G Ninja -DSRG_JAVA=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_JNI=ON -DCMAKE_DISABLE_FIND_PACKAGE_Java=ON >/dev/null
echo "install and consume: all passed"

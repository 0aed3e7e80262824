#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
# Runs run-demo and tools/install-deps where they must stop early, with a
# PATH of stand-in tools so that nothing is installed or built, as a user
# without root whoever runs the test; then a CMake configure with a
# JAVA_HOME that holds no JDK.
#
# Usage: script-invocations.sh SOURCE_DIR WORK_DIR CMAKE GENERATOR
set -euo pipefail
root=$1 work=$2 cmake=$3 generator=$4
rm -rf "$work"
mkdir -p "$work/no-jdk/bin"
cd "$work"

failures=0
fail() {
  echo "FAILED $1: $2"
  failures=$((failures + 1))
}

# tools NAME: a new folder for PATH, named NAME, holding the real bash, env,
# cat, dirname and true.
tools() {
  local dir=$work/$1 tool
  mkdir -p "$dir"
  for tool in bash env cat dirname true; do
    ln -s "$(type -P "$tool")" "$dir/$tool"
  done
  echo "$dir"
}

# stand_in DIR NAME SCRIPT: a tool NAME in DIR that runs the shell SCRIPT.
stand_in() {
  printf '#!/bin/sh\n%s\n' "$3" >"$1/$2"
  chmod +x "$1/$2"
}

# install_deps_tools NAME UID: tools for install-deps as user UID, with every
# tool it looks for but ninja.
install_deps_tools() {
  local dir tool
  dir=$(tools "$1")
  stand_in "$dir" id "echo $2"
  for tool in cmake g++ clang++ pkg-config javac; do
    stand_in "$dir" "$tool" 'exit 0'
  done
  echo "$dir"
}

# expect_one_line NAME STATUS EXPECTED_PART: the last run's status, an empty
# stdout and one line on stderr holding EXPECTED_PART.
expect_one_line() {
  [ "$status" -eq "$2" ] || fail "$1" "exit status $status, expected $2"
  [ ! -s stdout ] || fail "$1" "printed on stdout: $(cat stdout)"
  [ "$(wc -l <stderr)" -eq 1 ] || fail "$1" "stderr is not one line: $(cat stderr)"
  grep -qF -- "$3" stderr || fail "$1" "expected '$3' in: $(cat stderr)"
}

# Without root, with no sudo or one that needs a password, and no terminal:
# the command to run as root instead, and no attempt to install.
as_root='as root, run: apt-get install --no-install-recommends ninja-build'
dir=$(install_deps_tools no-sudo 1000)
status=0
PATH=$dir "$root/tools/install-deps" </dev/null >stdout 2>stderr || status=$?
expect_one_line "install-deps without root or sudo" 1 "$as_root"

dir=$(install_deps_tools sudo-with-password 1000)
stand_in "$dir" sudo \
  '[ "$1" = -n ] || echo ran >sudo.log; echo "sudo: a password is required" >&2; exit 1'
status=0
PATH=$dir "$root/tools/install-deps" </dev/null >stdout 2>stderr || status=$?
expect_one_line "install-deps with a sudo that needs a password" 1 "$as_root"
[ ! -e sudo.log ] || fail "install-deps with a sudo that needs a password" "ran sudo"

# With a sudo that needs no password: apt-get through it, non-interactive
# although sudo clears the environment.
dir=$(install_deps_tools sudo 1000)
stand_in "$dir" sudo '[ "$1" = -n ] && shift; exec env -i PATH="$PATH" "$@"'
stand_in "$dir" apt-get \
  'echo "$*${DEBIAN_FRONTEND:+ with DEBIAN_FRONTEND=$DEBIAN_FRONTEND}" >>apt-get.log'
status=0
PATH=$dir "$root/tools/install-deps" </dev/null >stdout 2>stderr || status=$?
[ "$status" -eq 0 ] || fail "install-deps through sudo" "exit status $status: $(cat stderr)"
expected="update -qq
install -y -qq --no-install-recommends ninja-build with DEBIAN_FRONTEND=noninteractive"
[ "$(cat apt-get.log 2>/dev/null)" = "$expected" ] ||
  fail "install-deps through sudo" "apt-get ran as: $(cat apt-get.log 2>/dev/null)"

dir=$(install_deps_tools no-apt-get 0)
status=0
PATH=$dir "$root/tools/install-deps" </dev/null >stdout 2>stderr || status=$?
expect_one_line "install-deps without apt-get" 1 "missing ninja-build (Debian package names)"

dir=$(install_deps_tools complete 1000)
stand_in "$dir" ninja 'exit 0'
status=0
PATH=$dir "$root/tools/install-deps" </dev/null >stdout 2>stderr || status=$?
[ "$status" -eq 0 ] && [ ! -s stdout ] && [ ! -s stderr ] ||
  fail "install-deps with nothing missing" "status $status, output: $(cat stdout stderr)"

# run-demo's usage and its JAVA_HOME check come before it installs or builds
# anything, which these tools could not.
dir=$(tools bare)
for args in "--help" "-h" "picture.png seeds.png --help" "-o out.png -h"; do
  status=0
  # shellcheck disable=SC2086 # each case is a list of words
  PATH=$dir "$root/run-demo" $args >stdout 2>stderr || status=$?
  [ "$status" -eq 0 ] || fail "run-demo $args" "exit status $status: $(cat stderr)"
  cmp -s stdout "$root/examples/src/tarnex/segment/demo/usage.txt" ||
    fail "run-demo $args" "stdout is not the usage: $(cat stdout)"
  [ ! -s stderr ] || fail "run-demo $args" "stderr: $(cat stderr)"
done

status=0
JAVA_HOME=$work/no-jdk PATH=$dir "$root/run-demo" >stdout 2>stderr || status=$?
expect_one_line "run-demo with JAVA_HOME on no JDK" 1 "JAVA_HOME=$work/no-jdk points to no JDK"

# CMake says the same, whatever it wraps.
status=0
JAVA_HOME=$work/no-jdk "$cmake" -S "$root" -B "$work/build" -G "$generator" -DSRG_TESTS=OFF \
  >cmake.log 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "cmake with JAVA_HOME on no JDK" "configured"
tr -s ' \n' ' ' <cmake.log | grep -qF "JAVA_HOME=$work/no-jdk points to no JDK" ||
  fail "cmake with JAVA_HOME on no JDK" "does not name JAVA_HOME: $(cat cmake.log)"

echo "script invocations: $failures failed"
[ "$failures" -eq 0 ]

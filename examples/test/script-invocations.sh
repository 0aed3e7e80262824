#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
# Runs run-demo and tools/install-deps with a PATH of stand-in tools so that
# nothing is installed or built, as a user without root whoever runs the
# test: where they must stop early, and run-demo through to the demo (the
# real JVM on the built jars) from copies of the scripts, whose build folder
# is the test's own; then a CMake configure with a JAVA_HOME that holds no
# JDK.
#
# Usage: script-invocations.sh SOURCE_DIR WORK_DIR CMAKE GENERATOR JAVA CLASS_PATH
set -euo pipefail
root=$1 work=$2 cmake=$3 generator=$4 java=$5 class_path=$6
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/no-jdk/bin"
cd "$work"
# shellcheck source=examples/test/test-pictures.sh
. "$here/test-pictures.sh"

failures=0
fail() {
  echo "FAILED $1: $2"
  failures=$((failures + 1))
}

# tools NAME: a new folder for PATH, named NAME, holding the real bash, env,
# cat, dirname, readlink and true.
tools() {
  local dir=$work/$1 tool
  mkdir -p "$dir"
  for tool in bash env cat dirname readlink true; do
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
  for tool in cmake make g++ clang++ pkg-config javac; do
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
as_root='as root, run: apt-get update && apt-get install --no-install-recommends ninja-build'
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

# On a terminal, with a sudo that asks for a password and then finds the user
# not allowed: sudo's own words, then the command to run as root.
dir=$(install_deps_tools sudo-refusing 1000)
stand_in "$dir" sudo 'case "$1" in
  -n) echo "sudo: a password is required" >&2 ;;
  -v) echo "[sudo] password for user:"; echo "user is not in the sudoers file." >&2 ;;
  *) echo ran >sudo.log ;;
esac
exit 1'
status=0
script -qec "env PATH=$dir $root/tools/install-deps" /dev/null >terminal 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "install-deps on a terminal, not a sudoer" "exit status $status"
grep -qF "user is not in the sudoers file." terminal && grep -qF "$as_root" terminal ||
  fail "install-deps on a terminal, not a sudoer" "terminal showed: $(cat terminal)"
[ ! -e sudo.log ] || fail "install-deps on a terminal, not a sudoer" "ran apt-get through sudo"

# On a terminal, with a sudo that lets the user in after a password: apt-get
# through it.
dir=$(install_deps_tools sudo-after-password 1000)
stand_in "$dir" sudo 'case "$1" in -n) exit 1 ;; -v) exit 0 ;; *) echo "$*" >>sudo.log ;; esac'
stand_in "$dir" apt-get 'exit 0'
status=0
script -qec "env PATH=$dir $root/tools/install-deps" /dev/null >terminal 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "install-deps on a terminal, a sudoer" "status $status: $(cat terminal)"
grep -qF "apt-get update -qq" sudo.log 2>/dev/null ||
  fail "install-deps on a terminal, a sudoer" "sudo ran: $(cat sudo.log 2>/dev/null)"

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
# anything, which these tools could not; also through a link to it, from
# elsewhere.
dir=$(tools bare)
mkdir -p bin
ln -s "$root/run-demo" bin/run-demo
for args in "--help" "-h" "picture.png seeds.png --help" "-o out.png -h"; do
  for run_demo in "$root/run-demo" "$work/bin/run-demo"; do
    status=0
    # shellcheck disable=SC2086 # each case is a list of words
    PATH=$dir "$run_demo" $args >stdout 2>stderr || status=$?
    [ "$status" -eq 0 ] || fail "$run_demo $args" "exit status $status: $(cat stderr)"
    cmp -s stdout "$root/examples/src/tarnex/segment/demo/usage.txt" ||
      fail "$run_demo $args" "stdout is not the usage: $(cat stdout)"
    [ ! -s stderr ] || fail "$run_demo $args" "stderr: $(cat stderr)"
  done
done

status=0
JAVA_HOME=$work/no-jdk PATH=$dir "$root/run-demo" >stdout 2>stderr || status=$?
expect_one_line "run-demo with JAVA_HOME on no JDK" 1 "JAVA_HOME=$work/no-jdk points to no JDK"

# checkout NAME: a copy of what run-demo runs, in a folder NAME whose build
# folder is the test's own.
checkout() {
  local copy=$work/$1 file
  for file in run-demo tools/build-release tools/install-deps tools/use-utf8-locale \
    examples/src/tarnex/segment/demo/usage.txt; do
    mkdir -p "$(dirname "$copy/$file")"
    cp -p "$root/$file" "$copy/$file"
  done
  echo "$copy"
}

# A usage that cannot be read is an error, not an empty help.
copy=$(checkout no-usage)
rm "$copy/examples/src/tarnex/segment/demo/usage.txt"
status=0
PATH=$dir "$copy/run-demo" --help >stdout 2>stderr || status=$?
expect_one_line "run-demo --help without its usage" 1 "run-demo: cannot read the usage"

# demo_tools NAME CMAKE_SCRIPT: tools for run-demo through to the demo: all
# install-deps looks for, a cmake that runs CMAKE_SCRIPT, and a java that
# runs the real demo on the test's jars.
demo_tools() {
  local dir tool
  dir=$(install_deps_tools "$1" 1000)
  for tool in flock date mkdir rmdir rm sleep locale; do
    ln -s "$(type -P "$tool")" "$dir/$tool"
  done
  stand_in "$dir" ninja 'exit 0'
  stand_in "$dir" cmake "$2"
  stand_in "$dir" java "shift 3
exec '$java' -Xmx256m -cp '$class_path' tarnex.segment.demo.SegmentationDemo \"\$@\""
  echo "$dir"
}

bmp picture.bmp 2 202020 202020 e0e0e0 e0e0e0
bmp café.bmp 2 ff0000 000000 000000 0000ff

# Without a UTF-8 locale (no LANG, or LC_ALL=C) and through a link: the
# demo finds a file whose name is not ASCII.
dir=$(demo_tools demo-tools 'exit 0')
copy=$(checkout locale)
ln -s "$copy/run-demo" bin/run-demo-copy
for locale in "" "LC_ALL=C" "LANG=C"; do
  rm -f out.png
  status=0
  # shellcheck disable=SC2086 # the locale is one word or none
  env -i PATH="$dir" $locale "$work/bin/run-demo-copy" -o out.png picture.bmp café.bmp \
    >stdout 2>stderr || status=$?
  [ "$status" -eq 0 ] && [ -s out.png ] ||
    fail "run-demo café.bmp with '$locale'" "status $status: $(cat stderr)"
done

# Two run-demo at once on a fresh checkout take turns to install and build;
# each build's log is its own, removed when the build succeeds.
dir=$(demo_tools turns-tools "mkdir '$work/building' || { echo at once >>'$work/overlap'; exit 1; }
sleep 1
rmdir '$work/building'")
copy=$(checkout turns)
env -i PATH="$dir" "$copy/run-demo" -o first.png >first.out 2>first.err &
first=$!
env -i PATH="$dir" "$copy/run-demo" -o second.png >second.out 2>second.err &
second=$!
status=0
wait "$first" || status=$?
wait "$second" || status=$((status + $?))
[ "$status" -eq 0 ] && [ ! -e overlap ] && [ -s first.png ] && [ -s second.png ] ||
  fail "two run-demo at once" "status $status: $(cat first.err second.err overlap 2>/dev/null)"
logs=$(find "$copy/build" -name '*.log')
[ -z "$logs" ] || fail "two run-demo at once" "left logs: $logs"

# A failed build shows its log and keeps it, named.
dir=$(demo_tools failing-tools 'echo "the compiler failed, run $$"; exit 1')
copy=$(checkout failing)
status=0
env -i PATH="$dir" "$copy/run-demo" >stdout 2>stderr || status=$?
log=$(sed -n 's/.*the build failed (log above, also in \(.*\))$/\1/p' stderr)
[ "$status" -eq 1 ] && [ -n "$log" ] && grep -q "the compiler failed" stderr &&
  grep -q "the compiler failed" "$log" ||
  fail "run-demo with a failing build" "status $status: $(cat stderr)"

# CMake says the same, whatever it wraps.
status=0
JAVA_HOME=$work/no-jdk "$cmake" -S "$root" -B "$work/build" -G "$generator" -DSRG_TESTS=OFF \
  >cmake.log 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "cmake with JAVA_HOME on no JDK" "configured"
tr -s ' \n' ' ' <cmake.log | grep -qF "JAVA_HOME=$work/no-jdk points to no JDK" ||
  fail "cmake with JAVA_HOME on no JDK" "does not name JAVA_HOME: $(cat cmake.log)"

echo "script invocations: $failures failed"
[ "$failures" -eq 0 ]

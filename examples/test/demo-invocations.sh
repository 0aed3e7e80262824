#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
# Runs the demo as a user would. Each bad invocation must print one line on
# stderr, nothing on stdout, exit with 1 and change no file; a good one
# writes the result.
#
# Usage: demo-invocations.sh JAVA CLASS_PATH WORK_DIR NATIVE_LIBRARY
set -euo pipefail
java=$1 class_path=$2 work=$3 library=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/folder"
cd "$work"

# shellcheck source=examples/test/test-pictures.sh
. "$here/test-pictures.sh"

bmp picture.bmp 2 202020 202020 e0e0e0 e0e0e0
bmp both.bmp 2 ff0000 000000 000000 0000ff
bmp red-only.bmp 2 ff0000 000000 000000 000000
bmp blue-only.bmp 2 000000 000000 000000 0000ff
bmp green-only.bmp 2 00ff00 000000 00ff00 000000
bmp none.bmp 2 000000 000000 000000 000000
# Three grey blocks of three columns each, a seed of its own colour on each.
bmp blocks.bmp 9 202020 202020 202020 808080 808080 808080 e0e0e0 e0e0e0 e0e0e0 \
  202020 202020 202020 808080 808080 808080 e0e0e0 e0e0e0 e0e0e0
bmp three-colours.bmp 9 000000 ff0000 000000 000000 0000ff 000000 000000 00ff00 000000 \
  000000 000000 000000 000000 000000 000000 000000 000000 000000
# 65 colours besides red and blue, as soft stroke edges give.
bmp grey-block.bmp 13 $(for i in $(seq 65); do printf '808080 '; done)
bmp many-colours.bmp 13 $(for i in $(seq 65); do printf '10%02x10 ' "$i"; done)
# Soft strokes: red and blue cores, and 20 shades of their edges.
bmp soft-strokes.bmp 13 $(for i in $(seq 10); do printf 'ff0000 0000ff '; done) \
  $(for i in $(seq 20); do printf '%02x0000 ' $((100 + i)); done) \
  $(for i in $(seq 25); do printf '000000 '; done)
bmp dark-background.bmp 2 080808 ff0000 080808 080808
printf 'not a picture' >text.bmp
# A 16-bit grey row: six pixels at 1000 and two at 1040, too close for 8 bits
# to tell apart; red seeds the left end, blue the right.
png16 sixteen.png 8 1000 1000 1000 1000 1000 1000 1040 1040
bmp sixteen-seeds.bmp 8 ff0000 000000 000000 000000 000000 000000 000000 0000ff
png_header large.png 5000 5000
png_header large-seeds.png 5000 5000
png_header huge.png 20000 20000
png_header huge-seeds.png 20000 20000
png_header vast.png 30000 30000
png_header vast-seeds.png 30000 30000
# Other names for the inputs.
ln -s both.bmp link-to-seeds.bmp
ln both.bmp hard-link-to-seeds.bmp
ln -s picture.bmp link-to-picture.bmp
ln -s . here
# Files that are no pictures to read or write, and a picture cut short. The
# device is a null device of the test's own (root may make one), never
# /dev/null itself, which a demo that failed the test would replace.
mkfifo pipe.png
ln -s pipe.png link-to-pipe.png
not_files=(pipe.png link-to-pipe.png)
if [ "$(id -u)" -eq 0 ]; then
  mknod device.png c 1 3
  not_files+=(device.png)
fi
png_header cut-short.png 2 2
bmp unreadable.bmp 2 202020 202020 e0e0e0 e0e0e0
chmod 000 unreadable.bmp

# A small heap, which the large pictures' cases must not need. As root,
# which may read any file, the unreadable picture's case runs as nobody.
as_user=()
demo() {
  "${as_user[@]}" "$java" -Xmx256m -cp "$class_path" tarnex.segment.demo.SegmentationDemo "$@"
}

# Every name in the work folder, and the size and time of each file but the
# demo's own stdout and stderr.
snapshot() {
  find . -mindepth 1 ! -name stdout ! -name stderr \( -type d -printf '%p/\n' -o \
    -printf '%p %y %s %T@\n' \) | sort
}

failures=0
fail() {
  echo "FAILED $1: $2"
  failures=$((failures + 1))
}

# expect_refused NAME EXPECTED_PART ARGS...
expect_refused() {
  local name=$1 expected=$2 status=0 before
  shift 2
  rm -f segmentation.png out.png
  before=$(snapshot)
  demo "$@" >stdout 2>stderr || status=$?
  [ "$status" -eq 1 ] || fail "$name" "exit status $status, expected 1"
  [ ! -s stdout ] || fail "$name" "printed on stdout: $(cat stdout)"
  [ "$(wc -l <stderr)" -eq 1 ] || fail "$name" "stderr is not one line: $(cat stderr)"
  grep -qF -- "$expected" stderr || fail "$name" "expected '$expected' in: $(cat stderr)"
  [ "$(snapshot)" = "$before" ] || fail "$name" "changed a file"
}

expect_refused "IMAGE alone" "expected IMAGE and SEEDS together, or neither" picture.bmp
expect_refused "--volume with pictures" \
  "--volume segments the built-in volume and takes no IMAGE or SEEDS" --volume picture.bmp both.bmp
expect_refused "too many arguments" "got 4 arguments" picture.bmp both.bmp luv extra
expect_refused "unknown option" "unknown option --fast" --fast
expect_refused "-o without a name" "-o needs a file name" -o
for mode in hsv 7 -1 3 01; do
  expect_refused "mode $mode" "MODE must be luv, rgb, gray or the number 0, 1 or 2, not '$mode'" \
    picture.bmp both.bmp "$mode"
done
expect_refused "missing IMAGE" "IMAGE nothing.png: no such file" nothing.png both.bmp
expect_refused "IMAGE is a directory" "IMAGE folder: is a directory" folder both.bmp
expect_refused "SEEDS is a directory" "SEEDS folder: is a directory" picture.bmp folder
expect_refused "IMAGE not a picture" "IMAGE text.bmp: not a picture format" text.bmp both.bmp
expect_refused "IMAGE a named pipe" "IMAGE pipe.png: not a regular file (a device, pipe or socket)" \
  pipe.png both.bmp
expect_refused "IMAGE cut short" "IMAGE cut-short.png: cannot be read (the file ends too early)" \
  cut-short.png cut-short.png
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
IFS=: read -ra jars <<<"$class_path"
readable=yes
for file in "${jars[@]}" picture.bmp; do
  "${as_user[@]}" test -r "$file" || readable=no
done
if [ "$readable" = yes ]; then
  expect_refused "IMAGE unreadable" "IMAGE unreadable.bmp: cannot be read (permission denied)" \
    unreadable.bmp both.bmp
else
  echo "skipped IMAGE unreadable: user nobody cannot read the jars or the work folder"
fi
as_user=()
expect_refused "OUTPUT is a directory" "OUTPUT folder: is a directory" -o folder
expect_refused "OUTPUT in a missing folder" "does not exist" -o missing/out.png
expect_refused "OUTPUT without a format" "end the name in .png" -o result
for output in "${not_files[@]}"; do
  expect_refused "OUTPUT $output" \
    "OUTPUT $output: not a regular file (a device, pipe or socket); name a file to write" \
    -o "$output" picture.bmp both.bmp
done
expect_refused "OUTPUT over an input" "OUTPUT both.bmp: is also an input" \
  -o both.bmp picture.bmp both.bmp
for output in ./both.bmp link-to-seeds.bmp hard-link-to-seeds.bmp here/both.bmp \
  "../$(basename "$work")/both.bmp" "$work/both.bmp"; do
  expect_refused "OUTPUT $output over SEEDS" "OUTPUT $output: is also an input" \
    -o "$output" picture.bmp both.bmp
done
expect_refused "OUTPUT over an IMAGE named through a link" "OUTPUT picture.bmp: is also an input" \
  -o picture.bmp link-to-picture.bmp both.bmp
expect_refused "OUTPUT in a format the usage does not list" \
  "OUTPUT out.wbmp: end the name in .png, .jpg, .bmp, .gif or .tif" -o out.wbmp picture.bmp both.bmp
expect_refused "IMAGE too large for this Java's heap" \
  "IMAGE large.png: 5000 x 5000 needs about 0.6 GB of Java heap, and this Java may use" \
  large.png large-seeds.png
expect_refused "IMAGE too large for the heap or the machine" \
  "IMAGE huge.png: 20000 x 20000 needs about" huge.png huge-seeds.png
expect_refused "IMAGE too large for the segmenter" \
  "IMAGE vast.png: 30000 x 30000 is 900000000 pixels, more than the 715827882" vast.png vast-seeds.png
expect_refused "SEEDS of another size, seen in its header" \
  "SEEDS huge.png is 20000 x 20000 but IMAGE picture.bmp is 2 x 2" picture.bmp huge.png
expect_refused "seeds only red" \
  "SEEDS red-only.bmp: only one seed colour (red); paint at least one more, e.g. blue" \
  picture.bmp red-only.bmp
expect_refused "seeds only blue" \
  "SEEDS blue-only.bmp: only one seed colour (blue); paint at least one more, e.g. red" \
  picture.bmp blue-only.bmp
expect_refused "seeds only green" "SEEDS green-only.bmp: only one seed colour (#00ff00)" \
  picture.bmp green-only.bmp
expect_refused "no seeds" "SEEDS none.bmp: no seed colour" picture.bmp none.bmp
expect_refused "too many seed colours" \
  "SEEDS many-colours.bmp: 65 seed colours, 65 of them on fewer than 16 pixels each" \
  grey-block.bmp many-colours.bmp
expect_refused "anti-aliased strokes" \
  "SEEDS soft-strokes.bmp: 22 seed colours, 22 of them on fewer than 16 pixels each" \
  grey-block.bmp soft-strokes.bmp
expect_refused "almost black background" \
  "SEEDS dark-background.bmp: #080808 covers 3 of the 4 pixels" picture.bmp dark-background.bmp

# expect_written NAME OUTPUT ARGS...: a good run writes OUTPUT and nothing on stderr.
expect_written() {
  local name=$1 output=$2 status=0
  shift 2
  rm -f "$output"
  demo -o "$output" "$@" >stdout 2>stderr || status=$?
  [ "$status" -eq 0 ] || fail "$name" "exit status $status: $(cat stderr)"
  [ -s "$output" ] || fail "$name" "no $output"
  [ ! -s stderr ] || fail "$name" "stderr: $(cat stderr)"
}

expect_written "two colours" folder/out.png picture.bmp both.bmp rgb
# The library's loading is timed apart from the call, and said once.
[ "$(grep -c '^Library: .* ms to find, check and load$' stdout)" -eq 1 ] &&
  [ "$(grep -c '^Segment: ' stdout)" -eq 1 ] || fail "two colours" "stdout: $(cat stdout)"
# Each format the usage lists is written, as that format.
for format in "png 89504e47" "jpg ffd8ffe0" "jpeg ffd8ffe0" "bmp 424d" "gif 47494638" \
  "tif 4d4d002a" "tiff 4d4d002a"; do
  read -r suffix magic <<<"$format"
  expect_written "format .$suffix" "folder/out.$suffix" picture.bmp both.bmp
  [[ "$(od -An -tx1 -N4 "folder/out.$suffix" 2>/dev/null | tr -d ' ')" == "$magic"* ]] ||
    fail "format .$suffix" "does not start with $magic"
done
expect_written "TIFF as IMAGE" folder/from-tiff.png folder/out.tif both.bmp

# A result replaces the file that a link names, and keeps its permissions.
printf 'the last result' >folder/private.png
chmod 600 folder/private.png
ln -s folder/private.png private-link.png
status=0
demo -o private-link.png picture.bmp both.bmp >stdout 2>stderr || status=$?
[ "$status" -eq 0 ] || fail "OUTPUT through a link" "exit status $status: $(cat stderr)"
[ -L private-link.png ] || fail "OUTPUT through a link" "the link was replaced"
[ "$(head -c 4 folder/private.png)" = $'\x89PNG' ] || fail "OUTPUT through a link" "no PNG written"
[ "$(stat -c %a folder/private.png)" = 600 ] ||
  fail "OUTPUT through a link" "permissions $(stat -c %a folder/private.png), expected 600"

# Each colour grows its own region, tinted in that colour below its seed; the
# seeds are drawn on top, and the borders between the blocks outlined.
expect_written "three colours" folder/out.bmp blocks.bmp three-colours.bmp
if [ -s folder/out.bmp ]; then
  [ "$(bmp_size folder/out.bmp)" = "9 x 2" ] ||
    fail "three colours" "output is $(bmp_size folder/out.bmp), expected 9 x 2"
  for check in "1 0 ff0000" "4 0 0000ff" "7 0 00ff00" "1 1 631616" "4 1 5a5aa6" "7 1 9de99d" \
    "2 1 ffff00" "3 1 ffff00"; do
    read -r x y expected <<<"$check"
    actual=$(bmp_pixel folder/out.bmp "$x" "$y")
    [ "$actual" = "$expected" ] ||
      fail "three colours" "pixel ($x, $y) is $actual, expected $expected"
  done
fi

# red_over_blue FILE X Y: true if the pixel's red channel exceeds its blue.
red_over_blue() {
  local pixel
  pixel=$(bmp_pixel "$1" "$2" "$3")
  [ $((16#${pixel:0:2})) -gt $((16#${pixel:4:2})) ]
}

# The 16-bit path: the boundary lies where the 16-bit values change, between
# pixels 5 and 6 (8 bits would see one value and split the row in the middle).
expect_written "16-bit grey PNG" folder/sixteen.bmp sixteen.png sixteen-seeds.bmp
grep -qF "(16-bit grey)" stdout || fail "16-bit grey PNG" "stdout: $(cat stdout)"
if [ -s folder/sixteen.bmp ]; then
  for x in 1 2 3 4; do
    red_over_blue folder/sixteen.bmp "$x" 0 ||
      fail "16-bit grey PNG" "pixel ($x, 0) is $(bmp_pixel folder/sixteen.bmp "$x" 0), not red"
  done
  ! red_over_blue folder/sixteen.bmp 7 0 ||
    fail "16-bit grey PNG" "pixel (7, 0) is $(bmp_pixel folder/sixteen.bmp 7 0), not blue"
fi

# The volume: 12 slices of 48 x 48, four to a row with 2-voxel gaps, each
# voxel 4 x 4 pixels. Blob 1's centre (14, 14) in slice 4 is tinted red,
# blob 2's (34, 16) in slice 7 green; the background stays grey, the gaps
# black. Voxel (x, y) of the montage is pixels 4x to 4x + 3.
expect_written "volume montage" folder/volume.bmp --volume
grep -qF "Volume:  48 x 48 x 12" stdout || fail "volume montage" "stdout: $(cat stdout)"
if [ -s folder/volume.bmp ]; then
  [ "$(bmp_size folder/volume.bmp)" = "792 x 592" ] ||
    fail "volume montage" "output is $(bmp_size folder/volume.bmp), expected 792 x 592"
  # Each voxel is a block of one colour.
  for corner in "56 256" "59 259" "56 259" "59 256"; do
    read -r x y <<<"$corner"
    [ "$(bmp_pixel folder/volume.bmp "$x" "$y")" = "$(bmp_pixel folder/volume.bmp 57 258)" ] ||
      fail "volume montage" "voxel (14, 64) is not one colour at pixel ($x, $y)"
  done
  pixel=$(bmp_pixel folder/volume.bmp 57 258)
  [ $((16#${pixel:0:2})) -gt $((16#${pixel:2:2} + 40)) ] ||
    fail "volume montage" "blob 1 centre is $pixel, not red"
  pixel=$(bmp_pixel folder/volume.bmp 737 265)
  [ $((16#${pixel:2:2})) -gt $((16#${pixel:0:2} + 40)) ] ||
    fail "volume montage" "blob 2 centre is $pixel, not green"
  pixel=$(bmp_pixel folder/volume.bmp 161 161)
  [ "${pixel:0:2}" = "${pixel:2:2}" ] && [ "${pixel:2:2}" = "${pixel:4:2}" ] ||
    fail "volume montage" "background (40, 40) is $pixel, not grey"
  for gap in "192 40" "199 40" "40 192" "40 199"; do
    read -r x y <<<"$gap"
    [ "$(bmp_pixel folder/volume.bmp "$x" "$y")" = 000000 ] ||
      fail "volume montage" "gap pixel ($x, $y) is not black"
  done
fi

# expect_usage NAME ARGS...: --help or -h anywhere prints the usage alone.
expect_usage() {
  local name=$1 status=0 before
  shift
  before=$(snapshot)
  demo "$@" >stdout 2>stderr || status=$?
  [ "$status" -eq 0 ] || fail "$name" "exit status $status, expected 0"
  [ "$(head -c 23 stdout)" = "usage: run-demo [-o OUT" ] || fail "$name" "stdout: $(cat stdout)"
  [ ! -s stderr ] || fail "$name" "stderr: $(cat stderr)"
  [ "$(snapshot)" = "$before" ] || fail "$name" "changed a file"
}

expect_usage "--help alone" --help
expect_usage "-h alone" -h
expect_usage "--help after the pictures" picture.bmp both.bmp --help
expect_usage "-h before a bad option" -h --fast
expect_usage "--help after -o" -o out.png --help

# A file-size limit below the result's size stands for a full disk. The
# library is named so that the JVM need not extract it under the limit.
printf 'the last result' >folder/kept.png
before=$(snapshot)
status=0
(
  ulimit -f 16
  exec "$java" -Xmx256m -Dtarnex.segment.library="$library" -cp "$class_path" \
    tarnex.segment.demo.SegmentationDemo -o folder/kept.png
) >stdout 2>stderr || status=$?
[ "$status" -eq 1 ] || fail "full disk" "exit status $status, expected 1"
grep -qF "OUTPUT folder/kept.png: cannot be written (File too large)" stderr ||
  fail "full disk" "stderr: $(cat stderr)"
[ "$(snapshot)" = "$before" ] || fail "full disk" "changed a file: $(ls -la folder)"

echo "demo invocations: $failures failed"
[ "$failures" -eq 0 ]

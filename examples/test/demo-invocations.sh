#!/usr/bin/env bash
# Runs the demo as a user would. Each bad invocation must print one line on
# stderr, nothing on stdout, exit with 1 and write no output; a good one
# writes the result.
#
# Usage: demo-invocations.sh JAVA CLASS_PATH WORK_DIR
set -euo pipefail
java=$1 class_path=$2 work=$3
rm -rf "$work"
mkdir -p "$work/folder"
cd "$work"

# A 2 x 2 24-bit BMP; the pixels are given row by row from the top as RRGGBB.
bmp() {
  local file=$1 bytes="" row pixel
  local rows=("$4 $5" "$2 $3") # BMP stores the bottom row first
  bytes+='BM\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00'
  bytes+='\x28\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x01\x00\x18\x00'
  bytes+='\x00\x00\x00\x00\x10\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00'
  bytes+='\x00\x00\x00\x00\x00\x00\x00\x00'
  for row in "${rows[@]}"; do
    for pixel in $row; do
      bytes+="\\x${pixel:4:2}\\x${pixel:2:2}\\x${pixel:0:2}"
    done
    bytes+='\x00\x00'
  done
  printf "$bytes" >"$file"
}
bmp picture.bmp 202020 202020 e0e0e0 e0e0e0
bmp both.bmp ff0000 000000 000000 0000ff
bmp red-only.bmp ff0000 000000 000000 000000
bmp blue-only.bmp 000000 000000 000000 0000ff
bmp none.bmp 000000 000000 000000 000000
printf 'not a picture' >text.bmp

failures=0
fail() {
  echo "FAILED $1: $2"
  failures=$((failures + 1))
}

# expect_refused NAME EXPECTED_PART ARGS...
expect_refused() {
  local name=$1 expected=$2 status=0
  shift 2
  rm -f segmentation.png out.png
  "$java" -cp "$class_path" tarnex.segment.demo.SegmentationDemo "$@" >stdout 2>stderr || status=$?
  [ "$status" -eq 1 ] || fail "$name" "exit status $status, expected 1"
  [ ! -s stdout ] || fail "$name" "printed on stdout: $(cat stdout)"
  [ "$(wc -l <stderr)" -eq 1 ] || fail "$name" "stderr is not one line: $(cat stderr)"
  grep -qF -- "$expected" stderr || fail "$name" "expected '$expected' in: $(cat stderr)"
  [ ! -e segmentation.png ] && [ ! -e out.png ] || fail "$name" "wrote an output"
}

expect_refused "IMAGE alone" "expected IMAGE and SEEDS together, or neither" picture.bmp
expect_refused "too many arguments" "got 4 arguments" picture.bmp both.bmp luv extra
expect_refused "unknown option" "unknown option --fast" --fast
expect_refused "-o without a name" "-o needs a file name" -o
expect_refused "unknown mode" "MODE must be luv, rgb, gray or a number, not 'hsv'" \
  picture.bmp both.bmp hsv
expect_refused "missing IMAGE" "IMAGE nothing.png: no such file" nothing.png both.bmp
expect_refused "IMAGE is a directory" "IMAGE folder: is a directory" folder both.bmp
expect_refused "SEEDS is a directory" "SEEDS folder: is a directory" picture.bmp folder
expect_refused "IMAGE not a picture" "IMAGE text.bmp: not a picture format" text.bmp both.bmp
expect_refused "OUTPUT is a directory" "OUTPUT folder: is a directory" -o folder
expect_refused "OUTPUT in a missing folder" "does not exist" -o missing/out.png
expect_refused "OUTPUT without a format" "end the name in .png" -o result
expect_refused "OUTPUT over an input" "OUTPUT both.bmp: is also an input" \
  -o both.bmp picture.bmp both.bmp
expect_refused "seeds without blue" "SEEDS red-only.bmp has no blue (background) pixels" \
  picture.bmp red-only.bmp
expect_refused "seeds without red" "SEEDS blue-only.bmp has no red (object) pixels" \
  picture.bmp blue-only.bmp
expect_refused "no seeds" "has no red (object) or blue (background) pixels" picture.bmp none.bmp

# A good run: the result is written where -o says, the seeds drawn in red and blue.
if "$java" -cp "$class_path" tarnex.segment.demo.SegmentationDemo -o folder/out.png \
  picture.bmp both.bmp rgb >stdout 2>stderr; then
  [ -s folder/out.png ] || fail "good run" "no folder/out.png"
  [ ! -s stderr ] || fail "good run" "stderr: $(cat stderr)"
else
  fail "good run" "exit status $?: $(cat stderr)"
fi

echo "demo invocations: $failures failed"
[ "$failures" -eq 0 ]

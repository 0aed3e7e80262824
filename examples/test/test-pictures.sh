# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
# Sourced by the command-line tests: small pictures written byte by byte, and
# readers of the BMPs the demo writes.

# A 32-bit value as four little-endian printf escapes.
le32() {
  printf '\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255))
}

# bmp FILE WIDTH PIXEL...: a 24-bit BMP; the pixels are given row by row from
# the top as RRGGBB.
bmp() {
  local file=$1 width=$2 x y pixel
  shift 2
  local pixels=("$@") height=$(($# / width))
  local pad=$(((4 - 3 * width % 4) % 4))
  local size=$(((3 * width + pad) * height))
  local bytes="BM$(le32 $((54 + size)))$(le32 0)$(le32 54)$(le32 40)$(le32 "$width")"
  bytes+="$(le32 "$height")\\x01\\x00\\x18\\x00$(le32 0)$(le32 $size)$(le32 2835)$(le32 2835)"
  bytes+="$(le32 0)$(le32 0)"
  for ((y = height - 1; y >= 0; y--)); do # BMP stores the bottom row first
    for ((x = 0; x < width; x++)); do
      pixel=${pixels[y * width + x]}
      bytes+="\\x${pixel:4:2}\\x${pixel:2:2}\\x${pixel:0:2}"
    done
    for ((x = 0; x < pad; x++)); do
      bytes+='\x00'
    done
  done
  printf "$bytes" >"$file"
}

# A 32-bit value as four big-endian printf escapes.
be32() {
  printf '\\x%02x' $(($1 >> 24 & 255)) $(($1 >> 16 & 255)) $(($1 >> 8 & 255)) $(($1 & 255))
}

# png_chunk TYPE DATA: a PNG chunk, DATA given as printf escapes; its CRC-32 is
# the one in a gzip trailer.
png_chunk() {
  local length crc
  length=$(printf "$2" | wc -c)
  crc=$(printf "$1$2" | gzip -c | tail -c8 | head -c4 | od -An -tx1 |
    awk '{ printf "\\x%s\\x%s\\x%s\\x%s", $4, $3, $2, $1 }')
  printf '%s' "$(be32 "$length")$1$2$crc"
}

# png_header FILE WIDTH HEIGHT: an 8-bit RGB PNG whose header gives the size
# but whose data is empty, so that only a decoder would notice.
png_header() {
  local bytes='\x89PNG\r\n\x1a\n'
  bytes+=$(png_chunk IHDR "$(be32 "$2")$(be32 "$3")\\x08\\x02\\x00\\x00\\x00")
  bytes+=$(png_chunk IDAT '\x78\x9c\x03\x00\x00\x00\x00\x01')
  bytes+=$(png_chunk IEND '')
  printf "$bytes" >"$1"
}

# png16 FILE WIDTH VALUE...: a 16-bit grey PNG, the values (0 to 65535) given
# row by row from the top; its data is one stored (uncompressed) zlib block.
png16() {
  local file=$1 width=$2 value i a=1 b=0 byte
  shift 2
  local values=("$@") height=$(($# / width)) raw=() escapes=''
  for ((i = 0; i < ${#values[@]}; i++)); do
    ((i % width == 0)) && raw+=(0) # each row starts with filter type 0
    value=${values[i]}
    raw+=($((value >> 8)) $((value & 255)))
  done
  for byte in "${raw[@]}"; do
    a=$(((a + byte) % 65521))
    b=$(((b + a) % 65521))
    escapes+=$(printf '\\x%02x' "$byte")
  done
  local n=${#raw[@]}
  local data="\\x78\\x01\\x01$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((n & 255)) \
    $((n >> 8)) $((~n & 255)) $((~n >> 8 & 255)))$escapes$(be32 $((b << 16 | a)))"
  local bytes='\x89PNG\r\n\x1a\n'
  bytes+=$(png_chunk IHDR "$(be32 "$width")$(be32 "$height")\\x10\\x00\\x00\\x00\\x00")
  bytes+=$(png_chunk IDAT "$data")
  bytes+=$(png_chunk IEND '')
  printf "$bytes" >"$file"
}

# u32 FILE OFFSET: the little-endian 32-bit value at OFFSET.
u32() {
  od -An -tu4 -j"$2" -N4 "$1" | tr -d ' '
}

# bmp_size FILE: WIDTH x HEIGHT of a BMP.
bmp_size() {
  echo "$(u32 "$1" 18) x $(u32 "$1" 22)"
}

# bmp_pixel FILE X Y: the pixel of a 24-bit bottom-up BMP as RRGGBB.
bmp_pixel() {
  local file=$1 x=$2 y=$3
  local row=$((($(u32 "$file" 18) * 3 + 3) / 4 * 4)) height=$(u32 "$file" 22)
  od -An -tx1 -j$(($(u32 "$file" 10) + (height - 1 - y) * row + 3 * x)) -N3 "$file" |
    awk '{ print $3 $2 $1 }'
}

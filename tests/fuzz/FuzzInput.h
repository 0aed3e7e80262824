// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef TESTS_FUZZ_FUZZINPUT_H
#define TESTS_FUZZ_FUZZINPUT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Reads a fuzzer's input front to back. Past the end every read gives zero
// bytes, so every input decodes to some case.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

  std::uint8_t byte() { return at < size ? data[at++] : 0; }

  // The next sizeof(T) bytes as a T, bit for bit.
  template <typename T>
  T raw() {
    unsigned char bytes[sizeof(T)];
    for (unsigned char& b : bytes)
      b = byte();
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
  }

  std::size_t remaining() const { return size - at; }

 private:
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
};

// A broken invariant: says which and aborts, so that the fuzzer keeps the input.
inline void fuzzCheck(bool holds, const char* invariant) {
  if (holds) return;
  std::fprintf(stderr, "fuzz invariant broken: %s\n", invariant);
  std::abort();
}

#endif

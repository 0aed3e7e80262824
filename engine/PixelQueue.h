// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_PIXELQUEUE_H
#define ENGINE_PIXELQUEUE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "support/ReservedBlock.h"

namespace srg {

// The growing loop's priority queue: a binary heap of pixel indices with their
// keys, smallest key on top. The push and pop steps are spelled out because
// they decide the order in which equal keys leave, which must not depend on
// the standard library that builds the code. Entry 0 is the top; entry i has
// the parent (i - 1) / 2 and the children 2i + 1 and 2i + 2.
//
// A pop walks from the top towards a leaf, choosing between two children at
// every level, so the layout serves that walk: entries stored one slot on in
// an array aligned to a cache line, so that the sixteen descendants of an
// entry four levels down fill whole lines (four of 16-byte entries, three of
// 12-byte ones), which the walk fetches that far ahead; the two children of
// an entry share a line (always with 16 bytes, six times in eight with 12).
// Near the leaves those descendants lie past the end, often past the array,
// where a prefetch is wasted and may still cost a page-table walk: there the
// walk fetches the end instead. The choice between the children is computed
// rather than branched on, since it is unpredictable.
//
// Key is double, or std::uint64_t for the bit patterns of keys known to be
// numbers of at least +0.0: those order exactly as the numbers do, and
// integers compare sooner than doubles. An entry is the key and the pixel,
// 12 bytes; with Noted, also a note for the caller, 16 bytes, which plays no
// part in the order. Index is the pixel's type: std::uint32_t, or
// std::uint64_t for grids of 2^31 pixels or more, whose entries take 16 and
// 20 bytes.
//
// The queue holds at most `capacity` entries, given when it is made (the
// growing loop queues a pixel at most once), and grows in place up to them
// (support/ReservedBlock.h): its memory is about what its entries fill, without
// a copy of them beside it while it grows.
template <typename Key, bool Noted = true, typename Index = std::uint32_t>
class PixelQueue {
 public:
  explicit PixelQueue(std::size_t capacity) : block((capacity + 1) * sizeof(Entry)) {}

  bool empty() const noexcept { return count == 0; }
  Index top() const noexcept { return pixelOf(slots()[1]); }
  // The note pushed with the top pixel.
  std::uint32_t topNote() const noexcept {
    static_assert(Noted, "entries without a note");
    std::uint32_t note;
    std::memcpy(&note, slots()[1].bytes + noteAt, sizeof note);
    return note;
  }

  // Queues `pixel` with its key and a note for the caller, which takes the
  // entry's last four bytes (ignored without Noted). Throws
  // std::length_error beyond the capacity.
  void push(Key key, Index pixel, std::uint32_t note = 0) {
    if (count + 1 >= slotCount) grow();
    ++count;
    siftUp(count, entryOf(key, pixel, note));
  }

  // Removes and returns the top. The hole it leaves walks down to a leaf,
  // always taking the smaller child (the right one on a tie), and the last
  // entry then rises into place from there.
  Index pop() noexcept {
    const Index top = pixelOf(slots()[1]);
    const Entry last = slots()[count];
    const std::size_t n = --count;
    if (n == 0) return top;
    // In slots, entry i is slot i + 1: slot h has the children 2h and 2h + 1
    // and the parent h / 2. The walk counts in bytes, where the children of
    // the slot at byte b start at byte 2b.
    char* const base = block.data();
    const std::size_t end = n * sizeof(Entry);
    if constexpr (std::is_same_v<Key, std::uint64_t>) {
      descend(base, end, last);
    } else {
      siftUp(walkToLeaf(base, end) / sizeof(Entry), last);
    }
    return top;
  }

 private:
  // The key's bytes, the pixel's and, with Noted, the note's.
  static constexpr std::size_t pixelAt = sizeof(Key);
  static constexpr std::size_t noteAt = pixelAt + sizeof(Index);
  static constexpr std::size_t entryBytes = noteAt + (Noted ? sizeof(std::uint32_t) : 0);
  struct alignas(entryBytes == 16 ? 16 : 4) Entry {
    unsigned char bytes[entryBytes];
  };
  static_assert(sizeof(Entry) == entryBytes && 16 * sizeof(Entry) % 64 == 0,
                "descendants four levels down fill whole cache lines");

  static Entry entryOf(Key key, Index pixel, std::uint32_t note) noexcept {
    Entry e;
    std::memcpy(e.bytes, &key, sizeof key);
    std::memcpy(e.bytes + pixelAt, &pixel, sizeof pixel);
    if constexpr (Noted) std::memcpy(e.bytes + noteAt, &note, sizeof note);
    return e;
  }
  static Key keyOf(const Entry& e) noexcept {
    Key key;
    std::memcpy(&key, e.bytes, sizeof key);
    return key;
  }
  static Index pixelOf(const Entry& e) noexcept {
    Index pixel;
    std::memcpy(&pixel, e.bytes + pixelAt, sizeof pixel);
    return pixel;
  }

  Entry* slots() const noexcept { return reinterpret_cast<Entry*>(block.data()); }

  // The hole's walk from the top to a leaf; returns the byte of the leaf.
  static std::size_t walkToLeaf(char* base, std::size_t end) noexcept {
    std::size_t hole = sizeof(Entry);
    while (2 * hole < end) {
      const std::size_t child = nextOnWalk(base, hole, end);
      std::memcpy(base + hole, base + child, sizeof(Entry));
      hole = child;
    }
    if (2 * hole == end) {
      std::memcpy(base + hole, base + end, sizeof(Entry));
      hole = end;
    }
    return hole;
  }

  // The same pop for keys in a total order, where the entries the walk lifts
  // never decrease: the last entry would rise exactly past those greater than
  // it, so the walk stops above the first of them and places it there. The
  // same array results, without the deepest levels, which are the ones least
  // likely in cache. Double keys keep the walk to the leaf, since a key that
  // is not a number compares false with all and breaks that order.
  static void descend(char* base, std::size_t end, const Entry& last) noexcept {
    std::size_t hole = sizeof(Entry);
    while (2 * hole < end) {
      const std::size_t child = nextOnWalk(base, hole, end);
      if (keyAt(base, child) > keyOf(last)) break;
      std::memcpy(base + hole, base + child, sizeof(Entry));
      hole = child;
    }
    if (2 * hole == end && !(keyAt(base, end) > keyOf(last))) {
      std::memcpy(base + hole, base + end, sizeof(Entry));
      hole = end;
    }
    std::memcpy(base + hole, &last, sizeof(Entry));
  }

  // The child the walk takes from the slot at byte `hole`, whose two children
  // lie before `end`; fetches its descendants four levels down on the way.
  static std::size_t nextOnWalk(const char* base, std::size_t hole, std::size_t end) noexcept {
    const std::size_t left = 2 * hole;
    const std::size_t ahead = std::min(8 * left, end);
    for (std::size_t line = 0; line < 16 * sizeof(Entry); line += 64)
      prefetch(base, ahead + line);
    return smallerChild(base, left);
  }

  static Key keyAt(const char* base, std::size_t byte) noexcept {
    Key key;
    std::memcpy(&key, base + byte, sizeof key);
    return key;
  }

  // Slot i + 1 holds entry i; slot 0 is never used.
  void siftUp(std::size_t hole, const Entry& v) noexcept {
    Entry* const s = slots();
    const Key key = keyOf(v);
    while (hole > 1) {
      const std::size_t parent = hole / 2;
      if (!(keyOf(s[parent]) > key)) break;
      s[hole] = s[parent];
      hole = parent;
    }
    s[hole] = v;
  }

  // The byte offset of the child the walk takes from the pair at byte
  // `left`: the right one unless its key is the greater. The walk is one
  // chain of dependent loads, so the choice is a conditional move, the
  // shortest link; compilers tend to turn it into an unpredictable branch.
  static std::size_t smallerChild(const char* base, std::size_t left) noexcept {
    const std::size_t right = left + sizeof(Entry);
    Key l, r;
    std::memcpy(&l, base + left, sizeof l);
    std::memcpy(&r, base + right, sizeof r);
#if defined(__x86_64__) && defined(__GNUC__)
    if constexpr (std::is_same_v<Key, std::uint64_t>) {
      std::size_t child = left;
      __asm__("cmp %[l], %[r]\n\tcmovbe %[right], %[child]"
              : [child] "+r"(child)
              : [l] "r"(l), [r] "r"(r), [right] "r"(right)
              : "cc");
      return child;
    }
#endif
    return left + sizeof(Entry) * !(r > l);
  }

  // The byte may lie a few lines past the end: only its address is computed,
  // and a prefetch never faults.
  static void prefetch(const char* base, std::size_t byte) noexcept {
    __builtin_prefetch(
        reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(base) + byte));
  }

  // Rare, and kept out of push so that push stays small: g++ would fold it
  // in, and push would then save and restore six registers on every call.
  [[gnu::noinline]] void grow() {
    block.commit((count + 2) * sizeof(Entry));
    slotCount = block.committed() / sizeof(Entry);
  }

  support::ReservedBlock block;
  std::size_t count = 0;
  // The slots usable now.
  std::size_t slotCount = 0;
};

}  // namespace srg

#endif

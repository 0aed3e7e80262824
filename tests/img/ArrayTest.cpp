// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "img/Array.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "img/Image.h"

namespace {

using img::Array;

// Elements run first, first + 1 and so on, so each can be told by its value: filled(3, 10) holds
// 10, 11, 12. The tests rely on the result having a single holder.
Array<int> filled(unsigned size, int first) {
  Array<int> a(size);
  int* data = a.getWritableData();
  for (unsigned i = 0; i < size; ++i)
    data[i] = first + static_cast<int>(i);
  return a;
}

TEST(Array, WithoutBufferIsEmptyAndCopiesStayEmpty) {
  Array<int> none;
  EXPECT_EQ(none.getSize(), 0u);
  EXPECT_EQ(none.getData(), nullptr);
  EXPECT_EQ(none.getWritableData(), nullptr);
  EXPECT_EQ(none.getRefCount(), 0);

  Array<int> copy(none);
  EXPECT_EQ(copy.getData(), nullptr);
  // Starts with a block, so that assigning the empty array has to let go of it.
  Array<int> assigned = filled(3, 1);
  assigned = none;
  EXPECT_EQ(assigned.getData(), nullptr);
  EXPECT_EQ(assigned.getSize(), 0u);
}

TEST(Array, SizedConstructionValueInitialises) {
  Array<int> a(4);
  ASSERT_EQ(a.getSize(), 4u);
  EXPECT_EQ(a.getRefCount(), 1);
  for (unsigned i = 0; i < 4; ++i)
    EXPECT_EQ(a.getData()[i], 0);

  // Size zero is not the same as no buffer: there is a non-null block with a holder count, which a
  // copy raises to 2.
  Array<int> zero(0);
  EXPECT_NE(zero.getData(), nullptr);
  EXPECT_EQ(zero.getSize(), 0u);
  Array<int> copy(zero);
  EXPECT_EQ(zero.getRefCount(), 2);
}

TEST(Array, ForOverwriteHasItsSizeAndDetachesWithTheWrittenElements) {
  Array<int> a(3, img::forOverwrite);
  ASSERT_EQ(a.getSize(), 3u);
  int* data = a.getWritableData();
  for (int i = 0; i < 3; ++i)
    data[i] = 10 + i;
  Array<int> copy(a);
  // The block is shared with a here, so asking for a writable pointer must first copy 10, 11, 12
  // into a block of its own.
  int* own = copy.getWritableData();
  EXPECT_NE(own, a.getData());
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(own[i], 10 + i);
}

TEST(Array, CopySharesUntilWrittenThroughCopy) {
  Array<int> source = filled(3, 10);
  Array<int> copy(source);
  EXPECT_EQ(copy.getData(), source.getData());
  EXPECT_EQ(source.getRefCount(), 2);

  // Only element 1 is written; finding 10 and 12 beside it shows that the detached block got the
  // other elements too.
  copy.getWritableData()[1] = 99;
  EXPECT_NE(copy.getData(), source.getData());
  EXPECT_EQ(source.getData()[1], 11);
  EXPECT_EQ(copy.getData()[0], 10);
  EXPECT_EQ(copy.getData()[1], 99);
  EXPECT_EQ(copy.getData()[2], 12);
  EXPECT_EQ(copy.getRefCount(), 1);
  EXPECT_EQ(source.getRefCount(), 1);
}

TEST(Array, WritingThroughSourceLeavesCopyUnchanged) {
  Array<int> source = filled(2, 5);
  Array<int> copy = source;
  // Whichever holder writes is the one that detaches, even the array the copy was made from.
  source.getWritableData()[0] = -1;
  EXPECT_EQ(copy.getData()[0], 5);
  EXPECT_EQ(source.getData()[0], -1);
}

TEST(Array, SoleHolderWritesInPlace) {
  Array<int> a = filled(3, 0);
  const int* before = a.getData();
  EXPECT_EQ(a.getWritableData(), before);
  EXPECT_EQ(a.getRefCount(), 1);
}

TEST(Array, AssignmentSharesAndReleasesPrevious) {
  Array<int> a = filled(2, 1);
  Array<int> b = filled(5, 7);
  // Keeps the old block of b alive past the assignment, so that its count can be seen to drop from
  // 2 to 1 and its last element, 7 + 4 = 11, still be read.
  Array<int> keepB = b;
  EXPECT_EQ(b.getRefCount(), 2);

  b = a;
  EXPECT_EQ(b.getData(), a.getData());
  EXPECT_EQ(a.getRefCount(), 2);
  EXPECT_EQ(keepB.getRefCount(), 1);
  EXPECT_EQ(keepB.getData()[4], 11);
}

TEST(Array, SelfAssignmentAndAssigningASharerChangeNothing) {
  Array<int> a = filled(2, 1);
  Array<int> b = a;
  const int* data = a.getData();
  Array<int>& alias = a;
  a = alias;
  EXPECT_EQ(a.getData(), data);
  EXPECT_EQ(a.getRefCount(), 2);
  // Both already hold this block, so taking and releasing it must balance and leave the count at
  // 2.
  b = a;
  EXPECT_EQ(a.getRefCount(), 2);
  EXPECT_EQ(b.getData(), data);
}

TEST(Array, DestroyingAHolderOnlyLowersCount) {
  Array<int> a = filled(2, 1);
  {
    Array<int> b = a;
    Array<int> c = b;
    EXPECT_EQ(a.getRefCount(), 3);
  }
  EXPECT_EQ(a.getRefCount(), 1);
  EXPECT_EQ(a.getData()[1], 2);
}

TEST(Array, MovesTakeTheBlockWithoutCopyingOrCounting) {
  // Standard containers such as std::vector copy copyable elements when they grow unless the move
  // constructor is noexcept.
  static_assert(std::is_nothrow_move_constructible_v<Array<int>>);
  static_assert(std::is_nothrow_move_assignable_v<Array<int>>);
  static_assert(std::is_nothrow_move_constructible_v<img::Image<int>>);
  static_assert(std::is_nothrow_move_assignable_v<img::Image<int>>);
  Array<int> source(3);
  const int* block = source.getData();
  Array<int> moved(std::move(source));
  EXPECT_EQ(moved.getData(), block);
  EXPECT_EQ(moved.getRefCount(), 1);
  // Reading the moved-from array is intended: it must be left without a buffer.
  EXPECT_EQ(source.getData(), nullptr);
  EXPECT_EQ(source.getSize(), 0u);

  Array<int> other(5);
  // A second holder of the block that other gives up, so that its release shows as a count of 1.
  const Array<int> sharer = other;
  other = std::move(moved);
  EXPECT_EQ(other.getData(), block);
  EXPECT_EQ(sharer.getRefCount(), 1) << "the block other held lost a holder";
  EXPECT_EQ(moved.getData(), nullptr);
}

}  // namespace

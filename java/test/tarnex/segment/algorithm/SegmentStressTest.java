// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Random;
import java.util.concurrent.Callable;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.atomic.AtomicBoolean;

/**
 * Many threads calling at once on mixed sizes and modes, and a thread writing into the input arrays
 * while calls read them.
 */
public final class SegmentStressTest {
  private static final int THREADS = 16;
  private static final int JOBS = 1000;
  private static final int MAX_SIDE = 300;
  private static final int UNTOUCHED = 42;

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    tests.run("16 threads x 1000 calls of mixed sizes equal the same calls made alone",
        SegmentStressTest::manyThreads);
    tests.run("inputs written during calls give a valid result or an exception",
        SegmentStressTest::inputsWrittenDuringCalls);
    tests.finish();
  }

  /** A side from 1 to MAX_SIDE, spread evenly on a log scale: most calls small, some large. */
  private static int side(Random random) {
    return (int) Math.min(MAX_SIDE, Math.exp(random.nextDouble() * Math.log(MAX_SIDE + 1)));
  }

  private static void manyThreads() throws Exception {
    Random random = new Random(17);
    List<Job> jobs = new ArrayList<>();
    jobs.add(new Job(random, MAX_SIDE, MAX_SIDE, random.nextInt(4)));
    jobs.add(new Job(random, 1, 1, random.nextInt(4)));
    while (jobs.size() < JOBS) {
      jobs.add(new Job(random, side(random), side(random), random.nextInt(4)));
    }
    List<byte[]> alone = new ArrayList<>();
    for (Job job : jobs) {
      alone.add(job.run());
    }

    // Every thread makes every call, each thread starting at a different job; the input arrays
    // are only read, so threads share them.
    CountDownLatch start = new CountDownLatch(1);
    ExecutorService pool = Executors.newFixedThreadPool(THREADS);
    try {
      List<Future<Void>> results = new ArrayList<>();
      for (int t = 0; t < THREADS; t++) {
        int offset = t * 61;
        Callable<Void> worker = () -> {
          start.await();
          for (int i = 0; i < JOBS; i++) {
            int j = (i + offset) % JOBS;
            if (!Arrays.equals(alone.get(j), jobs.get(j).run())) {
              throw new AssertionError("job " + j + " (" + jobs.get(j) + ") differs");
            }
          }
          return null;
        };
        results.add(pool.submit(worker));
      }
      start.countDown();
      for (Future<Void> result : results) {
        result.get();
      }
    } finally {
      pool.shutdown();
    }
  }

  /**
   * One thread keeps writing random image bytes and mask values 0 to 2 (now and then, briefly, the
   * invalid 3) while two threads segment the same arrays. The inputs are copied in before use, so
   * each call sees some consistent state: labels all 1 or 2, all -1, or an exception for the 3.
   */
  private static void inputsWrittenDuringCalls() throws Exception {
    int width = 120;
    int height = 90;
    int pixels = width * height;
    Random random = new Random(23);
    byte[] image = Fixtures.randomImage(random, pixels);
    byte[] mask = Fixtures.randomMask(random, pixels);
    AtomicBoolean stop = new AtomicBoolean();
    Thread writer = new Thread(() -> {
      Random r = new Random(29);
      int invalidAt = -1;
      while (!stop.get()) {
        image[r.nextInt(image.length)] = (byte) r.nextInt();
        if (invalidAt >= 0) {
          mask[invalidAt] = 0;
          invalidAt = -1;
        } else if (r.nextInt(50) == 0) {
          invalidAt = r.nextInt(pixels);
          mask[invalidAt] = 3;
        } else {
          mask[r.nextInt(pixels)] = (byte) r.nextInt(3);
        }
      }
    });
    writer.start();
    ExecutorService pool = Executors.newFixedThreadPool(2);
    try {
      List<Future<Integer>> results = new ArrayList<>();
      for (int t = 0; t < 2; t++) {
        results.add(pool.submit(() -> {
          int completed = 0;
          for (int call = 0; call < 150; call++) {
            completed += callOnMovingInputs(image, mask, width, height, call % 3) ? 1 : 0;
          }
          return completed;
        }));
      }
      int completed = 0;
      for (Future<Integer> result : results) {
        completed += result.get();
      }
      if (completed == 0) {
        throw new AssertionError("no call completed");
      }
    } finally {
      stop.set(true);
      writer.join();
      pool.shutdown();
    }
  }

  /** One call on arrays another thread is writing; true if it completed. */
  private static boolean callOnMovingInputs(
      byte[] image, byte[] mask, int width, int height, int mode) {
    byte[] output = Fixtures.filled(width * height, UNTOUCHED);
    try {
      SrgSegmenter.segment(image, mask, output, width, height, mode);
    } catch (IllegalArgumentException e) {
      Expect.contains("message", "segment(): mask byte 3 at index", e.getMessage());
      Expect.bytes("output after an exception", Fixtures.filled(width * height, UNTOUCHED), output);
      return false;
    }
    boolean unreached = output[0] == -1;
    for (byte label : output) {
      if (unreached ? label != -1 : label != 1 && label != 2) {
        throw new AssertionError("label " + label + " among " + (unreached ? "-1" : "1 and 2"));
      }
    }
    return true;
  }
}

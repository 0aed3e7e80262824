// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import java.util.concurrent.Callable;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;

/** Calls from several Java threads at once, each on its own arrays, match one-thread results. */
public final class SegmentThreadsTest {
  private static final int THREADS = 8;
  private static final int JOBS_PER_THREAD = 12;
  private static final int WIDTH = 48;
  private static final int HEIGHT = 36;
  private static final int[] MODES = {0, 1, 2};

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    tests.run("concurrent calls give the same bytes as one thread", SegmentThreadsTest::compare);
    tests.finish();
  }

  private static void compare() throws Exception {
    Random random = new Random(7);
    List<byte[]> images = new ArrayList<>();
    List<byte[]> masks = new ArrayList<>();
    List<byte[]> expected = new ArrayList<>();
    for (int job = 0; job < THREADS * JOBS_PER_THREAD; job++) {
      images.add(Fixtures.randomImage(random, WIDTH * HEIGHT));
      masks.add(Fixtures.randomMask(random, WIDTH * HEIGHT));
      expected.add(
          Fixtures.run(images.get(job), masks.get(job), WIDTH, HEIGHT, MODES[job % MODES.length]));
    }

    CountDownLatch start = new CountDownLatch(1);
    ExecutorService pool = Executors.newFixedThreadPool(THREADS);
    try {
      List<Future<List<byte[]>>> results = new ArrayList<>();
      for (int t = 0; t < THREADS; t++) {
        int first = t * JOBS_PER_THREAD;
        Callable<List<byte[]>> worker = () -> {
          start.await();
          List<byte[]> outputs = new ArrayList<>();
          for (int job = first; job < first + JOBS_PER_THREAD; job++) {
            outputs.add(Fixtures.run(
                images.get(job), masks.get(job), WIDTH, HEIGHT, MODES[job % MODES.length]));
          }
          return outputs;
        };
        results.add(pool.submit(worker));
      }
      start.countDown();
      for (int t = 0; t < THREADS; t++) {
        List<byte[]> outputs = results.get(t).get();
        for (int i = 0; i < JOBS_PER_THREAD; i++) {
          int job = t * JOBS_PER_THREAD + i;
          Expect.bytes("job " + job + " on thread " + t, expected.get(job), outputs.get(i));
        }
      }
    } finally {
      pool.shutdown();
    }
  }
}

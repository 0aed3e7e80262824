// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import static tarnex.segment.algorithm.MarkerFixtures.UNTOUCHED;
import static tarnex.segment.algorithm.MarkerFixtures.ints;
import static tarnex.segment.algorithm.MarkerFixtures.run;

import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import java.util.concurrent.CancellationException;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;

/**
 * Progress listeners: what they are told and on which thread, that they change no result,
 * cancellation at the start, in the middle and after the last pixel, and several threads each with
 * its own listener.
 */
public final class MarkersProgressTest {
  private static final int WIDTH = 120;
  private static final int HEIGHT = 90;

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    tests.run("fractions rise to 1 on the calling thread", MarkersProgressTest::fractions);
    tests.run("a listener changes no result", MarkersProgressTest::listenerChangesNothing);
    tests.run("cancel at 0 %", () -> cancelAt(0));
    tests.run("cancel mid-run", () -> cancelAt(0.5));
    tests.run("cancel after the last pixel", () -> cancelAt(1.0));
    tests.run("threads with their own listeners", MarkersProgressTest::threads);
    tests.finish();
  }

  private static final class Job {
    final byte[] image;
    final int[] markers;
    final SegmentOptions options;

    Job(Random random, int index) {
      image = Fixtures.randomImage(random, WIDTH * HEIGHT);
      markers = MarkerFixtures.randomMarkers(random, WIDTH * HEIGHT, 1 + index * 7, 200);
      options =
          SegmentOptions.defaults().withMode(Mode.of(index % 3)).withBoundaries(index % 2 == 1);
    }

    MarkerFixtures.Outputs run(ProgressListener listener) {
      return MarkerFixtures.run(
          image, markers, WIDTH, HEIGHT, options.withProgressListener(listener));
    }
  }

  /** Records each fraction and the thread that reported it. */
  private static final class Recorder implements ProgressListener {
    final List<Double> fractions = new ArrayList<>();
    final List<Thread> threads = new ArrayList<>();

    @Override
    public boolean progress(double fraction) {
      fractions.add(fraction);
      threads.add(Thread.currentThread());
      return true;
    }

    void check(String what) {
      if (fractions.size() < 2 || fractions.size() > 103) {
        throw new AssertionError(what + ": " + fractions.size() + " calls");
      }
      double previous = 0;
      for (double f : fractions) {
        if (!(f >= previous && f <= 1))
          throw new AssertionError(what + ": " + fractions);
        previous = f;
      }
      Expect.equal(what + ": last", 1.0, fractions.get(fractions.size() - 1));
      for (Thread t : threads) {
        Expect.equal(what + ": thread", Thread.currentThread(), t);
      }
    }
  }

  private static void fractions() {
    Recorder recorder = new Recorder();
    new Job(new Random(1), 4).run(recorder);
    recorder.check("fractions");
  }

  private static void listenerChangesNothing() {
    Random random = new Random(2);
    for (int index = 0; index < 6; index++) {
      Job job = new Job(random, index);
      MarkerFixtures.Outputs plain = job.run(null);
      MarkerFixtures.Outputs watched = job.run(new Recorder());
      ints("labels of job " + index, plain.labels, watched.labels);
      Expect.bytes("colours of job " + index, plain.colours, watched.colours);
    }
  }

  // Cancels at the first fraction reaching `at`: 0 is the first call, 1.0 the last.
  private static void cancelAt(double at) {
    Job job = new Job(new Random(3), 5);
    List<Double> told = new ArrayList<>();
    MarkerFixtures.Outputs out = new MarkerFixtures.Outputs(WIDTH * HEIGHT);
    MarkerFixtures.Outputs before = new MarkerFixtures.Outputs(WIDTH * HEIGHT);
    try {
      SrgSegmenter.segmentMarkers(job.image, job.markers, out.labels, out.colours, WIDTH, HEIGHT,
          job.options.withProgressListener(fraction -> {
            told.add(fraction);
            return fraction < at;
          }));
      throw new AssertionError("not cancelled");
    } catch (CancellationException expected) {
      Expect.contains("message", "cancelled by the progress listener", expected.getMessage());
    }
    Expect.equal("cancelled at", true, told.get(told.size() - 1) >= at);
    if (at == 0)
      Expect.equal("calls", 1, told.size());
    if (at == 1.0)
      Expect.equal("last fraction", 1.0, told.get(told.size() - 1));
    ints("labels", before.labels, out.labels);
    Expect.bytes("colours", before.colours, out.colours);
    Expect.equal("untouched", UNTOUCHED, out.labels[0]);
  }

  private static void threads() throws Exception {
    final int threads = 6;
    final int jobsPerThread = 4;
    Random random = new Random(4);
    List<Job> jobs = new ArrayList<>();
    List<MarkerFixtures.Outputs> expected = new ArrayList<>();
    for (int j = 0; j < threads * jobsPerThread; j++) {
      jobs.add(new Job(random, j));
      expected.add(jobs.get(j).run(null));
    }
    CountDownLatch start = new CountDownLatch(1);
    ExecutorService pool = Executors.newFixedThreadPool(threads);
    try {
      List<Future<List<MarkerFixtures.Outputs>>> results = new ArrayList<>();
      for (int t = 0; t < threads; t++) {
        int first = t * jobsPerThread;
        results.add(pool.submit(() -> {
          start.await();
          List<MarkerFixtures.Outputs> outputs = new ArrayList<>();
          for (int j = first; j < first + jobsPerThread; j++) {
            Recorder recorder = new Recorder();
            outputs.add(jobs.get(j).run(recorder));
            recorder.check("job " + j);
          }
          return outputs;
        }));
      }
      start.countDown();
      for (int t = 0; t < threads; t++) {
        List<MarkerFixtures.Outputs> outputs = results.get(t).get();
        for (int i = 0; i < jobsPerThread; i++) {
          int j = t * jobsPerThread + i;
          ints("labels of job " + j, expected.get(j).labels, outputs.get(i).labels);
          Expect.bytes("colours of job " + j, expected.get(j).colours, outputs.get(i).colours);
        }
      }
    } finally {
      pool.shutdown();
    }
  }
}

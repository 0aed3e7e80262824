# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""A progress callable cancels by returning False or by raising, and Ctrl-C
interrupts a long call; none of them leaves a result behind."""

import signal
import subprocess
import sys
import textwrap
import time

import numpy as np
import pytest

import tarnex_srg as srg

IMAGE = np.random.default_rng(5).integers(0, 255, size=(300, 400)).astype(np.uint8)
MARKERS = np.zeros(IMAGE.shape, np.int32)
MARKERS[0, 0], MARKERS[-1, -1] = 1, 2


@pytest.mark.parametrize("answer", [False, 0, np.False_])
def test_a_false_answer_cancels(answer):
    told = []

    def progress(fraction):
        told.append(fraction)
        return answer if fraction > 0.3 else True

    with pytest.raises(srg.Cancelled):
        srg.grow(IMAGE, MARKERS, progress=progress)
    assert 0.3 < told[-1] < 1.0


def test_none_and_true_answers_continue():
    np.testing.assert_array_equal(srg.grow(IMAGE, MARKERS, progress=lambda f: None),
                                  srg.grow(IMAGE, MARKERS))


def test_an_exception_in_progress_ends_the_call_with_it():
    class Stop(Exception):
        pass

    def progress(fraction):
        if fraction > 0.5:
            raise Stop(fraction)

    with pytest.raises(Stop):
        srg.grow(np.repeat(IMAGE[:, :, None], 3, axis=2), MARKERS, progress=progress)
    with pytest.raises(ValueError, match="truth value"):
        srg.grow(IMAGE, MARKERS, progress=lambda f: np.array([True, False]))


def test_the_calls_after_a_cancelled_one_are_whole():
    with pytest.raises(srg.Cancelled):
        srg.grow(IMAGE, MARKERS, progress=lambda f: f < 0.5)
    np.testing.assert_array_equal(srg.grow(IMAGE, MARKERS, progress=lambda f: True),
                                  srg.grow(IMAGE, MARKERS))


# The child's progress callable is a built-in (list.append), which runs no
# Python code and so never lets Python handle the signal itself: only the
# call's own check can stop the run before it ends.
CHILD = textwrap.dedent("""
    import numpy as np, tarnex_srg as srg
    volume = np.random.default_rng(1).integers(0, 60000, size=(128, 256, 256)).astype(np.uint16)
    markers = np.zeros(volume.shape, np.int32)
    markers[0, 0, 0], markers[-1, -1, -1] = 1, 2
    told, labels = [], None
    try:
        print("growing", flush=True)
        labels = srg.grow(volume, markers, connectivity=6, progress=told.append)
        print("finished", flush=True)
    except KeyboardInterrupt:
        print("interrupted", labels is None, 0 < told[-1] < 1, flush=True)
""")


def test_ctrl_c_interrupts_a_long_call():
    child = subprocess.Popen([sys.executable, "-c", CHILD], stdout=subprocess.PIPE, text=True)
    assert child.stdout.readline().strip() == "growing"
    time.sleep(0.5)
    child.send_signal(signal.SIGINT)
    out, _ = child.communicate(timeout=120)
    assert out.strip() == "interrupted True True"

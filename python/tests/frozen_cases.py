# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""The cases behind tests/engine/frozen-results.txt, made as the C++ test
makes them (tests/engine/FrozenResultsTest.cpp: the same pseudo-random
sequence, plateau images and seeds, grid cases and samples), the records,
the engine's run of a case by the srg_engine_outcomes helper, and the
digest of a case's outcome."""

import os
import pathlib
import subprocess

import numpy as np

MASK = (1 << 64) - 1


class Sequence:
    """splitmix64, as the C++ test's Sequence."""

    def __init__(self, seed):
        self.state = seed & MASK

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def chance(self, percent):
        return self.below(100) < percent


PALETTE = (0, 1, 2, 4, 7)
SPECIAL = (np.float32(np.nan), np.float32(np.inf), np.finfo(np.float32).max, np.float32(-1e30))


def channel_value(random, levels, special):
    if special and random.chance(15):
        return SPECIAL[random.below(4)]
    return np.float32(PALETTE[random.below(levels)])


def plateau_image(random, width, height, special, channels):
    """Blocks of one value, as a (height, width) or (height, width, 3)
    float32 array."""
    levels = 1 + random.below(3)
    block_width = 1 + random.below(3)
    block_height = 1 + random.below(3)
    blocks_across = (width + block_width - 1) // block_width
    values = {}
    image = np.zeros((height, width, channels), dtype=np.float32)
    for y in range(height):
        for x in range(width):
            block = (y // block_height) * blocks_across + x // block_width
            if block not in values:
                values[block] = [channel_value(random, levels, special) for _ in range(channels)]
            image[y, x] = values[block]
    return image[:, :, 0] if channels == 1 else image


def seeds_for(random, width, height, groups):
    """(x, y, group) in the order the engine is given them."""
    seeds = []
    for _ in range(random.below(7)):
        seed = (random.below(width), random.below(height), random.below(groups) if groups > 0 else 0)
        if seeds and random.chance(25):
            seed = seeds[random.below(len(seeds))]
            if groups > 1 and random.chance(50):
                seed = (seed[0], seed[1], random.below(groups))
        seeds.append(seed)
    return seeds


class Case:
    """Case `number` of pixel type `kind` ("grey" or "rgb"): its groups,
    seeds, and one or two images run in turn with those seeds."""

    def __init__(self, kind, number):
        channels = 3 if kind == "rgb" else 1
        random = Sequence(number * 7919 + 17)
        self.kind = kind
        self.number = number
        self.special = random.chance(10)
        width = 1 + random.below(10)
        height = 1 + random.below(10)
        self.images = [plateau_image(random, width, height, self.special, channels)]
        self.groups = random.below(5)
        self.seeds = seeds_for(random, width, height, self.groups)
        if random.chance(25):
            width += random.below(3)
            height += random.below(3)
            self.images.append(plateau_image(random, width, height, self.special, channels))

    def markers(self, image):
        """The seeds as markers over `image` (group g marked g + 1), or None
        where markers cannot say what the engine was given: a pixel seeded
        twice, a group's seeds out of index order (the markers entries add
        each group's seeds in index order) or a marker above the pixel
        count, which the entries refuse."""
        height, width = image.shape[:2]
        markers = np.zeros((height, width), dtype=np.int32)
        last = {}
        for x, y, group in self.seeds:
            index = y * width + x
            if markers[y, x] != 0 or last.get(group, -1) > index or group + 1 > markers.size:
                return None
            markers[y, x] = group + 1
            last[group] = index
        return markers

    def expressible(self):
        if self.kind == "rgb" and self.special:
            return False  # channels beyond 0..255
        return all(self.markers(image) is not None for image in self.images)

    def engine_input(self, boundaries):
        """The case as the engine-outcomes helper reads it."""
        words = [self.kind, str(int(boundaries)), str(self.groups), str(len(self.seeds))]
        for seed in self.seeds:
            words += [str(v) for v in seed]
        words.append(str(len(self.images)))
        for image in self.images:
            words += [str(image.shape[1]), str(image.shape[0])]
            if self.kind == "grey":
                words += [str(v) for v in image.view(np.uint32).ravel()]
            else:
                words += [str(int(v)) for v in image.ravel()]
        return " ".join(words) + "\n"


GRID_CONNECTIVITIES = (4, 6, 18, 26, 8)
GRID_LIMITS = (0, 1, 2, 3.5, 7)
# The grid records' sample kinds and their numpy types.
GRID_SAMPLES = {"samples-8": np.uint8, "samples-16": np.uint16, "samples-float": np.float32}


class GridCase:
    """Grid case `number` of record kind `kind` (grey, rgb, samples-8,
    samples-16 or samples-float; the luv records' L*u*v* values are not
    made): its connectivity, grid, mask, growth limit, groups and seeds
    (group, x, y, z), and its values, of shape (height, width) for an image
    and (depth, height, width) for a volume, with (3,) more for rgb."""

    def __init__(self, kind, number):
        random = Sequence(number * 104729 + 3)
        self.kind = kind
        self.number = number
        self.connectivity = GRID_CONNECTIVITIES[number % 5]
        self.volume = self.connectivity not in (4, 8)
        self.width = 1 + random.below(5 if self.volume else 9)
        self.height = 1 + random.below(5 if self.volume else 9)
        self.depth = 1 + random.below(4) if self.volume else 1
        self.shape = (self.depth, self.height, self.width) if self.volume else (self.height,
                                                                               self.width)
        count = self.width * self.height * self.depth
        self.masked = random.chance(50)
        mask = np.ones(count, dtype=np.uint8)
        if self.masked:
            for i in range(count):
                mask[i] = 0 if random.chance(25) else 1
        self.limited = random.chance(50)
        self.limit = GRID_LIMITS[random.below(5)]
        self.groups = 1 + random.below(4)
        self.seeds = []
        for _ in range(random.below(7)):
            seed = (random.below(self.groups), random.below(self.width),
                    random.below(self.height), random.below(self.depth))
            if self.seeds and random.chance(25):
                seed = self.seeds[random.below(len(self.seeds))]
                seed = (random.below(self.groups),) + seed[1:]
            mask[self.index(seed)] = 1
            self.seeds.append(seed)
        self.mask = mask.reshape(self.shape)
        self.values = self._values(random)

    def index(self, seed):
        _, x, y, z = seed
        return (z * self.height + y) * self.width + x

    def _values(self, random):
        rows = self.height * self.depth
        if self.kind in GRID_SAMPLES:
            dtype = GRID_SAMPLES[self.kind]
            levels = 1 + random.below(3)
            if dtype == np.float32:
                values = [channel_value(random, levels, True) for _ in range(self.width * rows)]
            else:
                top = np.iinfo(dtype).max
                values = [top if random.chance(10) else PALETTE[random.below(levels)]
                          for _ in range(self.width * rows)]
            return np.array(values, dtype=dtype).reshape(self.shape)
        channels = 3 if self.kind == "rgb" else 1
        image = plateau_image(random, self.width, rows, random.chance(10), channels)
        return image.reshape(self.shape + image.shape[2:])

    def markers(self):
        """The seeds as markers (group g marked g + 1), or None where
        markers cannot say what the engine was given (see Case.markers)."""
        markers = np.zeros(self.width * self.height * self.depth, dtype=np.int32)
        last = {}
        for seed in self.seeds:
            group, index = seed[0], self.index(seed)
            if markers[index] != 0 or last.get(group, -1) > index or group + 1 > markers.size:
                return None
            markers[index] = group + 1
            last[group] = index
        return markers.reshape(self.shape)

    def expressible(self):
        """Whether grow can run the case: its markers can say the seeds, and
        an rgb case is an image whose channels are 0 to 255 (grow takes
        colour images only in 2D, as 8-bit channels)."""
        if self.kind == "rgb":
            values = self.values
            if self.volume or not (np.isfinite(values).all() and (values >= 0).all()
                                   and (values <= 255).all() and (values == values.round()).all()):
                return False
        return self.markers() is not None

    def engine_input(self, boundaries):
        """The case as the engine-outcomes helper reads it."""
        words = ["grid", self.kind, str(int(boundaries)), str(self.connectivity),
                 str(self.width), str(self.height), str(self.depth), str(int(self.masked))]
        if self.masked:
            words += [str(v) for v in self.mask.ravel()]
        words += [str(int(self.limited)), repr(float(self.limit)), str(self.groups),
                  str(len(self.seeds))]
        for seed in self.seeds:
            words += [str(v) for v in seed]
        if self.values.dtype == np.float32 and self.kind != "rgb":
            words += [str(v) for v in self.values.view(np.uint32).ravel()]
        else:
            words += [str(int(v)) for v in self.values.ravel()]
        return " ".join(words) + "\n"


def recorded_digests(wanted):
    """The digests of tests/engine/frozen-results.txt whose key (the words of
    a record before its digest, numbers as ints) `wanted` accepts."""
    path = pathlib.Path(os.environ["SRG_SOURCE_DIR"]) / "tests/engine/frozen-results.txt"
    digests = {}
    for line in path.read_text().splitlines():
        if line.startswith("#"):
            continue
        *words, digest = line.split()
        key = tuple(int(w) if w.isdigit() else w for w in words)
        if wanted(key):
            digests[key] = digest
    return digests


def engine_outcomes(runs):
    """The helper's line for each (case, boundaries) run, in order."""
    text = "".join(case.engine_input(boundaries) for case, boundaries in runs)
    done = subprocess.run([os.environ["SRG_ENGINE_OUTCOMES"]], input=text, capture_output=True,
                          text=True, check=True)
    return iter(done.stdout.splitlines())


def parse_outcome(line, kind):
    """A helper's line: the width and height of the label image, the
    contours, each region's members and, for rgb, the colours."""
    words = iter(int(w) for w in line.split())
    width, height = next(words), next(words)
    contours = [next(words) for _ in range(width * height)]
    members = []
    for _ in range(next(words)):
        count = next(words)
        members.append([next(words) for _ in range(2 * count)])
    colours = None
    if kind == "rgb":
        colours = np.array(list(words), dtype=np.uint32).view(np.float32)
    return width, height, contours, members, colours


def fnv1a(data, digest=0xCBF29CE484222325):
    for byte in data:
        digest = ((digest ^ byte) * 0x100000001B3) & MASK
    return digest


def outcome_bytes(width, height, labels, colours, contours, members):
    """A run's outcome laid out as the C++ test digests it: sides and labels
    as int32, colours as their float32 bits, contours as bytes, the region
    count and each region's member count as 64-bit sizes, members as int32
    (x, y) pairs."""
    parts = [np.array([width, height], dtype="<i4").tobytes(),
             np.asarray(labels, dtype="<i4").tobytes(),
             np.asarray(colours, dtype="<f4").tobytes(),
             np.asarray(contours, dtype=np.uint8).tobytes(),
             np.array([len(members)], dtype="<u8").tobytes()]
    for region in members:
        parts.append(np.array([len(region) // 2], dtype="<u8").tobytes())
        parts.append(np.asarray(region, dtype="<i4").tobytes())
    return b"".join(parts)

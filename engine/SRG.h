// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_SRG_H
#define ENGINE_SRG_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Controls.h"
#include "engine/RunProgress.h"
#include "engine/SRGAlgorithm.h"
#include "engine/Seed.h"
#include "img/Image.h"
#include "img/RGB.h"
#include "img/luv.h"
#include "srgsegmenter_export.h"

// Seeded region growing.
//
// Every seed group becomes one region. processImage() builds a grid of the
// image's pixels, places the seeds in their regions, and then grows the
// regions with one priority queue: each unassigned pixel that touches a region
// enters the queue once, keyed by the distance from its value to that region's
// mean at that moment, and the smallest key is taken first. Results are fixed
// to the last tie: two correct builds give identical labels.
//
// Pixel types and their distance (no square root):
//   float            |a - b|                          mean kept as float
//   img::RGB<float>  (dr² + dg²) + db²               mean kept as float
//   img::luv         (dL² + du²) + dv²               mean kept as double
// Distances and the running means, mean = (size · mean + value) / (size + 1),
// are computed in the x87 extended format (long double on x86-64 outside
// Windows, ExtendedFloat's integer arithmetic with the same bits elsewhere);
// a key is rounded once to double, a mean once to its channel type.
//
// Neighbourhood: 8-connected; the order in which a pixel's neighbours are
// visited decides ties. It is row by row, left to right (NW, N, NE, W, E, SW,
// S, SE, leaving out what lies outside the image), except on the bottom row
// away from the corners, where it is W, E, NW, N, NE.
//
// The queue: a pixel is keyed and queued against the region whose member
// reached it first. Regions fill the queue first in index order, each from its
// seeds in the order they were added. The queue is a binary heap; pixels with
// equal keys leave it in the order of its exact push and pop steps, not in
// the order they came in (four equal keys pushed as a, b, c, d leave as a, c,
// b, d).
//
// A pixel taken from the queue looks at its neighbours that are region members:
//   nearest-value mode (markBoundaries false): it joins the region of the
//     member whose value is closest to its own, the earliest in neighbour
//     order on a tie;
//   boundary mode (markBoundaries true): it joins the one region they all
//     belong to, or, if they belong to two different regions, becomes a
//     boundary pixel, joins nothing and queues nothing.
// After joining, its never-queued neighbours are queued against the updated
// mean.
//
// Labels: -1 unassigned (reached by no region), -2 boundary (boundary mode
// only), 0 or more the index of the region, which is its seed group. In
// nearest-value mode with at least one seed every pixel ends in a region, as
// long as the distances between neighbours stay below DBL_MAX (values that are
// not numbers, or luv values near 1e154, leave a pixel unassigned).
//
// Errors: processImage() throws std::invalid_argument, before it changes
// anything, for a seed whose group is not below getSeedGroupCount() or that
// lies outside the image, and for an image of more than 2^40 pixels or, with
// two rows or more, 2^31 - 1 pixels wide (its offsets are 32-bit).
// getPixelCount() and getPixel() throw std::out_of_range for an index outside
// the last run's regions or members, or before any run. If a run fails (out
// of memory), the engine is left as before its first run, seeds kept.
//
// Memory per pixel: besides the image it was given (shared, not copied; 4, 12
// or 24 bytes per pixel for grey, RGB and L*u*v*; none for grey samples of
// the caller's, read in place), a run holds for every pixel its label (1
// byte with up to 128 seed groups, 2 up to 32,768, else 4) and 4 bytes for
// the joining order (none after setMemberLists(false)), 16 bytes for every
// pixel waiting in the queue (12 in a run grown over 4, 6, 18 or 26
// neighbours, whose entries carry no region note), and 16 bytes per seed (20
// once a seed lies beyond slice 0; 4 for seeds read from marks,
// setSeedMarks()). Grids of 2^31 elements or more index them with 64 bits:
// 8 bytes for the joining order and a listed seed, 20 and 16 for a queue
// entry. The queue grows in place, without a copy
// beside it, where the system reserves address space (POSIX, Windows); it
// holds at most one huge page (2 MiB) more than its entries fill. On
// photographs the queue peaks at about a tenth of the pixels, so a run needs
// about 7 bytes per pixel beyond its image (3 without member lists, 1 more
// with more than 128 groups, 3 more with more than 32,768). Volumes fill it
// far more: on smooth 16-bit volumes half the voxels wait at once with 6
// neighbours, four fifths with 26, so that such a run over 16-bit samples
// with up to 32,768 groups and no member lists needs about 8 to 12 bytes per
// voxel. getPixel() adds 8 bytes per member once; the result images belong
// to the caller.
//
// Connectivity, volumes, mask and growth limit: controls beside the
// operations above, set before a run and kept for the runs that follow.
// Without them every run is the 8-connected 2D run described above.
//
// 2D connectivity. 8 (default): the neighbour order above, unchanged. 4: the
// neighbours N, W, E, S in that order, leaving out what lies outside.
//
// Volumes (processVolume). A volume is w x h x d voxels, voxel (x, y, z) at
// index (z * h + y) * w + x; seeds, labels and masks are indexed the same
// way. Connectivity 26 (default), 18 or 6: the offsets (dz, dy, dx) in
// {-1, 0, 1}^3 other than (0, 0, 0) with |dz| + |dy| + |dx| <= 3, <= 2 or <= 1,
// visited in lexicographic order of (dz, dy, dx) (the slice before first, row
// by row, left to right), leaving out what lies outside. Everything else --
// the running mean, one queue keyed by distance to the mean, the queue's
// exact binary-heap steps and ties, regions filling the queue in group order
// from their seeds in index order, nearest-value and boundary modes -- is the
// 2D run's. A volume of depth 1 is not a 2D run: its 26-neighbour order
// differs from the 2D order on the bottom row, where the 2D order visits W
// and E before NW, N and NE. With 6-connectivity it is the 2D run with
// 4-connectivity, bit for bit. The volume is given as an image of w x (h * d)
// elements, its slices one below the other, so element (x, z * h + y) is
// voxel (x, y, z), and the result images have that shape too. Limits: each
// side, and height * depth, an int; at most 2^40 voxels; and a slice small
// enough that its neighbour offsets fit 32 bits (width * height + width + 1
// at most 2^31 - 1). Larger volumes are refused. From 2^31 voxels on, a
// region's members may pass what getPixelCount()'s int holds; it then
// throws std::overflow_error.
//
// Mask. A byte per pixel or voxel, 0 = outside: an outside pixel is never
// queued and ends unreached (label -1); a seed on an outside pixel is refused
// with std::invalid_argument naming its index.
//
// Growth limit. With a limit t given (a double >= 0; NaN and negatives
// refused), a pixel is queued only if its key (the distance rounded to
// double, as queued today) is <= t; otherwise it stays never-queued, so a
// later neighbour whose region's mean has moved closer may queue it. Pixels
// never queued end unreached. Without a limit, everything is as today. (A
// limit of +infinity still leaves out pixels whose key is not a number.)
//
// Calls from inside a run: every operation called on the engine while its own
// processImage() runs (from its progress callback) throws std::logic_error
// naming the operation, and changes nothing. Destroying the engine from there
// is not allowed.
//
// Threads: one object per job, used by one thread at a time (its getters
// too: getPixel() builds a table on first use); objects are independent.
// Engines on different threads may segment one img::Image, or copies of it,
// at once: processImage() keeps a shared copy of the image, whose count of
// holders is atomic (see img::Array), and only reads it; grey samples of the
// caller's are only read as well. The images the
// getters return share nothing with the engine.
//
// Use, on a grey image the caller has filled:
//   img::Image<float> grey(10, 10);
//   SRG<float> srg;
//   srg.addSeedGroup();
//   srg.addSeedGroup();
//   srg.addSeed(0, 0, 0);  // group 0 at (0, 0)
//   srg.addSeed(1, 9, 9);  // group 1 at (9, 9)
//   srg.processImage(grey, false);
//   img::Image<int> labels = srg.getLabelTesselation();  // 0 or 1 per pixel
namespace srg {
template <typename T>
struct RunState;
struct RunValues;
}  // namespace srg

// Samples of the caller's that SRG<float> grows over in place, without an
// engine image of them: width x height values, row-major, of 8 bits
// (unsigned char), 16 bits (std::uint16_t, 0 to 65535) or float.
template <typename Sample>
struct GreySamples {
  const Sample* data;
  int width;
  int height;
};

template <typename T>
class SRGSEGMENTER_EXPORT SRG final : public SRGAlgorithm<T> {
 public:
  SRG();
  ~SRG() override;
  SRG(const SRG&) = delete;
  SRG& operator=(const SRG&) = delete;

  // Declares the next seed group and returns its index: 0, 1, 2, ...
  int addSeedGroup() override;
  // Adds a seed of the given group; groups are checked when an image is
  // processed.
  void addSeed(unsigned group, unsigned x, unsigned y) override;
  // Adds a seed to the most recently declared group (group 0 if none).
  void addSeed(unsigned x, unsigned y) override;
  int getSeedGroupCount() const override;
  int getSeedCount() const override;
  int getSeedCount(unsigned group) const override;

  // Segments `image` completely. Seeds are kept for further runs.
  void processImage(const img::Image<T>& image, bool markBoundaries) override;
  // The same run, telling `progress` (if set) the fraction of pixels decided:
  // distinct seeded pixels plus pixels taken from the queue, over the pixel
  // count. It is called once after the seeds are placed, again each time
  // another ceil(pixelCount / 100) pixels have been taken, and once with 1.0
  // at the end; the fraction never decreases. If it returns false the run
  // ends as a failed one (no result, seeds kept) and RunCancelled is thrown;
  // an exception it throws passes through the same way. The callback changes
  // no result.
  void processImage(const img::Image<T>& image, bool markBoundaries,
                    const ProgressCallback& progress);

  // Images of the last run's width and height, made afresh on every call:
  // labels; each region member showing its region's mean (T's default value
  // elsewhere); 1 on boundary pixels, else 0. 0 x 0 before any run.
  img::Image<int> getLabelTesselation() override;
  img::Image<T> getColorTesselation() override;
  img::Image<unsigned char> getContours() override;

  // The labels of getLabelTesselation() written to `out`, a byte per pixel
  // (width x height of them, row-major): region r as r, unassigned as 255,
  // boundary as 254 (srg::byteLabels in engine/Labels.h). For callers with a
  // buffer of their own; throws std::out_of_range, writing nothing, if the
  // run had more than maxByteRegions regions.
  void writeLabelBytes(unsigned char* out) const;
  static constexpr int maxByteRegions = 254;

  // The labels of getLabelTesselation() written to `out`, an int per pixel:
  // for callers with a buffer of their own, who need no image of labels
  // beside it. Allocates nothing.
  void writeLabels(int* out) const;

  // Regions of the last run (getSeedGroupCount() at that time), the number of
  // members of one, and the (x, y) of member `index` in joining order: the
  // region's seeds in the order added, then its pixels in the order grown.
  int getRegionCount() override;
  int getPixelCount(int region) override;
  std::pair<int, int> getPixel(int region, int index) override;

  // Whether the runs that follow record each region's members in joining
  // order, which getPixel() reads; on until turned off. A caller that needs
  // labels, colours or contours only saves 4 bytes a pixel and a write per
  // pixel; those results stay the same, and getPixel() after a run without
  // the lists throws std::logic_error.
  void setMemberLists(bool recorded);

  // Adds a seed of the given group at voxel (x, y, z), for volume runs; a 2D
  // run refuses a seed whose z is not 0.
  void addSeed(unsigned group, unsigned x, unsigned y, unsigned z);

  // Seeds the runs that follow from marks read in place instead of stored
  // seeds: one mark per pixel or voxel of the run's grid, in index order
  // (a volume's slices one below the other), 0 for none and g for a seed of
  // group g. The seed groups become 0 .. groupCount - 1 and every non-zero
  // mark a seed, as addSeedGroup() groupCount times and then addSeed() for
  // each mark in index order would make them, results bit for bit, without
  // the 16 or 20 bytes a stored seed takes (a run still lists its seeds, 4
  // bytes each). Every run that follows reads the marks, which must stay
  // unchanged until the last of them returns. Seeds added before are
  // dropped; afterwards addSeedGroup(), addSeed() and getSeedCount() throw
  // std::logic_error. A run refuses with std::invalid_argument, before it
  // changes anything, a mark that is negative or not below groupCount and
  // a mark on a pixel outside the mask. Throws std::invalid_argument for
  // null marks and a negative groupCount.
  void setSeedMarks(const int* marks, int groupCount);
  void setSeedMarks(const unsigned char* marks, int groupCount);

  // Segments the volume of `depth` slices whose voxels are `voxels`: width x
  // (height * depth) elements, slice z in the rows z * height to z * height +
  // height - 1 (see Volumes above). Results, progress, errors and the seeds
  // kept are those of processImage(); a seed lies outside unless x < width,
  // y < height and z < depth. Throws std::invalid_argument, before it changes
  // anything, for a depth below 1 or one that does not divide the image's
  // height.
  void processVolume(const img::Image<T>& voxels, int depth, bool markBoundaries,
                     const ProgressCallback& progress = ProgressCallback());

  // processImage() and processVolume() over the caller's grey samples, for
  // SRG<float> only: each sample is read as static_cast<float>(sample), exact
  // for 8 and 16 bits, whenever the run needs it. Results, progress, errors
  // and the seeds kept are those of the same call on an image of those
  // floats, bit for bit, without the image: 4 bytes a pixel less for 8- and
  // 16-bit samples, no copy for float ones. For a volume the samples hold
  // its slices one below the other, as processVolume() takes them. The
  // samples are read during the call only and must not change until it
  // returns; the engine keeps nothing of them. Throws std::invalid_argument,
  // before it changes anything, for a negative width or height and for null
  // data with a size above 0.
  // (Instantiated in the library for the three sample types; the export
  // marks their instantiations too.)
  template <typename Sample>
  SRGSEGMENTER_EXPORT void processImage(const GreySamples<Sample>& samples, bool markBoundaries,
                                        const ProgressCallback& progress = ProgressCallback());
  template <typename Sample>
  SRGSEGMENTER_EXPORT void processVolume(const GreySamples<Sample>& samples, int depth,
                                         bool markBoundaries,
                                         const ProgressCallback& progress = ProgressCallback());

  // The (x, y, z) of member `index` of `region` in the last run: getPixel()
  // with its row split into slice and row (for a 2D run z is 0). Throws as
  // getPixel() does.
  std::array<int, 3> getVoxel(int region, int index);

  // The running mean of `region` at the end of the last run, as
  // getColorTesselation() shows it; T's default value for a region without
  // seeds. Throws std::out_of_range as getPixelCount() does.
  T getRegionMean(int region);

  // The neighbourhood of the runs that follow: 4 or 8 for processImage(), 6,
  // 18 or 26 for processVolume(), 0 for the default of each (8 and 26), as
  // engine/Controls.h lists them. Throws std::invalid_argument for any other
  // value; a run throws it, before
  // it changes anything, for a connectivity the other kind of run takes.
  void setConnectivity(int connectivity);

  // The mask of the runs that follow, shared, not copied: an image of the
  // run's image size (for a volume width x (height * depth)), 0 outside. A
  // run refuses, before it changes anything, a mask of another size and a
  // seed on a pixel outside it. clearMask() removes it.
  void setMask(const img::Image<unsigned char>& mask);
  void clearMask();

  // The growth limit of the runs that follow (see Growth limit above).
  // Throws std::invalid_argument for NaN and values below 0
  // (srg::isValidGrowthLimit). clearGrowthLimit() removes it.
  void setGrowthLimit(double limit);
  void clearGrowthLimit();

 private:
  SRGSEGMENTER_NO_EXPORT void refuseInsideRun(const char* operation) const;
  SRGSEGMENTER_NO_EXPORT void run(const char* operation, const img::Image<T>& kept,
                                  const srg::RunValues& values, int depth, bool volume,
                                  bool boundaries, const ProgressCallback& progress);
  SRGSEGMENTER_NO_EXPORT void checkRun(const char* operation, const srg::RunValues& values,
                                       int depth, bool volume) const;
  SRGSEGMENTER_NO_EXPORT void releaseRun();
  SRGSEGMENTER_NO_EXPORT void appendSeed(const Seed& seed, std::uint32_t z);
  SRGSEGMENTER_NO_EXPORT void refuseWithMarks(const char* operation) const;
  SRGSEGMENTER_NO_EXPORT void useSeedMarks(const void* marks, bool bytes, int groupCount);
  template <typename Visit>
  SRGSEGMENTER_NO_EXPORT void visitSeedMarks(Visit&& visit) const;
  template <typename Each>
  SRGSEGMENTER_NO_EXPORT void forEachSeed(Each&& each) const;
  SRGSEGMENTER_NO_EXPORT void checkSeedMarks(const char* operation, int width, int rows,
                                             bool volume) const;
  SRGSEGMENTER_NO_EXPORT std::uint32_t sliceOf(std::size_t seed) const {
    return seedSlices.empty() ? 0 : seedSlices[seed];
  }
  SRGSEGMENTER_NO_EXPORT void initPixels();
  SRGSEGMENTER_NO_EXPORT void deinitPixels();
  SRGSEGMENTER_NO_EXPORT std::size_t initRegions(const srg::RunValues& values);
  SRGSEGMENTER_NO_EXPORT void deinitRegions();
  SRGSEGMENTER_NO_EXPORT void runAlgorithm(const srg::RunValues& values,
                                           const ProgressCallback& progress, std::size_t seeded);
  SRGSEGMENTER_NO_EXPORT void initRPMap();

  // The image, labels, regions and member lists of the last run.
  std::unique_ptr<srg::RunState<T>> last;
  std::vector<Seed> seeds;
  // The slice of every seed, for volumes; empty while every slice is 0, so
  // seeds of 2D images take no more memory.
  std::vector<std::uint32_t> seedSlices;
  // The caller's marks, one per pixel, bytes or ints, when setSeedMarks()
  // replaced the stored seeds by them.
  const void* seedMarks = nullptr;
  bool seedMarkBytes = false;
  int seedGroup = -1;
  bool recordMembers = true;
  int connectivity = 0;
  std::optional<img::Image<unsigned char>> mask;
  std::optional<double> growthLimit;
  // Set while processImage() runs, to refuse calls from its callback.
  bool running = false;
};

extern template class SRG<float>;
extern template class SRG<img::RGB<float>>;
extern template class SRG<img::luv>;
extern template void SRG<float>::processImage(const GreySamples<unsigned char>&, bool,
                                              const ProgressCallback&);
extern template void SRG<float>::processImage(const GreySamples<std::uint16_t>&, bool,
                                              const ProgressCallback&);
extern template void SRG<float>::processImage(const GreySamples<float>&, bool,
                                              const ProgressCallback&);
extern template void SRG<float>::processVolume(const GreySamples<unsigned char>&, int, bool,
                                               const ProgressCallback&);
extern template void SRG<float>::processVolume(const GreySamples<std::uint16_t>&, int, bool,
                                               const ProgressCallback&);
extern template void SRG<float>::processVolume(const GreySamples<float>&, int, bool,
                                               const ProgressCallback&);

#endif

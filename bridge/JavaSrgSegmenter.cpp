#include "bridge/JavaSrgSegmenter.h"

#include <jni.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/EngineImages.h"
#include "bridge/ImageSize.h"
#include "bridge/JniSupport.h"
#include "engine/SRG.h"
#include "img/Image.h"

namespace {

constexpr const char* function = "segment()";

// Groups 0, 1 and 2 exist in every call; mask value 0 means "no seed", so only
// groups 1 and 2 can receive seeds.
constexpr int seedGroupCount = 3;

// The name of the first null buffer, or null when all three are present.
const char* nullBufferName(const void* image, const void* mask, const void* output) {
  if (image == nullptr) return "image";
  if (mask == nullptr) return "mask";
  if (output == nullptr) return "output";
  return nullptr;
}

void checkMask(const unsigned char* mask, int pixelCount) {
  for (int i = 0; i < pixelCount; ++i) {
    if (mask[i] >= seedGroupCount) {
      throw std::invalid_argument("segment(): mask byte " + std::to_string(mask[i]) + " at index " +
                                  std::to_string(i) + "; seed groups are 1 and 2");
    }
  }
}

// Seeds a segmenter from the mask, row by row, grows every region in
// nearest-value mode and returns the labels.
template <typename T>
img::Image<int> growRegions(const img::Image<T>& engineImage, const unsigned char* mask) {
  SRG<T> srg;
  bridge::seedFromMarks(srg, seedGroupCount, mask, engineImage.getWidth(), engineImage.getHeight());
  srg.processImage(engineImage, false);
  return srg.getLabelTesselation();
}

// Writes the low byte of each label: 1 and 2 stay, -1 (unreached) becomes 255.
void writeLabelBytes(const img::Image<int>& labels, unsigned char* output) {
  const int* label = labels.getData();
  for (unsigned i = 0, n = labels.getSize(); i < n; ++i)
    output[i] = static_cast<unsigned char>(label[i]);
}

// Checks what only Java can get wrong (null arrays, short arrays), copies the
// inputs in, runs segment() and copies the labels out. The inputs are copied
// before anything is written, so an output array that is also an input gets
// the same result as a separate one.
void segmentJavaArrays(JNIEnv* env, jbyteArray image, jbyteArray mask, jbyteArray output, int width,
                       int height, int mode) {
  bridge::requireArray(env, image, function, "image");
  bridge::requireArray(env, mask, function, "mask");
  bridge::requireArray(env, output, function, "output");
  const int pixelCount = bridge::checkedPixelCount(function, width, height);
  bridge::requireLength(env, image, 3 * pixelCount, function, "image", width, height);
  bridge::requireLength(env, mask, pixelCount, function, "mask", width, height);
  bridge::requireLength(env, output, pixelCount, function, "output", width, height);

  using Bytes = std::vector<unsigned char>;
  const auto size = static_cast<std::size_t>(pixelCount);
  Bytes rgb(3 * size), seeds(size), labels(size);
  env->GetByteArrayRegion(image, 0, 3 * pixelCount, reinterpret_cast<jbyte*>(rgb.data()));
  bridge::throwIfPending(env);
  env->GetByteArrayRegion(mask, 0, pixelCount, reinterpret_cast<jbyte*>(seeds.data()));
  bridge::throwIfPending(env);
  segment(rgb.data(), seeds.data(), labels.data(), width, height, mode);
  env->SetByteArrayRegion(output, 0, pixelCount, reinterpret_cast<const jbyte*>(labels.data()));
}

}  // namespace

void segment(const unsigned char* image, const unsigned char* mask, unsigned char* output,
             int width, int height, int mode) {
  if (const char* missing = nullBufferName(image, mask, output))
    throw std::invalid_argument("segment(): " + std::string(missing) + " is null");
  const int pixelCount = bridge::checkedPixelCount(function, width, height);
  checkMask(mask, pixelCount);

  bridge::PackedImage rgb(width, height);
  std::memcpy(rgb.getWritableData(), image, 3 * static_cast<std::size_t>(pixelCount));
  writeLabelBytes(
      bridge::visitEngineImage(
          rgb, mode, [mask](const auto& engineImage) { return growRegions(engineImage, mask); }),
      output);
}

// The native method of tarnex.segment.algorithm.SrgSegmenter. The arrays are
// copied in and out rather than pinned, so the JVM is never held in a critical
// region while the engine runs. No C++ exception reaches the JVM: each becomes
// the matching Java exception, pending when this returns.
extern "C" JNIEXPORT void JNICALL Java_tarnex_segment_algorithm_SrgSegmenter_segment(
    JNIEnv* env, jclass, jbyteArray image, jbyteArray mask, jbyteArray output, jint width,
    jint height, jint mode) {
  try {
    segmentJavaArrays(env, image, mask, output, width, height, mode);
  } catch (...) {
    bridge::translateToJava(env, function);
  }
}

#include "bridge/JavaSrgSegmenter.h"

#include <jni.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/SRG.h"
#include "img/ColorConversion.h"
#include "img/Image.h"
#include "img/MapElements.h"
#include "img/RGB.h"
#include "img/luv.h"

namespace {

using PackedImage = img::Image<img::RGB<unsigned char>>;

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

// Checks the image size and returns width * height. The packed image must also
// fit: its 3 * width * height bytes are addressed with int offsets. Both sides
// are below 2^31, so the byte count is exact in 64 unsigned bits.
int checkedPixelCount(int width, int height) {
  if (width < 1)
    throw std::invalid_argument("segment(): width must be at least 1, got " +
                                std::to_string(width));
  if (height < 1)
    throw std::invalid_argument("segment(): height must be at least 1, got " +
                                std::to_string(height));
  const unsigned long long bytes =
      3ULL * static_cast<unsigned>(width) * static_cast<unsigned>(height);
  if (bytes > INT_MAX) {
    throw std::invalid_argument("segment(): a " + std::to_string(width) + " x " +
                                std::to_string(height) + " image needs " + std::to_string(bytes) +
                                " bytes, more than " + std::to_string(INT_MAX));
  }
  return width * height;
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
  for (int group = 0; group < seedGroupCount; ++group)
    srg.addSeedGroup();
  const int width = engineImage.getWidth();
  const int height = engineImage.getHeight();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char m = mask[y * width + x];
      if (m != 0) srg.addSeed(m, static_cast<unsigned>(x), static_cast<unsigned>(y));
    }
  }
  srg.processImage(engineImage, false);
  return srg.getLabelTesselation();
}

img::RGB<float> toFloatRgb(img::RGB<unsigned char> p) {
  return {static_cast<float>(p.r), static_cast<float>(p.g), static_cast<float>(p.b)};
}

// The channel mean, divided in double and stored as the nearest float.
float toGrey(img::RGB<unsigned char> p) {
  return static_cast<float>((p.r + p.g + p.b) / 3.0);
}

img::Image<int> segment_gray(const PackedImage& rgb, const unsigned char* mask) {
  return growRegions(img::mapElements<float>(rgb, toGrey), mask);
}

// Segments `rgb`, whose mask has been checked, in the given colour mode.
img::Image<int> segmentPacked(const PackedImage& rgb, const unsigned char* mask, int mode) {
  switch (mode) {
    case rgbMode:
      return growRegions(img::mapElements<img::RGB<float>>(rgb, toFloatRgb), mask);
    case greyMode:
      return segment_gray(rgb, mask);
    default:  // luvMode and every value not named above
      return growRegions(img::to_luv(rgb), mask);
  }
}

// Writes the low byte of each label: 1 and 2 stay, -1 (unreached) becomes 255.
void writeLabelBytes(const img::Image<int>& labels, unsigned char* output) {
  const int* label = labels.getData();
  for (unsigned i = 0, n = labels.getSize(); i < n; ++i)
    output[i] = static_cast<unsigned char>(label[i]);
}

// Leaves a Java exception pending; if the class cannot be found, the JVM's own
// error is pending instead.
void throwJava(JNIEnv* env, const char* className, const char* message) {
  jclass type = env->FindClass(className);
  if (type != nullptr) env->ThrowNew(type, message);
}

// Checks what only Java can get wrong (null arrays, short arrays), copies the
// inputs in, runs segment() and copies the labels out. The inputs are copied
// before anything is written, so an output array that is also an input gets
// the same result as a separate one. A failed copy leaves the JVM's exception
// pending and this returns at once.
void segmentJavaArrays(JNIEnv* env, jbyteArray image, jbyteArray mask, jbyteArray output, int width,
                       int height, int mode) {
  if (const char* missing = nullBufferName(image, mask, output)) {
    throwJava(env, "java/lang/NullPointerException",
              ("segment(): " + std::string(missing) + " is null").c_str());
    return;
  }
  // checkedPixelCount() guarantees 3 * pixelCount <= INT_MAX.
  const int pixelCount = checkedPixelCount(width, height);
  const struct {
    jbyteArray array;
    const char* name;
    int needed;
  } arrays[] = {
      {image, "image", 3 * pixelCount}, {mask, "mask", pixelCount}, {output, "output", pixelCount}};
  for (const auto& a : arrays) {
    const jsize length = env->GetArrayLength(a.array);
    if (length < a.needed) {
      throwJava(env, "java/lang/IllegalArgumentException",
                ("segment(): " + std::string(a.name) + " has length " + std::to_string(length) +
                 ", a " + std::to_string(width) + " x " + std::to_string(height) + " image needs " +
                 std::to_string(a.needed))
                    .c_str());
      return;
    }
  }

  using Bytes = std::vector<unsigned char>;
  const auto size = static_cast<std::size_t>(pixelCount);
  Bytes rgb(3 * size), seeds(size), labels(size);
  env->GetByteArrayRegion(image, 0, 3 * pixelCount, reinterpret_cast<jbyte*>(rgb.data()));
  if (env->ExceptionCheck()) return;
  env->GetByteArrayRegion(mask, 0, pixelCount, reinterpret_cast<jbyte*>(seeds.data()));
  if (env->ExceptionCheck()) return;
  segment(rgb.data(), seeds.data(), labels.data(), width, height, mode);
  env->SetByteArrayRegion(output, 0, pixelCount, reinterpret_cast<const jbyte*>(labels.data()));
}

}  // namespace

void segment(const unsigned char* image, const unsigned char* mask, unsigned char* output,
             int width, int height, int mode) {
  if (const char* missing = nullBufferName(image, mask, output))
    throw std::invalid_argument("segment(): " + std::string(missing) + " is null");
  const int pixelCount = checkedPixelCount(width, height);
  checkMask(mask, pixelCount);

  PackedImage rgb(width, height);
  std::memcpy(rgb.getWritableData(), image, 3 * static_cast<std::size_t>(pixelCount));
  writeLabelBytes(segmentPacked(rgb, mask, mode), output);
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
  } catch (const std::invalid_argument& e) {
    throwJava(env, "java/lang/IllegalArgumentException", e.what());
  } catch (const std::bad_alloc&) {
    throwJava(env, "java/lang/OutOfMemoryError", "segment(): out of native memory");
  } catch (const std::exception& e) {
    throwJava(env, "java/lang/RuntimeException", e.what());
  } catch (...) {
    throwJava(env, "java/lang/RuntimeException", "segment(): unknown native failure");
  }
}

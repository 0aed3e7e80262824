// A stand-in native library that reports another version, for the test that
// the loader refuses it.
#include <jni.h>

extern "C" JNIEXPORT jstring JNICALL
Java_tarnex_segment_algorithm_NativeLibrary_nativeVersion(JNIEnv* env, jclass) {
  return env->NewStringUTF("0.1.9");
}

// Repeats the jobs that AgreementCaseWriter ran through the JNI method, this
// time through the C++ entry point, and compares the outputs byte for byte.
//
// Usage: srg_agreement_check FILE. Exits with 0 when every job agrees.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/JavaSrgSegmenter.h"

namespace {

using Bytes = std::vector<unsigned char>;

// One record of the file. The array lengths are not stored in it: they follow from width and
// height, as readJob computes them.
struct Job {
  int width = 0;
  int height = 0;
  int mode = 0;
  Bytes image, mask, javaOutput;
};

// Reads the big-endian records written by java.io.DataOutputStream.
class JobReader {
 public:
  explicit JobReader(const char* path) : in(path, std::ios::binary) {
    if (!in) throw std::runtime_error(std::string("cannot open ") + path);
  }

  int readInt() {
    // Each byte is widened to unsigned 32 bits before shifting, so a top byte of 0x80 or more
    // never shifts into an int's sign bit. Bytes 0, 0, 1, 2 give 258; four bytes of 255 give -1.
    const Bytes b = readBytes(4);
    return static_cast<std::int32_t>(std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 |
                                     std::uint32_t{b[2]} << 8 | std::uint32_t{b[3]});
  }

  Bytes readBytes(int count) {
    // Must come before the cast below, which would turn -1 into the largest size_t.
    if (count < 0) throw std::runtime_error("negative length " + std::to_string(count));
    Bytes bytes(static_cast<std::size_t>(count));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), count))
      throw std::runtime_error("file ends early");
    return bytes;
  }

  Job readJob() {
    Job job;
    // The order of these reads is the file format. A 4 x 3 job takes 36 image bytes, then 12 of
    // mask and 12 of output.
    job.width = readInt();
    job.height = readInt();
    job.mode = readInt();
    const int pixels = job.width * job.height;
    job.image = readBytes(3 * pixels);
    job.mask = readBytes(pixels);
    job.javaOutput = readBytes(pixels);
    return job;
  }

  // Peeks because reading exactly the last byte does not yet set the stream's end flag.
  bool atEnd() { return in.peek() == std::ifstream::traits_type::eof(); }

 private:
  std::ifstream in;
};

std::string describe(const Bytes& bytes) {
  std::string text;
  for (unsigned char b : bytes)
    text += (text.empty() ? "" : " ") + std::to_string(b);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: srg_agreement_check FILE\n";
    return 2;
  }
  try {
    JobReader reader(argv[1]);
    const int jobCount = reader.readInt();
    // Without this, a count of 0 would report "0 of 0 jobs agree" and exit with 0.
    if (jobCount < 1) throw std::runtime_error("the file holds no jobs");
    int differing = 0;
    for (int j = 0; j < jobCount; ++j) {
      const Job job = reader.readJob();
      Bytes output(job.javaOutput.size());
      segment(job.image.data(), job.mask.data(), output.data(), job.width, job.height, job.mode);
      if (output != job.javaOutput) {
        // A mismatch is counted rather than thrown, so the remaining jobs still run.
        ++differing;
        std::cout << "job " << j << " (" << job.width << " x " << job.height << ", mode "
                  << job.mode << ") differs\n  mask " << describe(job.mask) << "\n  JNI  "
                  << describe(job.javaOutput) << "\n  C++  " << describe(output) << "\n";
      }
    }
    // Leftover bytes end the run with 1, even when every job read so far agreed.
    if (!reader.atEnd())
      throw std::runtime_error("bytes left after " + std::to_string(jobCount) + " jobs");
    std::cout << jobCount - differing << " of " << jobCount << " jobs agree\n";
    return differing == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "srg_agreement_check: " << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
}

// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "ItkWatershed.h"

#include <itkImage.h>
#include <itkImportImageFilter.h>
#include <itkMorphologicalWatershedFromMarkersImageFilter.h>
#include <itkMultiThreaderBase.h>

namespace bench {

namespace {

// The caller's buffer as an ITK image, not copied and not owned.
template <typename Pixel, unsigned Dimension>
typename itk::Image<Pixel, Dimension>::Pointer wrap(const Pixel* data, const int (&size)[3]) {
  using Importer = itk::ImportImageFilter<Pixel, Dimension>;
  typename Importer::Pointer importer = Importer::New();
  typename Importer::SizeType extent;
  itk::SizeValueType count = 1;
  // In 2D only width and height are read, so a depth of 0 does not turn count into 0.
  for (unsigned d = 0; d < Dimension; ++d) {
    extent[d] = static_cast<itk::SizeValueType>(size[d]);
    count *= extent[d];
  }
  typename Importer::IndexType start;
  start.Fill(0);
  importer->SetRegion(typename Importer::RegionType(start, extent));
  // The final false leaves ownership with the caller: ITK will not free the buffer, which must
  // outlive the image returned here.
  importer->SetImportPointer(const_cast<Pixel*>(data), count, false);
  importer->Update();
  return importer->GetOutput();
}

// Shares ownership of the filter's output, so the labels outlive the filter; the pointer from
// data() is valid only while the image lives.
template <unsigned Dimension>
class Labels final : public ItkLabels {
 public:
  using Image = itk::Image<int, Dimension>;
  explicit Labels(typename Image::Pointer image) : image(image) {}
  const int* data() const override { return image->GetBufferPointer(); }

 private:
  typename Image::Pointer image;
};

// ITK fixes the dimension at compile time, so 2D and 3D each get their own instantiation.
template <unsigned Dimension>
std::unique_ptr<ItkLabels> run(const std::uint16_t* values, const int* markers,
                               const int (&size)[3], bool fullyConnected) {
  using Grey = itk::Image<std::uint16_t, Dimension>;
  using Marks = itk::Image<int, Dimension>;
  using Filter = itk::MorphologicalWatershedFromMarkersImageFilter<Grey, Marks>;
  typename Filter::Pointer filter = Filter::New();
  filter->SetInput(wrap<std::uint16_t, Dimension>(values, size));
  filter->SetMarkerImage(wrap<int, Dimension>(markers, size));
  filter->SetFullyConnected(fullyConnected);
  filter->SetMarkWatershedLine(false);
  filter->SetNumberOfWorkUnits(1);
  filter->Update();
  return std::make_unique<Labels<Dimension>>(filter->GetOutput());
}

}  // namespace

std::unique_ptr<ItkLabels> itkWatershed(const std::uint16_t* values, const int* markers, int width,
                                        int height, int depth, bool fullyConnected) {
  // Set before run() creates a filter, because ITK objects take their thread defaults when
  // constructed. The setting is process-wide and stays in force after the return.
  itk::MultiThreaderBase::SetGlobalDefaultNumberOfThreads(1);
  const int size[3] = {width, height, depth};
  // Depth 0 selects the 2D filter; depth 1 goes to the 3D one as a volume one slice thick.
  if (depth == 0) return run<2>(values, markers, size, fullyConnected);
  return run<3>(values, markers, size, fullyConnected);
}

}  // namespace bench

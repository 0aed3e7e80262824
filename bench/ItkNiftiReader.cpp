// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "ItkNiftiReader.h"

#include <itkImage.h>
#include <itkImageFileReader.h>
#include <itkNiftiImageIO.h>

namespace bench {

// Reads the file through ITK with the image IO fixed to NIfTI, so ITK does not pick a format
// itself, and copies the pixels out as 16-bit signed values.
NiftiVolume readNiftiVolume(const std::string& path) {
  using Image = itk::Image<std::int16_t, 3>;
  using Reader = itk::ImageFileReader<Image>;
  Reader::Pointer reader = Reader::New();
  reader->SetImageIO(itk::NiftiImageIO::New());
  reader->SetFileName(path);
  reader->Update();
  const Image::Pointer image = reader->GetOutput();
  const Image::SizeType size = image->GetLargestPossibleRegion().GetSize();
  NiftiVolume volume;
  for (unsigned d = 0; d < 3; ++d)
    volume.size[d] = static_cast<int>(size[d]);
  const std::int16_t* data = image->GetBufferPointer();
  // Copied because the ITK image frees its buffer once the smart pointers here go.
  volume.voxels.assign(data, data + size[0] * size[1] * size[2]);
  return volume;
}

}  // namespace bench

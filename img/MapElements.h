// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef IMG_MAPELEMENTS_H
#define IMG_MAPELEMENTS_H

#include "img/Array.h"
#include "img/Image.h"

namespace img {
namespace detail {

template <typename Out, typename In>
Array<Out> sameShape(const Array<In>& in) {
  return Array<Out>(in.getSize(), forOverwrite);
}

template <typename Out, typename In>
Image<Out> sameShape(const Image<In>& in) {
  return Image<Out>(in.getWidth(), in.getHeight(), forOverwrite);
}

}  // namespace detail

// A new array or image of in's size whose element i is convert(element i of
// in), filled in storage order. A container without a buffer maps to one
// without a buffer.
template <typename Out, template <typename> class Container, typename In, typename Convert>
Container<Out> mapElements(const Container<In>& in, Convert convert) {
  if (!in.getData()) return Container<Out>();
  Container<Out> out = detail::sameShape<Out>(in);
  const In* source = in.getData();
  Out* target = out.getWritableData();
  for (std::size_t i = 0, n = in.getSize(); i < n; ++i)
    target[i] = convert(source[i]);
  return out;
}

}  // namespace img

#endif

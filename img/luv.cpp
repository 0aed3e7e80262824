#include "img/luv.h"

#include <ostream>

namespace img {

std::ostream& operator<<(std::ostream& out, const luv& colour) {
  return out << '[' << colour.L << ',' << colour.u << ',' << colour.v << ']';
}

}  // namespace img

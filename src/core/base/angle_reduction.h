// The argument reduction of the software sine and cosine: x = (quadrant +
// 4j) pi/2 + r with |r| <= pi/4, exact to the 128 bits of r for every
// finite extended x, however large.
#pragma once

#include "base/soft_ext.h"
#include "base/wide_real.h"

namespace aprox::soft_ext {

struct Reduced {
  unsigned quadrant = 0;  // x = (quadrant + 4j) pi/2 + r
  Wide r;                 // |r| <= pi/4
};

// x >= 0, finite.
Reduced ReduceByHalfPi(SoftExt x);

}  // namespace aprox::soft_ext

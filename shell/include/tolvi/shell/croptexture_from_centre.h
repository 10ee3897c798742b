#pragma once
// A round crop of a picture: `RoundCrop` keeps the disc of diameter min(width, height) around the
// centre and makes every other pixel transparent black. Rows are counted from the bottom, as a
// texture counts them: pixel (x, y) is kept when the distance from (width / 2, height / 2), both
// halves whole numbers, is strictly less than min(width, height) / 2 (a whole number too).

#include "tolvi/image/image.h"

namespace TolviSDK {

class CroptextureFromCentre {
 public:
  static tolvi::image::Image RoundCrop(const tolvi::image::Image& sourceTexture);
};

}  // namespace TolviSDK

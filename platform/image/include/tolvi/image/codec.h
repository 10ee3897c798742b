#pragma once
// The picture codec behind decode and encodePng (image.h) is a library opened by the first decode
// or encode: a headless run measures pictures by their headers and never maps it.

namespace tolvi::image {

// Whether this process has opened the codec library yet (the header checks never do).
bool codecOpened();

}  // namespace tolvi::image

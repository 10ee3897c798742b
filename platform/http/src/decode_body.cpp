/*
 * Decodes on the thread that calls it, and leaves failed, oversized and non-2xx answers untouched,
 * so an error page never counts as a bad picture.
 */
#include <span>

#include "tolvi/http/transport.h"

namespace tolvi::http {

void decodePictureBody(const Fetch& fetch, Response& response) {
  if (!fetch.decodePicture || !response.failure.empty() || response.overSizeCap) return;
  if (response.status < 200 || response.status > 299) return;
  std::string error;
  auto picture = image::decode(std::span<const std::uint8_t>(response.body), fetch.pictureLimits, &error);
  if (picture) {
    response.picture = std::make_shared<const image::Image>(std::move(*picture));
  } else {
    // Never left empty, even when the decoder gives no reason.
    response.decodeError = error.empty() ? "the body is not a picture" : error;
  }
}

}  // namespace tolvi::http

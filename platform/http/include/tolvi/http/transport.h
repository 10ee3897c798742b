#pragma once
// The wire under the client: something that fetches one URL and answers on the main loop. The
// real one runs libcurl on a worker thread; the stub answers from a route table (tests of the
// layers above). Retries, timeouts on the engine clock, outcome classes and the cache live in the
// request, above this line, so both transports behave alike.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/lifeline.h"
#include "tolvi/image/image.h"

namespace tolvi::core {
class Engine;
}

namespace tolvi::http {

struct Fetch {
  std::string url;
  double timeout = 20;               // seconds; the transport's own wall-clock backstop
  bool keepBody = true;              // false: the body is read and dropped (probes)
  std::size_t maxBodyBytes = 8u << 20;
  bool decodePicture = false;
  image::DecodeLimits pictureLimits;
};

struct Response {
  int status = 0;                    // the last HTTP status seen, 0 when none
  std::vector<std::uint8_t> body;
  std::string failure;               // set when no usable HTTP answer came (connection error)
  bool overSizeCap = false;          // the body grew past `maxBodyBytes`
  std::shared_ptr<const image::Image> picture;
  std::string decodeError;           // set when a picture fetch got a body that did not decode
};

// Decodes the body of a finished 2xx picture fetch into `picture` or `decodeError`.
void decodePictureBody(const Fetch& fetch, Response& response);

class Transport {
 public:
  using Id = std::uint64_t;
  using Done = std::function<void(Response)>;
  virtual ~Transport() = default;
  // Starts a fetch. `done` runs once on the main loop, unless `watch` died or `cancel` came first.
  virtual Id start(Fetch fetch, core::LifelineWatch watch, Done done) = 0;
  // Stops a fetch; unknown or finished ids are ignored.
  virtual void cancel(Id id) = 0;
};

// libcurl on one worker thread, answers posted to `engine`'s main loop. The engine must outlive it.
std::unique_ptr<Transport> makeCurlTransport(core::Engine& engine);

}  // namespace tolvi::http

#pragma once
// A transport that answers from a route table, for tests of the layers above HTTP: no network,
// every answer on the engine's real clock (so a test steps it), every request recorded.
//
//   auto stub = std::make_unique<http::StubTransport>(engine);
//   stub->route("https://cdn.test/a.png", http::Route::picture(image));
//   http::Client client(engine, std::move(stub));
//
// A URL without a route fails like a refused connection. Answers run through the same picture
// decoding, caps and outcome classes as real ones.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tolvi/core/timers.h"
#include "tolvi/http/transport.h"
#include "tolvi/image/image.h"

namespace tolvi::core {
class Engine;
}

namespace tolvi::http {

struct Route {
  int status = 200;
  std::vector<std::uint8_t> body;
  double delay = 0;       // real-time seconds before the answer
  bool never = false;     // no answer at all (the request's timeout ends it)
  std::string failure;    // non-empty: a connection error with this text instead of an answer

  static Route text(int status, std::string_view body, double delay = 0);
  static Route picture(const image::Image& picture, double delay = 0);
  static Route failing(std::string failure, double delay = 0);
  static Route hanging();
};

class StubTransport final : public Transport {
 public:
  explicit StubTransport(core::Engine& engine) : engine_(engine) {}
  ~StubTransport() override;

  void route(std::string url, Route answer) { routes_[std::move(url)] = std::move(answer); }
  void unroute(const std::string& url) { routes_.erase(url); }

  // Every URL asked for, one entry per attempt, in order.
  const std::vector<std::string>& requests() const { return requests_; }
  std::size_t count(std::string_view url) const;
  std::size_t pending() const { return timers_.size(); }

  Id start(Fetch fetch, core::LifelineWatch watch, Done done) override;
  void cancel(Id id) override;

 private:
  core::Engine& engine_;
  std::map<std::string, Route, std::less<>> routes_;
  std::vector<std::string> requests_;
  std::map<Id, core::Timers::Id> timers_;
  Id nextId_ = 1;
};

}  // namespace tolvi::http

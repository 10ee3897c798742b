#pragma once
// The run's services for one test: a device on a temporary folder, the preference store in its
// data folder, an HTTP client and the host bridge, each installed as the current one while the
// scope lives and removed when it ends. Declare it after the test's engine:
//
//   tolvi::core::Engine engine;
//   tolvi::testkit::WorldScope world{engine};
//   world.stub->route("https://cdn.test/a.png", tolvi::http::Route::picture(picture));
//
// Rules:
// - Layout: `folder/data` is the persistent data folder (the preferences in "prefs.sqlite",
//   the log files), `folder/content` the read-only content folder; both exist from the start.
// - The device has a fixed unique id (so a test can compare what a game sends), and a sticky
//   reachability override when the options name one (the machine's network is never read then).
// - HTTP: a stub transport (`stub`, routes and recorded requests, answers on the engine's real
//   clock) unless the options ask for the real libcurl transport, then `stub` is null. The
//   client is `http::Client::current()` while it lives.
// - The host bridge starts with the options' "data" extra; `startActivity` replaces it by a new
//   one (the player's next start), installed at once.
// - At the end every current service of the scope is removed (one installed by the test in the
//   meantime is left alone), the log stream's registered secrets are cleared, and the folder
//   is deleted. The engine must outlive the scope.

#include <memory>
#include <optional>
#include <string>

#include "tolvi/core/engine.h"
#include "tolvi/device/device.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/http/client.h"
#include "tolvi/http/stub_transport.h"
#include "tolvi/prefs/store.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::testkit {

inline constexpr const char* kTestDeviceId = "0123456789abcdef0123456789abcdef";

struct WorldOptions {
  std::string uniqueId = kTestDeviceId;
  std::optional<device::Reachability> reachability;  // none: the machine's own rule
  bool realHttp = false;                              // libcurl instead of the stub transport
  std::optional<std::string> dataExtra;               // the activity's intent extra "data"
};

class WorldScope {
 public:
  explicit WorldScope(core::Engine& engine, WorldOptions options = {});
  ~WorldScope();
  WorldScope(const WorldScope&) = delete;
  WorldScope& operator=(const WorldScope&) = delete;

  std::filesystem::path data() const { return folder.path() / "data"; }
  std::filesystem::path content() const { return folder.path() / "content"; }

  host::HostBridge& activity() { return *activity_; }
  // A new activity with that "data" extra, made current; the previous one is gone.
  host::HostBridge& startActivity(std::optional<std::string> dataExtra);

  TempFolder folder;
  device::Device device;
  prefs::Store store;
  http::StubTransport* stub = nullptr;  // owned by the client; null with the real transport
  http::Client client;

 private:
  std::unique_ptr<host::HostBridge> activity_;
};

}  // namespace tolvi::testkit

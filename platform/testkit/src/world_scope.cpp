/*
 * Builds a device, a preferences store, an HTTP client and a host bridge around one temporary
 * folder, and makes the device, store and bridge current for a test. The destructor withdraws
 * those three only where they are still current, then clears the log's secrets.
 */
#include "tolvi/testkit/world_scope.h"

#include "tolvi/core/log.h"

namespace tolvi::testkit {
namespace {

device::DeviceConfig deviceConfig(const TempFolder& folder, const WorldOptions& options) {
  device::DeviceConfig config;
  config.dataDir = folder.path() / "data";
  config.contentDir = folder.path() / "content";
  config.uniqueId = options.uniqueId;
  return config;
}

// A null result selects the real transport and leaves stub untouched. Otherwise stub is a borrowed
// pointer to the transport handed to the client, valid only while that transport lives.
std::unique_ptr<http::Transport> transport(core::Engine& engine, bool real, http::StubTransport*& stub) {
  if (real) return nullptr;
  auto made = std::make_unique<http::StubTransport>(engine);
  stub = made.get();
  return made;
}

template <class T>
void removeIfCurrent(T* ours) {
  if (T::current() == ours) T::setCurrent(nullptr);
}

}  // namespace

WorldScope::WorldScope(core::Engine& engine, WorldOptions options)
    : folder("tolvi-world"),
      device(deviceConfig(folder, options)),
      store(folder.path() / "data" / "prefs.sqlite"),
      client(engine, transport(engine, options.realHttp, stub)) {
  std::filesystem::create_directories(content());
  if (options.reachability) device.setReachabilityOverride(*options.reachability);
  device::Device::setCurrent(&device);
  prefs::Store::setCurrent(&store);
  startActivity(std::move(options.dataExtra));
}

WorldScope::~WorldScope() {
  removeIfCurrent<host::HostBridge>(activity_.get());
  removeIfCurrent<prefs::Store>(&store);
  removeIfCurrent<device::Device>(&device);
  core::Log::clearSecrets();
}

host::HostBridge& WorldScope::startActivity(std::optional<std::string> dataExtra) {
  // The old bridge must stop being current before the assignment below destroys it; references
  // from an earlier call end there too.
  removeIfCurrent<host::HostBridge>(activity_.get());
  activity_ = std::make_unique<host::HostBridge>(std::move(dataExtra));
  host::HostBridge::setCurrent(activity_.get());
  return *activity_;
}

}  // namespace tolvi::testkit

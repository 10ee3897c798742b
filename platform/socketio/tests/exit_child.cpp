// A process that emits one last event, closes its manager and exits at once while its I/O thread
// is still busy, as a player does on the host quit on a loaded machine. Usage: URL [--tls-library]
// (the second prints, once connected, whether the process has OpenSSL's libssl mapped).

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include <boost/asio/post.hpp>

#include "io_thread.h"
#include "tolvi/core/engine.h"
#include "tolvi/socketio/manager.h"
#include "tolvi/testkit/frames.h"

int main(int argc, char** argv) {
  using namespace tolvi;
  const bool reportTls = argc == 3 && std::string(argv[2]) == "--tls-library";
  if (argc != 2 && !reportTls) {
    std::fputs("usage: tolvi_socketio_exit_child URL [--tls-library]\n", stderr);
    return 2;
  }
  core::Engine engine;
  auto manager = std::make_unique<socketio::Manager>(argv[1], socketio::Options{});
  bool connected = false;
  manager->socket().onConnect([&] { connected = true; });
  if (!testkit::runUntil(engine, [&] { return connected; }, std::chrono::seconds(20))) return 3;
  if (reportTls) {
    const bool mapped = dlopen("libssl.so.3", RTLD_NOW | RTLD_NOLOAD) != nullptr || dlopen("libssl.so", RTLD_NOW | RTLD_NOLOAD) != nullptr;
    std::printf("libssl %s\n", mapped ? "mapped" : "not mapped");
    std::fflush(stdout);
  }
  // The I/O thread is held up (a starved process), so the emit and the close wait behind it.
  boost::asio::post(socketio::IoThread::instance().context(),
                    [] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); });
  if (!manager->socket().emit("last", "x")) return 4;
  manager->socket().disconnect();
  manager.reset();
  return 0;
}

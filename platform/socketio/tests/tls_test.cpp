// TLS: certificate and host-name verification, with a self-signed certificate made for the test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "probe.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::socketio::testing {
namespace {

// A throw-away folder with two self-signed certificates: one for 127.0.0.1 and localhost, one
// for another host name only.
struct Certificates {
  // Must stay above `dir`: members are initialised in declaration order, and `dir` reads
  // `folder.path()`. Both are ready before the constructor body writes into the folder.
  tolvi::testkit::TempFolder folder{"tolvi-tls"};
  std::filesystem::path dir = folder.path();
  Certificates() {
    make("good", "subjectAltName=IP:127.0.0.1,DNS:localhost");
    make("other", "subjectAltName=DNS:other.test");
  }
  void make(const std::string& name, const std::string& san) {
    std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=" +
                          name + " -addext " + san + " -keyout " + (dir / (name + ".key")).string() + " -out " +
                          (dir / (name + ".pem")).string() + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
  std::string pem(const std::string& name) const { return (dir / (name + ".pem")).string(); }
  std::string key(const std::string& name) const { return (dir / (name + ".key")).string(); }
};

TEST(SocketIoTls, CertificateAndHostNameAreVerified) {
  Certificates certs;
  struct Case {
    const char* name;
    const char* serverCert;
    const char* host;
    Transport transport;
    const char* trusted;  // the CA file given to the client, or nullptr
    const char* error;    // nullptr: connects
  };
  // In the two "other" rows the client trusts the very certificate the server presents, so the
  // trust check passes and the name check alone can fail. The error texts are matched as fragments
  // of the TLS library's own wording.
  const Case cases[] = {
      {"wss trusted", "good", "127.0.0.1", Transport::WebSocket, "good", nullptr},
      {"https polling trusted", "good", "127.0.0.1", Transport::Polling, "good", nullptr},
      {"host name", "good", "localhost", Transport::WebSocket, "good", nullptr},
      {"untrusted", "good", "127.0.0.1", Transport::WebSocket, nullptr, "self-signed certificate"},
      {"untrusted polling", "good", "127.0.0.1", Transport::Polling, nullptr, "self-signed certificate"},
      {"wrong address", "other", "127.0.0.1", Transport::WebSocket, "other", "IP address mismatch"},
      {"wrong name", "other", "localhost", Transport::WebSocket, "other", "hostname mismatch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    core::Engine engine;
    // A new server for each row, so the "CONNECTION" lines counted below belong to this row's
    // client.
    testkit::NodeServer server("socketio/peer.js", {"--cert", certs.pem(c.serverCert), "--key", certs.key(c.serverCert)});
    Options options = exactOptions();
    options.transports = {c.transport};
    // With retries on, a refused certificate could be tried again and the check for exactly one
    // error would no longer describe one attempt.
    options.reconnection = false;
    if (c.trusted) options.tls.caFile = certs.pem(c.trusted);
    Manager manager("https://" + std::string(c.host) + ":" + std::to_string(server.port()), options);
    Probe probe;
    probe.attach(manager, {"echo"});
    // Waits for either outcome, so a row that ends the wrong way fails in the checks below instead
    // of running into the time limit.
    ASSERT_TRUE(waitFor(engine, [&] { return probe.count("connect ") + probe.count("error") > 0; }));
    if (c.error == nullptr) {
      ASSERT_EQ(probe.count("connect "), 1u) << probe.texts()[0];
      manager.socket().emit("echo", "sécurisé");
      ASSERT_TRUE(waitFor(engine, [&] { return probe.count("event echo") == 1; }));
    } else {
      ASSERT_EQ(probe.count("error"), 1u);
      EXPECT_NE(probe.texts("error")[0].find(c.error), std::string::npos) << probe.texts("error")[0];
      // The refusal must come from the client during the TLS handshake, before the server script
      // has reported a connection.
      EXPECT_EQ(server.countLines("CONNECTION"), 0u);
    }
  }
}

TEST(SocketIoTls, AMissingCaFileFailsTheAttempt) {
  core::Engine engine;
  Options options = exactOptions();
  options.reconnection = false;
  options.tls.caFile = "/nonexistent/ca.pem";
  // No server is started here. A refused connection would give another text, so finding the CA
  // file message below shows that the file, not the port, ended the attempt.
  Manager manager("wss://127.0.0.1:1", options);
  Probe probe;
  probe.attach(manager);
  ASSERT_TRUE(waitFor(engine, [&] { return probe.count("error") == 1; }));
  EXPECT_NE(probe.texts("error")[0].find("cannot load the CA file"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::socketio::testing

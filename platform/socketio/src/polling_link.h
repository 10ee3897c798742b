#pragma once
// The long-polling transport: a handshake GET whose body is the open packet, then one long-poll
// GET at a time that receives and one POST at a time that sends; bodies hold packets separated by
// 0x1E. Each of the two has its own connection (kept only with HTTP keep-alive on).

#include <functional>
#include <memory>
#include <string>

#include <boost/beast/http/verb.hpp>

#include "link.h"

namespace tolvi::socketio {

class PollingLink : public Link {
 public:
  PollingLink(const LinkSettings& settings, std::shared_ptr<Inbox> inbox);

 protected:
  void begin() override;
  void flush() override;
  void shutdown(bool graceful) override;

 private:
  struct Channel {
    std::shared_ptr<Stream> stream;
  };
  using Done = std::function<void(const std::string& error, unsigned status, std::string body)>;
  struct Exchange;

  std::shared_ptr<Exchange> request(boost::beast::http::verb verb, std::string body, Done done);
  void exchange(Channel& channel, std::shared_ptr<Exchange> ex);
  void send(Channel& channel, std::shared_ptr<Exchange> ex);
  void poll();
  // False when the link finished while handling the body.
  bool receive(const std::string& body);
  bool checkStatus(const std::string& error, unsigned status, const std::string& body);
  std::string target();
  void post(std::string body, bool last);

  Channel pollChannel_;
  Channel sendChannel_;
  bool posting_ = false;
  std::uint64_t requests_ = 0;
  std::string cacheBusterPrefix_;
  std::string spareBody_;  // the last POST body's buffer, reused for the next one
  Outgoing taken_;
};

}  // namespace tolvi::socketio

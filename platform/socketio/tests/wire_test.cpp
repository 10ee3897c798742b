// The wire formats on their own: URLs, backoff, Engine.IO and Socket.IO packets, WebSocket frames.
#include <gtest/gtest.h>

#include "tolvi/json/writer.h"
#include "tolvi/socketio/args.h"

#include "backoff.h"
#include "engine_packet.h"
#include "socket_packet.h"
#include "url.h"
#include "websocket_link.h"
#include "ws_frame.h"

namespace tolvi::socketio {
namespace {

TEST(SocketIoUrl, GameUrlsGiveHostPortAndEnginePath) {
  struct Case {
    const char* url;
    bool tls;
    const char* host;
    const char* port;
    const char* path;
    const char* target;  // the WebSocket handshake target
  };
  // The scheme decides both TLS and the default port: 443 for https and wss, 80 for http and ws.
  // The host is lower-cased and loses its IPv6 brackets, an absent or bare "/" path becomes
  // "/socket.io/", a missing final slash is added, and the fragment is dropped. A parameter
  // without a value, such as `x`, is sent as `x=`.
  const Case cases[] = {
      {"http://10.0.0.5:3000", false, "10.0.0.5", "3000", "/socket.io/", "/socket.io/?EIO=4&transport=websocket"},
      {"https://Games.Example.com/", true, "games.example.com", "443", "/socket.io/", "/socket.io/?EIO=4&transport=websocket"},
      {"wss://h.example:8443/socket.io/", true, "h.example", "8443", "/socket.io/", "/socket.io/?EIO=4&transport=websocket"},
      {"ws://h/socket.io", false, "h", "80", "/socket.io/", "/socket.io/?EIO=4&transport=websocket"},
      {"http://h/game/socket.io/?room=7&x", false, "h", "80", "/game/socket.io/", "/game/socket.io/?EIO=4&transport=websocket&room=7&x="},
      {"http://[::1]:9000/#frag", false, "::1", "9000", "/socket.io/", "/socket.io/?EIO=4&transport=websocket"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    std::string error;
    auto url = parseServerUrl(c.url, error);
    ASSERT_TRUE(url) << error;
    EXPECT_EQ(url->tls, c.tls);
    EXPECT_EQ(url->host, c.host);
    EXPECT_EQ(url->port, c.port);
    EXPECT_EQ(url->path, c.path);
    EXPECT_EQ(requestTarget(*url, "websocket", "", "", true), c.target);
    // Query parameters go with the handshake only.
    EXPECT_EQ(requestTarget(*url, "polling", "s1", "cb", false), std::string(c.path) + "?EIO=4&transport=polling&t=cb&sid=s1");
  }
  std::string error;
  // The Host header leaves out the port when it is the scheme's default, and puts back the
  // brackets that parsing took off an IPv6 address.
  EXPECT_EQ(parseServerUrl("https://h:443/", error)->hostHeader(), "h");
  EXPECT_EQ(parseServerUrl("http://[::1]:81", error)->hostHeader(), "[::1]:81");
}

TEST(SocketIoUrl, UnusableUrlsAreRefused) {
  // In order: nothing at all, no scheme, a foreign scheme, no host, port zero, a port above 65535,
  // letters after the port digits, user information, a space in the host, an unclosed IPv6 bracket
  // and a space in the path.
  for (const char* bad : {"", "10.0.0.5:3000", "ftp://h/", "http://", "http://h:0", "http://h:99999", "http://h:12ab",
                          "http://user:pw@h/", "http://h h/", "http://[::1/", "http://h/a b"}) {
    SCOPED_TRACE(bad);
    std::string error;
    EXPECT_FALSE(parseServerUrl(bad, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(SocketIoBackoff, DelaysGrowRandomiseAndCap) {
  struct Case {
    int n;
    double u;
    int delay;
  };
  // base 1000, max 5000, factor 0.5: deviation floor(u * 0.5 * ms), minus when floor(u*10) is even.
  const Case cases[] = {
      {0, 0.0, 1000}, {1, 0.0, 2000}, {2, 0.0, 4000}, {3, 0.0, 5000}, {40, 0.0, 5000}, {5000, 0.0, 5000},
      {0, 0.25, 875},   // floor(2.5)=2 even: 1000 - 125
      {0, 0.35, 1175},  // floor(3.5)=3 odd: 1000 + 175
      {1, 0.99, 2990},  // 9 odd: 2000 + 990
      {2, 0.99, 5000},  // 4000 + 1980, capped
      {2, 0.8, 2400},   // 8 even: 4000 - 1600
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "n=" << c.n << " u=" << c.u);
    // The cap has to hold before the value becomes an int: n = 40 means 1000 * 2^40, about 1.1e15,
    // and 2^5000 does not even fit a double, yet both must give 5000. It also applies after the
    // deviation, as 4000 + 1980 = 5980 becomes 5000.
    EXPECT_EQ(Backoff::delay(1000, 5000, 0.5, c.n, c.u), c.delay);
  }
  // With a factor of 0 the random number has no effect: 0.9 picks the plus side, but the deviation
  // added to 2000 is 0.
  EXPECT_EQ(Backoff::delay(1000, 5000, 0.0, 1, 0.9), 2000);

  double u = 0.35;
  // `u` is captured by reference and stays 0.35, which picks the plus side. Attempt 0 gives 1000 +
  // 175 and attempt 1 gives 2000 + 350; after `reset` the count starts again from attempt 0.
  Backoff backoff(1000, 5000, 0.5, [&] { return u; });
  EXPECT_EQ(backoff.next(), 1175);
  EXPECT_EQ(backoff.next(), 2350);
  EXPECT_EQ(backoff.attempts(), 2);
  backoff.reset();
  EXPECT_EQ(backoff.next(), 1175);
}

TEST(SocketIoEnginePackets, OpenPacketIsChecked) {
  std::string error;
  auto ok = parseHandshake(R"(0{"sid":"abc","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":4096})", error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->sid, "abc");
  EXPECT_EQ(ok->pingInterval, 300);
  EXPECT_EQ(ok->pingTimeout, 200);
  EXPECT_EQ(ok->maxPayload, 4096u);
  // The first four rows lack the leading "0" or a JSON object after it. The last three have a
  // usable `sid`, so they must fail on their numbers: a zero interval, an interval given as a
  // string, and a negative `maxPayload`.
  for (const char* bad : {"", "4{}", "0", "0[]", "0{\"sid\":\"\"}", R"(0{"sid":"a","pingInterval":0,"pingTimeout":1})",
                          R"(0{"sid":"a","pingInterval":"5","pingTimeout":1})",
                          R"(0{"sid":"a","pingInterval":1,"pingTimeout":1,"maxPayload":-3})"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parseHandshake(bad, error));
  }
}

TEST(SocketIoEnginePackets, PollingBodiesSplitOnRecordSeparator) {
  std::vector<std::string_view> packets;
  std::string error;
  // The literal is split after `\x1e` because a hex escape takes in each hex digit that follows:
  // `\x1e42` would be read as one escape. The results are string views, which own no text, so the
  // body must outlive them.
  ASSERT_TRUE(splitPayload("2\x1e" "42[\"a\"]\x1e" "6", packets, error));
  EXPECT_EQ(packets, (std::vector<std::string_view>{"2", "42[\"a\"]", "6"}));
  // The vector still holds three packets from the call above; a size of 1 shows that
  // `splitPayload` replaces the old contents instead of appending.
  ASSERT_TRUE(splitPayload("4x", packets, error));
  EXPECT_EQ(packets.size(), 1u);
  // An empty packet is refused wherever it stands: an empty body, a lone separator, or one that is
  // trailing, leading or doubled.
  for (const char* bad : {"", "\x1e", "2\x1e", "\x1e" "2", "2\x1e\x1e" "3"}) {
    EXPECT_FALSE(splitPayload(bad, packets, error));
  }
}

TEST(SocketIoPackets, ParsedByType) {
  struct Case {
    const char* text;
    PacketType type;
    std::optional<std::uint64_t> id;
    // The event name for an EVENT, but the socket id for a CONNECT and the message for a
    // CONNECT_ERROR.
    const char* name;
    // For an EVENT the arguments without the name, so `["res"]` leaves "[]"; for an ACK the whole
    // array; "null" when the packet carries no data.
    const char* data;
  };
  // The first digit is the type and the digits after it are the ack id: "312" is an ACK with id
  // 12, "27" an EVENT with id 7. The root namespace may be spelled out, as in "2/,".
  const Case cases[] = {
      {R"(0{"sid":"x1"})", PacketType::Connect, {}, "x1", "null"},
      {"1", PacketType::Disconnect, {}, "", "null"},
      {R"(2["SIGNUP","{\"a\":1}"])", PacketType::Event, {}, "SIGNUP", R"(["{\"a\":1}"])"},
      {R"(27["res"])", PacketType::Event, 7, "res", "[]"},
      {R"(2/,["x",1])", PacketType::Event, {}, "x", "[1]"},
      {R"(312["ok",2])", PacketType::Ack, 12, "", R"(["ok",2])"},
      {"2\xEF\xBB\xBF [\"x\",1]", PacketType::Event, {}, "x", "[1]"},  // a byte order mark, as the reader takes it
      {R"(4{"message":"not authorized","data":{"code":1,"content":"c"}})", PacketType::ConnectError, {}, "not authorized",
       R"({"code":1,"content":"c"})"},
      {R"(4"old style")", PacketType::ConnectError, {}, "old style", "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto packet = parsePacket(c.text, error);
    ASSERT_TRUE(packet) << error;
    EXPECT_EQ(packet->type, c.type);
    EXPECT_EQ(packet->ackId, c.id);
    EXPECT_EQ(packet->name, c.name);
    EXPECT_EQ(packet->data.dump(), c.data);
  }
}

TEST(SocketIoPackets, MalformedPacketsGiveAClearError) {
  // 65 inner arrays inside the argument array make 66 levels, past the limit of 64.
  std::string deep = "2[\"x\"," + std::string(65, '[') + std::string(65, ']') + "]";
  struct Case {
    std::string text;
    const char* error;
  };
  // The errors are matched as fragments. "31{}" does have an id, but its data is no array, and
  // that shares the error of a missing id. In the long-id row the first 2 is the type, which
  // leaves 16 digits of id. The "invalid JSON" rows include a byte that is not UTF-8, a number too
  // large for a double, and a byte order mark cut short.
  const Case cases[] = {
      {"", "empty"},
      {"9", "unknown Socket.IO packet type"},
      {"x[]", "unknown Socket.IO packet type"},
      {"51-[\"bin\",{\"_placeholder\":true,\"num\":0}]", "binary packets are not supported"},
      {"6", "binary packets are not supported"},
      {"2[\"oops\"", "invalid JSON"},
      {"2[1,2]", "EVENT without a name"},
      {"2{}", "EVENT without a name"},
      {"2[]", "EVENT without a name"},
      {"3[\"a\"]", "ACK without an id"},
      {"31{}", "ACK without an id"},
      {"0", "CONNECT without a socket id"},
      {"4{}", "CONNECT_ERROR without a message"},
      {"2/chat,[\"x\"]", "namespace"},
      {"21234567890123456[\"x\"]", "ack id too long"},
      {"2[\"bad \xff\"]", "invalid JSON"},
      {"2[\"x\",-1e400]", "invalid JSON"},
      {"2\xEF\xBB[\"x\"]", "invalid JSON"},
      {deep, "nested too deeply"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    std::string error;
    EXPECT_FALSE(parsePacket(c.text, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  std::string error;
  std::string nested = "2[\"x\"," + std::string(63, '[') + std::string(63, ']') + "]";
  EXPECT_TRUE(parsePacket(nested, error)) << error;
  // The second string holds an escaped quote before its braces. Taking that quote for the end of
  // the string would count the braces as nesting and exceed the limit of 1.
  EXPECT_TRUE(depthWithin(R"(["[[[[", "\"{{{"])", 1));
}

// Nesting is bounded at 64 levels, the outer argument array included, for arrays and objects alike
// and for acknowledgements as for events; the check runs with the grammar's.
TEST(SocketIoPackets, TheNestingLimitHoldsAtItsEdge) {
  // `head` already opens the argument array, which the final "]" closes, so 63 `levels` make 64 in
  // the packet and 64 make 65.
  auto arrays = [](const std::string& head, int levels) {
    return head + std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']') + "]";
  };
  auto objects = [](int levels) {
    std::string text = "2[\"x\",";
    for (int i = 0; i < levels; ++i) text += "{\"a\":";
    text += "1";
    for (int i = 0; i < levels; ++i) text += "}";
    return text + "]";
  };
  struct Case {
    std::string text;
    bool fits;
  };
  const Case cases[] = {
      {arrays("2[\"x\",", 63), true},  {arrays("2[\"x\",", 64), false},
      {objects(63), true},              {objects(64), false},
      {arrays("31[", 63), true},         {arrays("31[", 64), false},
      {arrays("2[\"x\",\"[[[\",", 63), true},  // brackets inside strings are no nesting
  };
  for (const auto& c : cases) {
    // The first 12 characters are the same for 63 and 64 levels, so the length is added to tell
    // the rows apart.
    SCOPED_TRACE(c.text.substr(0, 12) + " " + std::to_string(c.text.size()));
    std::string error;
    auto packet = readPacket(c.text, error);
    EXPECT_EQ(packet.has_value(), c.fits) << error;
    if (!c.fits) {
      EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
    }
  }
}

// Received arguments stay text until asked for; what they give must be what the tree gives.
TEST(SocketIoPackets, ReceivedArgumentsGiveWhatTheirTreeGives) {
  const char* texts[] = {
      R"(["ev","plain",{"en":"A","data":{"x":[1,2.5,-3e2]}},7,null,true])",
      R"( [ "ev" , "esc \"q\" \\ \/ \n\t\u00e9\ud83c\udfb2\u0000" , [ ] ] )",
      "\xEF\xBB\xBF[\"ev\",\"caf\xC3\xA9\",\"\"]",
      R"(["ev"])",
      "\t[ \"e\\\"v\" ,\r\n\"plain\" , \"\\/\" ]",  // escapes in the name and in an argument
      R"(["ev","",1,"after a number"])",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::string error;
    auto packet = readPacket(std::string("2") + text, error);
    ASSERT_TRUE(packet) << error;
    auto tree = nlohmann::json::parse(packet->args);
    // `args` is the text of the whole array, event name included. The tree drops that first
    // element to line up with `ReceivedArgs{..., 1}`, which starts after the name.
    tree.erase(tree.begin());
    // Runs one index past the end, so an argument that is not there must also give the same from
    // both sides. The object is new for each index, and `argText` is asked before `values`, so no
    // earlier request can have prepared the answer.
    for (std::size_t i = 0; i <= tree.size(); ++i) {
      Args fresh(ReceivedArgs{packet->args, 1});
      EXPECT_EQ(fresh.argText(i), Args(tree).argText(i)) << i;
      EXPECT_EQ(fresh.values(), tree);
    }
    Args counted(ReceivedArgs{packet->args, 1});
    EXPECT_EQ(counted.size(), tree.size());
    // An event that carries just its name must give a JSON null for argument 0.
    EXPECT_EQ(Event("ev", ReceivedArgs{packet->args, 1}).arg(0), tree.empty() ? nlohmann::json() : tree[0]);
  }
}

TEST(SocketIoPackets, EncodedAsTheServerReadsThem) {
  // The leading 4 is the Engine.IO message type, followed by the Socket.IO type and then the ack
  // id, so "427" is message, EVENT, id 7. No auth data and an empty auth object stay distinct:
  // "40" against "40{}".
  EXPECT_EQ(encodeConnect(std::nullopt), "40");
  EXPECT_EQ(encodeConnect(nlohmann::json::object()), "40{}");
  EXPECT_EQ(encodeConnect(nlohmann::json{{"token", "abc"}}), R"(40{"token":"abc"})");
  EXPECT_EQ(encodeDisconnect(), "41");
  // The payload goes out as one string argument, so text that is itself JSON is quoted again
  // instead of being embedded as an object. The "é" stays as its UTF-8 bytes.
  EXPECT_EQ(encodeEvent("SIGNUP", R"({"a":"é"})", std::nullopt), R"(42["SIGNUP","{\"a\":\"é\"}"])");
  EXPECT_EQ(encodeEvent("res", "line\n\x01\\", 7), R"(427["res","line\n\u0001\\"])");
  EXPECT_EQ(encodeAck(3, nlohmann::json::array({"x"})), R"(433["x"])");
  // Reads each literal back with the JSON parser, so the test asks that the text survives,
  // whichever escape was chosen for a character.
  for (const char* text : {"plain", "", "\"\\\b\f\n\r\t", "\x1f\x7f", "你好 🎲"}) {
    std::string literal;
    json::appendQuoted(literal, text);
    EXPECT_EQ(nlohmann::json::parse(literal).get<std::string>(), text);
  }
}

TEST(SocketIoPackets, Utf8Validation) {
  struct Case {
    std::string text;
    bool valid;
  };
  // The refused rows are sequences cut short (c3, f0 9f 8e), overlong forms (c0 af, e0 80 af), a
  // surrogate (ed a0 80), a code point above U+10FFFF (f4 90 80 80), a byte that UTF-8 never uses
  // (ff) and a continuation byte with no lead (80).
  const Case cases[] = {
      {"ascii", true},       {"é你🎲", true},           {"\xc3", false},          {"\xc0\xaf", false},
      {"\xe0\x80\xaf", false}, {"\xed\xa0\x80", false}, {"\xf4\x90\x80\x80", false}, {"\xf0\x9f\x8e", false},
      {"\xff", false},       {"a\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(validUtf8(c.text), c.valid) << c.text;
}

// Builds an unmasked frame, as a server sends it; `first` holds the FIN bit and the opcode. From
// 126 bytes on, the length byte is 126 and two bytes follow, high byte first: 300 becomes 01 2c.
// The payload must stay below 65536 bytes, since the 64-bit length form is not built.
std::string serverFrame(std::uint8_t first, std::string_view payload) {
  std::string out(1, static_cast<char>(first));
  if (payload.size() < 126) {
    out.push_back(static_cast<char>(payload.size()));
  } else {
    out.push_back(126);
    out.push_back(static_cast<char>(payload.size() >> 8));
    out.push_back(static_cast<char>(payload.size() & 0xff));
  }
  return out + std::string(payload);
}

TEST(SocketIoFrames, ClientFramesAreMaskedAndLengthCoded) {
  // The sizes sit on both sides of the points where the length field changes form: 125 and 126,
  // 65535 and 65536.
  for (std::size_t size : {0u, 5u, 125u, 126u, 65535u, 65536u}) {
    std::string payload(size, 'p');
    std::string frame;
    appendFrame(frame, WsOpcode::Text, payload, 0x11223344);
    std::size_t header = size < 126 ? 2 : size <= 0xffff ? 4 : 10;
    ASSERT_EQ(frame.size(), header + 4 + size);
    EXPECT_EQ(static_cast<std::uint8_t>(frame[0]), 0x81);
    EXPECT_EQ(static_cast<std::uint8_t>(frame[1]) & 0x80, 0x80);
    const char* key = frame.data() + header;
    // Takes the mask key from the frame itself, just before the payload, so the test does not
    // depend on the byte order in which the key was written.
    for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(static_cast<char>(frame[header + 4 + i] ^ key[i % 4]), 'p');
  }
  EXPECT_EQ(websocketAccept("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

TEST(SocketIoFrames, ServerFramesDecodeWholeSplitAndFragmented) {
  FrameDecoder decoder(1000);
  // A whole text frame, a ping, a message in two fragments (0x01 opens it without FIN, 0x80 ends
  // it) and a frame with a 16-bit length.
  std::string stream = serverFrame(0x81, "40{\"sid\":\"a\"}") + serverFrame(0x89, "hi") + serverFrame(0x01, "42[\"fr") +
                       serverFrame(0x80, "ag\"]") + serverFrame(0x81, std::string(300, 'z'));
  std::vector<std::string> out;
  // Byte by byte: every prefix must be a clean "need more".
  std::string buffer;
  for (char c : stream) {
    buffer.push_back(c);
    while (true) {
      FrameDecoder::Item item;
      std::size_t used = 0;
      std::string error;
      auto status = decoder.next(buffer, used, item, error);
      ASSERT_NE(status, FrameDecoder::Status::Error) << error;
      // The payload is read after this erase, so the item must own its text and not point into
      // `buffer`.
      buffer.erase(0, used);
      if (status == FrameDecoder::Status::Message) out.push_back(item.payload);
      if (status == FrameDecoder::Status::Control) out.push_back("ping:" + item.payload);
      // Ends on "nothing consumed", not on `NeedMore`: an opening fragment is consumed although no
      // message is complete yet, and bytes behind it could still hold a frame.
      if (used == 0) break;
    }
  }
  EXPECT_EQ(out, (std::vector<std::string>{"40{\"sid\":\"a\"}", "ping:hi", "42[\"frag\"]", std::string(300, 'z')}));
}

TEST(SocketIoFrames, BadServerFramesAreRefusedFromTheHeader) {
  struct Case {
    std::string bytes;
    const char* error;
  };
  // The explicit lengths keep the zero byte in "\x81\x7e\x04\x00", where a plain C string would
  // end. Two of the first bytes differ from a valid one by a single bit: 0xc1 sets a reserved bit,
  // and 0x09 is a ping without FIN. 0x80 continues a message that was never opened.
  const Case cases[] = {
      {serverFrame(0x82, "\x01\x02"), "binary packets are not supported"},
      {std::string("\x81\xfe\x0f\xff", 4), "masked WebSocket frame"},
      {std::string("\x81\x7e\x04\x00", 4), "larger than maxPayload"},  // 1024 > 1000, no payload needed
      {std::string("\x81\x7f\x7f\xff\xff\xff\xff\xff\xff\xff", 10), "larger than maxPayload"},
      {serverFrame(0xc1, "x"), "reserved bits"},
      {serverFrame(0x80, "x"), "out of order"},
      {serverFrame(0x09, "x"), "control frame"},
      {serverFrame(0x83, "x"), "unknown WebSocket opcode"},
  };
  for (const auto& c : cases) {
    // A new decoder for each row, so a refused frame leaves no state behind for the next one.
    FrameDecoder decoder(1000);
    FrameDecoder::Item item;
    std::size_t used = 0;
    std::string error;
    EXPECT_EQ(decoder.next(c.bytes, used, item, error), FrameDecoder::Status::Error) << c.error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  FrameDecoder decoder(1000);
  // Each fragment fits the limit of 1000 but together they make 1200, so the limit has to count
  // the whole message and not the single frame.
  std::string fragments = serverFrame(0x01, std::string(600, 'a')) + serverFrame(0x80, std::string(600, 'b'));
  FrameDecoder::Item item;
  std::size_t used = 0;
  std::string error;
  EXPECT_EQ(decoder.next(fragments, used, item, error), FrameDecoder::Status::NeedMore);
  // `used` from the first call marks where the second frame starts; `substr` reads it before
  // `next` sets it again. The same decoder must be used, because it holds the 600 bytes already
  // taken in.
  EXPECT_EQ(decoder.next(std::string_view(fragments).substr(used), used, item, error), FrameDecoder::Status::Error);
  EXPECT_NE(error.find("larger than maxPayload"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::socketio

#pragma once
// The game server's URL from the host configuration's address.
//
// Rules:
// - `hostWithPort`: the host text, then ":" and the port text when the port text is a 32-bit
//   decimal integer other than 0 ("0", "", "abc" or a value out of range add nothing; "-1" adds
//   ":-1", as the configuration says).
// - `withPath`: Always appends "/socket.io/"; UnlessPresent appends it unless the URL already
//   contains "socket.io" anywhere; None leaves the URL as it is (the client's default path
//   "/socket.io/" then applies when the URL has none).
// - A game that refuses a port text that is no integer checks `core::parseInt` itself: the URL
//   is built either way.

#include <string>
#include <string_view>

namespace tolvi::gamenet {

enum class PathRule { Always, UnlessPresent, None };

std::string hostWithPort(std::string_view host, std::string_view portText);
std::string withPath(std::string url, PathRule rule);
// Both in a row.
std::string serverUrl(std::string_view host, std::string_view portText, PathRule rule);

}  // namespace tolvi::gamenet

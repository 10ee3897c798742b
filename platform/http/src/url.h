#pragma once
#include <string>
#include <string_view>

namespace tolvi::http {

// True for http:// and https:// URLs (scheme in any letter case) with something after the scheme.
bool fetchableUrl(std::string_view url);
// The host of an absolute URL ("scheme://[user@]host[:port]/..."), brackets kept for IPv6.
std::string urlHost(std::string_view url);

}  // namespace tolvi::http

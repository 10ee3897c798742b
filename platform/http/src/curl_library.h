#pragma once
// libcurl, opened at the first request rather than with the executable: it brings some thirty
// libraries (GnuTLS, Kerberos, LDAP, SSH, HTTP/2), which would cost every run, most of which
// fetch nothing for a long while, their loading time and memory.

#include <curl/curl.h>

#include <memory>
#include <string>

#include "tolvi/http/transport.h"

namespace tolvi::http {

struct CurlLibrary {
  decltype(&::curl_global_init) globalInit;
  decltype(&::curl_multi_init) multiInit;
  decltype(&::curl_multi_setopt) multiSetopt;
  decltype(&::curl_multi_add_handle) multiAddHandle;
  decltype(&::curl_multi_remove_handle) multiRemoveHandle;
  decltype(&::curl_multi_perform) multiPerform;
  decltype(&::curl_multi_info_read) multiInfoRead;
  decltype(&::curl_multi_poll) multiPoll;
  decltype(&::curl_multi_wakeup) multiWakeup;
  decltype(&::curl_multi_cleanup) multiCleanup;
  decltype(&::curl_easy_init) easyInit;
  decltype(&::curl_easy_setopt) easySetopt;
  decltype(&::curl_easy_getinfo) easyGetinfo;
  decltype(&::curl_easy_strerror) easyStrerror;
  decltype(&::curl_easy_cleanup) easyCleanup;
  decltype(&::curl_slist_append) slistAppend;
  decltype(&::curl_slist_free_all) slistFreeAll;
};

// The library, opened (and globally initialised) at the first call; null when it cannot be
// (`error` says why).
const CurlLibrary* curlLibrary(std::string& error);

// The transport over `curl`; without it (null) one whose every fetch fails at once with "libcurl
// could not be loaded: " and `why`, as a connection that could not be made.
std::unique_ptr<Transport> makeCurlTransport(core::Engine& engine, const CurlLibrary* curl, const std::string& why);

}  // namespace tolvi::http

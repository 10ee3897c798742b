/*
 * Fills one static table with libcurl's functions, looked up by name at run time, and hands out
 * its address. The first call decides for the whole process: a failed load is not tried again, and
 * later calls report the failure too. A caller gets either a complete table or null.
 */
#include "curl_library.h"

#include "tolvi/core/shared_library.h"

namespace tolvi::http {

const CurlLibrary* curlLibrary(std::string& error) {
  static core::SharedLibrary library({"libcurl.so.4", "libcurl.so"});
  static CurlLibrary curl{};
  // The initialiser of a local static runs once even when threads race to it, so the global init
  // runs once too. The chain stops at the first name that cannot be bound.
  static const bool bound = [] {
    bool all = library.bind(curl.globalInit, "curl_global_init") && library.bind(curl.multiInit, "curl_multi_init") &&
               library.bind(curl.multiSetopt, "curl_multi_setopt") &&
               library.bind(curl.multiAddHandle, "curl_multi_add_handle") &&
               library.bind(curl.multiRemoveHandle, "curl_multi_remove_handle") &&
               library.bind(curl.multiPerform, "curl_multi_perform") &&
               library.bind(curl.multiInfoRead, "curl_multi_info_read") &&
               library.bind(curl.multiPoll, "curl_multi_poll") && library.bind(curl.multiWakeup, "curl_multi_wakeup") &&
               library.bind(curl.multiCleanup, "curl_multi_cleanup") && library.bind(curl.easyInit, "curl_easy_init") &&
               library.bind(curl.easySetopt, "curl_easy_setopt") && library.bind(curl.easyGetinfo, "curl_easy_getinfo") &&
               library.bind(curl.easyStrerror, "curl_easy_strerror") &&
               library.bind(curl.easyCleanup, "curl_easy_cleanup") &&
               library.bind(curl.slistAppend, "curl_slist_append") &&
               library.bind(curl.slistFreeAll, "curl_slist_free_all");
    if (all) curl.globalInit(CURL_GLOBAL_DEFAULT);
    return all;
  }();
  if (bound) return &curl;
  error = library.error();
  return nullptr;
}

}  // namespace tolvi::http

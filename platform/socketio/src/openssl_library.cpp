/*
 * Loads OpenSSL at run time and defines functions under OpenSSL's own names that forward to it, so
 * callers use the usual API without linking the library. load() makes the one attempt and
 * remembers its outcome, symbol() looks up an address through the handle, and each forwarder
 * caches the address it gets. The handle is never closed here, so cached addresses stay valid
 * until the process ends.
 */
#include "openssl_library.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

namespace tolvi::socketio::openssl {
namespace {

// libssl brings libcrypto with it; Debian's sonames first, the development name as a fallback.
constexpr const char* kNames[] = {"libssl.so.3", "libssl.so"};

// Guards the single attempt of the process. A failure is final as well: later calls to load()
// report the same error without trying again.
std::once_flag gOnce;
// Atomic because loaded() and symbol() read it outside the once-guard.
std::atomic<void*> gHandle{nullptr};
// Written only inside open() and read only after call_once has returned, so it needs no lock.
std::string gError;

// Stops at the first name that loads. If none does, the messages are joined with "; " in the order
// tried, so the error tells why each name failed.
void open() {
  std::string why;
  for (const char* name : kNames) {
    // RTLD_NOW resolves the library's functions here, so an incomplete installation fails at load
    // and not in the middle of a connection. RTLD_LOCAL keeps its symbols out of the global scope,
    // so they are reached through this handle.
    if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
      gHandle.store(handle, std::memory_order_release);
      return;
    }
    // dlerror() clears its message when read and may return null, so it is called once and the
    // library name fills in for a missing text.
    const char* error = dlerror();
    if (!why.empty()) why += "; ";
    why += error != nullptr ? error : name;
  }
  gError = why;
}

}  // namespace

bool load(std::string* error) {
  // Threads that arrive during the first attempt wait here until it is done, so the check below
  // sees the final outcome.
  std::call_once(gOnce, open);
  if (loaded()) return true;
  if (error != nullptr) *error = gError;
  return false;
}

// Only looks and never starts a load: before the first load() it is false even where OpenSSL is
// installed.
bool loaded() { return gHandle.load(std::memory_order_acquire) != nullptr; }

void* symbol(const char* name) {
  // Every TLS object is made after a successful `load`; reaching here without the library, or
  // with a library that lacks a function the client calls, is a broken installation.
  std::string error;
  // Usually just a check, as the library is loaded by then; if nobody has called load() yet, this
  // call does it.
  if (!load(&error)) {
    std::fprintf(stderr, "Socket.IO || OpenSSL is needed but could not be loaded: %s\n", error.c_str());
    std::abort();
  }
  // A lookup through the libssl handle also searches the libraries it depends on, so the BIO, ERR
  // and X509 functions of libcrypto are found without a second handle.
  void* found = dlsym(gHandle.load(std::memory_order_acquire), name);
  if (found == nullptr) {
    std::fprintf(stderr, "Socket.IO || the loaded OpenSSL has no %s\n", name);
    // The forwarders return whatever the real function returns and have no value for "not found",
    // so the process ends here and does not call a null pointer.
    std::abort();
  }
  return found;
}

}  // namespace tolvi::socketio::openssl

// The OpenSSL functions the TLS streams call, each taken from the library at its first call.
#define TOLVI_OPENSSL_CALL(ret, name, params, args)                                            \
  extern "C" ret name params {                                                                 \
    using Fn = ret(*) params;                                                                  \
    static std::atomic<Fn> fn{nullptr};                                                        \
    Fn f = fn.load(std::memory_order_acquire);                                                 \
    if (f == nullptr) {                                                                        \
      f = reinterpret_cast<Fn>(tolvi::socketio::openssl::symbol(#name));                      \
      fn.store(f, std::memory_order_release);                                                  \
    }                                                                                          \
    return f args;                                                                             \
  }

// Each entry gives the return type, the name, the parameters and the argument names for the call.
// The first SSL_free(ssl), for instance, looks up "SSL_free", stores the address and calls it;
// later calls skip the lookup. Two threads may both do the first lookup, which is harmless because
// they store the same address. A signature must match the one in the included headers, and a
// further OpenSSL function needs its own entry to be taken from the loaded library.
TOLVI_OPENSSL_CALL(long, BIO_ctrl, (BIO * b, int cmd, long larg, void* parg), (b, cmd, larg, parg))
TOLVI_OPENSSL_CALL(size_t, BIO_ctrl_pending, (BIO * b), (b))
TOLVI_OPENSSL_CALL(int, BIO_free, (BIO * a), (a))
TOLVI_OPENSSL_CALL(int, BIO_new_bio_pair, (BIO * *bio1, size_t writebuf1, BIO** bio2, size_t writebuf2),
                   (bio1, writebuf1, bio2, writebuf2))
TOLVI_OPENSSL_CALL(int, BIO_read, (BIO * b, void* data, int dlen), (b, data, dlen))
TOLVI_OPENSSL_CALL(int, BIO_write, (BIO * b, const void* data, int dlen), (b, data, dlen))
TOLVI_OPENSSL_CALL(void, ERR_clear_error, (void), ())
TOLVI_OPENSSL_CALL(void, ERR_error_string_n, (unsigned long e, char* buf, size_t len), (e, buf, len))
TOLVI_OPENSSL_CALL(unsigned long, ERR_get_error, (void), ())
TOLVI_OPENSSL_CALL(const char*, ERR_reason_error_string, (unsigned long e), (e))
TOLVI_OPENSSL_CALL(int, OPENSSL_init_ssl, (uint64_t opts, const OPENSSL_INIT_SETTINGS* settings), (opts, settings))
TOLVI_OPENSSL_CALL(long, SSL_CTX_ctrl, (SSL_CTX * ctx, int cmd, long larg, void* parg), (ctx, cmd, larg, parg))
TOLVI_OPENSSL_CALL(void, SSL_CTX_free, (SSL_CTX * ctx), (ctx))
TOLVI_OPENSSL_CALL(void*, SSL_CTX_get_default_passwd_cb_userdata, (SSL_CTX * ctx), (ctx))
TOLVI_OPENSSL_CALL(void*, SSL_CTX_get_ex_data, (const SSL_CTX* ssl, int idx), (ssl, idx))
TOLVI_OPENSSL_CALL(SSL_verify_cb, SSL_CTX_get_verify_callback, (const SSL_CTX* ctx), (ctx))
TOLVI_OPENSSL_CALL(int, SSL_CTX_load_verify_locations, (SSL_CTX * ctx, const char* CAfile, const char* CApath),
                   (ctx, CAfile, CApath))
TOLVI_OPENSSL_CALL(SSL_CTX*, SSL_CTX_new, (const SSL_METHOD* meth), (meth))
TOLVI_OPENSSL_CALL(void, SSL_CTX_set_default_passwd_cb_userdata, (SSL_CTX * ctx, void* u), (ctx, u))
TOLVI_OPENSSL_CALL(int, SSL_CTX_set_default_verify_paths, (SSL_CTX * ctx), (ctx))
TOLVI_OPENSSL_CALL(int, SSL_CTX_set_ex_data, (SSL_CTX * ssl, int idx, void* data), (ssl, idx, data))
TOLVI_OPENSSL_CALL(uint64_t, SSL_CTX_set_options, (SSL_CTX * ctx, uint64_t op), (ctx, op))
TOLVI_OPENSSL_CALL(void, SSL_CTX_set_verify, (SSL_CTX * ctx, int mode, SSL_verify_cb callback), (ctx, mode, callback))
TOLVI_OPENSSL_CALL(int, SSL_accept, (SSL * ssl), (ssl))
TOLVI_OPENSSL_CALL(int, SSL_connect, (SSL * ssl), (ssl))
TOLVI_OPENSSL_CALL(long, SSL_ctrl, (SSL * ssl, int cmd, long larg, void* parg), (ssl, cmd, larg, parg))
TOLVI_OPENSSL_CALL(void, SSL_free, (SSL * ssl), (ssl))
TOLVI_OPENSSL_CALL(X509_VERIFY_PARAM*, SSL_get0_param, (SSL * ssl), (ssl))
TOLVI_OPENSSL_CALL(int, SSL_get_error, (const SSL* s, int ret_code), (s, ret_code))
TOLVI_OPENSSL_CALL(void*, SSL_get_ex_data, (const SSL* ssl, int idx), (ssl, idx))
TOLVI_OPENSSL_CALL(int, SSL_get_shutdown, (const SSL* ssl), (ssl))
TOLVI_OPENSSL_CALL(long, SSL_get_verify_result, (const SSL* ssl), (ssl))
TOLVI_OPENSSL_CALL(SSL*, SSL_new, (SSL_CTX * ctx), (ctx))
TOLVI_OPENSSL_CALL(int, SSL_read, (SSL * ssl, void* buf, int num), (ssl, buf, num))
TOLVI_OPENSSL_CALL(void, SSL_set_bio, (SSL * s, BIO* rbio, BIO* wbio), (s, rbio, wbio))
TOLVI_OPENSSL_CALL(int, SSL_set_ex_data, (SSL * ssl, int idx, void* data), (ssl, idx, data))
TOLVI_OPENSSL_CALL(int, SSL_write, (SSL * ssl, const void* buf, int num), (ssl, buf, num))
TOLVI_OPENSSL_CALL(const SSL_METHOD*, TLS_client_method, (void), ())
TOLVI_OPENSSL_CALL(const SSL_METHOD*, TLS_method, (void), ())
TOLVI_OPENSSL_CALL(const SSL_METHOD*, TLS_server_method, (void), ())
TOLVI_OPENSSL_CALL(int, X509_VERIFY_PARAM_set1_host, (X509_VERIFY_PARAM * param, const char* name, size_t namelen),
                   (param, name, namelen))
TOLVI_OPENSSL_CALL(int, X509_VERIFY_PARAM_set1_ip_asc, (X509_VERIFY_PARAM * param, const char* ipasc), (param, ipasc))
TOLVI_OPENSSL_CALL(void, X509_VERIFY_PARAM_set_hostflags, (X509_VERIFY_PARAM * param, unsigned int flags),
                   (param, flags))
TOLVI_OPENSSL_CALL(const char*, X509_verify_cert_error_string, (long n), (n))

#pragma once
// OpenSSL is loaded with the first TLS connection, not with the executable: a process that only
// speaks plain connections never maps or relocates libssl and libcrypto (some 2 MB resident, a
// few hundred KB of it private to each process). The functions the TLS streams call are defined
// in openssl_library.cpp and forward to the loaded library.

#include <string>

namespace tolvi::socketio::openssl {

// Loads the library once; false (with the loader's reason) when it cannot be loaded.
bool load(std::string* error);
bool loaded();
// A function of the loaded library (the forwarding functions use it).
void* symbol(const char* name);

}  // namespace tolvi::socketio::openssl

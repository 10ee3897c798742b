/*
 * Opens the first library in a list of names that dlopen accepts and looks up symbols in it,
 * joining the reasons of failed attempts into one error text.
 */
#include "tolvi/core/shared_library.h"

#include <dlfcn.h>

namespace tolvi::core {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle_ != nullptr) {
      // Success discards the earlier names' failures.
      error_.clear();
      return;
    }
    if (!error_.empty()) error_ += "; ";
    const char* why = dlerror();
    error_ += why != nullptr ? why : name;
  }
}

void* SharedLibrary::symbol(const char* name) {
  if (handle_ == nullptr) return nullptr;
  void* address = dlsym(handle_, name);
  if (address == nullptr) error_ = std::string("no ") + name + " in the library";
  return address;
}

}  // namespace tolvi::core

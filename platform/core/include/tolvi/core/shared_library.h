#pragma once
// A shared library opened when it is first needed rather than with the executable: the heavy ones
// (the audio mixer, libcurl) bring dozens of libraries each, whose loading costs every run its
// start-up time and memory, the headless ones that never play a sound or fetch a picture too.
// A library once opened stays for the rest of the process (its threads and exit handlers may
// still run).

#include <initializer_list>
#include <string>

namespace tolvi::core {

class SharedLibrary {
 public:
  // Opens the first of `names` that loads; `error()` says why none did.
  explicit SharedLibrary(std::initializer_list<const char*> names);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  const std::string& error() const { return error_; }

  // Points `fn` at the library's function of that name; false (and `error()`) when it has none.
  template <class F>
  bool bind(F*& fn, const char* name) {
    fn = reinterpret_cast<F*>(symbol(name));
    return fn != nullptr;
  }

 private:
  void* symbol(const char* name);

  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace tolvi::core

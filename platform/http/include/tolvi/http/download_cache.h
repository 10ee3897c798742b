#pragma once
// The in-memory download cache of decoded pictures, by URL. Bounded by the bytes of the pixels it
// holds; the oldest entries go first. Nothing is ever written to disk.

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "tolvi/image/image.h"

namespace tolvi::http {

class DownloadCache {
 public:
  explicit DownloadCache(std::size_t maxBytes = 64u << 20) : maxBytes_(maxBytes) {}

  std::shared_ptr<const image::Image> find(const std::string& url) const;
  void put(const std::string& url, std::shared_ptr<const image::Image> picture);
  void clear();
  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::shared_ptr<const image::Image> picture;
    std::list<std::string>::iterator age;
  };
  void remove(std::map<std::string, Entry>::iterator it);

  std::size_t maxBytes_;
  std::size_t bytes_ = 0;
  std::map<std::string, Entry> entries_;
  std::list<std::string> order_;  // oldest first
};

}  // namespace tolvi::http

/*
 * Keeps decoded pictures by URL within `maxBytes_` of pixel data and drops the oldest stored
 * first. `order_` lists the URLs by age and an entry remembers its place there; `find` does not
 * renew it.
 */
#include "tolvi/http/download_cache.h"

namespace tolvi::http {

namespace {
std::size_t pixelBytes(const image::Image& picture) { return picture.rgba.size(); }
}  // namespace

std::shared_ptr<const image::Image> DownloadCache::find(const std::string& url) const {
  auto it = entries_.find(url);
  return it == entries_.end() ? nullptr : it->second.picture;
}

void DownloadCache::put(const std::string& url, std::shared_ptr<const image::Image> picture) {
  if (!picture) return;
  // Leaves first, so its bytes are not counted twice.
  if (auto it = entries_.find(url); it != entries_.end()) remove(it);
  std::size_t size = pixelBytes(*picture);
  if (size > maxBytes_) return;
  while (bytes_ + size > maxBytes_ && !order_.empty()) remove(entries_.find(order_.front()));
  order_.push_back(url);
  entries_.emplace(url, Entry{std::move(picture), std::prev(order_.end())});
  bytes_ += size;
}

void DownloadCache::clear() {
  entries_.clear();
  order_.clear();
  bytes_ = 0;
}

void DownloadCache::remove(std::map<std::string, Entry>::iterator it) {
  // Before the erase, which may free the picture.
  bytes_ -= pixelBytes(*it->second.picture);
  order_.erase(it->second.age);
  entries_.erase(it);
}

}  // namespace tolvi::http

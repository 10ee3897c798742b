#pragma once
// A player's profile picture from a web link into one image: the picture loader every game puts
// on its seats, score boards and result screens. Configured per game by `PictureLoaderSettings`
// and a few callbacks; the game's own component owns it and says when to load and clear.
//
//   gamenet::PictureLoaderSettings s;
//   s.owner = "CallBreak_IMGLoader";  s.timeout = 20;  s.attempts = 2;  s.roundCrop = true;
//   gamenet::PictureLoader loader(s);
//   loader.target = icon;                       // the image that shows the picture
//   loader.onBusy = [&](bool busy) { spinner->object().setActive(busy); };
//   loader.load(url);
//
// Rules:
// - Cache: with `useCache` the HTTP client's shared download cache answers a link it holds at
//   once (no request, the picture shown inside `load`), and a successful download fills it; so
//   every loader showing one player reuses one download for the rest of the run, and a link whose
//   download failed is asked for again at its next load. Without it every load downloads.
// - Download: a picture GET with `timeout` seconds of the engine's real clock (the HTTP client
//   counts it, so a test steps it), one attempt at a time, at most `attempts` per load. After a
//   failure the next attempt starts at once when `mayRetry()` allows it (none: always), the cache
//   asked first. Each finished attempt, and each aborted one, is told to `onDownloadEnd`.
// - Showing: the picture becomes a sprite named by its exact link (`pivot`, `pixelsPerUnit`),
//   round-cropped with `roundCrop` (ui::roundCrop: the disc of diameter min(w, h) around the
//   centre, transparent black outside), and goes into `target` when the target still exists.
// - Failure: logged as "<owner> || GetTexture || <outcome> || <reason> || <link>"; the picture
//   shown stays, or with `placeholderOnFailure` the `placeholder` replaces it (after the last
//   attempt).
// - Empty link: no request; `emptyLinkLog` is logged as an error (when set), and with
//   `placeholderOnEmptyLink` the placeholder is shown. No HTTP client: an error naming the link.
// - One download at a time: a load of another link, `cancel`, `clear` and the destructor abort the
//   running download, which then never shows anything (logged "<owner> || GetTexture || aborted
//   || <link>"); a load of the link already downloading lets that download go on.
// - `onBusy(true)` when a load starts, `onBusy(false)` when it ends in any way (the spinner).
//   `onRequest` sees each download as it starts, and null when it ends or is aborted.
// - Main loop only. The HTTP client (`client`, else `http::Client::current()` at each download)
//   must outlive the loader's downloads; the loader may be destroyed at any time.

#include <functional>
#include <memory>
#include <string>

#include "tolvi/core/ref.h"
#include "tolvi/http/client.h"
#include "tolvi/http/request.h"
#include "tolvi/image/image.h"
#include "tolvi/ui/geometry.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"

namespace tolvi::gamenet {

struct PictureLoaderSettings {
  std::string owner = "PictureLoader";  // names the loader in its log lines
  http::Client* client = nullptr;       // null: http::Client::current() at each download
  double timeout = http::kDefaultTimeout;  // seconds of real time per attempt
  int attempts = 1;                     // downloads per load, at least 1
  bool useCache = true;
  bool roundCrop = false;
  ui::Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  std::shared_ptr<ui::Sprite> placeholder;  // shown by `clear`, and as the two flags below say
  bool placeholderOnFailure = false;
  bool placeholderOnEmptyLink = false;
  std::string emptyLinkLog;             // the error line of a load without a link; empty: none
};

class PictureLoader {
 public:
  explicit PictureLoader(PictureLoaderSettings settings = {});
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // Shows the picture of `url`: from the cache, else downloaded.
  void load(const std::string& url);
  // Aborts the running download; the picture shown stays.
  void cancel();
  // Aborts the running download and shows the placeholder.
  void clear();

  bool busy() const { return busy_; }
  // The link of the running download, "" when none runs.
  const std::string& link() const { return link_; }
  const std::shared_ptr<http::Request>& request() const { return request_; }
  // The name of the sprite the target shows ("" without one).
  std::string shown() const;
  PictureLoaderSettings& settings() { return settings_; }

  core::Ref<ui::Image> target;
  std::function<void(bool busy)> onBusy;
  std::function<bool()> mayRetry;
  std::function<void(const http::Request& request, bool aborted)> onDownloadEnd;
  std::function<void(const std::shared_ptr<http::Request>& request)> onRequest;

 private:
  bool showCached(const std::string& url);
  void show(const image::Image& picture, const std::string& url);
  void download(const std::string& url);
  void finished(std::shared_ptr<http::Request> done, const std::string& url);
  void abortDownload();
  void setRequest(std::shared_ptr<http::Request> request);
  void setBusy(bool busy);
  http::Client* client() const;

  PictureLoaderSettings settings_;
  std::shared_ptr<http::Request> request_;
  std::string link_;
  int attempt_ = 0;
  bool busy_ = false;
};

}  // namespace tolvi::gamenet

/*
 * Resolves the includes of a description into the list of assets to pack and the list of paths the
 * build depends on. planBundle() passes each include to Planner::take(), which finds the source
 * files for its kind; they all go through add(), where names are checked and clashes refused.
 * finish() must come last, since it puts both lists in order and returns whether anything failed.
 * File contents are not checked here, apart from the index of an art set, which is read to find
 * its items.
 */
#include "tolvi/bundler/plan.h"

#include "tolvi/bundler/entry_name.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace tolvi::bundler {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class Planner {
 public:
  Planner(const Roots& roots, Plan& out, std::vector<std::string>& problems)
      : roots_(roots), out_(out), problems_(problems) {}

  void take(const Include& inc) {
    switch (inc.from) {
      case Include::From::Art: takeArt(inc); break;
      case Include::From::Dir: takeDir(inc); break;
      case Include::From::File: takeFile(inc); break;
      case Include::From::Font: takeFont(inc); break;
    }
  }

  bool finish() {
    // Ordering by entry name makes the plan independent of the order of the includes. Entry names
    // are unique by now, so there are no ties.
    std::sort(out_.assets.begin(), out_.assets.end(),
              [](const PlannedAsset& a, const PlannedAsset& b) { return a.entry < b.entry; });
    std::sort(out_.dependencies.begin(), out_.dependencies.end());
    // unique() drops only neighbouring duplicates, so the sort has to come before it.
    out_.dependencies.erase(std::unique(out_.dependencies.begin(), out_.dependencies.end()),
                            out_.dependencies.end());
    return ok_;
  }

  // Normalising makes "assets/game/../shared/x.json" and "assets/shared/x.json" the same path, so
  // finish() can drop one of them.
  void depend(const fs::path& path) { out_.dependencies.push_back(path.lexically_normal()); }

 private:
  void fail(const std::string& what) {
    problems_.push_back(what);
    ok_ = false;
  }

  // The one way into the asset list. A refused asset is reported and left out, and planning goes
  // on so that further problems show up in the same run.
  void add(PlannedAsset asset) {
    const std::string from = asset.source.string();
    if (auto why = refusedName(asset.name)) {
      fail(from + ": asset name \"" + asset.name + "\" refused: " + *why);
      return;
    }
    if (auto why = refusedName(asset.entry)) {
      fail(from + ": entry name \"" + asset.entry + "\" refused: " + *why);
      return;
    }
    if (asset.entry == "manifest.json") {
      fail(from + ": the entry name manifest.json is the bundle's own");
      return;
    }
    if (auto [it, fresh] = names_.emplace(asset.name, from); !fresh) {
      fail("asset \"" + asset.name + "\" comes from both " + it->second + " and " + from);
      return;
    }
    // Different asset names can still meet in one entry: single files "a/Row.json" and
    // "b/Row.json" of one type, named "A" and "B", both keep just "Row.json" below the type's
    // folder.
    if (auto [it, fresh] = entries_.emplace(asset.entry, from); !fresh) {
      fail("entry \"" + asset.entry + "\" comes from both " + it->second + " and " + from);
      return;
    }
    depend(asset.source);
    out_.assets.push_back(std::move(asset));
  }

  // A generated set: its index names pictures (sprites) and sounds (audio), each by its file.
  void takeArt(const Include& inc) {
    const fs::path folder = roots_.art / inc.path;
    const fs::path index = folder / "index.json";
    depend(index);
    std::ifstream in(index, std::ios::binary);
    // An index that cannot be opened becomes a null document and one with bad syntax a discarded
    // one. Neither is an object, so both end in the message below.
    json doc = in ? json::parse(in, nullptr, false) : json();
    const bool pictures = doc.is_object() && doc.contains("pictures") && doc["pictures"].is_object();
    const bool sounds = doc.is_object() && doc.contains("sounds") && doc["sounds"].is_object();
    if (!pictures && !sounds) {
      fail(index.string() + ": no readable picture index for the art set \"" + inc.path + "\"");
      return;
    }
    // An empty set means that the whole art set is taken. Otherwise a name has to be among the
    // pictures or the sounds, and each one that is in neither gets its own message.
    std::set<std::string> wanted(inc.only.begin(), inc.only.end());
    for (const auto& name : wanted) {
      if (!(pictures && doc["pictures"].contains(name)) && !(sounds && doc["sounds"].contains(name))) {
        fail(index.string() + ": the art set \"" + inc.path + "\" has no picture \"" + name + "\"");
      }
    }
    if (pictures) takeArtItems(inc, folder, index, doc["pictures"], AssetType::Sprite, wanted);
    // A name found in both lists is taken twice, and add() then refuses the second as a clash.
    if (sounds) takeArtItems(inc, folder, index, doc["sounds"], AssetType::Audio, wanted);
  }

  void takeArtItems(const Include& inc, const fs::path& folder, const fs::path& index, const json& items,
                    AssetType type, const std::set<std::string>& wanted) {
    for (const auto& [name, item] : items.items()) {
      if (!wanted.empty() && !wanted.contains(name)) continue;
      if (!item.is_object() || !item.contains("file") || !item["file"].is_string()) {
        fail(index.string() + ": \"" + name + "\" names no file");
        continue;
      }
      PlannedAsset asset;
      asset.name = name;
      asset.type = type;
      const std::string file = item["file"].get<std::string>();
      // For the set "cards" and the file "S-1.png" this gives "sprites/cards/S-1.png". A file name
      // with a leading slash leaves an empty segment in the entry, and add() refuses that as it
      // does "..", so such a source is not taken.
      asset.entry = std::string(entryFolder(type)) + "/" + inc.path + "/" + file;
      asset.source = folder / file;
      if (type == AssetType::Sprite) {
        if (auto why = parseGeometry(item, asset.geometry)) {
          fail(index.string() + ": picture \"" + name + "\": " + *why);
          continue;
        }
      }
      add(std::move(asset));
    }
  }

  void takeDir(const Include& inc) {
    const fs::path folder = inc.base / inc.path;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      fail(folder.string() + ": no such folder");
      return;
    }
    // The folder is an input as well as its files, because adding or removing a file changes the
    // folder and has to cause a new build. Subfolders are recorded below for the same reason.
    depend(folder);
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      const fs::path& p = it->path();
      if (p.filename().string().starts_with('.')) {
        // Without this the walk would still enter a hidden folder and take the files inside it.
        if (it->is_directory()) it.disable_recursion_pending();
        continue;
      }
      if (it->is_directory()) {
        depend(p);
      } else if (it->is_regular_file()) {
        files.push_back(p);
      }
    }
    if (ec) fail(folder.string() + ": cannot be listed: " + ec.message());
    // The order of a directory listing is unspecified; sorting keeps the messages, and which of
    // two clashing files counts as the first, the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& p : files) {
      PlannedAsset asset;
      // Only the stem becomes the name, so "a/Row.json" and "b/Row.json" clash as "Row" although
      // their entries differ.
      asset.name = p.stem().string();
      asset.type = *inc.type;
      // Subfolders are kept in the entry, written with forward slashes on every platform.
      asset.entry = std::string(entryFolder(*inc.type)) + "/" + p.lexically_relative(folder).generic_string();
      asset.source = p;
      add(std::move(asset));
    }
  }

  void takeFile(const Include& inc) { takeOne(inc.base / inc.path, *inc.type, inc.name, inc.geometry); }
  void takeFont(const Include& inc) { takeOne(roots_.fonts / inc.path, AssetType::Font, inc.name, {}); }

  void takeOne(const fs::path& file, AssetType type, const std::string& name, const SpriteGeometry& geometry) {
    std::error_code ec;
    // With the error code a missing path gives false and not an exception, so it is reported like
    // other problems.
    if (!fs::is_regular_file(file, ec)) {
      fail(file.string() + ": no such file");
      return;
    }
    PlannedAsset asset;
    asset.name = name.empty() ? file.stem().string() : name;
    asset.type = type;
    // Only the file name is kept, so "../art/glow.png" as a sprite becomes "sprites/glow.png".
    asset.entry = std::string(entryFolder(type)) + "/" + file.filename().string();
    asset.source = file;
    asset.geometry = geometry;
    add(std::move(asset));
  }

  const Roots& roots_;
  Plan& out_;
  std::vector<std::string>& problems_;
  // These two map an asset name and an entry name to the source that took it first, for the clash
  // messages.
  std::map<std::string, std::string> names_;
  std::map<std::string, std::string> entries_;
  bool ok_ = true;
};

}  // namespace

// Expects a description that was read without problems. The description files count as
// dependencies too, since editing one can change the plan.
bool planBundle(const Description& description, const Roots& roots, Plan& out, std::vector<std::string>& problems) {
  out = Plan{};
  out.kind = description.kind;
  out.name = description.name;
  out.scenes = description.scenes;
  Planner planner(roots, out, problems);
  for (const auto& file : description.files) planner.depend(file);
  for (const auto& inc : description.includes) planner.take(inc);
  return planner.finish();
}

}  // namespace tolvi::bundler

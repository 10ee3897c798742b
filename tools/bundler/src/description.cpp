/*
 * Reads a bundle description and the files it includes into one flat Description.
 * readDescription() runs a Reader, whose readTop() checks the head of the document and then walks
 * the include list; a nested description is read by spliceFile(), which calls readIncludes() again
 * for that file. Most mistakes are collected in the problem list and reading goes on, so one run
 * can report several. The shared state is the output, the problem list, the file named in messages
 * and the flag that becomes the result.
 */
#include "tolvi/bundler/description.h"

#include "tolvi/bundler/entry_name.h"
#include "tolvi/bundler/sprite_geometry.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace tolvi::bundler {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kMaxIncludeDepth = 8;

std::optional<json> readJson(const fs::path& file, std::vector<std::string>& problems) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problems.push_back(file.string() + ": cannot be read");
    return std::nullopt;
  }
  // Parsing without exceptions turns bad syntax into a discarded value, so it ends up as a problem
  // in the list like the other failures.
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    problems.push_back(file.string() + ": is not valid JSON");
    return std::nullopt;
  }
  if (!doc.is_object()) {
    problems.push_back(file.string() + ": is not a JSON object");
    return std::nullopt;
  }
  return doc;
}

class Reader {
 public:
  Reader(Description& out, std::vector<std::string>& problems) : out_(out), problems_(problems) {}

  bool readTop(const fs::path& file) {
    auto doc = readJson(file, problems_);
    // Recorded before the result is tested, so a file that could not be read is listed too.
    out_.files.push_back(file);
    if (!doc) return false;
    where_ = file.string();
    knownKeys(*doc, {"kind", "name", "output", "scenes", "include"});
    auto kind = bundleKindNamed(text(*doc, "kind"));
    if (!kind) {
      fail("\"kind\" must be \"scene\" or \"resource\"");
    } else {
      out_.kind = *kind;
    }
    out_.name = text(*doc, "name");
    if (out_.name.empty()) fail("\"name\" is missing");
    out_.output = text(*doc, "output");
    if (auto why = refusedName(out_.output)) fail("\"output\": " + *why);
    out_.scenes = texts(*doc, "scenes");
    if (out_.kind == BundleKind::Scene && out_.scenes.empty()) fail("a scene bundle names its \"scenes\"");
    if (out_.kind == BundleKind::Resource && !out_.scenes.empty()) fail("a resource bundle carries no \"scenes\"");
    readIncludes(*doc, file.parent_path(), 0);
    return ok_;
  }

 private:
  void fail(const std::string& what) {
    problems_.push_back(where_ + ": " + what);
    ok_ = false;
  }

  void knownKeys(const json& object, std::initializer_list<const char*> keys) {
    for (const auto& [key, value] : object.items()) {
      bool known = false;
      for (const char* k : keys) known = known || key == k;
      if (!known) fail("unknown key \"" + key + "\"");
    }
  }

  // A missing key and one of the wrong type both give an empty text, but only the wrong type is a
  // failure here. Whether empty is allowed is up to the caller: "name" of the bundle refuses it,
  // "name" of an include does not.
  std::string text(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return {};
    if (!it->is_string()) {
      fail(std::string("\"") + key + "\" must be a text");
      return {};
    }
    return it->get<std::string>();
  }

  std::vector<std::string> texts(const json& object, const char* key) {
    std::vector<std::string> out;
    auto it = object.find(key);
    if (it == object.end()) return out;
    if (!it->is_array()) {
      fail(std::string("\"") + key + "\" must be a list of texts");
      return out;
    }
    for (const auto& v : *it) {
      if (!v.is_string() || v.get<std::string>().empty()) {
        fail(std::string("\"") + key + "\" must hold non-empty texts");
        // Skips only the bad item, so later ones are still checked and kept.
        continue;
      }
      out.push_back(v.get<std::string>());
    }
    return out;
  }

  void readIncludes(const json& doc, const fs::path& base, int depth) {
    auto it = doc.find("include");
    if (it == doc.end()) return;
    if (!it->is_array()) {
      fail("\"include\" must be a list");
      return;
    }
    for (const auto& entry : *it) {
      if (!entry.is_object()) {
        fail("every include is an object");
        continue;
      }
      readInclude(entry, base, depth);
    }
  }

  void readInclude(const json& entry, const fs::path& base, int depth) {
    static const char* const kSources[] = {"art", "dir", "file", "font", "include"};
    const char* source = nullptr;
    int count = 0;
    for (const char* key : kSources) {
      if (entry.contains(key)) {
        source = key;
        ++count;
      }
    }
    // The source found last is used only when the count is one; with none it would still be null.
    if (count != 1) {
      fail("an include names exactly one of \"art\", \"dir\", \"file\", \"font\", \"include\"");
      return;
    }
    std::string path = text(entry, source);
    std::string_view from(source);
    if (path.empty() || fs::path(path).is_absolute()) {
      fail(std::string("\"") + source + "\" must be a relative path");
      return;
    }
    // Art sets and fonts are looked up directly in their root folders, so a plain name is
    // required. The other sources are relative to the description's folder and may climb out of
    // it, as "../shared/shared.json" does.
    if (from == "art" || from == "font") {
      auto why = refusedName(path);
      if (!why && path.find('/') != std::string::npos) why = "the name holds a folder";
      if (why) {
        fail(std::string("\"") + source + "\" \"" + path + "\": " + *why);
        return;
      }
    }
    if (from == "include") {
      knownKeys(entry, {"include"});
      // The nested file's includes are appended at this point, in the order they would have if
      // written here, and no Include is stored for the file itself.
      spliceFile(base / path, depth);
      return;
    }
    Include inc;
    inc.path = path;
    inc.base = base;
    if (from == "art") {
      knownKeys(entry, {"art", "only"});
      inc.from = Include::From::Art;
      inc.only = texts(entry, "only");
    } else if (from == "font") {
      knownKeys(entry, {"font", "name"});
      inc.from = Include::From::Font;
      inc.name = text(entry, "name");
    } else {
      bool isFile = from == "file";
      if (isFile) {
        knownKeys(entry, {"file", "type", "name", "pivot", "pixelsPerUnit", "border"});
      } else {
        knownKeys(entry, {"dir", "type"});
      }
      inc.from = isFile ? Include::From::File : Include::From::Dir;
      inc.type = bundle::assetTypeFromName(text(entry, "type"));
      // The planner dereferences the type of a Dir or File include without a test, so an include
      // without one must not reach the list.
      if (!inc.type) {
        fail("\"" + path + "\": \"type\" must be one of sprite, texture, font, audio, material, settings, template, data");
        return;
      }
      if (isFile) {
        inc.name = text(entry, "name");
        if (auto why = parseGeometry(entry, inc.geometry)) fail("\"" + path + "\": " + *why);
      }
    }
    out_.includes.push_back(std::move(inc));
  }

  void spliceFile(const fs::path& file, int depth) {
    // The top file passes depth 0, so eight nested files can be read below it, at depths 0 to 7,
    // and the next is refused. This is also what ends a file that includes itself.
    if (depth >= kMaxIncludeDepth) {
      fail("includes nest deeper than " + std::to_string(kMaxIncludeDepth) + " files (a cycle?)");
      return;
    }
    auto doc = readJson(file, problems_);
    out_.files.push_back(file);
    if (!doc) {
      // readJson() adds its own message without going through fail(), so the flag has to be
      // cleared here.
      ok_ = false;
      return;
    }
    std::string outer = where_;
    // Messages name the nested file while it is read. The outer name is put back afterwards,
    // because the outer file may have more includes to report on.
    where_ = file.string();
    knownKeys(*doc, {"include"});
    // Paths in a nested file are relative to that file's own folder, not to that of the file
    // including it.
    readIncludes(*doc, file.parent_path(), depth + 1);
    where_ = outer;
  }

  Description& out_;
  std::vector<std::string>& problems_;
  std::string where_;
  bool ok_ = true;
};

}  // namespace

// The output is reset first, so nothing from an earlier read remains; the problem list is only
// appended to.
bool readDescription(const fs::path& file, Description& out, std::vector<std::string>& problems) {
  out = Description{};
  Reader reader(out, problems);
  return reader.readTop(file);
}

}  // namespace tolvi::bundler

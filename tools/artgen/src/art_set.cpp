/*
 * Collects drawing steps under unique names and turns them into a folder of PNG files with one
 * index. write splits the steps between forked children and the calling process, and writePart
 * handles one share in either. A child's memory is its own, so picture geometry comes back through
 * JSON part files, which write merges once the children have ended.
 */
#include "art_set.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>

namespace tolvi::artgen {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json indexEntry(const std::string& name, const PictureGeometry& g) {
  json item = {{"file", name + ".png"}};
  if (g.border) item["border"] = {(*g.border)[0], (*g.border)[1], (*g.border)[2], (*g.border)[3]};
  if (g.pivot) item["pivot"] = {(*g.pivot)[0], (*g.pivot)[1]};
  return item;
}

}  // namespace

void ArtSet::add(const std::string& name, std::function<Canvas()> draw, PictureGeometry geometry) {
  addSliced(name, [draw = std::move(draw), geometry] { return Picture{draw(), geometry}; });
}

void ArtSet::addSliced(const std::string& name, std::function<Picture()> draw) {
  for (const auto& step : steps_) {
    // The name is both file name and index key, so two equal ones could have two workers writing
    // the same file.
    if (step.name == name) throw std::logic_error("the art set " + name_ + " already has a picture named " + name);
  }
  steps_.push_back({name, std::move(draw)});
}

bool ArtSet::writePart(const fs::path& folder, int part, int count, const fs::path& geometry, std::string& error) const {
  json pictures = json::object();
  // A std::exception from a drawing step becomes an error text here. If it escaped in a forked
  // child, the caller's code would go on running in a second process.
  try {
    // Shares are interleaved: with 7 pictures and a count of 3, part 0 takes 0, 3 and 6, part 1
    // takes 1 and 4, part 2 takes 2 and 5.
    for (std::size_t i = static_cast<std::size_t>(part); i < steps_.size(); i += static_cast<std::size_t>(count)) {
      const Step& step = steps_[i];
      Picture p = step.draw();
      const fs::path file = folder / (step.name + ".png");
      if (!image::writePng(p.picture.toImage(), file.string())) {
        error = file.string() + ": cannot be written";
        return false;
      }
      pictures[step.name] = indexEntry(step.name, p.geometry);
    }
  } catch (const std::exception& e) {
    error = name_ + ": " + e.what();
    return false;
  }
  std::ofstream out(geometry, std::ios::binary | std::ios::trunc);
  out << pictures.dump();
  if (!out) {
    error = geometry.string() + ": cannot be written";
    return false;
  }
  return true;
}

bool ArtSet::write(const fs::path& root, int workers, std::string& error) const {
  const fs::path folder = root / name_;
  std::error_code ec;
  fs::create_directories(folder, ec);
  // The old index must go before drawing starts, or a run that stops halfway would leave it beside
  // a mix of old and new pictures.
  fs::remove(folder / "index.json", ec);
  // 8 workers for 3 pictures become 3; zero workers or an empty set still give 1, so part 0 always
  // runs.
  const int count = std::clamp(workers, 1, static_cast<int>(std::max<std::size_t>(steps_.size(), 1)));
  auto partFile = [&](int part) { return folder / (".part-" + std::to_string(part) + ".json"); };

  // Pending output is flushed before forking, since each child inherits a copy of the stdio
  // buffers and could print it again.
  std::fflush(nullptr);
  std::vector<pid_t> children;
  bool ok = true;
  for (int part = 1; part < count; ++part) {
    pid_t pid = ::fork();
    // The child must end in _exit: returning would take it into the parent's loop and merge, and
    // exit would run the parent's exit handlers.
    if (pid == 0) {
      std::string childError;
      bool done = writePart(folder, part, count, partFile(part), childError);
      if (!done) std::fprintf(stderr, "tolvi-artgen: %s\n", childError.c_str());
      std::fflush(stderr);
      ::_exit(done ? 0 : 1);
    }
    if (pid < 0) {
      error = "cannot start a worker process";
      ok = false;
      break;
    }
    children.push_back(pid);
  }
  if (ok) ok = writePart(folder, 0, count, partFile(0), error);
  // Children are waited for even after a failure, so that none is still writing when the part
  // files are removed.
  for (pid_t pid : children) {
    int status = 0;
    bool fine = ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!fine && ok) {
      error = name_ + ": a worker failed";
      ok = false;
    }
  }

  json pictures = json::object();
  for (int part = 0; part < count && ok; ++part) {
    std::ifstream in(partFile(part), std::ios::binary);
    // With exceptions off, bad JSON yields a discarded value, which fails the is_object test just
    // like a wrong type.
    json doc = json::parse(in, nullptr, false);
    if (!doc.is_object()) {
      error = partFile(part).string() + ": unreadable";
      ok = false;
      break;
    }
    // Names are unique, so no entry overwrites another, and json keeps object keys sorted, so the
    // index order is independent of the split.
    pictures.update(doc);
  }
  for (int part = 0; part < count; ++part) fs::remove(partFile(part), ec);
  if (!ok) return false;
  // The index goes last: the build takes it as the sign that the whole set is there.
  std::ofstream out(folder / "index.json", std::ios::binary | std::ios::trunc);
  out << json{{"pictures", pictures}}.dump(1) << "\n";
  if (!out) {
    error = (folder / "index.json").string() + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace tolvi::artgen

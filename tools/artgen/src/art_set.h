#pragma once
// A named set of generated pictures, written as one folder: <name>.png for each picture and an
// index.json the bundler reads,
//   {"pictures": {"<name>": {"file": "<name>.png", "border": [l, b, r, t], "pivot": [x, y]}}}
// with border and pivot only where a picture has them.
//
// Pictures are added as drawing steps and drawn when the set is written, spread over worker
// processes: PNG encoding dominates the run time and the image codec is serialised within one
// process. The output does not depend on how the work was spread.

#include "canvas.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvi::artgen {

struct PictureGeometry {
  std::optional<std::array<int, 4>> border;  // nine-slice: left, bottom, right, top
  std::optional<std::array<double, 2>> pivot;  // fractions of the size from the bottom-left corner
};

// Nine-slice geometry with the same border on all four sides.
inline PictureGeometry sliced(int border) { return {std::array<int, 4>{border, border, border, border}, std::nullopt}; }

struct Picture {
  Canvas picture;
  PictureGeometry geometry;
};

class ArtSet {
 public:
  explicit ArtSet(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // A picture whose geometry is known up front, and one whose drawing decides it (nine-slice
  // panels). A second picture of the same name is a programming error and throws.
  void add(const std::string& name, std::function<Canvas()> draw, PictureGeometry geometry = {});
  void addSliced(const std::string& name, std::function<Picture()> draw);
  std::size_t size() const { return steps_.size(); }

  // Draws every picture and writes the folder `root`/<set name> with up to `workers` processes;
  // false with `error` set when a picture cannot be drawn or written.
  bool write(const std::filesystem::path& root, int workers, std::string& error) const;

 private:
  struct Step {
    std::string name;
    std::function<Picture()> draw;
  };
  // Draws and writes the pictures i with i % count == part; their geometry goes to `geometry`.
  bool writePart(const std::filesystem::path& folder, int part, int count, const std::filesystem::path& geometry,
                 std::string& error) const;

  std::string name_;
  std::vector<Step> steps_;
};

}  // namespace tolvi::artgen

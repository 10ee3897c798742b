#pragma once
// Files in a data folder: the log savers' files and other small files the games keep.
//
// Rules:
// - A relative name is taken inside the folder; an absolute path is used as it stands.
// - Every call opens, writes and closes the file, so a message appended is on disk when `append`
//   returns; calls on the same file are serialised by a lock of that file (any thread, any
//   DataFiles object), so appends from several threads never interleave.
// - Files are created readable and writable by the user only; missing folders are created.
// - Text is written as given (UTF-8). Failures return false and log one line (the file's name and
//   the system's reason, never the text).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tolvi::core {

class DataFiles {
 public:
  explicit DataFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path resolve(std::string_view name) const;

  bool exists(std::string_view name) const;
  // Removes the file; true when it is gone afterwards (also when it never was there).
  bool remove(std::string_view name) const;
  // Creates or empties the file, then writes `text`.
  bool create(std::string_view name, std::string_view text = {}) const;
  bool append(std::string_view name, std::string_view text) const;
  std::optional<std::string> read(std::string_view name) const;

 private:
  bool writeFile(std::string_view name, std::string_view text, bool truncate) const;
  std::filesystem::path folder_;
};

}  // namespace tolvi::core

#pragma once
// The persistent preference store shared by the shell and every game: typed values by key, in one
// SQLite file (the player opens it in the persistent data folder and makes it `current()`).
//
// Rules:
// - Each key holds one typed value: int, float or text. A read of another type than the stored
//   one gives the caller's default; it never converts and never throws. A write replaces value
//   and type. (Key names collide across games with different types: an int "isVibrate" is no
//   text "isVibrate".)
// - Every set and remove is committed at once, as one transaction of its own, into the WAL
//   journal beside the file, without waiting for the disk: a crash of the process at any moment
//   leaves the store readable with every write that returned. A crash of the machine leaves it
//   readable with every write up to the last `save()`, close or automatic checkpoint (each syncs
//   the journal and the file); writes after it may be lost.
// - Keys and values only ever reach SQLite as bound parameters.
// - A key is read from the file once; later reads come from memory, which every write and remove
//   that commits updates (one that fails forgets the key, so the next read asks the file again).
//   The store is therefore its file's only writer: another process or another Store writing the
//   same file meanwhile is not seen until the file is opened again.
// - Failures never reach the caller: an error is logged (key names only, never values) and the
//   operation has no effect. A file that is no readable store is set aside as "<file>.corrupt"
//   and a fresh store is started; where no file can be used at all, the store lives in memory
//   for the run.
// - The file and its journal are created readable by the user only. Main-thread use is expected;
//   calls from other threads are serialised.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tolvi::prefs {

enum class ValueType { None, Int, Float, Text };

class Store {
 public:
  explicit Store(std::filesystem::path file);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The store the shell and the games use (set by the player at start; null before).
  static Store* current();
  static void setCurrent(Store* store);

  bool has(std::string_view key) const;
  ValueType typeOf(std::string_view key) const;
  int getInt(std::string_view key, int def = 0) const;
  float getFloat(std::string_view key, float def = 0) const;
  std::string getString(std::string_view key, std::string_view def = {}) const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void remove(std::string_view key);
  // Waits until every write so far is on the disk.
  void save();

  const std::filesystem::path& file() const { return file_; }
  // False when the store fell back to memory.
  bool persistent() const;

 private:
  struct Impl;
  std::filesystem::path file_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tolvi::prefs

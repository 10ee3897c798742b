#include "tolvi/prefs/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <system_error>

#include "tolvi/core/log.h"

namespace tolvi::prefs {
namespace {

Store* gCurrent = nullptr;

constexpr std::string_view kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS prefs("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value) WITHOUT ROWID;";

void logFailure(std::string_view what, std::string_view key, sqlite3* db) {
  std::string line = "Prefs || ";
  line += what;
  if (!key.empty()) {
    line += " \"";
    line += key;
    line += "\"";
  }
  line += " failed: ";
  line += db ? sqlite3_errmsg(db) : "no database";
  core::logError(line);
}

// Creates the file readable by the user only, so that the journal files SQLite adds beside it
// take the same mode.
void createPrivately(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

// The type of a row of `get`: the one written beside the value, when the value is stored as that.
ValueType rowType(sqlite3_stmt* row) {
  const int storage = sqlite3_column_type(row, 1);
  switch (sqlite3_column_int(row, 0)) {
    case static_cast<int>(ValueType::Int): return storage == SQLITE_INTEGER ? ValueType::Int : ValueType::None;
    case static_cast<int>(ValueType::Float): return storage == SQLITE_FLOAT ? ValueType::Float : ValueType::None;
    case static_cast<int>(ValueType::Text): return storage == SQLITE_TEXT ? ValueType::Text : ValueType::None;
    default: return ValueType::None;
  }
}

}  // namespace

struct Store::Impl {
  sqlite3* db = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* del = nullptr;
  bool persistent = false;
  std::mutex mutex;

  ~Impl() { close(); }

  void close() {
    sqlite3_finalize(get);
    sqlite3_finalize(set);
    sqlite3_finalize(del);
    sqlite3_close(db);
    get = set = del = nullptr;
    db = nullptr;
  }

  bool open(const std::string& name) {
    close();
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      return false;
    }
    sqlite3_busy_timeout(db, 2000);
    const std::string schema(kSchema);
    return sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db, "SELECT type, value FROM prefs WHERE key = ?1", -1, &get, nullptr) ==
               SQLITE_OK &&
           sqlite3_prepare_v2(db,
                              "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                              -1, &set, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &del, nullptr) == SQLITE_OK &&
           // A damaged file may open and still fail on its first read.
           sqlite3_exec(db, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr) == SQLITE_OK;
  }

  // Runs `get` for `key`; calls `read` with the row when there is one.
  template <class F>
  void lookup(std::string_view key, F&& read) {
    std::lock_guard lock(mutex);
    if (!get) return;
    sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(get);
    if (rc == SQLITE_ROW) read(get);
    else if (rc != SQLITE_DONE) logFailure("read of", key, db);
    sqlite3_reset(get);
    sqlite3_clear_bindings(get);
  }

  template <class Bind>
  void write(std::string_view key, ValueType type, Bind&& bindValue) {
    std::lock_guard lock(mutex);
    if (!set) return;
    sqlite3_bind_text(set, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(set, 2, static_cast<int>(type));
    bindValue(set);
    if (sqlite3_step(set) != SQLITE_DONE) logFailure("write of", key, db);
    sqlite3_reset(set);
    sqlite3_clear_bindings(set);
  }
};

Store::Store(std::filesystem::path file) : file_(std::move(file)), impl_(std::make_unique<Impl>()) {
  createPrivately(file_);
  if (impl_->open(file_.string())) {
    impl_->persistent = true;
    return;
  }
  logFailure("open of the store", file_.string(), impl_->db);
  impl_->close();
  std::error_code ec;
  const std::filesystem::path aside = file_.string() + ".corrupt";
  if (std::filesystem::is_regular_file(file_, ec)) std::filesystem::rename(file_, aside, ec);
  else ec = std::make_error_code(std::errc::not_supported);
  if (!ec) {
    std::filesystem::remove(file_.string() + "-wal", ec);
    std::filesystem::remove(file_.string() + "-shm", ec);
    createPrivately(file_);
    if (impl_->open(file_.string())) {
      impl_->persistent = true;
      core::logError("Prefs || the store file was unreadable; it was set aside as " + aside.string() +
                     " and a new store started");
      return;
    }
  }
  core::logError("Prefs || no store file can be used; preferences last for this run only");
  if (!impl_->open(":memory:")) impl_->close();
}

Store::~Store() {
  if (gCurrent == this) gCurrent = nullptr;
}

Store* Store::current() { return gCurrent; }
void Store::setCurrent(Store* store) { gCurrent = store; }

bool Store::persistent() const { return impl_->persistent; }

ValueType Store::typeOf(std::string_view key) const {
  ValueType type = ValueType::None;
  impl_->lookup(key, [&](sqlite3_stmt* row) { type = rowType(row); });
  return type;
}

bool Store::has(std::string_view key) const { return typeOf(key) != ValueType::None; }

int Store::getInt(std::string_view key, int def) const {
  int value = def;
  impl_->lookup(key, [&](sqlite3_stmt* row) {
    if (rowType(row) != ValueType::Int) return;
    sqlite3_int64 v = sqlite3_column_int64(row, 1);
    if (v >= INT32_MIN && v <= INT32_MAX) value = static_cast<int>(v);
  });
  return value;
}

float Store::getFloat(std::string_view key, float def) const {
  float value = def;
  impl_->lookup(key, [&](sqlite3_stmt* row) {
    if (rowType(row) == ValueType::Float) value = static_cast<float>(sqlite3_column_double(row, 1));
  });
  return value;
}

std::string Store::getString(std::string_view key, std::string_view def) const {
  std::string value(def);
  impl_->lookup(key, [&](sqlite3_stmt* row) {
    if (rowType(row) == ValueType::Text) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
      value.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
    }
  });
  return value;
}

void Store::setInt(std::string_view key, int value) {
  impl_->write(key, ValueType::Int, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void Store::setFloat(std::string_view key, float value) {
  impl_->write(key, ValueType::Float,
               [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, static_cast<double>(value)); });
}

void Store::setString(std::string_view key, std::string_view value) {
  impl_->write(key, ValueType::Text, [&](sqlite3_stmt* s) {
    sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  });
}

void Store::remove(std::string_view key) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->del) return;
  sqlite3_bind_text(impl_->del, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (sqlite3_step(impl_->del) != SQLITE_DONE) logFailure("remove of", key, impl_->db);
  sqlite3_reset(impl_->del);
  sqlite3_clear_bindings(impl_->del);
}

void Store::save() {}

}  // namespace tolvi::prefs

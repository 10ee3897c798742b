#include "tolvi/prefs/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <system_error>
#include <unordered_map>

#include "tolvi/core/log.h"

namespace tolvi::prefs {
namespace {

Store* gCurrent = nullptr;

// WAL with synchronous=NORMAL: a commit is written to the journal before it returns but not
// waited for on the disk; the journal and the file are synced when the journal is copied into
// the file (an automatic checkpoint, `save()`, the close).
constexpr std::string_view kSchema =
    "PRAGMA journal_mode=WAL;"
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

// An empty file without a journal beside it: a store made now, with nothing in it to lose.
bool holdsNothing(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::file_size(file, ec) != 0 || ec) return false;
  const auto journal = std::filesystem::file_size(file.string() + "-wal", ec);
  return ec ? !std::filesystem::exists(file.string() + "-wal", ec) : journal == 0;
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

// A key's row as the getters read it: its type (None for no row, or a value not stored as its
// type says) and the value.
struct Row {
  ValueType type = ValueType::None;
  sqlite3_int64 integer = 0;
  double real = 0;
  std::string text;
};

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

}  // namespace

struct Store::Impl {
  sqlite3* db = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* del = nullptr;
  bool persistent = false;
  std::mutex mutex;
  // Every key read or written so far, as the file holds it. This store is the file's only
  // writer, so only its own writes change a row: each one that commits puts its value here, each
  // one that fails forgets the key (read again from the file next time).
  std::unordered_map<std::string, Row, KeyHash, std::equal_to<>> rows;

  ~Impl() { close(); }

  // Copies the journal into the file, both synced: every commit so far then survives a crash of
  // the machine too.
  void checkpoint() {
    std::lock_guard lock(mutex);
    if (!persistent || db == nullptr) return;
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK) {
      logFailure("save of the store", {}, db);
    }
  }

  void close() {
    sqlite3_finalize(get);
    sqlite3_finalize(set);
    sqlite3_finalize(del);
    sqlite3_close(db);
    get = set = del = nullptr;
    db = nullptr;
    rows.clear();
  }

  // `empty`: the file holds nothing yet, so the store is made there without waiting for the disk
  // (a crash of the machine meanwhile leaves a file that the next open sets aside or finds empty).
  bool open(const std::string& name, bool empty) {
    close();
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      return false;
    }
    sqlite3_busy_timeout(db, 2000);
    const std::string schema = std::string(empty ? "PRAGMA synchronous=OFF;" : "PRAGMA synchronous=NORMAL;") +
                               std::string(kSchema) + (empty ? "PRAGMA synchronous=NORMAL;" : "");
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

  // Calls `read` with the key's row, read from the file the first time (under the lock).
  template <class F>
  void lookup(std::string_view key, F&& read) {
    std::lock_guard lock(mutex);
    if (auto it = rows.find(key); it != rows.end()) {
      read(it->second);
      return;
    }
    if (!get) {
      read(Row{});
      return;
    }
    Row row;
    sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(get);
    if (rc == SQLITE_ROW) {
      row.type = rowType(get);
      row.integer = sqlite3_column_int64(get, 1);
      row.real = sqlite3_column_double(get, 1);
      if (row.type == ValueType::Text) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get, 1));
        row.text.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(get, 1)));
      }
    } else if (rc != SQLITE_DONE) {
      logFailure("read of", key, db);
    }
    sqlite3_reset(get);
    sqlite3_clear_bindings(get);
    read(row);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) rows.emplace(key, std::move(row));
  }

  // Runs `statement` for `key` (bound as ?1 by this, the rest by `bind`); `row` is what the file
  // then holds for the key.
  template <class Bind>
  void change(sqlite3_stmt* statement, std::string_view what, std::string_view key, Row row, Bind&& bind) {
    std::lock_guard lock(mutex);
    if (!statement) return;
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    bind(statement);
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    if (!done) logFailure(what, key, db);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (!done) {
      if (auto it = rows.find(key); it != rows.end()) rows.erase(it);
      return;
    }
    if (auto it = rows.find(key); it != rows.end()) it->second = std::move(row);
    else rows.emplace(key, std::move(row));
  }

  template <class Bind>
  void write(std::string_view key, Row row, Bind&& bindValue) {
    const ValueType type = row.type;
    change(set, "write of", key, std::move(row), [&](sqlite3_stmt* s) {
      sqlite3_bind_int(s, 2, static_cast<int>(type));
      bindValue(s);
    });
  }
};

Store::Store(std::filesystem::path file) : file_(std::move(file)), impl_(std::make_unique<Impl>()) {
  createPrivately(file_);
  if (impl_->open(file_.string(), holdsNothing(file_))) {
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
    if (impl_->open(file_.string(), true)) {
      impl_->persistent = true;
      core::logError("Prefs || the store file was unreadable; it was set aside as " + aside.string() +
                     " and a new store started");
      return;
    }
  }
  core::logError("Prefs || no store file can be used; preferences last for this run only");
  if (!impl_->open(":memory:", false)) impl_->close();
}

Store::~Store() {
  if (gCurrent == this) gCurrent = nullptr;
}

Store* Store::current() { return gCurrent; }
void Store::setCurrent(Store* store) { gCurrent = store; }

bool Store::persistent() const { return impl_->persistent; }

ValueType Store::typeOf(std::string_view key) const {
  ValueType type = ValueType::None;
  impl_->lookup(key, [&](const Row& row) { type = row.type; });
  return type;
}

bool Store::has(std::string_view key) const { return typeOf(key) != ValueType::None; }

int Store::getInt(std::string_view key, int def) const {
  int value = def;
  impl_->lookup(key, [&](const Row& row) {
    if (row.type == ValueType::Int && row.integer >= INT32_MIN && row.integer <= INT32_MAX) {
      value = static_cast<int>(row.integer);
    }
  });
  return value;
}

float Store::getFloat(std::string_view key, float def) const {
  float value = def;
  impl_->lookup(key, [&](const Row& row) {
    if (row.type == ValueType::Float) value = static_cast<float>(row.real);
  });
  return value;
}

std::string Store::getString(std::string_view key, std::string_view def) const {
  std::string value(def);
  impl_->lookup(key, [&](const Row& row) {
    if (row.type == ValueType::Text) value = row.text;
  });
  return value;
}

void Store::setInt(std::string_view key, int value) {
  impl_->write(key, Row{ValueType::Int, value, 0, {}}, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void Store::setFloat(std::string_view key, float value) {
  impl_->write(key, Row{ValueType::Float, 0, static_cast<double>(value), {}},
               [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, static_cast<double>(value)); });
}

void Store::setString(std::string_view key, std::string_view value) {
  impl_->write(key, Row{ValueType::Text, 0, 0, std::string(value)}, [&](sqlite3_stmt* s) {
    sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  });
}

void Store::remove(std::string_view key) { impl_->change(impl_->del, "remove of", key, Row{}, [](sqlite3_stmt*) {}); }

void Store::save() { impl_->checkpoint(); }

}  // namespace tolvi::prefs

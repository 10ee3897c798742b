/*
 * Tests the preference store against real SQLite files, one temporary folder per test. Most tests
 * write through one `Store`, then read back through the same object or through a second one opened
 * on the same path, which shows what reached the file. The others create a failure first: a lock
 * held by another connection, a killed writer process, a file of garbage, or a folder in place of
 * the file. `SyncCountingFiles` puts itself between SQLite and the disk so that a test can tell
 * which calls wait for a sync.
 */
#include "tolvi/prefs/store.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::prefs {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
 protected:
  fs::path file() const { return dir_ / "prefs.db"; }
  testkit::TempFolder folder_{"prefs"};
  // Initialised from `folder_`, so it must stay declared after it: members are initialised in
  // declaration order.
  fs::path dir_ = folder_.path();
};

TEST_F(PrefsTest, TypedPerKeyAndAReadOfAnotherTypeGivesTheDefault) {
  Store store(file());
  store.setInt("i", 7);
  store.setFloat("f", 10000.5f);
  store.setString("s", "ON");
  store.setString("empty", "");
  // Each row gives what every getter must return for one key. The getters are called with the
  // defaults -1 and "def", so those values in a row mean that the stored type did not match: "i"
  // holds 7, so getInt gives 7 while getFloat gives -1 and getString gives "def".
  const struct {
    const char* key;
    ValueType type;
    int asInt;
    float asFloat;
    const char* asText;
  } rows[] = {
      {"i", ValueType::Int, 7, -1, "def"},
      {"f", ValueType::Float, -1, 10000.5f, "def"},
      {"s", ValueType::Text, -1, -1, "ON"},
      {"empty", ValueType::Text, -1, -1, ""},
      {"missing", ValueType::None, -1, -1, "def"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.key);
    EXPECT_EQ(store.typeOf(r.key), r.type);
    EXPECT_EQ(store.has(r.key), r.type != ValueType::None);
    EXPECT_EQ(store.getInt(r.key, -1), r.asInt);
    // An exact comparison works because 10000.5 has an exact float representation.
    EXPECT_EQ(store.getFloat(r.key, -1), r.asFloat);
    EXPECT_EQ(store.getString(r.key, "def"), r.asText);
  }
}

TEST_F(PrefsTest, WritesReplaceTypeAndSurviveReopening) {
  {
    // The inner scope closes this store before the second one opens, so the checks below depend on
    // the file and not on values held in memory.
    Store store(file());
    EXPECT_TRUE(store.persistent());
    store.setString("isVibrate", "On");
    store.setInt("isVibrate", 1);  // the last writer sets the type
    store.setString("SelectedDice0", "Die \"3\" ₹");
    store.setInt("gone", 1);
    store.remove("gone");
    // Removing a key that was never set must do no harm to the writes around it.
    store.remove("never-there");
    // The quote and the SQL in this key must be stored as plain data. If they were run as SQL, the
    // reads after reopening would fail.
    store.setString("a'); DROP TABLE prefs; --", "x");
    store.save();
  }
  Store again(file());
  EXPECT_EQ(again.getInt("isVibrate", 0), 1);
  EXPECT_EQ(again.getString("isVibrate", "none"), "none");
  EXPECT_EQ(again.getString("SelectedDice0"), "Die \"3\" ₹");
  EXPECT_FALSE(again.has("gone"));
  EXPECT_EQ(again.getString("a'); DROP TABLE prefs; --"), "x");
  struct stat st {};
  ASSERT_EQ(::stat(file().c_str(), &st), 0);
  // The mask drops the file type bits, leaving the permissions: read and write for the owner,
  // nothing for group and others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Reads come from memory after the first: each case reads the key (so it is held), changes it,
// and every getter must then see the change, as a store opened afresh on the file does.
TEST_F(PrefsTest, AReadAfterAWriteOrRemoveSeesItAndSoDoesTheFile) {
  // The steps are plain function pointers, so the lambdas cannot capture and get the store as an
  // argument. In "an int, then a text", the key is read as 1 and then set to "ON"; afterwards
  // getInt must give -1, not the 1 it gave before.
  const struct {
    const char* name;
    void (*before)(Store&);
    void (*change)(Store&);
    ValueType type;
    int asInt;
    float asFloat;
    const char* asText;
  } cases[] = {
      {"missing, then an int", [](Store&) {}, [](Store& s) { s.setInt("k", 4); }, ValueType::Int, 4, -1, "def"},
      {"an int, then another", [](Store& s) { s.setInt("k", 1); }, [](Store& s) { s.setInt("k", 2); }, ValueType::Int, 2, -1, "def"},
      {"an int, then a text", [](Store& s) { s.setInt("k", 1); }, [](Store& s) { s.setString("k", "ON"); }, ValueType::Text, -1, -1, "ON"},
      {"a text, then a float", [](Store& s) { s.setString("k", "ON"); }, [](Store& s) { s.setFloat("k", 0.25f); }, ValueType::Float, -1, 0.25f, "def"},
      {"a text, then removed", [](Store& s) { s.setString("k", "ON"); }, [](Store& s) { s.remove("k"); }, ValueType::None, -1, -1, "def"},
      {"removed, then a text", [](Store& s) { s.remove("k"); }, [](Store& s) { s.setString("k", ""); }, ValueType::Text, -1, -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one path, so each starts by deleting the database and its two WAL side
    // files. Otherwise a case could see the key left by the previous one. Removing a file that
    // does not exist is no error.
    fs::remove(file());
    fs::remove(file().string() + "-wal");
    fs::remove(file().string() + "-shm");
    {
      Store store(file());
      c.before(store);
      (void)store.getInt("k", -1);
      (void)store.getFloat("k", -1);
      (void)store.getString("k", "def");
      c.change(store);
      EXPECT_EQ(store.typeOf("k"), c.type);
      EXPECT_EQ(store.getInt("k", -1), c.asInt);
      EXPECT_EQ(store.getFloat("k", -1), c.asFloat);
      EXPECT_EQ(store.getString("k", "def"), c.asText);
    }
    Store again(file());
    EXPECT_EQ(again.typeOf("k"), c.type);
    EXPECT_EQ(again.getInt("k", -1), c.asInt);
    EXPECT_EQ(again.getString("k", "def"), c.asText);
  }
}

// A write the file refuses (another connection holds the write lock past the busy wait) has no
// effect: the store keeps giving what the file holds.
TEST_F(PrefsTest, AWriteThatFailsIsNotSeenByLaterReads) {
  Store store(file());
  store.setInt("k", 1);
  store.setString("t", "ON");
  // Reads "k" before the lock is taken, so a value is already held when the write fails.
  ASSERT_EQ(store.getInt("k"), 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the
  // store's own writes are refused until the ROLLBACK.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    testkit::LogCapture log;
    store.setInt("k", 2);
    store.remove("t");
    EXPECT_TRUE(log.contains("write of \"k\" failed"));
    EXPECT_TRUE(log.contains("remove of \"t\" failed"));
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(store.getInt("k"), 1);
  EXPECT_EQ(store.getString("t"), "ON");
  // The failure must not stick: once the lock is gone, the same store writes again.
  store.setInt("k", 3);
  EXPECT_EQ(store.getInt("k"), 3);
}

TEST_F(PrefsTest, AProcessKilledDuringABurstOfWritesLeavesTheLastCommittedValue) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  // The fork comes before either process opens a store, because a SQLite connection must not be
  // carried across a fork.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    Store store(file());
    // The child never returns to the test framework: it runs until it is killed or until a report
    // cannot be written. Each round writes "burst" before "counter", and the check at the end
    // relies on that order.
    for (int i = 1;; ++i) {
      store.setString("burst", "value " + std::to_string(i));
      store.setInt("counter", i);
      // Reported only after the write returned, i.e. was committed.
      if (::write(pipeFds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(1);
    }
  }
  ::close(pipeFds[1]);
  int last = 0;
  pollfd pfd{pipeFds[0], POLLIN, 0};
  // Waits for 200 reported rounds, but at most 10 seconds for each report. If the child dies
  // early, the read hits the end of the pipe and the loop stops, and the assertion on `last` then
  // fails.
  while (last < 200 && ::poll(&pfd, 1, 10000) == 1) {
    int n = 0;
    if (::read(pipeFds[0], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) break;
    last = n;
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Reports that were in the pipe when the child died are committed too.
  for (int n = 0; ::read(pipeFds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) last = n;
  ::close(pipeFds[0]);
  ASSERT_GE(last, 200);

  Store store(file());
  EXPECT_TRUE(store.persistent());
  // The kill can land between any two steps. With 250 as the last report, the counter is 250, or
  // 251 if the child died before reporting it. With the counter at 250, "burst" may already be
  // "value 251", since it is written first.
  const int counter = store.getInt("counter", -1);
  EXPECT_TRUE(counter == last || counter == last + 1) << counter << " vs " << last;
  const std::string burst = store.getString("burst");
  EXPECT_TRUE(burst == "value " + std::to_string(counter) ||
              burst == "value " + std::to_string(counter + 1))
      << burst;
}

// The default file system of SQLite, counting the syncs of the files it opens.
struct SyncCountingFiles {
  // `base` must come first: SQLite allocates `szOsFile` bytes and passes them around as a
  // `sqlite3_file*`, which the methods here cast back to `File*`. `real` is the default file
  // system's own file object, allocated in `open`.
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };
  // The state is static because SQLite's callbacks are plain function pointers without a captured
  // object, so only one instance may exist at a time.
  static inline sqlite3_vfs* real = nullptr;
  static inline sqlite3_vfs vfs{};
  static inline sqlite3_io_methods methods{};
  static inline int syncs = 0;

  static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<File*>(file);
    f->real = static_cast<sqlite3_file*>(sqlite3_malloc(real->szOsFile));
    const int rc = real->xOpen(real, name, f->real, flags, outFlags);
    // SQLite calls xClose after a failed open unless `pMethods` is null. The inner file is freed
    // here, so the null keeps it from being closed and freed again.
    if (rc != SQLITE_OK || f->real->pMethods == nullptr) {
      sqlite3_free(f->real);
      f->base.pMethods = nullptr;
      return rc;
    }
    // One table serves every open file. It is copied from the real one on each open and then
    // overridden; the wrappers look up the methods of their own inner file, so sharing the table
    // does not mix files up.
    methods = *f->real->pMethods;
    methods.xClose = [](sqlite3_file* file) {
      auto* f = reinterpret_cast<File*>(file);
      const int rc = f->real->pMethods->xClose(f->real);
      sqlite3_free(f->real);
      return rc;
    };
    methods.xSync = [](sqlite3_file* file, int flags) {
      ++syncs;
      return inner(file)->pMethods->xSync(inner(file), flags);
    };
    // This and the wrappers below only swap the outer file for the inner one. The real methods
    // expect their own file structure and would misread a `File`.
    methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return inner(f)->pMethods->xRead(inner(f), b, n, o); };
    methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return inner(f)->pMethods->xWrite(inner(f), b, n, o); };
    methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return inner(f)->pMethods->xTruncate(inner(f), n); };
    methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return inner(f)->pMethods->xFileSize(inner(f), n); };
    methods.xLock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xLock(inner(f), l); };
    methods.xUnlock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xUnlock(inner(f), l); };
    methods.xCheckReservedLock = [](sqlite3_file* f, int* r) { return inner(f)->pMethods->xCheckReservedLock(inner(f), r); };
    methods.xFileControl = [](sqlite3_file* f, int op, void* a) { return inner(f)->pMethods->xFileControl(inner(f), op, a); };
    methods.xSectorSize = [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); };
    methods.xShmMap = [](sqlite3_file* f, int r, int s, int e, void volatile** p) { return inner(f)->pMethods->xShmMap(inner(f), r, s, e, p); };
    methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return inner(f)->pMethods->xShmLock(inner(f), o, n, fl); };
    methods.xShmBarrier = [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); };
    methods.xShmUnmap = [](sqlite3_file* f, int d) { return inner(f)->pMethods->xShmUnmap(inner(f), d); };
    methods.iVersion = 2;  // no memory-mapped reads (version 3): every read goes through xRead
    methods.xFetch = nullptr;
    methods.xUnfetch = nullptr;
    f->base.pMethods = &methods;
    return SQLITE_OK;
  }
  static sqlite3_file* inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

  // Copies the default file system and replaces only its name, file size and open call, so
  // deleting files, for example, still goes to the real functions. Registering it as the default
  // makes the store use it without naming it.
  SyncCountingFiles() {
    real = sqlite3_vfs_find(nullptr);
    vfs = *real;
    vfs.zName = "sync-counting";
    vfs.szOsFile = static_cast<int>(sizeof(File));
    vfs.xOpen = open;
    sqlite3_vfs_register(&vfs, 1);
    syncs = 0;
  }
  ~SyncCountingFiles() {
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(real, 1);
  }
};

// A set is written to the journal and returns without waiting for the disk (a crash of the
// process keeps it: the test above); `save()` and the close wait for the disk, so a crash of the
// machine after them keeps every write too.
TEST_F(PrefsTest, SetsWaitForNoDiskSyncWhileSaveAndTheCloseDo) {
  // Declared before the stores so that it is destroyed after them: their files must be closed
  // while this file system is still registered.
  SyncCountingFiles counting;
  {
    Store store(file());
    ASSERT_TRUE(store.persistent());
    EXPECT_EQ(counting.syncs, 0) << "making a store in an empty file";
    for (int i = 0; i < 20; ++i) store.setInt("counter", i);
    store.setString("Sound", "ON");
    store.remove("Sound");
    EXPECT_EQ(counting.syncs, 0) << "sets and removes";
    store.save();
    EXPECT_GT(counting.syncs, 0) << "save";
    // Resets the count so that the syncs of `save()` cannot pass for those of the close. The set
    // that follows leaves an unsaved write for the close.
    counting.syncs = 0;
    store.setInt("counter", 100);
  }
  EXPECT_GT(counting.syncs, 0) << "the close";
  Store again(file());
  EXPECT_EQ(again.getInt("counter"), 100);
}

TEST_F(PrefsTest, AnUnreadableFileIsSetAsideAndAFreshStoreStarted) {
  {
    std::ofstream garbage(file(), std::ios::binary);
    // SQLite databases begin with a fixed header string, which 4096 equal bytes cannot match, so
    // the file is rejected as a database.
    garbage << std::string(4096, '\x5a');
  }
  // Capture starts before the store is built because the message is expected from its constructor.
  testkit::LogCapture log;
  Store store(file());
  EXPECT_TRUE(store.persistent());
  EXPECT_TRUE(fs::exists(file().string() + ".corrupt"));
  EXPECT_TRUE(log.contains("set aside"));
  store.setInt("k", 3);
  EXPECT_EQ(store.getInt("k"), 3);
}

TEST_F(PrefsTest, NoUsableFileMeansAStoreInMemory) {
  fs::create_directories(file());  // a folder where the file should be
  testkit::LogCapture log;
  Store store(file());
  EXPECT_FALSE(store.persistent());
  EXPECT_TRUE(log.contains("preferences last for this run only"));
  // Without a file, sets and reads must still work for the lifetime of the store.
  store.setString("UID", "u1");
  EXPECT_EQ(store.getString("UID"), "u1");
}

}  // namespace
}  // namespace tolvi::prefs

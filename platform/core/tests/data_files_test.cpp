/*
 * Checks DataFiles against a real temporary folder: creating, appending, reading and removing,
 * appends from several threads, and what a failure writes to the log. Each test has its own
 * fixture and so its own TempFolder object.
 */
#include "tolvi/core/data_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <thread>
#include <vector>

#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::core {
namespace {

class DataFilesTest : public ::testing::Test {
 protected:
  // Must stay declared before dir_, which is initialised from it.
  testkit::TempFolder folder_{"data-files"};
  std::filesystem::path dir_ = folder_.path();
};

TEST_F(DataFilesTest, CreateAppendDeleteInTheFolder) {
  // The test does not make the "data" folder itself; the first create has to succeed all the same.
  DataFiles files(dir_ / "data");
  EXPECT_FALSE(files.exists("log.txt"));
  EXPECT_TRUE(files.remove("log.txt"));  // nothing to delete is no failure
  ASSERT_TRUE(files.create("log.txt", "## 10:00:00.000 Log\n"));
  ASSERT_TRUE(files.append("log.txt", "₹ line\n"));
  EXPECT_EQ(files.read("log.txt"), "## 10:00:00.000 Log\n₹ line\n");
  // Creating over an existing file empties it.
  ASSERT_TRUE(files.create("log.txt"));
  EXPECT_EQ(files.read("log.txt"), "");
  struct stat st {};
  ASSERT_EQ(::stat((dir_ / "data" / "log.txt").c_str(), &st), 0);
  // Read and write for the owner, nothing for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(files.remove("log.txt"));
  EXPECT_FALSE(files.exists("log.txt"));
  EXPECT_FALSE(files.read("log.txt").has_value());
  // An absolute path is taken as it is: the file lands beside "data", not in it.
  EXPECT_TRUE(files.append((dir_ / "abs.txt").string(), "x"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "abs.txt"));
}

TEST_F(DataFilesTest, AppendsFromManyThreadsNeverInterleave) {
  constexpr int kThreads = 4, kLines = 200;
  const std::string body(300, 'x');
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is copied because the loop changes it; the references stay valid since the threads are
    // joined in this function.
    threads.emplace_back([&, t] {
      DataFiles files(dir_);  // separate objects share the file's lock
      for (int i = 0; i < kLines; ++i) files.append("shared.log", std::to_string(t) + body + "\n");
    });
  }
  for (auto& th : threads) th.join();
  std::istringstream in(*DataFiles(dir_).read("shared.log"));
  int lines = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    // One digit for the thread plus 300 letters; a torn or mixed line would break the length or
    // the body.
    ASSERT_EQ(line.size(), body.size() + 1);
    ASSERT_EQ(line.substr(1), body);
  }
  EXPECT_EQ(lines, kThreads * kLines);
}

TEST_F(DataFilesTest, FailuresAreLoggedWithoutTheText) {
  // A folder under the file's name makes both writes fail.
  std::filesystem::create_directories(dir_ / "taken");
  DataFiles files(dir_);
  testkit::LogCapture log;
  EXPECT_FALSE(files.append("taken", "secret text"));
  EXPECT_FALSE(files.create("taken", "secret text"));
  EXPECT_EQ(log.count("DataFiles || "), 2u);
  EXPECT_TRUE(log.clean("secret text"));
}

}  // namespace
}  // namespace tolvi::core

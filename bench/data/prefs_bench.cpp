// One preference write: a committed SQLite transaction on a real file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tolvi/prefs/store.h"

namespace {

void WriteOnePreference(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("tolvi-prefs-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    tolvi::prefs::Store store(dir / "prefs.db");
    int i = 0;
    for (auto _ : state) {
      if (state.range(0) == 0) store.setInt("CallBreakUserSeatIndex", ++i & 3);
      else store.setString("TableId", std::to_string(++i));
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(WriteOnePreference)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

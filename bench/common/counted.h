#pragma once
// Instruction counts of benchmark loops (scripts/bench --instructions): wall times on a shared
// machine drift by 2x, instruction counts do not. Under callgrind, started with collection off,
// only the instructions inside a `Counted` scope are collected; the program then says how many
// scopes it ran, and instructions / scopes is the cost of one iteration. Outside valgrind a
// scope costs a few instructions.
//
//   for (auto _ : state) {
//     tolvi::bench::Counted counted;
//     work();
//   }

#include <cstdio>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TOLVI_COUNTED_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#define TOLVI_UNDER_VALGRIND() (RUNNING_ON_VALGRIND != 0)
#else
#define TOLVI_COUNTED_TOGGLE()
#define TOLVI_UNDER_VALGRIND() false
#endif

namespace tolvi::bench {

struct CountedTotal {
  long scopes = 0;
  ~CountedTotal() {
    if (scopes > 0 && TOLVI_UNDER_VALGRIND()) std::fprintf(stderr, "tolvi-bench counted scopes %ld\n", scopes);
  }
};
inline CountedTotal countedTotal;

class Counted {
 public:
  Counted() { TOLVI_COUNTED_TOGGLE(); }
  ~Counted() {
    TOLVI_COUNTED_TOGGLE();
    ++countedTotal.scopes;
  }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
};

}  // namespace tolvi::bench

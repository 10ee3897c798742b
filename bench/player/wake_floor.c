/* What waking 60 times a second costs on this machine by itself: a loop that does nothing but
 * sleep to the next 1/60 s deadline, and optionally reads LINES cache lines (each on its own
 * page of a 64 MiB block) after each wake, as a frame that runs on a cold cache does.
 *
 *   cc -O2 -o /tmp/wake_floor bench/player/wake_floor.c
 *   /tmp/wake_floor [abs|rel|timerfd] [SECONDS] [LINES] [SLACK_NS]
 *
 * abs: clock_nanosleep to absolute deadlines (the player's loop); rel: a relative nanosleep
 * to each deadline; timerfd: a periodic timer read. SLACK_NS sets the thread's timer slack
 * (the kernel's default is 50 us). Prints the thread's CPU per second of wall time (the
 * scheduler's nanoseconds, as bench/player/player_bench.py reads the main loop's), how late
 * the wakes came, and the time the reads took after each wake.
 */
#define _GNU_SOURCE
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

static double seconds(struct timespec t) { return (double)t.tv_sec + (double)t.tv_nsec / 1e9; }

static double now(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return seconds(t);
}

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "abs";
  const double run = argc > 2 ? atof(argv[2]) : 10;
  const long lines = argc > 3 ? atol(argv[3]) : 0;
  if (argc > 4) prctl(PR_SET_TIMERSLACK, atol(argv[4]), 0, 0, 0);
  if (strcmp(mode, "abs") != 0 && strcmp(mode, "rel") != 0 && strcmp(mode, "timerfd") != 0) {
    fprintf(stderr, "usage: wake_floor [abs|rel|timerfd] [SECONDS] [LINES] [SLACK_NS]\n");
    return 2;
  }

  const size_t block = (size_t)64 << 20;
  char* memory = NULL;
  long* at = NULL;
  if (lines > 0) {
    memory = mmap(NULL, block, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    at = malloc(sizeof(long) * (size_t)lines);
    if (memory == MAP_FAILED || at == NULL) return 1;
    for (size_t i = 0; i < block; i += 4096) memory[i] = 1;
    srand(1);
    for (long i = 0; i < lines; ++i) at[i] = (long)(rand() % (int)(block / 4096)) * 4096 + (rand() % 64) * 64;
  }

  const long period = 1000000000L / 60;
  int timer = -1;
  if (strcmp(mode, "timerfd") == 0) {
    timer = timerfd_create(CLOCK_MONOTONIC, 0);
    struct itimerspec every = {{0, period}, {0, period}};
    if (timer < 0 || timerfd_settime(timer, 0, &every, NULL) != 0) return 1;
  }
  struct timespec next;
  clock_gettime(CLOCK_MONOTONIC, &next);
  const double start = seconds(next), cpuStart = now(CLOCK_THREAD_CPUTIME_ID);
  double late = 0, reading = 0, wall = 0;
  long wakes = 0;
  volatile long sum = 0;
  while (wall < run) {
    next.tv_nsec += period;
    if (next.tv_nsec >= 1000000000L) {
      next.tv_nsec -= 1000000000L;
      next.tv_sec += 1;
    }
    if (timer >= 0) {
      uint64_t expired;
      if (read(timer, &expired, sizeof expired) < 0) return 1;
    } else if (mode[0] == 'a') {
      while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, NULL) != 0) {
      }
    } else {
      double wait = seconds(next) - now(CLOCK_MONOTONIC);
      if (wait > 0) {
        struct timespec r = {0, (long)(wait * 1e9)};
        nanosleep(&r, NULL);
      }
    }
    const double woke = now(CLOCK_MONOTONIC);
    for (long i = 0; i < lines; ++i) sum += memory[at[i]];
    const double read = now(CLOCK_MONOTONIC);
    late += woke - seconds(next);
    reading += read - woke;
    wall = read - start;
    ++wakes;
  }
  const double cpu = now(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
  printf("%s: %ld wakes in %.2f s, CPU %.3f ms/s (%.1f us a wake), %.0f us late on average", mode, wakes, wall,
         cpu / wall * 1000, cpu / (double)wakes * 1e6, late / (double)wakes * 1e6);
  if (lines > 0) printf(", %ld lines read in %.1f us a wake", lines, reading / (double)wakes * 1e6);
  printf("\n");
  return 0;
}

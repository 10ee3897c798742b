/*
 * Redacts each log message and passes it to stderr and to two kinds of subscriber. Any-thread
 * subscribers run at once on the logging thread. Main-loop subscribers run at once only for
 * messages logged on the main thread; those from other threads wait in a queue until
 * deliverPending is called. Both lists, the queue, the secrets and the stderr level live in one
 * shared state, where atomic counts and flags let a write skip the locks it doesn't need. A
 * message logged from inside a subscriber goes to stderr alone.
 */
#include "tolvi/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "tolvi/core/redaction.h"

namespace tolvi::core {
namespace {

// Error, Assert and Exception share the top rank, 2, so a stderr level of 3 silences everything.
int severity(LogLevel level) {
  switch (level) {
    case LogLevel::Log: return 0;
    case LogLevel::Warning: return 1;
    default: return 2;
  }
}

// An unset or unknown value gives 0, which prints every level.
int levelFromEnvironment() {
  const char* value = std::getenv("TOLVI_LOG_STDERR");
  if (value == nullptr) return 0;
  std::string_view v(value);
  if (v == "warning") return 1;
  if (v == "error") return 2;
  if (v == "off") return 3;
  return 0;
}

struct Entry {
  LogSubscription id;
  LogSubscriber fn;
};

using Entries = std::vector<Entry>;

struct State {
  std::mutex mainMutex;  // main-loop subscribers and the pending queue
  // Replaced, never changed, when a subscriber comes or goes: a delivery holds the list it began
  // with, and the generation tells it whether any entry may have left since.
  std::shared_ptr<const Entries> mainSubscribers = std::make_shared<const Entries>();
  std::atomic<std::uint64_t> mainGeneration{0};
  std::atomic<std::size_t> mainCount{0};
  std::deque<LogMessage> pending;
  std::shared_mutex anyMutex;  // held shared while any-thread subscribers run
  std::vector<Entry> anySubscribers;
  std::atomic<std::size_t> anyCount{0};
  std::shared_mutex secretMutex;
  std::vector<std::string> secrets;
  std::atomic<bool> anySecret{false};
  std::mutex stderrMutex;
  std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
  // Both kinds of subscriber draw from this counter under mainMutex, so an id is unique across the
  // two lists and unsubscribe can search both with it.
  LogSubscription nextId = 1;
  std::atomic<int> stderrLevel{levelFromEnvironment()};
};

State& state() {
  // Built on first use, so logging works during static initialisation. The thread making that
  // first call counts as the main thread until setMainThread is called.
  static State s;
  return s;
}

// Set while this thread runs a subscriber, so that a subscriber that logs doesn't start another
// delivery and call itself without end.
thread_local bool tInsideSubscriber = false;

// Most lines are below the stderr sink's level: the check is made before the call.
[[gnu::noinline]] void printAlways(State& s, const LogMessage& m) {
  // Keeps a message and its stack together when several threads print.
  std::lock_guard lock(s.stderrMutex);
  std::fprintf(stderr, "[%s] %s\n", std::string(logLevelName(m.level)).c_str(), m.text.c_str());
  if (!m.stack.empty()) std::fprintf(stderr, "%s\n", m.stack.c_str());
}

inline void printStderr(State& s, const LogMessage& m) {
  if (severity(m.level) >= s.stderrLevel.load(std::memory_order_relaxed)) printAlways(s, m);
}

void printStderr(const LogMessage& m) { printStderr(state(), m); }

// An exception from a subscriber stops here: the code that logged never sees it and the remaining
// subscribers still get the message. The flag must be cleared on both paths, or this thread's
// later messages would reach stderr alone.
void callGuarded(const LogSubscriber& fn, const LogMessage& m) {
  tInsideSubscriber = true;
  try {
    fn(m);
  } catch (...) {
    tInsideSubscriber = false;
    printStderr({"a log subscriber failed", {}, LogLevel::Error});
    return;
  }
  tInsideSubscriber = false;
}

void deliverToMain(const LogMessage& m) {
  State& s = state();
  if (s.mainCount.load(std::memory_order_acquire) == 0) return;
  std::shared_ptr<const Entries> snapshot;
  std::uint64_t generation = 0;
  {
    // The list and its generation are read under one lock so that they match. Subscribers then run
    // without it, which lets them subscribe or unsubscribe; one added meanwhile doesn't get this
    // message.
    std::lock_guard lock(s.mainMutex);
    snapshot = s.mainSubscribers;
    generation = s.mainGeneration.load(std::memory_order_relaxed);
  }
  for (const auto& entry : *snapshot) {
    // A subscriber that an earlier one unsubscribed is not called.
    bool live = s.mainGeneration.load(std::memory_order_acquire) == generation;
    // The generation also moves when a subscriber is added, so a change only prompts a search for
    // the id.
    if (!live) {
      std::lock_guard lock(s.mainMutex);
      live = std::any_of(s.mainSubscribers->begin(), s.mainSubscribers->end(),
                         [&](const Entry& e) { return e.id == entry.id; });
    }
    if (live) callGuarded(entry.fn, m);
  }
}

// Call with mainMutex held.
void replaceMainSubscribers(State& s, Entries entries) {
  // The count is taken first, because the move below empties the vector.
  s.mainCount.store(entries.size(), std::memory_order_release);
  s.mainSubscribers = std::make_shared<const Entries>(std::move(entries));
  s.mainGeneration.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Log: return "Log";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Assert: return "Assert";
    case LogLevel::Exception: return "Exception";
  }
  return "Log";
}

namespace {

void redactInto(State& s, std::string_view text, std::string& out) {
  // With no secret registered the lock is skipped, yet the text still passes through
  // redactSecrets.
  if (!s.anySecret.load(std::memory_order_acquire)) {
    static const std::vector<std::string> kNoSecrets;
    redactSecrets(text, kNoSecrets, out);
    return;
  }
  std::shared_lock lock(s.secretMutex);
  redactSecrets(text, s.secrets, out);
}

// A thread's message buffers are kept from line to line (no allocation per line), unless a line
// was long.
constexpr std::size_t kKeptCapacity = 16 * 1024;

void trimKept(std::string& text) {
  // Swapping with an empty string gives the memory back, which clear() need not do.
  if (text.capacity() > kKeptCapacity) std::string().swap(text);
}

// This thread's kept message; none once the thread's own objects are being destroyed (a
// destructor that logs then gets a message of its own).
LogMessage* keptMessage() {
  // Kept outside the Kept object because it is read after that object's destructor has set it.
  thread_local bool gone = false;
  if (gone) return nullptr;
  struct Kept {
    LogMessage message;
    bool* gone;
    ~Kept() { *gone = true; }
  };
  thread_local Kept kept{{}, &gone};
  return &kept.message;
}

}  // namespace

std::string Log::redact(std::string_view text) {
  std::string out;
  redactInto(state(), text, out);
  return out;
}

void Log::write(LogLevel level, std::string_view text, std::string_view stack) {
  if (tInsideSubscriber) {
    // The outer message is still being delivered in this thread's buffer.
    printStderr({redact(text), stack.empty() ? std::string() : redact(stack), level});
    return;
  }
  State& s = state();
  LogMessage local;
  LogMessage* kept = keptMessage();
  LogMessage& message = kept != nullptr ? *kept : local;
  // Redaction comes before any output, so every sink below receives the redacted text.
  redactInto(s, text, message.text);
  if (stack.empty()) message.stack.clear();
  else redactInto(s, stack, message.stack);
  message.level = level;
  printStderr(s, message);
  if (s.anyCount.load(std::memory_order_acquire) != 0) {
    // The shared lock lets several threads deliver at once while holding off changes to the list.
    std::shared_lock lock(s.anyMutex);
    for (const auto& entry : s.anySubscribers) callGuarded(entry.fn, message);
  }
  if (s.mainCount.load(std::memory_order_acquire) != 0) {
    if (std::this_thread::get_id() == s.mainThread.load(std::memory_order_acquire)) {
      // Delivered at once, so it can overtake messages from other threads that are still queued.
      deliverToMain(message);
    } else {
      std::lock_guard lock(s.mainMutex);
      // Checked again under the lock, since the last subscriber may have left after the count was
      // read. The message is copied because this thread's buffer is reused by its next line.
      if (!s.mainSubscribers->empty()) s.pending.push_back(message);
    }
  }
  trimKept(message.text);
  trimKept(message.stack);
}

LogSubscription Log::subscribeMainLoop(LogSubscriber subscriber) {
  State& s = state();
  std::lock_guard lock(s.mainMutex);
  LogSubscription id = s.nextId++;
  Entries entries = *s.mainSubscribers;
  entries.push_back({id, std::move(subscriber)});
  replaceMainSubscribers(s, std::move(entries));
  return id;
}

LogSubscription Log::subscribeAnyThread(LogSubscriber subscriber) {
  State& s = state();
  LogSubscription id;
  {
    std::lock_guard lock(s.mainMutex);
    id = s.nextId++;
  }
  // Waits for running any-thread deliveries. An any-thread subscriber must not call this or
  // unsubscribe, since its own thread holds the lock shared.
  std::unique_lock lock(s.anyMutex);
  s.anySubscribers.push_back({id, std::move(subscriber)});
  s.anyCount.store(s.anySubscribers.size(), std::memory_order_release);
  return id;
}

void Log::unsubscribe(LogSubscription id) {
  State& s = state();
  {
    std::lock_guard lock(s.mainMutex);
    const Entries& current = *s.mainSubscribers;
    if (std::any_of(current.begin(), current.end(), [&](const Entry& e) { return e.id == id; })) {
      Entries entries = current;
      std::erase_if(entries, [&](const Entry& e) { return e.id == id; });
      replaceMainSubscribers(s, std::move(entries));
    }
    // With no one left to receive them, queued messages are dropped, so a later subscriber doesn't
    // get old ones.
    if (s.mainSubscribers->empty()) s.pending.clear();
  }
  // The exclusive lock is granted once running any-thread deliveries end, so after the return no
  // such callback is still using what it captured.
  std::unique_lock lock(s.anyMutex);
  std::erase_if(s.anySubscribers, [&](const Entry& e) { return e.id == id; });
  s.anyCount.store(s.anySubscribers.size(), std::memory_order_release);
}

void Log::setMainThread(std::thread::id id) { state().mainThread.store(id, std::memory_order_release); }

bool Log::onMainThread() {
  return std::this_thread::get_id() == state().mainThread.load(std::memory_order_acquire);
}

void Log::deliverPending() {
  State& s = state();
  std::deque<LogMessage> batch;
  {
    std::lock_guard lock(s.mainMutex);
    // Taking the whole queue keeps the lock short: other threads can go on logging, and what they
    // add waits for the next call.
    batch.swap(s.pending);
  }
  for (const auto& m : batch) deliverToMain(m);
}

void Log::addSecret(std::string_view secret) {
  // Secrets under four bytes are ignored, so they are not masked in the log.
  if (secret.size() < 4) return;
  State& s = state();
  std::unique_lock lock(s.secretMutex);
  if (std::find(s.secrets.begin(), s.secrets.end(), secret) == s.secrets.end()) {
    s.secrets.emplace_back(secret);
  }
  s.anySecret.store(true, std::memory_order_release);
}

void Log::clearSecrets() {
  State& s = state();
  std::unique_lock lock(s.secretMutex);
  s.secrets.clear();
  s.anySecret.store(false, std::memory_order_release);
}

void Log::setStderrLevel(int level) { state().stderrLevel = level; }
int Log::stderrLevel() { return state().stderrLevel; }

}  // namespace tolvi::core

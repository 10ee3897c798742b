#include "tolvi/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "tolvi/core/redaction.h"

namespace tolvi::core {
namespace {

int severity(LogLevel level) {
  switch (level) {
    case LogLevel::Log: return 0;
    case LogLevel::Warning: return 1;
    default: return 2;
  }
}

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

struct State {
  std::mutex mainMutex;  // main-loop subscribers and the pending queue
  std::vector<Entry> mainSubscribers;
  std::deque<LogMessage> pending;
  std::shared_mutex anyMutex;  // held shared while any-thread subscribers run
  std::vector<Entry> anySubscribers;
  std::shared_mutex secretMutex;
  std::vector<std::string> secrets;
  std::mutex stderrMutex;
  std::thread::id mainThread = std::this_thread::get_id();
  LogSubscription nextId = 1;
  std::atomic<int> stderrLevel{levelFromEnvironment()};
};

State& state() {
  static State s;
  return s;
}

thread_local bool tInsideSubscriber = false;

void printStderr(const LogMessage& m) {
  State& s = state();
  if (severity(m.level) < s.stderrLevel) return;
  std::lock_guard lock(s.stderrMutex);
  std::fprintf(stderr, "[%s] %s\n", std::string(logLevelName(m.level)).c_str(), m.text.c_str());
  if (!m.stack.empty()) std::fprintf(stderr, "%s\n", m.stack.c_str());
}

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
  std::vector<Entry> snapshot;
  {
    std::lock_guard lock(s.mainMutex);
    snapshot = s.mainSubscribers;
  }
  for (const auto& entry : snapshot) {
    bool live;
    {
      std::lock_guard lock(s.mainMutex);
      live = std::any_of(s.mainSubscribers.begin(), s.mainSubscribers.end(),
                         [&](const Entry& e) { return e.id == entry.id; });
    }
    if (live) callGuarded(entry.fn, m);
  }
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

std::string Log::redact(std::string_view text) {
  State& s = state();
  std::shared_lock lock(s.secretMutex);
  return redactSecrets(text, s.secrets);
}

void Log::write(LogLevel level, std::string_view text, std::string_view stack) {
  LogMessage message{redact(text), stack.empty() ? std::string() : redact(stack), level};
  printStderr(message);
  if (tInsideSubscriber) return;
  State& s = state();
  {
    std::shared_lock lock(s.anyMutex);
    for (const auto& entry : s.anySubscribers) callGuarded(entry.fn, message);
  }
  if (onMainThread()) {
    deliverToMain(message);
  } else {
    std::lock_guard lock(s.mainMutex);
    if (!s.mainSubscribers.empty()) s.pending.push_back(std::move(message));
  }
}

LogSubscription Log::subscribeMainLoop(LogSubscriber subscriber) {
  State& s = state();
  std::lock_guard lock(s.mainMutex);
  LogSubscription id = s.nextId++;
  s.mainSubscribers.push_back({id, std::move(subscriber)});
  return id;
}

LogSubscription Log::subscribeAnyThread(LogSubscriber subscriber) {
  State& s = state();
  LogSubscription id;
  {
    std::lock_guard lock(s.mainMutex);
    id = s.nextId++;
  }
  std::unique_lock lock(s.anyMutex);
  s.anySubscribers.push_back({id, std::move(subscriber)});
  return id;
}

void Log::unsubscribe(LogSubscription id) {
  State& s = state();
  {
    std::lock_guard lock(s.mainMutex);
    std::erase_if(s.mainSubscribers, [&](const Entry& e) { return e.id == id; });
    if (s.mainSubscribers.empty()) s.pending.clear();
  }
  std::unique_lock lock(s.anyMutex);
  std::erase_if(s.anySubscribers, [&](const Entry& e) { return e.id == id; });
}

void Log::setMainThread(std::thread::id id) {
  State& s = state();
  std::lock_guard lock(s.mainMutex);
  s.mainThread = id;
}

bool Log::onMainThread() {
  State& s = state();
  std::lock_guard lock(s.mainMutex);
  return std::this_thread::get_id() == s.mainThread;
}

void Log::deliverPending() {
  State& s = state();
  std::deque<LogMessage> batch;
  {
    std::lock_guard lock(s.mainMutex);
    batch.swap(s.pending);
  }
  for (const auto& m : batch) deliverToMain(m);
}

void Log::addSecret(std::string_view secret) {
  if (secret.size() < 4) return;
  State& s = state();
  std::unique_lock lock(s.secretMutex);
  if (std::find(s.secrets.begin(), s.secrets.end(), secret) == s.secrets.end()) {
    s.secrets.emplace_back(secret);
  }
}

void Log::clearSecrets() {
  State& s = state();
  std::unique_lock lock(s.secretMutex);
  s.secrets.clear();
}

void Log::setStderrLevel(int level) { state().stderrLevel = level; }
int Log::stderrLevel() { return state().stderrLevel; }

}  // namespace tolvi::core

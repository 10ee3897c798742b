/*
 * Turns a line of text into a call of a named handler and sends the answer through a Reply. run
 * splits the line, looks up its first word in commands_ and calls the handler, which may answer at
 * once or keep the Reply for later. Input commands play through script_ and answer when it is
 * done, while step, background and foreground leave a waiter that the render hook calls once its
 * frame is reached. Commands that need running frames are refused while the engine is suspended.
 */
#include <charconv>
#include <sstream>

#include "json_text.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/control_channel.h"
#include "tolvi/ui/node_state.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/ui_system.h"

namespace tolvi::ui {
namespace {

// The whole word must be a number: "1e3" gives 1000, but "12px", "+5" and an empty word give
// nothing. from_chars does not depend on the locale.
std::optional<float> number(const std::string& s) {
  float v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// Needs the words at `at` and at + 1, so with at = 1 the line must have at least three words.
std::optional<Vec2> point(const std::vector<std::string>& a, std::size_t at) {
  if (a.size() < at + 2) return std::nullopt;
  auto x = number(a[at]), y = number(a[at + 1]);
  if (!x || !y) return std::nullopt;
  return Vec2{*x, *y};
}

std::optional<Key> keyNamed(const std::string& s) {
  static const std::map<std::string, Key> kKeys{{"escape", Key::Escape}, {"back", Key::Escape}, {"return", Key::Return},
                                                {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"tab", Key::Tab},
                                                {"space", Key::Space}, {"left", Key::Left}, {"right", Key::Right},
                                                {"up", Key::Up}, {"down", Key::Down}, {"r", Key::R}};
  std::string lower;
  // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
  // cast.
  for (char c : s) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto it = kKeys.find(lower);
  if (it == kKeys.end()) return std::nullopt;
  return it->second;
}

std::optional<TouchPhase> phaseNamed(const std::string& s) {
  if (s == "began") return TouchPhase::Began;
  if (s == "moved") return TouchPhase::Moved;
  if (s == "stationary") return TouchPhase::Stationary;
  if (s == "ended") return TouchPhase::Ended;
  if (s == "canceled" || s == "cancelled") return TouchPhase::Canceled;
  return std::nullopt;
}

}  // namespace

std::vector<std::string> ControlCommands::split(const std::string& line) {
  // Words separated by spaces; "double quotes" keep spaces (paths with spaces in names).
  std::vector<std::string> out;
  std::string cur;
  // any tells an empty quoted word from no word at all, so "" yields an empty argument while
  // repeated spaces yield none. Quotes may open inside a word: a"b c"d is the one word ab cd. An
  // unclosed quote runs to the end of the line.
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if ((c == ' ' || c == '\t' || c == '\r' || c == '\n') && !quoted) {
      if (any) out.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  if (any) out.push_back(cur);
  return out;
}

ControlCommands::ControlCommands(UiSystem& ui) : ui_(ui), script_(ui) {
  hook_ = ui_.engine().addPhaseHook(core::Phase::Render, [this](const core::FrameTime& t) {
    // Due callbacks are moved out first and called after the sweep, because one of them may add a
    // new waiter, and growing waiters_ during erase_if would break the iteration.
    std::vector<std::function<void()>> due;
    std::erase_if(waiters_, [&](Waiter& w) {
      // Fires in the first frame that reaches or passes the wanted number, so a skipped number
      // does not leave a waiter behind.
      if (w.frame > t.frame) return false;
      due.push_back(std::move(w.fn));
      return true;
    });
    for (auto& fn : due) fn();
  }, 1001);
  addBuiltins();
}

// The hook captures this, so it must not outlive the object.
ControlCommands::~ControlCommands() { ui_.engine().removeHook(hook_); }

// A name already present is replaced, so a command added after construction can take the place of
// a built-in one.
void ControlCommands::add(std::string name, std::string usage, Handler handler) {
  commands_[std::move(name)] = {std::move(usage), std::move(handler)};
}

// At frame 100, a wait of 3 fires in frame 103. Zero and negative counts are raised to 1, so the
// callback does not run in the current frame.
void ControlCommands::afterFrames(int frames, std::function<void()> fn) {
  waiters_.push_back({ui_.engine().frameCount() + static_cast<std::uint64_t>(std::max(1, frames)), std::move(fn)});
}

void ControlCommands::holdUntilDelivered(Reply reply) {
  // A command runs in a frame's queue phase, before the input phase delivers application events,
  // or between the frames that stand in the background: then the next frame delivers them.
  core::Engine& engine = ui_.engine();
  // While this is above zero the control channel leaves later lines in its queue, so they run
  // after the change has been delivered.
  ++holding_;
  // At frame count 100 the waiter asks for frame 100 when frames run and for 101 when suspended.
  waiters_.push_back({engine.frameCount() + (engine.suspended() ? 1 : 0), [this, reply] {
                        --holding_;
                        reply("ok frame=" + std::to_string(ui_.engine().frameCount()));
                      }});
}

// When this returns true the reply has already been sent, and the caller must just return.
// Otherwise the client would wait for a frame that does not come before foreground.
bool ControlCommands::refusedInBackground(const Reply& reply) const {
  if (!ui_.engine().suspended()) return false;
  reply("error in the background: no frames run until foreground");
  return true;
}

void ControlCommands::run(const std::string& line, Reply reply) {
  auto args = split(line);
  if (args.empty()) {
    reply("error empty command");
    return;
  }
  auto it = commands_.find(args[0]);
  if (it == commands_.end()) {
    reply("error unknown command " + args[0] + " (try help)");
    return;
  }
  // An exception from the handler becomes an error answer and does not reach the engine's queue.
  // Callbacks that the handler leaves for later frames run outside this try.
  try {
    it->second.handler(args, reply);
  } catch (const std::exception& e) {
    core::logException("ControlCommands || " + args[0] + " || " + e.what());
    reply(std::string("error ") + e.what());
  }
}

void ControlCommands::addBuiltins() {
  core::Engine& engine = ui_.engine();
  // Handlers keep their own copy of this lambda, as the local one is gone when addBuiltins
  // returns. The name must be a registered one, since [] would add an empty entry for any other.
  auto usageError = [this](const std::string& name, const Reply& reply) {
    reply("error usage: " + commands_[name].usage);
  };
  // The answer is sent when the last step has played, so its frame number is the one reached then,
  // not the one in which the command arrived.
  auto playThen = [this](InputScript::Steps steps, Reply reply) {
    if (refusedInBackground(reply)) return;
    script_.run(std::move(steps), [this, reply] { reply("ok frame=" + std::to_string(ui_.engine().frameCount())); });
  };

  add("help", "help", [this](const std::vector<std::string>&, Reply reply) {
    std::string all;
    for (const auto& [name, c] : commands_) all += (all.empty() ? "" : " | ") + c.usage;
    reply("ok " + all);
  });
  add("step", "step [FRAMES]", [this, &engine, usageError](const std::vector<std::string>& a, Reply reply) {
    int n = 1;
    if (a.size() > 1) {
      auto v = number(a[1]);
      if (!v || *v < 1 || *v > 1e6) return usageError("step", reply);
      // Fractions are cut off: "step 2.7" waits two frames.
      n = static_cast<int>(*v);
    }
    if (refusedInBackground(reply)) return;
    afterFrames(n, [&engine, reply] { reply("ok frame=" + std::to_string(engine.frameCount())); });
  });
  add("time", "time", [&engine](const std::vector<std::string>&, Reply reply) {
    std::ostringstream s;
    s << "ok frame=" << engine.frameCount() << " game=" << engine.gameTime() << " real=" << engine.realTime()
      << " timeScale=" << engine.timeScale();
    reply(s.str());
  });
  add("tap", "tap PATH | tap X Y", [&engine, usageError, playThen](const std::vector<std::string>& a, Reply reply) {
    // Exactly two numbers are a position; one word, even a number, is taken as an object path.
    if (auto p = point(a, 1); p && a.size() == 3) return playThen(InputScript::tap(*p), reply);
    if (a.size() != 2) return usageError("tap", reply);
    core::Object* o = engine.find(a[1]);
    if (o == nullptr) return reply("error no object " + a[1]);
    // Asked before the centre is worked out, so the client learns why the object cannot be seen.
    if (auto why = whyHidden(*o)) return reply("error " + a[1] + " is not shown: " + *why);
    auto c = screenCentre(o);
    if (!c) return reply("error " + a[1] + " is not on the screen");
    playThen(InputScript::tap(*c), reply);
  });
  for (const char* name : {"press", "move", "release"}) {
    std::string n = name;
    add(n, n + " X Y", [n, usageError, playThen](const std::vector<std::string>& a, Reply reply) {
      auto p = point(a, 1);
      // Words after the two coordinates are ignored.
      if (!p) return usageError(n, reply);
      playThen(n == "press" ? InputScript::press(*p) : n == "move" ? InputScript::move(*p) : InputScript::release(*p), reply);
    });
  }
  add("drag", "drag X1 Y1 X2 Y2 [STEPS] | drag PATH X2 Y2 [STEPS]",
      [&engine, usageError, playThen](const std::vector<std::string>& a, Reply reply) {
        std::optional<Vec2> from = point(a, 1), to;
        std::size_t next = 3;
        // "drag 10 20 300 40" has five words and starts with a point, so both ends are
        // coordinates. "drag List 300 40" has no point at word 1 and starts from the centre of
        // List. next is the place of the optional STEPS: word 5 in the first form, word 4 in the
        // second.
        if (from && a.size() >= 5) {
          to = point(a, 3);
          next = 5;
        } else if (a.size() >= 4) {
          core::Object* o = engine.find(a[1]);
          if (o == nullptr) return reply("error no object " + a[1]);
          if (auto why = whyHidden(*o)) return reply("error " + a[1] + " is not shown: " + *why);
          from = screenCentre(o);
          if (!from) return reply("error " + a[1] + " is not on the screen");
          to = point(a, 2);
          next = 4;
        }
        // Catches too few words as well as a target that is not two numbers.
        if (!from || !to) return usageError("drag", reply);
        int steps = 5;
        if (a.size() > next) {
          auto v = number(a[next]);
          if (!v || *v < 1 || *v > 10000) return usageError("drag", reply);
          steps = static_cast<int>(*v);
        }
        playThen(InputScript::drag(*from, *to, steps), reply);
      });
  add("touch", "touch FINGER began|moved|stationary|ended|canceled X Y",
      [usageError, playThen](const std::vector<std::string>& a, Reply reply) {
        if (a.size() != 5) return usageError("touch", reply);
        auto finger = number(a[1]);
        auto phase = phaseNamed(a[2]);
        auto p = point(a, 3);
        if (!finger || *finger < 0 || *finger > 31 || !phase || !p) return usageError("touch", reply);
        playThen(InputScript::touch(static_cast<int>(*finger), *phase, *p), reply);
      });
  // Sends the same key as "key escape" and "key back".
  add("back", "back", [playThen](const std::vector<std::string>&, Reply reply) { playThen(InputScript::key(Key::Escape), reply); });
  add("key", "key escape|return|backspace|delete|tab|space|left|right|up|down|r",
      [usageError, playThen](const std::vector<std::string>& a, Reply reply) {
        auto k = a.size() == 2 ? keyNamed(a[1]) : std::nullopt;
        if (!k) return usageError("key", reply);
        playThen(InputScript::key(*k), reply);
      });
  add("type", "type TEXT", [this, usageError](const std::vector<std::string>& a, Reply reply) {
    if (a.size() < 2) return usageError("type", reply);
    std::string text = a[1];
    // split has already dropped the spaces between words, so they are joined again with a single
    // one. Text that needs several spaces in a row must be quoted.
    for (std::size_t i = 2; i < a.size(); ++i) text += " " + a[i];
    if (refusedInBackground(reply)) return;
    script_.run({[text](Input& in) { in.typeText(text); }}, [reply] { reply("ok"); });
  });
  add("hit", "hit X Y", [this, usageError](const std::vector<std::string>& a, Reply reply) {
    auto p = point(a, 1);
    if (!p) return usageError("hit", reply);
    core::Object* o = ui_.hitAt(*p);
    // A lone "-" means that nothing was hit, which is a valid result and not an error.
    reply(o != nullptr ? "ok " + o->path() : "ok -");
  });
  add("find", "find PATH", [&engine, usageError](const std::vector<std::string>& a, Reply reply) {
    if (a.size() != 2) return usageError("find", reply);
    core::Object* o = engine.find(a[1]);
    reply(o != nullptr ? "ok " + o->path() : "error no object " + a[1]);
  });
  add("state", "state PATH", [&engine, usageError](const std::vector<std::string>& a, Reply reply) {
    if (a.size() != 2) return usageError("state", reply);
    core::Object* o = engine.find(a[1]);
    if (o == nullptr) return reply("error no object " + a[1]);
    reply("ok " + toJson(inspect(*o)));
  });
  add("tree", "tree [PATH] [DEPTH]", [&engine, usageError](const std::vector<std::string>& a, Reply reply) {
    int depth = -1;
    std::string path;
    for (std::size_t i = 1; i < a.size(); ++i) {
      // Only the last word can be a depth: "tree 3" lists all roots with depth 3, and "tree Menu
      // 2" lists Menu with depth 2. An object whose name is a number therefore needs a depth after
      // it, as in "tree 5 2". Without a depth, -1 is passed on.
      if (auto v = number(a[i]); v && i == a.size() - 1) {
        depth = static_cast<int>(*v);
      } else {
        path = a[i];
      }
    }
    if (a.size() > 3) return usageError("tree", reply);
    if (path.empty()) return reply("ok " + treeJson(engine.roots(), depth));
    core::Object* o = engine.find(path);
    if (o == nullptr) return reply("error no object " + path);
    reply("ok " + treeJson(*o, depth));
  });
  add("capture", "capture FILE [PATH]", [this, &engine, usageError](const std::vector<std::string>& a, Reply reply) {
    if (a.size() != 2 && a.size() != 3) return usageError("capture", reply);
    core::Object* o = nullptr;
    if (a.size() == 3) {
      o = engine.find(a[2]);
      if (o == nullptr) return reply("error no object " + a[2]);
    }
    // Without PATH, o is still null here. An image with no pixels is reported as an error before
    // any file is written.
    image::Image img = ui_.capture(o);
    if (img.empty()) return reply("error nothing to capture");
    if (!image::writePng(img, a[1])) return reply("error cannot write " + a[1]);
    reply("ok " + a[1] + " " + std::to_string(img.width) + "x" + std::to_string(img.height));
  });
  add("records", "records particles|animator [clear]", [this, usageError](const std::vector<std::string>& a, Reply reply) {
    if (a.size() < 2 || a.size() > 3) return usageError("records", reply);
    nlohmann::json out = nlohmann::json::array();
    for (const auto& r : ui_.recorder().of(a[1])) {
      out.push_back({{"frame", r.frame}, {"source", r.source}, {"action", r.action}, {"detail", r.detail}});
    }
    // out already holds copies, so the answer still lists the records that are cleared here.
    if (a.size() == 3 && a[2] == "clear") ui_.recorder().clear();
    reply("ok " + compactJson(out));
  });
  // Each answers after the frame that delivered it: the pause has reached the game (and the frames
  // stand), or the frames run again.
  add("background", "background", [this, &engine](const std::vector<std::string>&, Reply reply) {
    // Without this check the waiter would need a new frame while holding_ keeps the channel from
    // running the very "foreground" line that brings one.
    if (engine.suspended()) return reply("error already in the background");
    engine.background();
    holdUntilDelivered(reply);
  });
  add("foreground", "foreground", [this, &engine](const std::vector<std::string>&, Reply reply) {
    engine.foreground();
    // If frames were already running, this is answered in the current frame, with no error.
    holdUntilDelivered(reply);
  });
  add("focus", "focus 0|1", [&engine, usageError](const std::vector<std::string>& a, Reply reply) {
    if (a.size() != 2 || (a[1] != "0" && a[1] != "1")) return usageError("focus", reply);
    // Answers at once, unlike background and foreground, and does not hold back the lines that
    // follow.
    engine.focus(a[1] == "1");
    reply("ok");
  });
  add("quit", "quit", [&engine](const std::vector<std::string>&, Reply reply) {
    engine.quit();
    reply("ok");
  });
}

}  // namespace tolvi::ui

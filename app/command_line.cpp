/*
 * Turns the program's arguments into a ParsedCommandLine: an action plus the options for a run.
 * The loop in parseCommandLine splits an argument at an inline "=", tries help and version, then
 * the switches without a value, then a table of setters that check and store one. The first error
 * ends the parse with Action::Fail and a message for the user. Rules about two options are checked
 * after the loop, so the order of the arguments does not matter to them. Nothing is printed or
 * opened here; the caller acts on the result.
 */
#include "command_line.h"

#include <charconv>
#include <functional>
#include <map>

namespace tolvi::player {

// The defaults and exit codes quoted here are set elsewhere: the 1 second of --capture-at in
// PlayerOptions, the codes in player.h. A change there needs the same change in this text.
const char* const kUsage = R"(Usage: tolvi-player [options]

Starts the game client as the host app starts its activity.

  --data TEXT          the intent extra "data" (the host configuration JSON)
  --data-file PATH     the intent extra "data" read from PATH ("-" reads standard input)
                       (with neither there is no extra and nothing is loaded)
  --data-dir PATH      the persistent data folder (default: $XDG_DATA_HOME/tolvi-player)
  --content-dir PATH   the read-only data folder, holding the bundle files and
                       "Android/<resource bundles>" (default: the build's content folder
                       next to the executable, else <prefix>/share/tolvi-player)
  --result-file PATH   also write the activity result line to PATH
  --headless           no window: the same scene tree and timers, nothing drawn
  --virtual-clock      headless: every frame advances the clocks by 1/60 s at once
                       instead of waiting for it (tests, simulations)
  --frames N           stop after N frames
  --seconds S          stop after S seconds of the run's real time
  --capture FILE       write a PNG of the screen (headless too) ...
  --capture-at S       ... after S seconds of the run (default 1)
  --control PATH       the test driver's channel
  --seed N             seed the shared random source
  --test-scenes        also register the scenes of the shell's own tests
  --scene-setting SCENE.MEMBER=VALUE
                       for this run, the top-level MEMBER of the scene's settings document
                       is VALUE: JSON, or else the text itself as a JSON string (repeatable;
                       a later one for the same member wins)
  --help               this text
  --version            the version

On finish the activity result is printed as one JSON line on standard output,
{"resultCode":-1,"extras":{"callBackFromUnityToRN":"..."}}, and the player exits 0.
The application quit (also closing the window) prints {"quit":true} and exits 3.
A run stopped by --frames or --seconds prints nothing and exits 0. A fatal error
exits 1.
)";

namespace {

// std::from_chars skips no leading space and takes no "+", and the pointer check refuses
// leftovers: "12" gives 12, while "12x" stops at the x and fails. A number out of range for T
// fails through ec.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  PlayerOptions& o = parsed.options;
  auto fail = [&](std::string error) {
    parsed.action = Action::Fail;
    parsed.error = std::move(error);
    return parsed;
  };

  using Setter = std::function<std::string(const std::string&)>;  // "" or the error
  // The setters write into parsed through references, so the table must not outlive this call. A
  // repeated option overwrites its earlier value, except --scene-setting, which appends.
  const std::map<std::string, Setter, std::less<>> valued = {
      {"--data", [&](const std::string& v) { o.data = v; return std::string(); }},
      {"--data-file", [&](const std::string& v) { o.dataFile = v; return std::string(); }},
      {"--data-dir", [&](const std::string& v) { o.dataDir = v; return std::string(); }},
      {"--content-dir", [&](const std::string& v) { o.contentDir = v; return std::string(); }},
      {"--result-file", [&](const std::string& v) { o.resultFile = v; return std::string(); }},
      {"--control", [&](const std::string& v) { o.controlPath = v; return std::string(); }},
      {"--capture", [&](const std::string& v) { o.captureFile = v; return std::string(); }},
      {"--capture-at",
       [&](const std::string& v) {
         double s = 0;
         // Written as a negated comparison so that "nan", which from_chars accepts, is refused:
         // NaN >= 0 is false.
         if (!parseNumber(v, s) || !(s >= 0)) return std::string("--capture-at needs a number of seconds");
         o.captureAt = s;
         return std::string();
       }},
      {"--frames",
       [&](const std::string& v) {
         long n = 0;
         if (!parseNumber(v, n) || n <= 0) return std::string("--frames needs a whole number above 0");
         o.frames = n;
         return std::string();
       }},
      {"--seconds",
       [&](const std::string& v) {
         double s = 0;
         if (!parseNumber(v, s) || !(s > 0)) return std::string("--seconds needs a number above 0");
         o.seconds = s;
         return std::string();
       }},
      {"--scene-setting",
       [&](const std::string& v) {
         const auto dot = v.find('.');
         const auto eq = v.find('=');
         // Scene and member must not be empty, and the first dot must come before the first "=".
         // For "A.b=1" the dot is at 1 and "=" at 3, exactly dot + 2, so the member is the one
         // character at 2. The value may be empty or hold more "=" signs.
         if (dot == std::string::npos || eq == std::string::npos || dot == 0 || eq < dot + 2) {
           return std::string("--scene-setting needs SCENE.MEMBER=VALUE");
         }
         o.sceneSettings.push_back({v.substr(0, dot), v.substr(dot + 1, eq - dot - 1), v.substr(eq + 1)});
         return std::string();
       }},
      {"--seed",
       [&](const std::string& v) {
         std::uint64_t n = 0;
         if (!parseNumber(v, n)) return std::string("--seed needs a whole number");
         o.seed = n;
         return std::string();
       }},
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Only the first "=" splits, so "--scene-setting=A.b=1" leaves "A.b=1" as the value.
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    if (name == "--help" || name == "-h") {
      parsed.action = Action::Help;
      return parsed;
    }
    if (name == "--version") {
      parsed.action = Action::Version;
      return parsed;
    }
    const std::map<std::string, bool*, std::less<>> switches = {
        {"--headless", &o.headless}, {"--virtual-clock", &o.virtualClock}, {"--test-scenes", &o.testScenes}};
    if (auto flag = switches.find(name); flag != switches.end()) {
      if (inlineValue) return fail(name + " takes no value");
      *flag->second = true;
      continue;
    }
    auto setter = valued.find(name);
    if (setter == valued.end()) return fail("unknown option " + name + " (see --help)");
    if (!inlineValue) {
      if (i + 1 >= args.size()) return fail(name + " needs a value");
      // The next argument is taken whatever it looks like, so a value may begin with "--"; moving
      // i past it keeps it from being read as an option.
      inlineValue = args[++i];
    }
    if (std::string error = setter->second(*inlineValue); !error.empty()) return fail(error);
  }
  if (o.data && o.dataFile) return fail("give --data or --data-file, not both");
  if (o.dataFile == "-" && o.controlPath == "-") return fail("--data-file - and --control - would both read standard input");
  // runPlayer tests only headless when it picks the audio backend and decides whether to open a
  // window.
  if (o.virtualClock) o.headless = true;
  return parsed;
}

}  // namespace tolvi::player

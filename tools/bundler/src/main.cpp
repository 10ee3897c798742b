// tolvi-bundler: builds one content bundle from its description.
//   tolvi-bundler --description assets/<bundle>/bundle.json --art DIR --fonts DIR --output FILE
//                 [--depfile FILE]

#include "tolvi/bundler/build.h"
#include "tolvi/bundler/depfile.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

// Returns 2 for a command line that is not run, --help included, which callers can tell from the 1
// of a failed build. A null problem prints the usage line alone.
int usage(const char* problem) {
  if (problem != nullptr) std::fprintf(stderr, "tolvi-bundler: %s\n", problem);
  std::fprintf(stderr,
               "usage: tolvi-bundler --description FILE --art DIR --fonts DIR --output FILE [--depfile FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  namespace bundler = tolvi::bundler;
  std::map<std::string, std::string> options;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    if (flag == "--help") return usage(nullptr);
    // Also catches a flag that comes last and so has no value.
    if (!flag.starts_with("--") || i + 1 >= argc) return usage(("unexpected argument " + flag).c_str());
    // The increment steps over the value, so a value may itself begin with "--". A flag given
    // twice keeps its last value.
    options[flag.substr(2)] = argv[++i];
  }
  for (const char* required : {"description", "art", "fonts", "output"}) {
    if (!options.contains(required)) return usage((std::string("--") + required + " is required").c_str());
  }
  for (const auto& [key, value] : options) {
    if (key != "description" && key != "art" && key != "fonts" && key != "output" && key != "depfile") {
      return usage(("unknown option --" + key).c_str());
    }
  }

  std::vector<std::string> problems;
  bundler::Plan plan;
  bool ok = bundler::buildBundle(options["description"], {options["art"], options["fonts"]}, options["output"], plan,
                                 problems);
  // The depfile is written only after a good build, from the dependencies the plan then holds. If
  // it cannot be written, the whole run fails with 1.
  if (ok && options.contains("depfile")) {
    ok = bundler::writeDepfile(options["depfile"], options["output"], plan.dependencies);
    if (!ok) problems.push_back(options["depfile"] + ": cannot be written");
  }
  for (const auto& problem : problems) std::fprintf(stderr, "tolvi-bundler: %s\n", problem.c_str());
  if (!ok) {
    std::fprintf(stderr, "tolvi-bundler: %s not built\n", options["output"].c_str());
    return 1;
  }
  return 0;
}

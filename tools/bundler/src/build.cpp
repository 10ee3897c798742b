/*
 * Chains reading, planning and writing; the first step that fails stops the rest, and its problems
 * stay in the list.
 */
#include "tolvi/bundler/build.h"

#include "tolvi/bundler/bundle_writer.h"
#include "tolvi/bundler/description.h"

namespace tolvi::bundler {

bool buildBundle(const std::filesystem::path& description, const Roots& roots, const std::filesystem::path& output,
                 Plan& plan, std::vector<std::string>& problems) {
  Description parsed;
  bool ok = readDescription(description, parsed, problems) && planBundle(parsed, roots, plan, problems) &&
            writeBundle(plan, output, problems);
  if (!ok) {
    // The error_code overload keeps a failed removal from throwing.
    std::error_code ec;
    std::filesystem::remove(output, ec);
  }
  return ok;
}

}  // namespace tolvi::bundler

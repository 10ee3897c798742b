#pragma once
// The tutorial: a scripted practice deal of 17 steps on the real table, before the connection
// opens. This holds its step sequencing and the popup's typewriter; the step routines are set in
// `stapes` by the files that build them.
//
// Rules:
// - Steps advance only through `NextSTAPE` (it stops the typewriter, so a text still typing stays
//   cut off); a step number outside 1 to 17, or a step without a routine, starts nothing.
// - The typewriter runs in game time: its first letter after 0.5 s, then one every interval. Only
//   step 1 advances when its text is complete; an empty text counts as complete at once.

#include <array>
#include <functional>
#include <string>

#include "pool_rummy_ftue_settings.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/text.h"

namespace PoolRummy {

class PoolRummy_FTUEManager
    : public tolvi::core::SingleComponent<PoolRummy_FTUEManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static PoolRummy_FTUEManager* Inst() { return current(); }

  FTUESettings settings;
  tolvi::ui::Text* fTUEPopupText = nullptr;
  tolvi::core::Object* heart = nullptr;
  // Entry n - 1 is step n's routine.
  std::array<std::function<void()>, 17> stapes;

  int STAPENo = 0;
  int charIndex = 0;
  std::string textToWrite;

  void NextSTAPE();
  void SetText(const std::string& _msg, float duration);
  void TextAnimetion();
  // Stops the typewriter where it stands.
  void StopText();
  bool typing() const { return isPending(kTextAnimetion); }

 protected:
  void onWake() override;

 private:
  static constexpr const char* kTextAnimetion = "TextAnimetion";
  void textComplete();
};

}  // namespace PoolRummy

#include "pool_rummy_ftue_manager.h"

#include "pool_rummy_ftue_text.h"
#include "tolvi/core/log.h"
#include "tolvi/core/text_format.h"

namespace PoolRummy {

void PoolRummy_FTUEManager::onWake() {
  registerOperation(kTextAnimetion, [this] { TextAnimetion(); });
}

void PoolRummy_FTUEManager::NextSTAPE() {
  StopText();
  ++STAPENo;
  charIndex = 0;
  tolvi::core::logInfo("NextSTAPE || STAPENo => " + std::to_string(STAPENo) + " || charIndex => " +
                   std::to_string(charIndex));
  if (STAPENo < 1 || STAPENo > static_cast<int>(stapes.size())) return;
  if (const auto& routine = stapes[static_cast<std::size_t>(STAPENo - 1)]) routine();
}

void PoolRummy_FTUEManager::SetText(const std::string& _msg, float duration) {
  StopText();
  textToWrite = _msg;
  tolvi::core::logInfo(" textToWrite.Length || " + std::to_string(tolvi::core::utf16Length(textToWrite)));
  if (textToWrite.empty()) {
    // Nothing to type: complete now rather than never.
    if (fTUEPopupText != nullptr) fTUEPopupText->setText("");
    if (heart != nullptr) heart->setActive(false);
    textComplete();
    return;
  }
  callRepeating(kTextAnimetion, 0.5, duration);
}

void PoolRummy_FTUEManager::TextAnimetion() {
  ++charIndex;
  const FTUEShownText shown = FTUETypedText(textToWrite, static_cast<std::size_t>(charIndex));
  if (fTUEPopupText != nullptr) fTUEPopupText->setText(shown.text);
  if (heart != nullptr) heart->setActive(shown.heart);
  if (static_cast<std::size_t>(charIndex) >= tolvi::core::utf16Length(textToWrite)) {
    StopText();
    textComplete();
  }
}

void PoolRummy_FTUEManager::StopText() { cancel(kTextAnimetion); }

void PoolRummy_FTUEManager::textComplete() {
  if (STAPENo == 1) NextSTAPE();
}

}  // namespace PoolRummy

#include "ftue_manager.h"

namespace LudoClassic {

void FTUEManager::ShowTutorial() {
  if (display != nullptr) display->setActive(false);
  if (FTUE_Panel != nullptr) FTUE_Panel->setActive(true);
}

}  // namespace LudoClassic

/*
 * Rebuilds the winner list from one message: the old entries go, the panel comes up, then the
 * template makes an entry for each winner and its fields are filled. The scene must have set the
 * template and the list before. Rank is simply the position in `data.winner`; nothing is sorted
 * here.
 */
#include "tambola_winning_handler.h"

#include "tambola_game_manager.h"
#include "tambola_prize_text.h"
#include "tambola_self_user_profile_download.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace Tambola {

namespace core = tolvi::core;

void WinningHandler::WinningDataReceived(const WinningResponseDataData& data) {
  if (winningCloneParent) {
    for (core::Object* entry : winningCloneParent->children()) core::destroyImmediate(entry);
  }
  if (winningPanel) {
    winningPanel->setActive(true);
  } else if (auto* gm = GameManager::instance()) {
    gm->ShowPanel(GameManager::kWinningScreen);
  }
  // Checked only after the panel step, so a missing template does not keep the screen from being
  // shown.
  if (!winningClone || !winningCloneParent) {
    core::logError("WinningHandler || WinningDataReceived || the scene has no entry template");
    return;
  }
  for (std::size_t i = 0; i < data.winner.size(); ++i) {
    const Winner& w = data.winner[i];
    core::Object* made = core::instantiate(winningClone, winningCloneParent.get());
    auto* view = made != nullptr ? made->getComponent<SelfUserProfileDownload>() : nullptr;
    if (view == nullptr) return;
    if (view->profileStatus) {
      // Needs a loaded sprite as well as a top-three place: with two sprites, the third winner (i
      // = 2) gets no badge.
      const bool badge = i < profileStatus.size() && i < 3;
      view->profileStatus->object().setActive(badge);
      if (badge) view->profileStatus->setSprite(profileStatus[i]);
    }
    view->SetUserInformation(w.userProfile.str());
    if (view->usenameText) view->usenameText->setText(w.userName.str(), true);
    if (view->scoreText) view->scoreText->setText("Score : " + std::to_string(w.score));
    if (view->simpleTypeText) view->simpleTypeText->setText("WON " + std::string(core::kRupeeSign) + shortestDecimal(w.won));
    if (view->index) view->index->setText(std::to_string(i + 1));
    if (view->selfStatus) view->selfStatus->setActive(w.you);
  }
}

}  // namespace Tambola

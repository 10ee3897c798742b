/*
 * Takes one join-table message through three steps: swap the waiting screen in if the game state
 * asks for it, write the labels, then restart the fill and the countdown. Both tweens are kept as
 * members so that the next message can kill them first; otherwise two countdowns would write to
 * the same widgets.
 */
#include "tambola_match_making_handler.h"

#include <cmath>

#include "tambola_game_manager.h"
#include "tambola_prize_text.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Tambola {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

void setPrize(const core::Ref<tolvi::ui::Text>& label, float value) {
  if (label) label->setText(prizeText(value));
}

// Half-to-even rounding shows 2.5 as 2 and 3.5 as 4.
void showSeconds(const core::Ref<tolvi::ui::Text>& label, float seconds) {
  if (label) label->setText(std::to_string(core::roundToEvenInt(seconds)));
}

}  // namespace

void MatchMakingHandler::MatchMakingDataReceived(const JoinTableResponseData& data) {
  GameManager* gm = GameManager::instance();
  // Without a game manager this is false, which also guards the uses of gm in the block below; the
  // labels are still refreshed.
  const bool replace = gm != nullptr && (gm->gameCurrentState == GameState::WAITING || gm->rejoinState == "WAITING_FOR_PLAYER");
  if (replace) {
    if (matchMakingPanel) {
      // Every other screen hidden; the waiting screen itself stays up between messages (hiding
      // and showing it again would wake its whole tree for every player who joins).
      for (const auto& panel : gm->allPanelList) {
        if (panel && panel.get() != matchMakingPanel.get()) panel->setActive(false);
      }
      matchMakingPanel->setActive(true);
    } else {
      gm->AllPanelSetActiveFalse();
      gm->ShowPanel(GameManager::kWaitingScreen);
    }
  }

  setPrize(totalPlayerText, data.total_Player);
  setPrize(ticketCostText, data.tickets_Cost);
  setPrize(totalticketsText, data.total_Tickets);
  setPrize(topLineText, data.top_Line);
  setPrize(bottomlineText, data.bottom_Line);
  setPrize(middleLineText, data.middle_line);
  setPrize(earlyFiveText, data.early_Five);
  setPrize(cornerText, data.corners);
  setPrize(fullHouseText, data.full_House);

  // A NaN, infinite or negative time becomes 0, so it never reaches a tween as a duration.
  const float remaining = std::isfinite(data.remaining_Time) && data.remaining_Time > 0 ? data.remaining_Time : 0.0f;
  const float total = data.total_Time;

  // Killed before the image is touched: the old tween's completion would hide the image during the
  // new countdown.
  fill_.kill();
  if (fillImage) {
    // An earlier countdown may have hidden the image when it ran out.
    fillImage->object().setActive(true);
    // With 15 s left of 60 the fill starts at 0.25 and drains to 0 over 15 s.
    const float part = total > 0 && std::isfinite(total) ? remaining / total : 0.0f;
    fillImage->setFillAmount(part);
    if (remaining <= 0 || part <= 0) {
      fillImage->object().setActive(false);
    } else {
      core::Ref<tolvi::ui::Image> image = fillImage;
      fill_ = tolvi::ui::tweenFill(*fillImage, 0, remaining).setEase(tween::Ease::Linear).onComplete([image] {
        if (image) image->object().setActive(false);
      });
    }
  }

  count_.kill();
  showSeconds(userTurnTimerText, remaining);
  if (remaining > 0 && userTurnTimerText) {
    core::Ref<tolvi::ui::Text> label = userTurnTimerText;
    // Start value and duration are the same number, so the linear tween drops by one each second:
    // from 10 it reaches 0 after 10 s.
    count_ = tween::value<float>(remaining, 0.0f, remaining, [label](float v) { showSeconds(label, v); }, label.get())
                 .setEase(tween::Ease::Linear);
  }
}

}  // namespace Tambola

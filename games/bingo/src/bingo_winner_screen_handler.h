#pragma once
// The winner screen: both players' pictures, names and scores, the crown or the tie look, the
// entry fee and the amount won.
//
// Rules:
// - Panel 0 is always the own player (the entry with the own user id) and panel 1 the opponent,
//   whatever the order of the entries; crown, captions and title follow those entries.
// - A win: the crown and particles on the winner's panel, its frame the winner frame; the own
//   win reads "YOUR SCORE" / "OPPONENT SCORE" with the win title, a loss the captions swapped
//   with the loss title. A draw: the tie title, no crown, both frames shown.
// - Play again: the table reset, then a new sign-up on the open connection. Exit: the module ends.

#include <memory>
#include <string>

#include "bingo_message_records.h"
#include "bingo_self_user_profile_download.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"

namespace Bingo {

struct WinnerPanel {
  tolvi::core::Ref<tolvi::ui::Image> normalProfile, crownImage, particleImage;
};

class WinnerScreenHandler : public tolvi::core::Component {
 public:
  WinnerPanel bothUserWinnerDataList[2];
  std::shared_ptr<tolvi::ui::Sprite> winnerProfile, normalProfileSprite;
  tolvi::core::Ref<tolvi::ui::Image> topImage;
  std::shared_ptr<tolvi::ui::Sprite> topWinSprite, topLooseSprite, topGameTieSprite;
  tolvi::core::Ref<tolvi::ui::Text> firstUserScore, secondUserScore, yourScoreText, opponentYourScoreText;
  tolvi::core::Ref<tolvi::ui::Text> entryFeeText, winAmountText;
  tolvi::core::Ref<SelfUserProfileDownload> profileDownloadScriptListWinner[2];
  bool isDrawGame = false;

  void WinnerData(const WinnerResponseClass::WinningData& winningResponse);
  void ExitButtonClick();
  void PlayAgainClick();

  static std::string amountText(double amount);
};

}  // namespace Bingo

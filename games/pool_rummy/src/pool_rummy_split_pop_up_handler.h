#pragma once
// The split: the split button on the score board for the players the server names, the request
// for an offer, the player's yes or no, and the offer and result popups on one canvas (opening one
// closes the other).
//
// Rules:
// - A popup opening scales in from 0 in 0.3 s; one already open is set to full size at once.
// - The countdown shows its count every second down to 0 and stops; it never closes a popup. The
//   offer reads " Time remaining : <color=yellow>" n " seconds </color>", the result the bare count.
// - Entries past the row views are logged and not shown.

#include <string>
#include <vector>

#include "pool_rummy_message_records.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TolviSDK {
class SceneArt;
}

namespace PoolRummy {

class PoolRummy_ScoreBoard;

struct PoolRummy_SplitUserDataHolder {
  tolvi::core::Object* object = nullptr;
  tolvi::ui::Text *playerNameText = nullptr, *playerPrizeText = nullptr, *statusText = nullptr,
                  *playerStatusText = nullptr, *dropCountText = nullptr;
  tolvi::ui::Text* playerStatusImage = nullptr;  // the answer mark
  std::string mark;                              // "waiting", "yes", "no" or "" as shown
};

class PoolRummy_SplitPopUpHandler
    : public tolvi::core::SingleComponent<PoolRummy_SplitPopUpHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr std::size_t kRows = 6;

  static PoolRummy_SplitPopUpHandler* instance() { return current(); }

  void build(TolviSDK::SceneArt& art, PoolRummy_ScoreBoard& board);

  void OpenSplitButtonOnScoreBoard(const ScoreBoardSplitTimerResponse& record);
  void SplitbuttonActivate();
  void SendSplitPopUpRequest();
  void OpenAndSetSplitPopupData(const std::string& message, int timer, const std::vector<PlayersSplitAmountDetail>& entries);
  void SplitButtonClick(bool accept);
  void OpenSplitResultPopup(const std::string& message, int timer, const std::vector<PlayersSplitAmountDetail>& entries,
                            const std::string& headerText);
  void StartSplitPopupTimer(int seconds);
  void StopSplitPopupTimer();
  void CloseSplitPopup();
  void CloseSplitResultPopup();
  void ResetAllGame();

  tolvi::ui::Canvas* splitPopUpCanvas = nullptr;
  tolvi::core::Object* splitPopupObject = nullptr;
  tolvi::ui::Text *splitPopupMessageText = nullptr, *splitPopUpTimerText = nullptr;
  tolvi::core::Object* splitResultPopupObject = nullptr;
  tolvi::ui::Text *splitResultPopupMessageText = nullptr, *splitResultPopUpMessageHeaderText = nullptr,
                  *splitResultPopUpTimerText = nullptr;
  tolvi::ui::Button* splitButtonOnScoreBoard = nullptr;
  tolvi::ui::Button *yesButton = nullptr, *noButton = nullptr;
  std::vector<PoolRummy_SplitUserDataHolder> splitPopUpPlayerDetailHolderList, splitResultPopupPlayerDetailHolderList;
  bool isManualSplitPopUpOpen = false, isResultSplitPopUpOpen = false, isFrom = false;
  int waitTime = 0;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void Tick();
  void HideRows();
  void ScaleIn(tolvi::core::Object* popup, bool open);

  PoolRummy_ScoreBoard* board_ = nullptr;
};

}  // namespace PoolRummy

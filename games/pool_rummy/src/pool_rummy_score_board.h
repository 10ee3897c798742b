#pragma once
// The result of a deal: a row per player with name, deal and game score, a result look and, for
// players who declared, the hand in its groups; the countdown to the next deal.
//
// Rules:
// - A board of the current deal clears the table for the next one (the members' resets in order,
//   with `isFromScoreBord` set so that no reconnect follows and the seats stay); a last-deal board
//   touches nothing.
// - Rows, cards and groups beyond the board's views, and a `Status` that names no player status,
//   are logged and skipped.
// - A row's cards: step b = (700 - 60 G) / 13 in whole units for G groups, from x = -322, 60
//   between groups; names longer than 6 characters show 6 and "...".
// - The table id shows "#" and the last min(8, length) characters.
// - The countdown message carries a "0" where the count stands: the text before it (and a space)
//   and the text after it frame the count, which runs down to 0 and stops; the board stays open.

#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "pool_rummy_message_records.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TolviSDK {
class SceneArt;
}

namespace PoolRummy {

class PoolRummy_CardControler;
class PoolRummy_CardDetailHolder;

enum class PoolRummyCustom_PlayingStatus {
  WRONG_DECLARED = 0,
  LEFT = 1,
  LOST = 2,
  WINNER_DECLARED = 3,
  DECLARED = 4,
  SPLIT_AMOUNT = 5,
  WIN_ROUND = 6,
  DECLARING = 7,
  DROP_TABLE_ROUND = 8,
  ELIMINATED = 9,
  WIN = 10,
  DRAW = 11,
};

std::optional<PoolRummyCustom_PlayingStatus> PlayingStatus(const std::string& name);

class PoolRummy_ScoreBoard
    : public tolvi::core::SingleComponent<PoolRummy_ScoreBoard, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr std::size_t kRows = 6;
  static constexpr std::size_t kCardsPerRow = 14;
  static constexpr std::size_t kGroupsPerRow = 8;

  struct Row {
    tolvi::core::Object* object = nullptr;
    tolvi::ui::Text *userName = nullptr, *scoreText = nullptr, *chipsAmnt = nullptr, *resultText = nullptr;
    tolvi::ui::Image* backGroungImage = nullptr;
    tolvi::core::Object* resultImage = nullptr;
    tolvi::core::Object* userCard = nullptr;   // its first child is the dropped mark
    tolvi::core::Object* groupTypeHndler = nullptr;
    tolvi::ui::Image* playerProPic = nullptr;
    std::shared_ptr<tolvi::gamenet::PictureLoader> avatar;
    std::vector<PoolRummy_CardDetailHolder*> scoreBoardCardList;
    std::vector<tolvi::ui::Image*> scoreGroupTypeObjectList;
    int mySeatIndex = -1;
    std::string look;  // the result look shown, for tests and logs
  };

  static PoolRummy_ScoreBoard* Inst() { return current(); }

  void build(TolviSDK::SceneArt& art, PoolRummy_CardControler& hand);
  bool Showing() const;

  void OpenAndSetScoreBoard(const std::vector<ScoreBoradTable>& rows, const std::vector<std::string>& wildCard,
                            const std::string& tableId, int newGameTime, const std::string& newRoundMSG, bool isLastDeal,
                            bool isLeaveBtn, bool isRejoinScoreBoard);
  void SetUserDataInScoreBoard(const ScoreBoradTable& row, std::size_t k);
  void SetUserDataDeclareInScoreBoard(const DeclareInScoreBoardResponse& record);
  void StartScoreBoardTimer(int time, const std::string& message);
  void CloseAndResetScoreBoard();
  // The members' resets in order with `isFromScoreBord` set (a current deal's board, the switch
  // table): the table is cleared, the seats stay until the next seating.
  void ClearTable();

  std::vector<Row> scoreboardUserDetailsList;
  tolvi::ui::Canvas* scoreBoardCanvas = nullptr;
  tolvi::core::Object* scoreBoardPanal = nullptr;
  tolvi::ui::Text *scoreBordHeader = nullptr, *scoreBordTableId = nullptr, *chipsTitle = nullptr, *scoreTitle = nullptr;
  tolvi::core::Object* footerTextObject = nullptr;
  tolvi::ui::Text *scoreBordFrontTimerText = nullptr, *scoreBordTimerText = nullptr, *scoreBordBackTimerText = nullptr,
                  *scoreBoardDeclarationText = nullptr;
  tolvi::ui::Button *scoreBordClosedButton = nullptr, *scoreBordExitButton = nullptr, *playAgainButton = nullptr;
  // The split's button on the board, hidden whenever the board opens.
  tolvi::ui::Button* splitButton = nullptr;
  PoolRummy_CardDetailHolder* scoredBordWildCard = nullptr;
  int waitTime = 0;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void SetUserDetailInScoreBoard(const ScoreBoradTable& row, Row& view);
  void TimerTick();

  PoolRummy_CardControler* hand_ = nullptr;
  tolvi::core::Object* scoreBoardDim_ = nullptr;
};

}  // namespace PoolRummy

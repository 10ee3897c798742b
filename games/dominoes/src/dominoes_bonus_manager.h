#pragma once
// The bonus display (USER_GET_BONUS): the bonus's picture over the board, then a copy of it flying
// to the scorer's score, which then becomes the new total; the board tiles that made the bonus
// glow.
//
// Rules:
// - Ignored while a rejoin places the board.
// - The picture is the first `bonusAmounts` entry of the value; a value without one shows the
//   number itself (`AddScoreNumber`) on the plain picture.
// - Real time: 1.5 s of the picture, the flight of 0.5 s (linear), 0.5 s, the flying image hidden,
//   0.2 s, the background hidden. Scores from turn starts wait while it shows (`isBonusAnimtion`).
// - A bonus for neither player starts no flight and clears its flag and background at once.
// - A new bonus replaces a running one.

#include <memory>
#include <string>
#include <vector>

#include "dominoes_message_records.h"
#include "dominoes_players.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Dominoes {

struct BonusAmount {
  int bonus = 0;
  std::shared_ptr<tolvi::ui::Sprite> BonusSprite;
};

class DominoesBonusManager
    : public tolvi::core::SingleComponent<DominoesBonusManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DominoesBonusManager* Inst() { return current(); }

  tolvi::core::Ref<DominoesPlayers> DominoesPlayer, OpponentPlayer;
  tolvi::core::Ref<tolvi::core::Object> AddScoreBG;
  tolvi::core::Ref<tolvi::ui::Image> AddScoreText, ScoreMovingAnimation;
  // The value as text, for a value without a picture.
  tolvi::core::Ref<tolvi::ui::Text> AddScoreNumber;
  std::shared_ptr<tolvi::ui::Sprite> plainSprite;
  // The picture's pulse: its animation state while the picture shows ("" when stopped).
  std::string bonusAnimation;
  tolvi::core::Vec3 ScorePosition{};
  tolvi::tween::Tween scoreAnimation;
  tolvi::core::RoutineHandle StartBonuesAnimation;
  std::vector<BonusAmount> bonusAmounts;
  bool isBonusAnimtion = false;

  void onStart() override;
  void ShowBonusScore(const UserBonusData& data);
  void GlowPilesAnimation(const std::vector<std::string>& openPiles);

 private:
  tolvi::core::Routine BonusAniamtion(bool isOwn, int totalPoint);
  void setPicture(int bonusPoint);
};

}  // namespace Dominoes

#pragma once
// One token: its place on its owner's path, the throws it can use this turn, its chip bubble,
// its touch, its walk and the walk back of a token it kills.
//
// Rules:
// - A throw d is offered when 24 - `currentPos` >= d; a finished token is offered none.
// - A touch counts while the highlight shows and the bubble does not: one usable throw sends MOVE
//   at once and makes the own tokens untouchable; several show a chip each.
// - The walk: per step the cursor advances (from tile 15 into the inner ring only when `kill`
//   holds and the server's position is above 15, else round to 0), the token slides there in
//   0.2 s, the tile flashes in the mover's colour, the token scales to 1.2 and back in 0.1 s each
//   way, and 0.2 s pass. It never steps past tile 24, and it ends on the server's position when
//   the count and the server differ. Position 25 finishes the token: untouchable, in its colour's
//   home area, with the finish ring.
// - A kill walks the victim back to its start tile at 0.075 s a step; the dice button stays
//   untouchable until it ends; then the killer's entry arrow and "Token Killed".
// - A new move of a token whose walk is still under way first ends that walk where the server put
//   it (a slow frame rate or a quick server can send the next move early).

#include <memory>
#include <optional>
#include <vector>

#include "chowka_token_type.h"
#include "tolvi/audio/clip.h"
#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/sprite.h"

namespace Quelvar::Chowka_Bara {

class GetDigitText;
class PlayingProfileController;

class TokenController : public tolvi::ui::UiComponent, public tolvi::ui::PointerClickHandler {
 public:
  static constexpr int kHomeTile = 24;
  static constexpr double kStepSlide = 0.2;
  static constexpr double kStepScale = 0.1;
  static constexpr float kStepPeak = 1.2f;
  static constexpr double kStepWait = 0.2;
  static constexpr double kKillStep = 0.075;

  std::string typeName() const override { return "TokenController"; }

  TokenType tokenType = TokenType::RED;
  int tokenNumber = 0;
  tolvi::ui::Image* mySprite = nullptr;
  tolvi::ui::Image* myTokenImg = nullptr;
  PlayingProfileController* playingController = nullptr;
  int currentPos = 0;
  bool isWin = false;
  std::vector<int> digitList;
  std::vector<GetDigitText*> digitObjList;
  tolvi::core::Template destinationAnimObj;
  tolvi::core::Template digitTemplate;
  std::vector<int> diceArrayList;
  tolvi::ui::Image* myHighlightObj = nullptr;
  tolvi::ui::Image* digitHolder = nullptr;
  tolvi::ui::Image* digitHolderImage = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> leftSprite, rightSprite, centerSprite;
  tolvi::ui::RectTransform* myRectTransform = nullptr;
  tolvi::ui::RectTransform* digitHolderRectTransform = nullptr;
  int currentTileValue = 0;
  tolvi::core::RoutineHandle walkRoutine;

  void onPointerClick(tolvi::ui::PointerEvent& event) override;
  void OnPointerClick();
  void MovementDataSent();
  void AnimationCheck(const std::vector<int>& diceIntList, bool isWin, PlayingProfileController& player);
  void DigitGenerateOnToken(const std::vector<int>& diceList);
  void DigitSpriteSetting(tolvi::ui::RectTransform* g);
  void DestroyDigitsClone();
  void ResetTokenController();
  void AllTokenGeneratedDigitDestroy();
  void HighlightDisable();
  bool bubbleShown() const;
  // Body, picture and highlight take touches or not.
  void SetTouchable(bool touchable);

  tolvi::core::Routine TokenMove(PlayingProfileController* player, int moves, int endPos, int newPos, int killSeatIndex,
                                 bool kill, bool isKill, tolvi::ui::RectTransform* killToken, int killPos,
                                 PlayingProfileController* killPlayer);
  tolvi::core::Routine TokenKilling(PlayingProfileController* killPlayer, tolvi::ui::RectTransform* givenToken, int moves,
                                    int endPos, int curValue, PlayingProfileController* player);
  void DestinationAnimation(tolvi::core::Color color);
  // Ends the walk in `walkRoutine` at once, as if it had run to its end.
  void FinishWalk();

 private:
  struct Walk {
    PlayingProfileController* player = nullptr;
    int endPos = 0;
    int newPos = 0;
    int killSeatIndex = 0;
    bool kill = false;
    bool isKill = false;
    tolvi::core::Ref<tolvi::ui::RectTransform> killToken;
    int killPos = 0;
    PlayingProfileController* killPlayer = nullptr;
  };
  std::optional<Walk> walk_;
  void arrive(const Walk& walk, bool cutShort);
  static void playSound(const std::shared_ptr<const tolvi::audio::AudioClip>& clip);
  void stepTo(PlayingProfileController& player, int tile);
};

}  // namespace Quelvar::Chowka_Bara

#pragma once
// The first-time tutorial: one offline hand against seat 1, played before any connection from the
// scene's sample records through the same table operations as the server's messages, with typed
// explanations and only the button the text asks for usable. No request is sent while it runs.
//
// Rules:
// - Runs only in host mode with the lobby's `IsFTUE` set; every wait counts game time.
// - The skip button (labelled "PLAY" once the hand is over) ends it at any step: the three
//   routines stop, `Loading` shows and the game connection's next poll connects and signs up.
// - A tapped card gives the shown-card value 2 for a name of three characters and 10 otherwise;
//   without a tap the scene's card of the sample answer stays.

#include <string>

#include "message_records.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"

namespace Blackjack {

class FTUManager : public tolvi::core::SingleComponent<FTUManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr const char* kAceText = "The ace stands for either 1 or 11. Jack, Queen, and King stand for 10.";
  static constexpr const char* kBustText = "If you cross your points to 21. You will be busted and lose.";
  static constexpr const char* kHitText =
      "Our point is 12 now, so we can get one more card. Click on Hit btn to get a card.";
  static constexpr const char* kStandText =
      "We are close to 21 points now. We don't need any cards now. Click on stand btn now.";
  static constexpr double kTypingSeconds = 2;

  static FTUManager* instance() { return current(); }

  // Sample messages, set in the scene.
  CardDistributeData cardDistributeData;
  ShowCardResponse showCardResponse;
  CardSelectionData cardSelectionData;
  PlayerActionData playerActionData;
  PlayerActionData standResponse;

  tolvi::core::Ref<tolvi::core::Object> popupSuggestion;
  tolvi::core::Ref<tolvi::ui::Text> suggestionFTUText;
  tolvi::core::Ref<tolvi::core::Object> skipBtn;
  std::shared_ptr<tolvi::ui::Sprite> defaultProfileSprite;
  int characters = 0;

  tolvi::core::RoutineHandle ftuRoutine, secondRoundRoutine, winningRoutine;

  void StartFTU();
  void WriteSuggestion(const std::string& text);
  void SkipBtn();
  // The tutorial's branches of the table's inputs.
  void CardChosen(const std::string& cardName);
  void HitPressed();
  void StandPressed();

  bool running() const;

 private:
  tolvi::core::Routine FTU();
  tolvi::core::Routine SecondRoundFTU();
  tolvi::core::Routine Winning();
  // Shows the popup, clears it and types `text`; `done` runs when it is typed.
  void TypePrompt(const std::string& text, std::function<void()> done);
  void SetButtonInteractable(int index, bool interactable);
  void ShowSeatViews(bool all);

  tolvi::tween::TweenHandle typing_;
};

}  // namespace Blackjack

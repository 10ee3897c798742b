#pragma once
// The tutorial: a scripted first round played on the phone alone before any connection opens.
// Two welcome popups, a deal of thirteen fixed cards, a bid (the other places bid at random), the
// throw of the ace of spades by dragging it up, one card from each other place, the trick
// collected to the player, the result and a closing popup; then the connection starts.
//
// Rules:
// - The script runs once per scene load: `StartFUTE` after the first is logged and ignored.
// - Every step is logged as "CallBreak_FTUEManager || <step>" when it runs. A step that follows a
//   tween's end, a delayed call or a wait does nothing once `FTUERunning` is false. An error inside
//   a step is logged and the script stops there; the skip button still ends the tutorial (the deal
//   checks its scene elements before it makes the skip button unusable).
// - Typed texts count characters in UTF-16 units and never cut a character in two. While
//   `colorString` is set and the typed part contains it, the typed part is shown as its first
//   blank-separated part + the coloured word + its second part (a missing part is empty), so
//   the scene's texts are written for that.
// - The bid hint opens once the bid panel has grown. Only the first bid tap counts.
// - The card to throw is the dealt card named "S-1"; the other places throw "H-13", "C-13" and
//   "S-13". Each other place bids a whole number from 2 to 10; a player's bid of 0 is replaced by
//   one too.
// - `ResetAllFTUES` ends the tutorial once: a later call (a second skip press, the closing popup's
//   button after a skip) is logged and ignored, so the connection starts exactly once. It cancels
//   every delayed call, routine and awaited delay of the tutorial and kills the tweens of every
//   tutorial element before the step holder shrinks; when the holder has shrunk the table is as
//   it was before the tutorial and `StartConnection` runs.
// - Nothing in the tutorial sends a request.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "callbreak_users.h"
#include "tolvi/core/single_component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace MarloGamesCallBreak {

class CallBreak_FTUEManager
    : public tolvi::core::SingleComponent<CallBreak_FTUEManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static constexpr const char* kThrowCard = "S-1";
  static constexpr const char* kColorString = "HAND";

  // Registered when it wakes if none is registered yet.
  static CallBreak_FTUEManager* instance() { return current(); }

  // Entry 0 is the player.
  std::vector<tolvi::core::Ref<CallBreak_Users>> FTUEplayerList;
  // The player's hand in dealing order, each picture named by its card code.
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> ftueCardSpriteList;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> ftueCardList;
  // Parent of every tutorial popup; its image is the backdrop.
  tolvi::core::Ref<tolvi::ui::Canvas> FTUEStepHolder;
  tolvi::core::Ref<tolvi::core::Object> step1, step2, StartCardDealPopup, throwCardPopup, winHandPopup, letsPlayPopup,
      bidHintStep;
  // Its first child is the panel that grows and shrinks.
  tolvi::core::Ref<tolvi::ui::Canvas> ftueBidPopup;
  tolvi::core::Template handForCardThrow, ftueHighLightCard;
  tolvi::core::Ref<tolvi::core::Object> profileHighLight;
  tolvi::core::Ref<tolvi::ui::Button> skipAllBtn;
  float popupShowSpeed = 0.5f;            // seconds
  float textWriteAnimationSpeed = 0.05f;  // seconds
  int charIndex = 0;
  // 1 to 3 while typing step 2, the deal popup and the throw popup; 4 and 5 the later popups.
  int currentPopupNo = 0;
  int selectedBid = 0;
  tolvi::core::Ref<tolvi::ui::Text> textContainerText;
  std::string textValue;
  std::string colorString;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> tempDisCardedCardsList;
  bool FTUERunning = true;

  void StartFUTE();
  void SelectBidValue(int value);
  void CloseLetsPlayPopup();
  void ResetAllFTUES();

  // ---- the steps, in script order ----
  void OpenStep1();
  void CloseStep1();
  void OpenStep2();
  void CloseStep2();
  void OpenStartCardDealPopup();
  void StartCardDealAnim();
  void SelectBidAnim();
  void OpenThrowCardPopup();
  void GenerateAnimForThrowCard();
  // The drag of the card to throw (its `CallBreak_FTUECard`) ends here.
  void ThrowFTUECard(tolvi::core::Object* card);
  void PLayer2ThrowCard();
  void PLayer3ThrowCard();
  void PLayer4ThrowCard();
  void CollectHandCards();
  void OpenWinHandPopup();
  void CloseWinHandPopup();
  void OpenLetsPlayPopup();

  // Typing.
  void WritePopUpAnimation(tolvi::core::Object* popup);
  void TextAnimetion();
  // The typed part as it is shown (the colouring rule above).
  static std::string ShownTypedText(const std::string& typed, const std::string& colorString);

 protected:
  void onWake() override;

 private:
  // Whether the script goes on; logs the step when it does.
  bool Proceed(const char* step) const;
  // `then` for a tween's end: it runs while the manager lives and the script goes on.
  std::function<void()> Guarded(std::function<void()> then);
  // The named step, as a delayed call.
  void Step(const char* name, void (CallBreak_FTUEManager::*step)());
  void PopupTyped();
  void OtherPlaceThrow(int place, const char* next);
  tolvi::core::Routine DealCards();
  tolvi::core::Routine ShowBids(int value);
  tolvi::core::Task CollectTrick();
  void KillTutorialTweens();
  void FinishTutorial();

  bool started_ = false;
  bool bidTaken_ = false;
  tolvi::core::RoutineHandle collecting_;
};

}  // namespace MarloGamesCallBreak

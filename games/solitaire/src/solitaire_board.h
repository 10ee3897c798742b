#pragma once
// The Solitaire board: its piles and cards as view objects, the card registry and the name
// resolver, the deal and the rejoin rebuild, the column and waste layouts, the flips, and the
// appliers of the server's verdicts (valid moves, the stock turn, the recycle, the undo, the
// auto-play finish) with their score floats. The requests of the board go out through its one
// sender (`PlayingCardDataSent`, `AutoMoveCardDataSent`), which lives as long as the scene.
//
// Rules:
// - A pile's cards are its children in order: the first at the bottom, the last on top. A card is
//   named by the server's card name, face down while its first child (the back cover) shows.
// - Names from the server that resolve to nothing are logged ("Finded Object is not get") and
//   that move or entry is skipped; the input blockers are released so the board stays usable.
// - More than seven columns in a deal or snapshot: the columns beyond the board are logged and
//   skipped.
// - Every wait takes the game clock (tweens and delayed calls); tests step it by hand.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "solitaire_message_records.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/geometry.h"

namespace tolvi::ui {
class Image;
class Text;
class Button;
class Sprite;
}  // namespace tolvi::ui

namespace TolviSDK {
class SceneArt;
}

namespace Solitaire {

class SolitaireCardMOveMaker;

// What the board needs of the rest of the table: blockers, buttons and labels.
struct BoardHooks {
  std::function<void(bool)> fakePanel;        // shown or hidden
  std::function<void(bool)> fakePanel2;       // shown at once (true) ...
  std::function<void(float)> releaseFakePanel2;  // ... or hidden after the seconds
  std::function<bool()> fakePanelShowing;
  std::function<void(bool)> undoInteractable;
  std::function<void(bool)> stockInteractable;
  std::function<void(const std::string&)> shuffleText;
  std::function<void(const std::string&)> ownScoreText;
  // A foundation effect for the pile's name (particles and sound).
  std::function<void(const std::string&)> foundationEffect;
  std::function<void(const std::string&)> sound;
  std::function<void(bool)> autoPlayButton;  // shown or hidden
  std::function<void(bool)> stockButton;     // shown or hidden
};

class SolitaireBoard : public tolvi::core::SingleComponent<SolitaireBoard, tolvi::core::InstancePolicy::LastWins> {
 public:
  static SolitaireBoard* Inst() { return current(); }

  // ---- the scene's objects (set by the builder) ----
  tolvi::core::Object* stockCardObject = nullptr;
  tolvi::core::Object* wasteCardObject = nullptr;
  tolvi::core::Object* foundationObject = nullptr;
  tolvi::core::Object* columMainPartent = nullptr;
  tolvi::core::Object* cardPoint = nullptr;
  tolvi::core::Object* myscoreText = nullptr;
  // Spade, Heart, Club, Diamond.
  std::vector<tolvi::core::Object*> foundationObjectList;
  // Column_1 ... Column_7 in the server's column order.
  std::vector<tolvi::core::Object*> columeObjectsList;
  std::vector<tolvi::core::Object*> cardsBGList;
  TolviSDK::SceneArt* art = nullptr;
  BoardHooks hooks;
  // The card template's size (FixingCardSizing).
  tolvi::ui::Vec2 cardSize{140, 200};

  // Every card of the current board.
  std::vector<tolvi::core::Ref<tolvi::core::Object>> cardObjectList;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> wasteCardList;

  // ---- building ----
  void SetupGameCard(const GameSetUpResponse& answer);
  void SetupRejoinGameCard(const RejoinResponse& answer);
  void FixingCardSizing();
  // Destroys every card and empties the registry; stops the board's routines and waits.
  void ResetBoard();
  // The deal routine has ended (the board is unlocked).
  bool dealing() const { return dealing_; }

  // ---- the name resolver and the places ----
  tolvi::core::Object* FindObject(std::string_view name) const;
  SolitaireCardMOveMaker* cardOf(tolvi::core::Object* object) const;
  bool isColumn(const tolvi::core::Object* object) const;
  bool stockOrWasteHoldCards() const;
  static bool faceUp(const tolvi::core::Object* card);

  // ---- layouts and flips ----
  void SetColumCardPosition(tolvi::core::Object* column);
  void SetOpenCard(tolvi::core::Object* column);
  void WasteSetOpenCard();
  void RotateCardOfCOlumn(std::string_view cardName, bool isRotate, tolvi::core::Object* toObject);
  void SetColumnsCatchTouches(bool catches);

  // ---- the server's verdicts ----
  void CardValidationResponseMoveCard(const CardValidationResponse& answer);
  void UndoCards(const UndoEvent& answer);
  void AllCardSetToFoundation(const AllCardAutoPlayResponse& answer);
  void RayCastOffMain();
  // A float of `value` points from `from` to the score label ("+10", "-5"; nothing for 0).
  void ScoreAnimation(tolvi::core::Object* from, int value, float seconds);

  // ---- requests ----
  void OpenStockCardRequest();
  void PlayingCardDataSent(bool multipleOrNot, const std::string& fromName, const std::string& toName,
                           const std::string& selectedCardName, bool isMultiple);
  void AutoMoveCardDataSent(bool multipleOrNot, const std::string& cardPosition, const std::string& selectedCardName,
                            bool isMultiple);
  bool FindPreviousCardOnOrOff(tolvi::core::Object* card) const;

  // The card being dragged and the pile it was picked from (the game manager's references).
  tolvi::core::Ref<tolvi::core::Object> draggedCard;
  tolvi::core::Ref<tolvi::core::Object> oldParantReferance;
  // The last applied answer's validity.
  bool moveValidOrNot = false;

  // Sets a card's drawing layer with `order` (keeps an existing one when `onlyNew`).
  static bool raise(tolvi::core::Object* card, int order, bool onlyNew = true);
  // Removes the card's drawing layer after `seconds`; its touches come back then.
  void DestoryCanvas(tolvi::core::Object* card, float seconds);
  void AllCanvasDestroy();
  static void catchTouches(tolvi::core::Object* object, bool catches);

 private:
  tolvi::core::Object* makeCard(const Card& card, tolvi::core::Object* parent);
  void dealRoutine(std::vector<std::vector<tolvi::core::Ref<tolvi::core::Object>>> columns);
  void endDeal();
  void MoveValidCard(const CardValidationResponse& answer);
  void GoBackToOldPosition(tolvi::core::Object* card, bool isMultiple);
  void OpenStockCard(const CardValidationResponse& answer);
  void MakeNewDeck(float stepTime, int scoreValue);
  void ActiveCloseDeckCard();
  void flipTo(tolvi::core::Object* card, bool showBack, float half, std::function<void()> done);
  tolvi::core::Object* floatText(tolvi::core::Object* from, const std::string& text);
  void afterLayoutSlide(tolvi::core::Object* column);

  bool dealing_ = false;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> undoCardList_;
};

}  // namespace Solitaire

#pragma once
// The tutorial: a scripted practice deal of 17 steps on the real table, before the connection
// opens. Every move is answered by a record filled with fixed values and handed to the button
// controller's own answer handlers, so the table moves as in a real deal; nothing is sent.
//
// Rules:
// - Steps advance only through `NextSTAPE` (it stops the typewriter, so a text still typing stays
//   cut off); a step number outside 1 to 17, or a step without a routine, starts nothing. A step
//   routine runs in game time; its first part runs inside `NextSTAPE`.
// - The typewriter runs in game time: its first letter after 0.5 s, then one every interval. Only
//   step 1 advances when its text is complete; an empty text counts as complete at once.
// - Lifting: a table element shows undimmed on a layer of its own drawn above the overlay (the
//   overlay draws at 10: lowered layers below it, lifted ones from 11); a layer the player must
//   touch gets a touch receiver. The hand's two layers exist only while the tutorial runs, so the
//   game's own draw order is untouched.
// - A table button is taken over by switching its scene handler off and adding a listener that
//   removes itself; cards and decks get an extra tap target instead.
// - The network watch (real time, every second) stops the game clock without a network and sets
//   it back when the network returns.
// - The end (after step 17, or the skip button at any moment) stops every routine of the tutorial,
//   sets the game clock back to normal speed, gives every button its handler back, removes every
//   mark, tap target and layer it made, hides Declare and hands over to `CheckConnection`. It runs
//   once; so does the tutorial.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "pool_rummy_ftue_settings.h"
#include "pool_rummy_message_records.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TolviSDK {
class SceneArt;
}

namespace PoolRummy {

class PoolRummy_CardControler;
class PoolRummy_TableContoller;
class PoolRummy_AllButtonController;
class PoolRummy_GameManager;
class PoolRummy_SocketConnection;
class PoolRummyTable;

class PoolRummy_FTUEManager
    : public tolvi::core::SingleComponent<PoolRummy_FTUEManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static PoolRummy_FTUEManager* Inst() { return current(); }

  static constexpr int kOverlayOrder = 10;
  static constexpr int kPopupOrder = 20;

  // Builds the overlay, the popup with its text and heart, and the skip button under this object,
  // and the pointer and glow templates.
  void build(TolviSDK::SceneArt& art, const FTUESettings& values);

  FTUESettings settings;
  // The scene's objects.
  tolvi::core::Ref<tolvi::core::Object> fTUEBlurImg;
  tolvi::core::Ref<tolvi::core::Object> fTUEPopupParent;
  tolvi::core::Ref<tolvi::ui::RectTransform> fTUEPopup;
  tolvi::ui::Text* fTUEPopupText = nullptr;
  tolvi::core::Object* heart = nullptr;
  tolvi::core::Ref<tolvi::ui::Button> skipButton;
  // Two layers the tutorial puts on the discarded-card list and its open button, removed in the
  // steps 8 and 16 and at the end.
  tolvi::core::Ref<tolvi::ui::Canvas> opendiscardedCardCanvas, lastDealPopUpCanvasOut;
  // Makes a pointer mark, or a glow frame, under a parent.
  std::function<tolvi::core::Object*(tolvi::core::Object*)> handPreFeb, greenGlowPreFeb;
  PoolRummyTable* table = nullptr;

  // Entry n - 1 is step n's routine.
  std::array<std::function<void()>, 17> stapes;

  int STAPENo = 0;
  int charIndex = 0;
  std::string textToWrite;
  std::string _userId;
  int _totalScorePoint = 0;
  std::vector<Card> _cards = std::vector<Card>(1);
  std::vector<Card> _scards = std::vector<Card>(4);
  std::vector<std::string> _trumpCard, _opendDeck, _finishDeck;

  ProvidedCardRecievedData providedCardRecieved;
  SortButtonEventRecievedData sortButtonEventRecieved;
  PickCardFromClosedDeskEventRecievedData pickCardFromClosedDeskEventRecieved;
  DiscardButtonClickEventRecievedData discardButtonClickEventRecieved;
  UserTurnStartedRecievedData userTurnStartedRecieved;
  PickCardFromOpenDeskEventRecievedData pickCardFromOpenDeskEventRecieved;
  FinishButtonClickEventRecievedData finishButtonClickEventRecieved;

  // The marks and layers made so far.
  std::vector<tolvi::core::Ref<tolvi::core::Object>> hand;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> _glowRectTransform;
  std::vector<tolvi::core::Ref<tolvi::ui::Canvas>> myCardCanvas, myGroupCanvas;
  tolvi::core::Ref<tolvi::ui::Canvas> playerCanvas, PlayerScoreCanvas, enemyPlayerCanvas, enemyPlayerDealerCanvas,
      fakeCardCanvas, openDeckCanvas, card10Canvas, my13CardCanvas, my13CardGroupCanvas;
  tolvi::core::Ref<tolvi::ui::TouchReceiver> myCardGraphicRaycaster, heart10GraphicRaycaster, heart4GraphicRaycaster,
      openDeckGraphicRaycaster, PlayerScoreGraphicRaycaster;
  tolvi::core::Ref<tolvi::ui::Button> closeDeckButton, heart10Button, openDeckButton, heart4Button;
  tolvi::core::Ref<tolvi::core::Object> heart4Card;
  tolvi::core::RoutineHandle InterNetCheckCoroutine;
  bool ended = false;

  void FTUEStart();
  void ClickOnSkipButton();
  void NextSTAPE();
  void SetText(const std::string& _msg, float duration);
  void TextAnimetion();
  // Stops the typewriter where it stands.
  void StopText();
  bool typing() const { return isPending(kTextAnimetion); }
  void fTUEPopupMove();

  // The pointer marks.
  void ButtonhandPos();
  void CardhandPos();
  void handGenerator(tolvi::core::Object* parant);
  void handMove(tolvi::core::Object* parant, int index);
  void handHide(int index);
  // The group glow.
  void GlowGenerator(int i);
  void DestroyGlow();
  void DestroymyCardCanvas();

  void InterNetCheckStopCorotin();
  void V52KD_FTUELastFuntion();

  // The tap handlers of the steps.
  void SortButtonAction();
  void ClickOnCloseDeck();
  void ClickOnHeart10Card();
  void DescardButtonAction();
  void ClickOnOpenDeck();
  void ClickOnHeart4Card();
  void FinishButtonAction();
  void DecliarButtonAction();

  // Whether a table button's game handler is switched off by the tutorial.
  static bool HandlerMuted(tolvi::ui::Button* button);

 protected:
  void onWake() override;
  void onDestroy() override;

 private:
  static constexpr const char* kTextAnimetion = "TextAnimetion";
  struct Pose {
    float x = -10, y = 100, turn = 0;
  };
  struct TakenButton {
    tolvi::core::Ref<tolvi::ui::Button> button;
    tolvi::ui::UiEvent<>::ListenerId listener = 0;
    bool taken = false;
  };

  void textComplete();
  void typeStep(int step);
  void startStep(tolvi::core::Routine routine);
  tolvi::core::Routine InterNetCheck();
  tolvi::core::Routine STAPE1();
  tolvi::core::Routine STAPE2();
  tolvi::core::Routine STAPE3();
  tolvi::core::Routine STAPE4();
  tolvi::core::Routine STAPE5();
  tolvi::core::Routine STAPE6();
  tolvi::core::Routine STAPE7();
  tolvi::core::Routine STAPE8();
  tolvi::core::Routine STAPE9();
  tolvi::core::Routine STAPE10();
  tolvi::core::Routine STAPE11();
  tolvi::core::Routine STAPE12();
  tolvi::core::Routine STAPE13();
  tolvi::core::Routine STAPE14();
  tolvi::core::Routine STAPE15();
  tolvi::core::Routine STAPE16();
  tolvi::core::Routine STAPE17();
  tolvi::core::Routine GlowStep(std::vector<int> groups, float wait);

  // A layer of its own on `object` at `order` (an existing one is reordered), with a touch
  // receiver when `touchable`.
  tolvi::ui::Canvas* Layer(tolvi::core::Object* object, int order, bool touchable = false);
  void RemoveLayer(tolvi::core::Ref<tolvi::ui::Canvas>& layer);
  void SetHandLayers(bool lifted);
  void LiftOwnSeat(bool lifted);
  // A tap target on `object` calling `handler` once.
  tolvi::ui::Button* TapTarget(tolvi::core::Object* object, void (PoolRummy_FTUEManager::*handler)());
  void RemoveTapTarget(tolvi::core::Ref<tolvi::ui::Button>& target);
  void RemoveReceiver(tolvi::core::Ref<tolvi::ui::TouchReceiver>& receiver);
  // Takes a table button over: its game handler off, `handler` added (it removes itself).
  void TakeOver(TakenButton& taken, tolvi::ui::Button* button, void (PoolRummy_FTUEManager::*handler)(),
                bool enable = true);
  void RemoveListener(TakenButton& taken);
  static void GameHandler(tolvi::ui::Button* button, bool on);
  void handAnimetion(tolvi::core::Object* handObject);
  void SelectCard(tolvi::core::Object* card);
  PoolRummy_CardControler* cards() const;
  PoolRummy_TableContoller* centre() const;
  PoolRummy_AllButtonController* buttons() const;
  PoolRummy_GameManager* gm() const;

  Pose pose_;
  bool cardPose_ = false;
  tolvi::core::RoutineHandle step_;
  tolvi::tween::Tween popupMove_;
  std::vector<tolvi::tween::Tween> glowTweens_;
  std::vector<tolvi::core::Ref<tolvi::ui::Image>> tapSurfaces_;
  TakenButton sort_, discard_, finish_, declare_;
  bool enemyTurn_ = false;
};

}  // namespace PoolRummy

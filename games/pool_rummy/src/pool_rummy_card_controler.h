#pragma once
// The own hand: the card views in the hand holder, laid out in the server's groups with a label
// per group, and the deal that brings the 13 cards in. The server groups and validates; the hand
// only places what it is sent.
//
// Rules:
// - The hand holder's child order is the hand: the k-th child shows the k-th id of an answer.
//   Card views are reused in order, never matched by id; ids past the hand's cards and groups past
//   `GroupLists` are logged and skipped (see pool_rummy_hand_layout.h for the places).
// - While the score board shows, an answer removes the labels and empties the group lists but
//   neither moves the cards nor labels them.
// - The deal: 13 views made at (0, 348), each flying 2 s (snapped, on the scene's easing) to its
//   place 0.1 s after the one before, then turned face up from the right, 0.1 s apart; the table
//   centre shows the decks once the first card is turned. A reset stops the deal and the toss.

#include <functional>
#include <string>
#include <vector>

#include "pool_rummy_card_detail_holder.h"
#include "pool_rummy_message_records.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/ease.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/text.h"

namespace TolviSDK {
class SceneArt;
}

namespace PoolRummy {

struct GroupList {
  std::vector<tolvi::core::Ref<PoolRummy_CardDetailHolder>> group;
};

// A group label: its third child carries the text.
struct GroupTypeDetailHolder {
  tolvi::core::Ref<tolvi::core::Object> object;
  tolvi::core::Ref<tolvi::ui::Text> groupType;
  tolvi::core::Ref<tolvi::ui::Image> groupTypeBackground;
  tolvi::core::Ref<tolvi::core::Object> groupTypeSprite;
  tolvi::core::Ref<tolvi::core::Object> blurImageGroupType;
  bool valid = false;
};

class PoolRummy_CardControler
    : public tolvi::core::SingleComponent<PoolRummy_CardControler, tolvi::core::InstancePolicy::LastWins> {
 public:
  struct Settings {
    float handWidth = 1600;
    std::size_t groupListCount = 8;
    tolvi::tween::Ease ease = tolvi::tween::Ease::OutBack;
    float overLap = 1.0f;
    float overRideLap = 0;
  };

  static PoolRummy_CardControler* Inst() { return current(); }

  // Builds the hand area, its card holder and its label holder under this object.
  void build(TolviSDK::SceneArt& art, const Settings& settings);

  void SetCardSprite(PoolRummy_CardDetailHolder& card, const std::string& id);
  void SetCardsInGroup(const std::vector<Card>& groups);
  float FindSpaceBetweenCards();
  void PalyerCardRaycastOn();
  void CardSpradeAnimation(const ProvidedCardRecievedData& record);
  // The toss: a card for each seated player at its seat (the own 105 right of and 200 above its
  // anchor, the others 245 below), 0.01 s between entries; 1 s later the winner's card punches
  // and all go 0.7 s after the punch. A reset stops it and removes its cards.
  void SetTossCardAnimation(const TossCardEventRecievedData& record);
  void TossCardDestroyImmediate();
  void ResetAllGame();
  // The own drop: every card face down, dimmed and still, the labels gone, the dropped overlay on.
  void ShowDroppedHand();
  // A new card view (face down) under `parent`.
  PoolRummy_CardDetailHolder* CreateCard(tolvi::core::Object* parent);
  void SetHandInput(bool on);
  // The hand of a rejoin: a face-down view per id (at most a full hand of 14; the rest logged)
  // at the card scale, each sent in 0.01 s to x from -760 on by the card spacing, then laid out
  // in the groups. Views of an earlier hand are removed first.
  void SetRejoinHand(const std::vector<Card>& groups);
  // A declared hand after a rejoin: no input, every card and label dimmed, faces kept.
  void DimFinishedHand();

  // Asked before a layout: whether the score board shows.
  std::function<bool()> scoreBoardShowing = [] { return false; };
  // After a layout: the table centre's button rules.
  std::function<void()> afterLayout = [] {};
  // When the deal has turned its first card: the table centre shows the decks.
  std::function<void(const ProvidedCardRecievedData&)> dealDone = [](const ProvidedCardRecievedData&) {};

  std::vector<tolvi::core::Ref<PoolRummy_CardDetailHolder>> my13CardList;
  std::vector<tolvi::core::Ref<PoolRummy_CardDetailHolder>> tossCardList;
  std::vector<GroupList> GroupLists;
  std::vector<GroupTypeDetailHolder> groupTypeList;
  std::vector<float> groupTypePos;
  std::vector<float> groupTypeWidth;
  float groupCount = 1;
  int avilableCards = 13;
  float spaceBetWeenTwoCards = 0;
  tolvi::core::Ref<tolvi::core::Object> my13CardHolder;
  tolvi::core::Ref<tolvi::core::Object> groupTypeGamobjectHolder;
  tolvi::core::Ref<tolvi::core::Object> dropImageOnMyCards;
  tolvi::core::Ref<tolvi::ui::CanvasGroup> my13CardHolderCanvasGroup;
  Settings settings;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  float cardScale() const;
  tolvi::core::Routine Deal(ProvidedCardRecievedData record);
  tolvi::core::Routine Toss(TossCardEventRecievedData record);
  void TossCardWinner(const TossCardEventRecievedData& record);
  GroupTypeDetailHolder CreateLabel(const std::string& text, bool valid, float width);

  TolviSDK::SceneArt* art_ = nullptr;
  tolvi::core::RoutineHandle deal_;
  tolvi::core::RoutineHandle toss_;
};

}  // namespace PoolRummy

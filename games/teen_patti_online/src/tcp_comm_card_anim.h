#pragma once
// The community cards: a row of three slots in the middle of the table, opened as the server
// says, with the own best hand's marks and the winning cards' marks.
//
// Rules:
// - The deal shows the three slots face down; at its end they hide and, on a table that uses
//   them, the first NUMBER_OF_OPEN_CARD_CUMMINITY_CARD show again while the row spreads from
//   spacing -100 to `communityCardGridSpace` in 0.5 s. Every hand's spread starts from -100.
// - COMMUNITY_CARD hides SEE and makes every active blind seat seen; its cards open from slot 0
//   (card i in slot i), each a half turn of `mTime` away and back, the next slot `mTime`/2 later.
//   At most three: extra cards are logged.
// - BEST_HAND clears the marks, waits 2 s (real time), then marks the best community cards
//   (the others dimmed), the own best cards, the own hand name and lights the meter (animated).
//   A newer BEST_HAND, a fold or a reset cancels a waiting one.
// - The winning cards: each text marks the first slot showing it; with no match every slot is
//   dimmed.
// - Slot state is kept beside the objects so that a headless table reads it.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tcp_message_records.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"

namespace tolvi::ui {
class GridLayoutGroup;
class Image;
class Sprite;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_Comm_CardAnim
    : public tolvi::core::SingleComponent<TCP_Comm_CardAnim, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static TCP_Comm_CardAnim* instance() { return current(); }
  static constexpr float kCollapsed = -100;
  static constexpr double kSpreadSeconds = 0.5;
  static constexpr double kBestHandWait = 2;

  struct CardHolder {
    tolvi::core::Ref<tolvi::core::Object> card;  // the slot's card object, parent of mBack
    tolvi::core::Ref<tolvi::ui::Image> mFront, mBack, mBackShadow;
    tolvi::core::Ref<tolvi::core::Object> highlightListCommunityCards, deHighlightListCommunityCards;
    // The look.
    bool shown = false, frontOn = true, shadowOn = true, highlightOn = false, dimOn = false;
    float frontAngle = 0, backAngle = 90, scale = 1;
    std::string backName;
    tolvi::tween::TweenHandle flip;
  };

  std::array<CardHolder, 3> mCardHolderList;
  std::optional<TCP_OneCards> oneCardResponse;
  float mTime = 0.3f;
  float scaleUpCommunityCard = 1.15f;
  float space = kCollapsed;
  float communityCardGridSpace = 30;
  tolvi::core::Ref<tolvi::ui::GridLayoutGroup> gridLayout_CommunityCard;
  // The row's horizontal spacing (also without a layout).
  float spacing = kCollapsed;

  void ShowCommunityCard(int communityCardNeedsToBeOpen);
  void ShowBackImageCommunityCardWithAnimation();
  void CommunityCardGridSpace();
  void ResetCommunityCardBackImagePos();
  void SetCommunityCard(std::string_view communityCardJSON);
  void SetCommunityCardWithOutAnimation(const std::vector<std::string>& communityCards);
  void highlightCommunityAndPlayerBestHandCards(std::string_view bestHandDataFromServer);
  void StopBestHandCoroutine();
  void ShowHighLightCommunityCardsOnReconnection(const WinningCombination& bestHandData);
  void ShowWinnerCommunityCards(const std::vector<std::string>& winnerCommunityCards);
  void DisableCommunityCardThingsOnPack() { clearMarks(); }
  void ResetDataAfterSideShowAccepted();
  void HideBestHandCardOfPlayerAndCommunityCards();
  void ResetDataOnRound();
  void InitStaticVars();

  bool spreading() const { return spread_.isActive(); }
  bool bestHandWaiting() const { return isRunning(bestHand_); }

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  tolvi::core::Routine Reveal(std::vector<std::string> cards);
  tolvi::core::Routine BestHand(std::string text);
  void setSpacing(float value);
  void setShown(CardHolder& slot, bool on);
  void setFront(CardHolder& slot, float angle);
  void setBack(CardHolder& slot, float angle);
  void setShadow(CardHolder& slot, bool on);
  void setMarks(CardHolder& slot, bool highlight, bool dim, float scale);
  void showFace(CardHolder& slot, const std::string& name);
  void clearMarks();
  void markOwnHand(const std::vector<std::string>& playerCard, int priority, const std::string& type);
  static std::vector<std::string> capped(const std::vector<std::string>& cards, const char* what);

  tolvi::tween::TweenHandle spread_;
  tolvi::core::RoutineHandle reveal_, bestHand_;
};

}  // namespace TeenPatti

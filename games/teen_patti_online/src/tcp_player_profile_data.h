#pragma once
// The view of one seat: picture, name, chips, last bet, status label and bubbles, three face
// cards, three face-down cards, three deal targets, dealer icon, turn ring, side-pot mark, winner
// marks and the inactive label. It holds no game logic: the seat list and the table's handlers
// set it.
//
// Rules:
// - Parts are shown by scale 1 and hidden by scale 0 (they stay enabled); cards by enabling their
//   image and shadow. The flags below say what is shown, for the scene and a headless table.
// - `SetProfileUI(chips, lastBet, status, sidePot, winner)`: 1 shows, 0 hides, anything else
//   leaves that part; hiding the status also empties it; the winner value acts on the blackout
//   frame and the winner icon together.
// - The picture is downloaded by the platform's loader: three attempts, round-cropped; a failure
//   or an empty link shows the default avatar. The loader spins only on an occupied seat.
// - The reset clears the pack, sit-out and sit-in marks, the look, the hand rank and the seat's
//   routines and tweens; identity, chips and picture are the seat list's to clear.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tcp_card_holder.h"
#include "tcp_player_action_msg.h"
#include "tcp_player_turn_ring.h"
#include "tcp_sidepot_ui_ref.h"
#include "tcp_update_ui_text.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/gamenet/picture_loader.h"

namespace tolvi::ui {
class Image;
class Text;
class Sprite;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_PlayerProfileData : public tolvi::core::Component {
 public:
  // State.
  std::string playerId;
  int seatIndex = -1;
  std::string playerName;
  double playerChips = 0;
  double playerLastBetAmount = 0;
  bool isPlayerActive = false;
  bool isBlind = false;
  bool isFold = false;
  bool isSitOut = false;
  bool isSitIn = false;
  bool isMainPlayer = false;
  int slot = 0;

  // Parts (the scene's).
  tolvi::core::Ref<TCP_PlayerTurnRing> playerTurnRing;
  tolvi::core::Ref<TCP_PlayerActionMsg> playerActionPerformMSG;
  tolvi::core::Ref<tolvi::ui::Text> text_PlayerName;
  tolvi::core::Ref<TCP_UpdateUI_Text> playerChipsRef;
  tolvi::core::Ref<TCP_UpdateUI_Text> lastBetAmountRef;
  tolvi::core::Ref<tolvi::ui::Text> handRankPriorityObj;
  tolvi::core::Ref<TCP_SidepotUIRef> sidePotUiRef;
  tolvi::core::Ref<tolvi::core::Object> dealerIcon, blackoutImageForWinner, playerWinnerIcon, inActiveTextTransform,
      cardStatusObj, sidePotObj;
  std::array<tolvi::core::Ref<TCP_CardHolder>, 3> image_Cards, Default_Cards, dummyAnim_Cards;
  tolvi::core::Ref<tolvi::ui::Image> profileImage, loaderImage, defaultAvatarImage;
  tolvi::core::Ref<tolvi::ui::Image> image_PlayerProfileHolderUI, image_PlayerProfileRingUI;
  int cardAnimationPerformedCounter = 0;

  // What is shown.
  bool chipsShown = false, lastBetShown = false, statusShown = false, sidePotShown = false, winnerShown = false;
  bool dealerShown = false, inactiveShown = false, occupiedLook = false, defaultAvatarShown = true, loaderTurning = false;
  std::string handRankText;

  void SetProfileUI(int playerchipactive, int playerlastbetactive, int cardStatusactive, int sidepotactive,
                    int playerwinnericonactive);
  void OnPlayerJoinedOrLeaveProfileUI(bool isPlayerJoined);
  void SetPlayerProfile(const std::string& ImageUrl);
  void TogglePlayerProfile(bool defaultAvatar);
  void SetPlayerSitOut(bool value, bool reBuyAllowed);
  void SetPlayerSitIn(bool value, double chips);
  void SetActiveOrNot(bool isActive);
  void TogglePlayerOrignalCards(bool value);
  void TogglePlayerDefaultCards(bool value);
  void ToggleOrOffPlayerDummyCards();
  void HideBlindIconAndDummyCard();
  void SetHighlightCardToScaleUp(std::size_t index);
  void SetHighlightCardToScaleDown(std::size_t index);
  void highlightPlayerBestHandCards(const std::vector<std::string>& cards);
  void HideBestHandCardOfPlayer();
  void HandRankPriorityMsg(const std::string& text);
  void SetDealerIcon(bool shown);
  void SetGrayToDefault();
  void SetItToDefaultColor();
  void OnWinnerPlayerProfile();
  void ResetPlayerPosition();
  bool GetPlayerActiveStatus() const { return isPlayerActive && !isSitIn && !isSitOut && isBlind; }
  bool faceCardsShown() const;
  bool backCardsShown() const;
  std::vector<std::string> faceNames() const;
  void ResetDataOnRound();

  // The scene's looks of a free and an occupied seat.
  tolvi::core::Color emptyRing{0.4f, 0.4f, 0.4f, 0.6f}, occupiedRing{0.95f, 0.8f, 0.3f, 1};
  std::shared_ptr<tolvi::ui::Sprite> cardBack;

 protected:
  void onWake() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void part(tolvi::core::Object* o, bool shown);
  void loaderSpin(bool on);
  std::unique_ptr<tolvi::gamenet::PictureLoader> picture_;
  std::string pictureUrl_;
};

}  // namespace TeenPatti

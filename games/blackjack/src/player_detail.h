#pragma once
// One seat view of the table, in its screen slot: the player's name, chips, picture, badges, turn
// indicator, emoji, the flying chips icon and the seat's cards on their slot markers.
//
// Rules:
// - `cardsRef` are the slot markers: card number k goes to the position of marker k; a seat
//   never holds more cards than it has markers.
// - When the view starts it records the chips icon's resting position (`fakeIconPos`), empties
//   its labels and hides its container.

#include <memory>
#include <string>
#include <vector>

#include "message_records.h"
#include "tolvi/core/placement_stamp.h"
#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Blackjack {

class PlayerDetail : public tolvi::core::Component {
 public:
  PlayerDetail();

  std::vector<tolvi::core::Ref<tolvi::core::Object>> playerCards;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> cardsRef;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> allAnimationsObj;
  bool isEmojiAnimation = false;
  tolvi::core::Ref<tolvi::ui::Text> playerNameText, chipsValueText;
  // The total badge (the background) and its number.
  tolvi::core::Ref<tolvi::ui::Image> sumOfCardObj;
  tolvi::core::Ref<tolvi::ui::Text> sumOfCardText;
  tolvi::core::Ref<tolvi::core::Object> playerDetailParent;
  tolvi::core::Ref<tolvi::ui::Image> profilePic;
  tolvi::core::Ref<tolvi::ui::Image> playerStatus;
  tolvi::core::Ref<tolvi::ui::Image> userFillTimerImage;
  tolvi::core::Ref<tolvi::ui::Image> emojiAnimation;
  // First child: the chip with its amount text below it; second child: hidden during the win flight.
  tolvi::core::Ref<tolvi::core::Object> chipsIconForAnimation;
  tolvi::core::Ref<tolvi::core::Object> cardHolder;
  tolvi::core::Ref<tolvi::ui::Image> hitAndStandActionImage;
  int seatIndex = 0;
  std::string userId;
  bool isRightPlayer = false;
  float posYForWatching = 0;
  float posYForPlaying = 0;
  int cardCounter = 0;
  std::string showOneCardName;
  std::string userStatus;
  tolvi::core::Vec3 fakeIconPos{};
  // The seat's pending picture download.
  tolvi::gamenet::PictureLoader pictureDownload;

  void PlayerDetailSetup(const JoinTableData& table, const PlayerList& player);
  // The chips icon's amount text.
  tolvi::ui::Text* ChipAmountText() const;
  // The world position of slot marker `k`, or none past the markers.
  std::optional<tolvi::core::Vec3> MarkerPosition(int k) const;
  // Whether slot k has a marker (MarkerPosition has a value), without placing it.
  bool HasMarker(int k) const;
  tolvi::core::Object* CardView(std::size_t i) const;

 protected:
  void onStart() override;

 private:
  // The markers' world positions as last worked out, each with its placement's stamp.
  struct MarkerPlace {
    tolvi::core::PlacementStamp stamp;
    tolvi::core::Vec3 position{};
  };
  mutable std::vector<MarkerPlace> markerPlaces_;
};

}  // namespace Blackjack

#pragma once
// The developer-mode lobby picker: the player count and the variant (pool 61, 101 or 201; deals
// of 2 or 3; points), written into the host configuration as the sign-up reads it, and the play
// button that starts the connection. In host mode nothing is written.
//
// Rules:
// - A variant chosen after the count keeps the count; a count chosen after a variant writes the
//   player button's lobby id (the Points ids), not the variant's.
// - Play disables itself for good and calls the connection's CheckConnection.

#include <string>
#include <vector>

#include "pool_rummy_scene_settings.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/widgets.h"

namespace TolviSDK {
class SceneArt;
}

namespace PoolRummy {

class PoolRummy_LobySelectionHandler
    : public tolvi::core::SingleComponent<PoolRummy_LobySelectionHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static PoolRummy_LobySelectionHandler* Inst() { return current(); }

  void build(TolviSDK::SceneArt& art, const DeveloperLobbyIds& ids);

  void Player(int Player);
  void PoolType(int Type);
  void DealTyoe(int type);
  void PointType();
  void PlayNowButtonClick();
  void SetTSDK(int noOfPlayer, const std::string& lobbyId, int poolType, int dealType);

  int playerCount = 2;
  int gamePoolType = 0;
  int dealType = 0;
  std::vector<tolvi::ui::Image*> player, poolType, dealTypeImage, pointImage;
  tolvi::ui::Button* platNowButton = nullptr;
  DeveloperLobbyIds lobbyIds;

 protected:
  void onStart() override;

 private:
  std::string PointsId(int count) const;
  static void Select(std::vector<tolvi::ui::Image*>& images, int chosen);
};

}  // namespace PoolRummy

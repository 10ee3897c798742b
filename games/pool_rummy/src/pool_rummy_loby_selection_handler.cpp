/*
 * Builds rows of choice buttons and turns each press into a lobby entry in the shared host
 * configuration. The press handlers share playerCount, gamePoolType and dealType, so a later
 * choice builds on the earlier ones, and they write through SetTSDK, which does nothing in host
 * mode. The play button then drops the current socket and asks the connection for a new one.
 */
#include "pool_rummy_loby_selection_handler.h"
#include <functional>

#include "pool_rummy_game_manager.h"
#include "pool_rummy_host_config.h"
#include "pool_rummy_socket_connection.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/scene_parts.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

const core::Color kActive{0.95f, 0.75f, 0.2f, 1};
const core::Color kInactive{0.35f, 0.45f, 0.4f, 1};

// Without a game manager the choice of type is dropped silently.
void setRummyType(const char* type) {
  if (auto* gm = PoolRummy_GameManager::instance()) gm->rummyType = type;
}

// A missing connection counts as host mode, so the shared configuration is left alone until it is
// known that the game runs by itself.
bool hostMode() {
  const auto* connection = PoolRummy_SocketConnection::instance();
  return connection == nullptr || connection->gameRunOnSDK;
}

}  // namespace

void PoolRummy_LobySelectionHandler::build(TolviSDK::SceneArt& art, const DeveloperLobbyIds& ids) {
  lobbyIds = ids;
  core::Object* root = &object();
  TolviSDK::backdrop(art, root, "", 0.85f);
  const TolviSDK::TextLook look{.size = 30, .bold = true};
  // Adds one caption and its buttons, 260 apart from x = -300, so three buttons stand at -300, -40
  // and 220.
  const auto row = [&](const char* name, float y, const std::vector<std::string>& captions, std::vector<ui::Image*>& images,
                       const std::function<void(std::size_t)>& press) {
    TolviSDK::label(art, name, root, name, {{-600, y}, {300, 70}}, look);
    for (std::size_t i = 0; i < captions.size(); ++i) {
      ui::Button* b = TolviSDK::button(art, std::string(name) + std::to_string(i), root, "Button",
                                       {{-300 + 260 * static_cast<float>(i), y}, {230, 80}}, captions[i], look);
      auto* image = b->object().getComponent<ui::Image>();
      if (image != nullptr) image->setColor(kInactive);
      // Pushed even when null, so that list positions keep matching button positions; Select skips
      // the nulls.
      images.push_back(image);
      // The listener outlives this call, so it holds its own copy of press and i.
      b->onClick().addListener([press, i] { press(i); });
    }
  };
  // The button position gives the count: 2 + 2 * i is 2, 4 and 6.
  row("Players", 250, {"2", "4", "6"}, player, [this](std::size_t i) { Player(static_cast<int>(2 + 2 * i)); });
  row("Pool", 120, {"61", "101", "201"}, poolType, [this](std::size_t i) { PoolType(i == 0 ? 61 : i == 1 ? 101 : 201); });
  row("Deals", -10, {"2", "3"}, dealTypeImage, [this](std::size_t i) { DealTyoe(static_cast<int>(2 + i)); });
  row("Points", -140, {"POINTS"}, pointImage, [this](std::size_t) { PointType(); });
  platNowButton = TolviSDK::button(art, "PlayNow", root, "Button", {{0, -300}, {320, 90}}, "PLAY NOW", look);
  platNowButton->onClick().addListener([this] { PlayNowButtonClick(); });
}

void PoolRummy_LobySelectionHandler::onStart() {
  // Starts as a points game for two without lighting a button, so the rows stay inactive until the
  // first press.
  SetTSDK(2, lobbyIds.pointsTwo, 0, 0);
  dealType = 0;
  playerCount = 2;
  gamePoolType = 0;
  setRummyType("POINT_RUMMY");
}

std::string PoolRummy_LobySelectionHandler::PointsId(int count) const {
  return count == 2 ? lobbyIds.pointsTwo : lobbyIds.pointsMore;
}

// Lights one image and dims the rest; -1 matches no position and dims the whole row.
void PoolRummy_LobySelectionHandler::Select(std::vector<ui::Image*>& images, int chosen) {
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (images[i] != nullptr) images[i]->setColor(static_cast<int>(i) == chosen ? kActive : kInactive);
  }
}

void PoolRummy_LobySelectionHandler::SetTSDK(int noOfPlayer, const std::string& lobbyId, int pool, int deals) {
  if (hostMode()) return;
  // A reference, so the writes below land in the host's own record.
  TolviSDK::LobbyData& lobby = hostConfig().lobbyData;
  lobby.noOfPlayer = noOfPlayer;
  core::logInfo("SetTSDK" + std::to_string(noOfPlayer));
  lobby._id = lobbyId;
  // The number is written even when it is 0: a 101 pool gives "101 Pool" and "0 Deal", a points
  // game "0 Pool" and "0 Deal".
  lobby.gameModeName = std::to_string(pool) + " Pool";
  lobby.subMode = std::to_string(deals) + " Deal";
}

void PoolRummy_LobySelectionHandler::Player(int n) {
  playerCount = n;
  Select(player, -1);
  // A count other than 2, 4 or 6 is kept in playerCount with the row dimmed, but the configuration
  // is not written.
  const int chosen = n == 2 ? 0 : n == 4 ? 1 : n == 6 ? 2 : -1;
  if (chosen < 0) return;
  Select(player, chosen);
  SetTSDK(n, n == 4 ? lobbyIds.pointsFour : PointsId(n), gamePoolType, dealType);
}

// The variant rows exclude each other, so all three are dimmed before one is lit, and dealType
// goes back to 0. A value other than 61, 101 or 201 still changes the type and the fields but
// writes no lobby.
void PoolRummy_LobySelectionHandler::PoolType(int t) {
  setRummyType("POOL_RUMMY");
  Select(poolType, -1);
  Select(dealTypeImage, -1);
  Select(pointImage, -1);
  gamePoolType = t;
  dealType = 0;
  const bool two = playerCount == 2;
  if (t == 61) {
    Select(poolType, 0);
    SetTSDK(playerCount, lobbyIds.pool61, t, 0);
  } else if (t == 101) {
    Select(poolType, 1);
    SetTSDK(playerCount, two ? lobbyIds.pool101Two : lobbyIds.pool101More, t, 0);
  } else if (t == 201) {
    Select(poolType, 2);
    SetTSDK(playerCount, two ? lobbyIds.pool201Two : lobbyIds.pool201More, t, 0);
  }
}

// Mirror of PoolType: gamePoolType goes back to 0, and only 2 or 3 deals write a lobby.
void PoolRummy_LobySelectionHandler::DealTyoe(int t) {
  setRummyType("DEALS_RUMMY");
  Select(dealTypeImage, -1);
  Select(poolType, -1);
  Select(pointImage, -1);
  gamePoolType = 0;
  dealType = t;
  const bool two = playerCount == 2;
  if (t == 2) {
    Select(dealTypeImage, 0);
    SetTSDK(playerCount, two ? lobbyIds.deal2Two : lobbyIds.deal2More, 0, t);
  } else if (t == 3) {
    Select(dealTypeImage, 1);
    SetTSDK(playerCount, two ? lobbyIds.deal3Two : lobbyIds.deal3More, 0, t);
  }
}

void PoolRummy_LobySelectionHandler::PointType() {
  setRummyType("POINT_RUMMY");
  Select(poolType, -1);
  Select(dealTypeImage, -1);
  Select(pointImage, -1);
  gamePoolType = 0;
  // Both numbers at 0 stand for a points game; Player passes them on when the count changes later.
  dealType = 0;
  Select(pointImage, 0);
  SetTSDK(playerCount, PointsId(playerCount), 0, 0);
}

void PoolRummy_LobySelectionHandler::PlayNowButtonClick() {
  if (platNowButton != nullptr) platNowButton->setInteractable(false);
  auto* connection = PoolRummy_SocketConnection::instance();
  // The old socket goes first, so that CheckConnection below starts from a closed one.
  if (connection != nullptr) connection->DisconnectSocket();
  core::logInfo("PlayNowButtonClick");
  if (connection != nullptr) connection->CheckConnection();
}

}  // namespace PoolRummy

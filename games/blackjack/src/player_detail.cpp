/*
 * Keeps the view of one seat: it blanks the seat at start, fills it from a player record, and
 * gives others its card markers and card views. The profile picture takes a detour, as
 * PlayerDetailSetup raises DownloadImage and Imageloader then uses this seat's own
 * pictureDownload. Unset scene references are skipped, so a partly wired seat still works.
 */
#include "player_detail.h"

#include "game_events.h"
#include "game_master.h"
#include "tolvi/core/format.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"
#include "ui_master.h"

namespace Blackjack {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

tolvi::gamenet::PictureLoaderSettings pictureSettings() {
  tolvi::gamenet::PictureLoaderSettings s;
  s.owner = "Imageloader";
  s.useCache = false;
  s.attempts = 1;
  return s;
}

}  // namespace

PlayerDetail::PlayerDetail() : pictureDownload(pictureSettings()) {}

void PlayerDetail::onStart() {
  // Read at start, before an animation can move the icon.
  if (chipsIconForAnimation) fakeIconPos = chipsIconForAnimation->transform().position();
  if (playerNameText) playerNameText->setText("");
  if (chipsValueText) chipsValueText->setText("");
  if (playerDetailParent) playerDetailParent->setActive(false);
}

ui::Text* PlayerDetail::ChipAmountText() const {
  if (!chipsIconForAnimation || chipsIconForAnimation->childCount() == 0) return nullptr;
  return chipsIconForAnimation->child(0)->getComponentInChildren<ui::Text>(true);
}

// Also false for an unset entry, which is what lets MarkerPosition dereference the marker after
// this check.
bool PlayerDetail::HasMarker(int k) const { return k >= 0 && static_cast<std::size_t>(k) < cardsRef.size() && cardsRef[k]; }

std::optional<core::Vec3> PlayerDetail::MarkerPosition(int k) const {
  if (!HasMarker(k)) return std::nullopt;
  const core::Object& marker = *cardsRef[k];
  if (markerPlaces_.size() < cardsRef.size()) markerPlaces_.resize(cardsRef.size());
  MarkerPlace& kept = markerPlaces_[static_cast<std::size_t>(k)];
  // The position is read again only when the stamp no longer matches the marker; otherwise the
  // kept one is returned.
  if (!kept.stamp.matches(marker)) {
    kept.position = marker.transform().position();
    kept.stamp.take(marker);
  }
  return kept.position;
}

core::Object* PlayerDetail::CardView(std::size_t i) const { return i < playerCards.size() ? playerCards[i].get() : nullptr; }

void PlayerDetail::PlayerDetailSetup(const JoinTableData&, const PlayerList& player) {
  if (playerDetailParent) playerDetailParent->setActive(true);
  seatIndex = player.seatIndex;
  userId = player.userId.str();
  if (playerNameText) playerNameText->setText(GameMaster::GetName(player.playerName.str()));
  if (chipsValueText) chipsValueText->setText(std::string(core::kRupeeSign) + core::formatGeneral(player.maxAmount));
  // Imageloader finds the seat view by this index, so without a view for it no picture is loaded.
  GameEvents::DownloadImage(profilePic, player.profilePic.str(), player.seatIndex);
  // Other statuses leave the status picture and its place as they were.
  if (player.userStatus == PlayerStatus::WATCHING && playerStatus) {
    if (auto* u = UIMaster::instance()) playerStatus->setSprite(u->watchingStatusSprite);
    ui::tweenAnchoredY(*ui::rectOf(&playerStatus->object()), posYForWatching, 0.1);
  }
}

}  // namespace Blackjack

/*
 * Applies a seat's state to its scene parts, recording flags such as `chipsShown` even where the
 * part is missing. Wake builds the picture loader and start joins the table's reset action;
 * destroy undoes both. A picture travels in a loop: SetPlayerProfile stores the link and starts
 * the loader, the loader reports through `onBusy`, and that handler chooses between picture and
 * default avatar. The look set by OnPlayerJoinedOrLeaveProfileUI gates the loader's spin, so a
 * seat has to be marked occupied before its picture is requested for the spin to show.
 */
#include "tcp_player_profile_data.h"

#include "tcp_stack_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

namespace core = tolvi::core;

namespace {
void setText(tolvi::ui::Text* text, const std::string& value) {
  if (text) text->setText(value);
}
}  // namespace

void TCP_PlayerProfileData::onWake() {
  tolvi::gamenet::PictureLoaderSettings s;
  s.owner = "TCP_PlayerProfileData";
  s.attempts = 3;
  s.roundCrop = true;
  picture_ = std::make_unique<tolvi::gamenet::PictureLoader>(s);
  picture_->target = profileImage;
  // When the loader stops, the link it shows is compared with the last one requested. A failed
  // download, or a picture left over from an earlier link, therefore ends in the default avatar
  // and not in another player's face.
  picture_->onBusy = [this](bool busy) {
    if (busy) {
      loaderSpin(true);
      return;
    }
    loaderSpin(false);
    TogglePlayerProfile(picture_->shown().empty() || picture_->shown() != pictureUrl_);
  };
}

void TCP_PlayerProfileData::onStart() {
  // The loader took its target in onWake; taking it again picks up a `profileImage` assigned since
  // then.
  if (picture_) picture_->target = profileImage;
  TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); });
}

void TCP_PlayerProfileData::onDestroy() {
  TCP_StackManager::action_OnReset().leave(this);
  // The loader's `onBusy` holds a plain `this`, so the loader must not outlive the component.
  picture_.reset();
}

void TCP_PlayerProfileData::part(core::Object* o, bool shown) {
  if (o) o->transform().setLocalScale(shown ? core::Vec3{1, 1, 1} : core::Vec3{0, 0, 0});
}

// Each argument is handled on its own, so a caller can change one part and leave the rest. For
// example (1, 0, -1, -1, 0) shows the chips, hides the last bet and both winner marks, and leaves
// the status and side pot as they were.
void TCP_PlayerProfileData::SetProfileUI(int chips, int lastBet, int status, int sidePot, int winner) {
  auto apply = [this](int value, bool& flag, core::Object* o) {
    if (value != 0 && value != 1) return;
    flag = value == 1;
    part(o, flag);
  };
  apply(chips, chipsShown, playerChipsRef ? &playerChipsRef->object() : nullptr);
  apply(lastBet, lastBetShown, lastBetAmountRef ? &lastBetAmountRef->object() : nullptr);
  apply(status, statusShown, cardStatusObj.get());
  if (status == 0 && playerActionPerformMSG) playerActionPerformMSG->CardStatusMSG("");
  apply(sidePot, sidePotShown, sidePotObj.get());
  if (winner == 0 || winner == 1) {
    winnerShown = winner == 1;
    part(blackoutImageForWinner.get(), winnerShown);
    part(playerWinnerIcon.get(), winnerShown);
  }
}

void TCP_PlayerProfileData::OnPlayerJoinedOrLeaveProfileUI(bool joined) {
  occupiedLook = joined;
  for (auto* image : {image_PlayerProfileRingUI.get(), image_PlayerProfileHolderUI.get()}) {
    if (image) image->setColor(joined ? occupiedRing : emptyRing);
  }
}

// Stopping is accepted on a free seat too, so a loader still turning when the player leaves can be
// switched off.
void TCP_PlayerProfileData::loaderSpin(bool on) {
  // The loader turns only on an occupied seat.
  if (on && !occupiedLook) return;
  loaderTurning = on;
  if (auto* loader = loaderImage.get()) loader->setEnabled(on);
}

void TCP_PlayerProfileData::SetPlayerProfile(const std::string& url) {
  // Stored before the load starts, because `onBusy` compares the finished picture with it.
  pictureUrl_ = url;
  if (!picture_) return;
  if (url.empty()) {
    picture_->cancel();
    TogglePlayerProfile(true);
    return;
  }
  picture_->load(url);
}

void TCP_PlayerProfileData::TogglePlayerProfile(bool defaultAvatar) {
  // A download still running would otherwise finish later and put the picture back over the
  // avatar.
  if (defaultAvatar && picture_ && picture_->busy()) picture_->cancel();
  defaultAvatarShown = defaultAvatar;
  if (auto* avatar = defaultAvatarImage.get()) avatar->setEnabled(defaultAvatar);
  if (auto* image = profileImage.get()) image->setEnabled(!defaultAvatar);
}

void TCP_PlayerProfileData::SetPlayerSitOut(bool value, bool) { isSitOut = value; }

void TCP_PlayerProfileData::SetPlayerSitIn(bool value, double) { isSitIn = value; }

// The value is the label's visibility, not the seat's activity: true shows the inactive label.
void TCP_PlayerProfileData::SetActiveOrNot(bool isActive) {
  inactiveShown = isActive;
  part(inActiveTextTransform.get(), isActive);
}

void TCP_PlayerProfileData::TogglePlayerOrignalCards(bool value) {
  for (auto& card : image_Cards) {
    if (!card) continue;
    card->SetImage(value);
    card->SetShadow(value);
    // Hiding also drops the highlight and the dimming, so the next hand's cards do not appear
    // scaled or grey. Showing leaves both alone.
    if (!value) {
      card->SetHighlight(false, 1);
      card->SetDim(false);
    }
  }
}

void TCP_PlayerProfileData::TogglePlayerDefaultCards(bool value) {
  for (auto& card : Default_Cards) {
    if (!card) continue;
    card->SetImage(value);
    card->SetShadow(value);
  }
}

// Touches the images only; shadows and the objects' active state stay, unlike in
// HideBlindIconAndDummyCard.
void TCP_PlayerProfileData::ToggleOrOffPlayerDummyCards() {
  for (auto& card : dummyAnim_Cards) {
    if (card) card->SetImage(false);
  }
}

void TCP_PlayerProfileData::HideBlindIconAndDummyCard() {
  for (auto& card : dummyAnim_Cards) {
    if (!card) continue;
    card->SetImage(false);
    card->SetShadow(false);
    // The card is hidden by its image and shadow alone. Its object is made active, since enabling
    // the image on an inactive object would show nothing.
    card->object().setActive(true);
  }
}

void TCP_PlayerProfileData::SetHighlightCardToScaleUp(std::size_t i) {
  if (i < image_Cards.size() && image_Cards[i]) image_Cards[i]->SetHighlight(true, 1.1f);
}

void TCP_PlayerProfileData::SetHighlightCardToScaleDown(std::size_t i) {
  if (i < image_Cards.size() && image_Cards[i]) image_Cards[i]->SetHighlight(false, 1);
}

// Dims the whole hand first, then lifts the cards whose names are in the list. With cards a, b, c
// and the single code b, a and c stay dim while b is undimmed and scaled to 1.1. An empty list
// returns early, as it would otherwise dim the hand and lift nothing.
void TCP_PlayerProfileData::highlightPlayerBestHandCards(const std::vector<std::string>& codes) {
  if (codes.empty()) return;
  for (auto& card : image_Cards) {
    if (card) card->SetDim(true);
  }
  for (std::size_t i = 0; i < image_Cards.size(); ++i) {
    auto* card = image_Cards[i].get();
    if (!card) continue;
    for (const std::string& code : codes) {
      if (card->cardName == code) {
        card->SetDim(false);
        SetHighlightCardToScaleUp(i);
        break;
      }
    }
  }
}

void TCP_PlayerProfileData::HideBestHandCardOfPlayer() {
  for (auto& card : image_Cards) {
    if (!card) continue;
    card->SetDim(false);
    card->SetHighlight(false, 1);
  }
}

void TCP_PlayerProfileData::HandRankPriorityMsg(const std::string& text) {
  handRankText = text;
  setText(handRankPriorityObj.get(), text);
}

void TCP_PlayerProfileData::SetDealerIcon(bool shown) {
  dealerShown = shown;
  part(dealerIcon.get(), shown);
}

// Restores the seat's scale only, which undoes the 1.1 of OnWinnerPlayerProfile; no colour changes
// here.
void TCP_PlayerProfileData::SetGrayToDefault() { object().transform().setLocalScale({1, 1, 1}); }

void TCP_PlayerProfileData::SetItToDefaultColor() {
  SetGrayToDefault();
  for (auto* text : {lastBetAmountRef.get(), playerChipsRef.get()}) {
    if (text) text->SetTextInDefaultColor();
  }
}

void TCP_PlayerProfileData::OnWinnerPlayerProfile() { object().transform().setLocalScale({1.1f, 1.1f, 1}); }

void TCP_PlayerProfileData::ResetPlayerPosition() { object().transform().setLocalScale({1, 1, 1}); }

bool TCP_PlayerProfileData::faceCardsShown() const {
  for (const auto& card : image_Cards) {
    if (card && card->imageOn) return true;
  }
  return false;
}

bool TCP_PlayerProfileData::backCardsShown() const {
  for (const auto& card : Default_Cards) {
    if (card && card->imageOn) return true;
  }
  return false;
}

// Keeps one entry per card position, with an empty string for a missing card, so indexes match
// `image_Cards`.
std::vector<std::string> TCP_PlayerProfileData::faceNames() const {
  std::vector<std::string> names;
  for (const auto& card : image_Cards) names.push_back(card ? card->cardName : std::string());
  return names;
}

// Runs on the table's reset action. The free look set here also keeps the loader from starting to
// spin until the seat is marked occupied again.
void TCP_PlayerProfileData::ResetDataOnRound() {
  isFold = isSitOut = isSitIn = false;
  OnPlayerJoinedOrLeaveProfileUI(false);
  stopAllRoutines();
  SetGrayToDefault();
  HandRankPriorityMsg("");
  if (isMainPlayer) {
    ToggleOrOffPlayerDummyCards();
  } else {
    HideBlindIconAndDummyCard();
  }
  cardAnimationPerformedCounter = 0;
}

}  // namespace TeenPatti

/*
 * Spreads the table messages over the game manager's counters, the seat profiles and the
 * matchmaking slots. CreateTableDataSetup prepares the panels and the own slot, then hands over to
 * JoinTabeleDatasetup, which settles the own seat, counts the entries and picks the two-seat or
 * four-seat layout. NewUserDataSetup adds one later player to a view that already carries the seat
 * number. All paths share enterPlayerCount, and the table closes when it equals playerCount.
 */
#include "chowka_join_table_handler.h"

#include <exception>

#include "chowka_game_manager.h"
#include "chowka_match_making_handler.h"
#include "chowka_mm_player_details.h"
#include "chowka_playing_profile_controller.h"
#include "chowka_ui_manager.h"
#include "tolvi/core/log.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "JoinTableHandler || ";

void setActive(core::Object* object, bool active) {
  if (object != nullptr) object->setActive(active);
}

// Hands the view's picture and loader widgets to the UI manager; without one nothing is loaded.
void loadPicture(PlayingProfileController& view, const std::string& url) {
  if (UIManager* shell = UIManager::instance()) shell->GetTexture(view.myProfile, url, view.profileLoader, view.profileLoaderImg);
}

}  // namespace

// Hiding and locking are separate states, so code that shows the button again must also make it
// interactable.
void JoinTableHandler::tableFull() {
  if (gameManager == nullptr || gameManager->cancelButton == nullptr) return;
  gameManager->cancelButton->object().setActive(false);
  gameManager->cancelButton->setInteractable(false);
}

void JoinTableHandler::CreateTableDataSetup(const std::vector<PlayersArrays>& playersArrays, const SignupResponse& signupResponse,
                                            const std::string& tableID, int playerCount) {
  if (gameManager == nullptr) return;
  // Runs before any seating below, since the seating works on the manager's profile lists.
  gameManager->Playerdatasetup(playerCount);
  if (gameManager->tableTxt != nullptr) gameManager->tableTxt->setText(tableID);
  // Counts the local player. With a single entry JoinTabeleDatasetup adds nobody, so the creator
  // of a table raises the count by exactly one.
  ++gameManager->enterPlayerCount;
  gameManager->playingState = PlayingState::Playing;
  if (uIManager != nullptr) {
    setActive(uIManager->reconnectingPanel, false);
    setActive(uIManager->splashScreen, false);
    setActive(uIManager->matchMakingPanel, true);
    setActive(uIManager->FTUEPanel, false);
  }
  if (matchMakingHandler != nullptr) {
    // The slots are reset before the own one is filled; the other way round the reset would hit
    // the fresh details.
    matchMakingHandler->Resets(false);
    matchMakingHandler->AnimationStart();
    // The own slot carries the own seat, so that another seat's leave never empties it.
    const int ownSeat = playersArrays.empty() ? 1 : playersArrays.front().seatIndex;
    if (matchMakingHandler->myPlayer != nullptr) {
      matchMakingHandler->myPlayer->PlayerDetailsSet(gameManager->userName, true, gameManager->profilePic, ownSeat);
    }
  }
  gameManager->tableID = tableID;
  if (!playersArrays.empty()) {
    // The first entry is taken as the local player's here. JoinTabeleDatasetup may still replace
    // mySeatIndex after a search by user id, while num keeps this value.
    gameManager->mySeatIndex = playersArrays.front().seatIndex;
    gameManager->num = playersArrays.front().seatIndex;
    if (gameManager->myPlayer != nullptr) {
      gameManager->myPlayer->TokenNumberSet(static_cast<int>(playersArrays.size()), playersArrays.front().pawnsArray);
    }
  }
  JoinTabeleDatasetup(playersArrays, signupResponse, tableID);
  if (matchMakingHandler != nullptr) matchMakingHandler->Click();
}

void JoinTableHandler::JoinTabeleDatasetup(const std::vector<PlayersArrays>& playersArrays, const SignupResponse& signupResponse,
                                           const std::string& tableID) {
  if (gameManager == nullptr) return;
  gameManager->tableID = tableID;
  gameManager->playingState = PlayingState::Playing;
  if (gameManager->tableTxt != nullptr) gameManager->tableTxt->setText(tableID);
  gameManager->playerCount = signupResponse.Data.playerCount;
  if (uIManager != nullptr) {
    setActive(uIManager->reconnectingPanel, false);
    setActive(uIManager->FTUEPanel, false);
    setActive(uIManager->splashScreen, false);
  }
  // The own seat must be settled before the layout is chosen, because FourPlayerSetting numbers
  // the views from it. If the signup names another user, or no entry carries the own id, the
  // earlier seat stays.
  if (signupResponse.Data.userId == gameManager->userID) {
    for (const PlayersArrays& entry : playersArrays) {
      if (entry.userId == gameManager->userID) {
        gameManager->mySeatIndex = entry.seatIndex;
        break;
      }
    }
  }
  // One entry means the player sits alone and nothing is added. From two on each entry counts, the
  // own one included, and is offered to the slots, where the own name lands in slot 0.
  if (playersArrays.size() >= 2) {
    for (const PlayersArrays& entry : playersArrays) {
      ++gameManager->enterPlayerCount;
      if (matchMakingHandler != nullptr) {
        matchMakingHandler->NewUserJoined(entry.userName.str(), false, entry.userProfile.str(), entry.seatIndex);
      }
    }
  }
  // Tested after the whole list is counted. Equality is required, so a count past playerCount does
  // not close the table.
  if (gameManager->playerCount == gameManager->enterPlayerCount) tableFull();
  if (gameManager->playerCount == 2) {
    TwoPlayerSetting(playersArrays);
  } else if (gameManager->playerCount == 4) {
    FourPlayerSetting(playersArrays);
  }
}

void JoinTableHandler::FourPlayerSetting(const std::vector<PlayersArrays>& players) {
  const int mySeat = gameManager->mySeatIndex;
  for (std::size_t k = 0; k < gameManager->userProfiles.size(); ++k) {
    PlayingProfileController* view = gameManager->userProfiles[k];
    if (view == nullptr || view->isSitIndexProvided) continue;
    // Turns the seats so that view 0 shows the own one. With own seat 3, views 0 to 3 get 3, 4, 1
    // and 2: for k = 2, (3 - 1 + 2) % 4 + 1 = 1. Adding 4 before the second modulo keeps the
    // result in 1 to 4 for a seat of 0 too: -1 becomes 3, which gives seat 4.
    view->mySeatIndex = ((mySeat - 1 + static_cast<int>(k)) % 4 + 4) % 4 + 1;
    view->isSitIndexProvided = true;
  }
  // A second pass, because the lookup by seat needs the views numbered first. An entry without a
  // view is skipped and the rest are still seated.
  for (const PlayersArrays& entry : players) {
    PlayingProfileController* view = nullptr;
    for (PlayingProfileController* candidate : gameManager->userProfiles) {
      if (candidate != nullptr && candidate->mySeatIndex == entry.seatIndex) {
        view = candidate;
        break;
      }
    }
    if (view == nullptr) {
      core::logError(std::string(kPrefix) + "FourPlayerSetting || no view shows seat " + std::to_string(entry.seatIndex));
      continue;
    }
    view->PlayerDetailsSet(entry.userName.str(), entry.userProfile.str(), entry.seatIndex, entry.userId.str());
    view->TokenNumberSet(static_cast<int>(players.size()), entry.pawnsArray);
    loadPicture(*view, entry.userProfile.str());
  }
}

void JoinTableHandler::TwoPlayerSetting(const std::vector<PlayersArrays>& players) {
  try {
    PlayingProfileController* own = gameManager->myPlayer;
    for (const PlayersArrays& entry : players) {
      // The own entry is found by user id, not by position, so the order of the list does not
      // matter.
      if (entry.userId != gameManager->userID || own == nullptr) continue;
      own->PlayerDetailsSet(entry.userName.str(), entry.userProfile.str(), entry.seatIndex, entry.userId.str());
      own->mySeatIndex = entry.seatIndex;
      own->TokenNumberSet(static_cast<int>(players.size()), entry.pawnsArray);
      break;
    }
    // With fewer than two entries there is no opponent to place, and the work ends with the own
    // view.
    if (players.size() < 2) return;
    PlayingProfileController* free = nullptr;
    for (PlayingProfileController* view : gameManager->twoPlayerList) {
      // An empty userID marks a view as free; a view that already holds a player is passed over.
      if (view != nullptr && view->userID.empty()) {
        free = view;
        break;
      }
    }
    const PlayersArrays* other = nullptr;
    for (const PlayersArrays& entry : players) {
      if (entry.userId != gameManager->userID) {
        other = &entry;
        break;
      }
    }
    if (free == nullptr || other == nullptr) return;
    // The seat is written to the view as well, since NewUserDataSetup and FourPlayerSetting find
    // views by mySeatIndex.
    free->PlayerDetailsSet(other->userName.str(), other->userProfile.str(), other->seatIndex, other->userId.str());
    free->mySeatIndex = other->seatIndex;
    free->TokenNumberSet(static_cast<int>(players.size()), other->pawnsArray);
    loadPicture(*free, other->userProfile.str());
  } catch (const std::exception& e) {
    // A failure stops the seating here but not the caller; what was already written to the views
    // stays.
    core::logError(std::string("Error : ") + e.what());
  }
}

void JoinTableHandler::NewUserDataSetup(int seat, const std::string& name, const std::string& id,
                                        const std::vector<PawnsArray>& pawnsArrays, const std::string& profile) {
  if (gameManager == nullptr) return;
  PlayingProfileController* view = nullptr;
  for (PlayingProfileController* candidate : gameManager->userProfiles) {
    if (candidate != nullptr && candidate->mySeatIndex == seat) {
      view = candidate;
      break;
    }
  }
  if (view == nullptr) {
    // Counting it would take the table for full with a seat nobody shows.
    core::logError(std::string(kPrefix) + "NewUserDataSetup || no view shows seat " + std::to_string(seat) + ", not counted");
    return;
  }
  // Counted only once a view is found. At a table of four, the join that raises the count from 3
  // to 4 closes it.
  ++gameManager->enterPlayerCount;
  if (gameManager->enterPlayerCount == gameManager->playerCount) tableFull();
  view->PlayerDetailsSet(name, profile, seat, id);
  loadPicture(*view, profile);
  view->TokenNumberSet(1, pawnsArrays);
  if (matchMakingHandler != nullptr) matchMakingHandler->NewUserJoined(name, false, profile, seat);
}

}  // namespace Quelvar::Chowka_Bara

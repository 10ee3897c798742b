/*
 * Turns game state into the JSON texts that the socket connection sends. Each request method fills
 * an ordered object and passes it to envelope, which wraps and serialises it. The table
 * identifiers are public fields filled from the sign-up answer, so requests that carry them make
 * sense only after that answer has been taken in. Nothing here sends anything; the methods are
 * const and return the finished text.
 */
#include "dominoes_socket_event_manger.h"

#include <nlohmann/json.hpp>

#include "dominoes_host_config.h"
#include "tolvi/core/format.h"
#include "tolvi/device/device.h"
#include "tolvi/prefs/store.h"

namespace Dominoes {

namespace core = tolvi::core;
using Ordered = nlohmann::ordered_json;

namespace {

// The ordered JSON type keeps members in the order they were added, where the default type would
// sort them by name. A leave request for table "t1" becomes {"data":{"tableId":"t1"}}.
std::string envelope(Ordered data) { return Ordered{{"data", std::move(data)}}.dump(); }

// Gives an empty text when there is no store, so a sign-up can still be built.
std::string preference(std::string_view key) {
  auto* store = tolvi::prefs::Store::current();
  return store != nullptr ? store->getString(key) : std::string();
}

std::string deviceId() {
  auto* device = tolvi::device::Device::current();
  return device != nullptr ? device->uniqueId() : std::string();
}

}  // namespace

std::string DominoesSocketEventManger::SIGNUP(bool fromBack) const {
  Ordered d = Ordered::object();
  // Value types are part of the message: the player counts, fee and winnings go as texts, while
  // totalRound is a number and the flags are booleans. The host branch below keeps the same types
  // for these members.
  if (!isGameRunOnSDK) {
    d["minPlayer"] = "2";
    d["noOfPlayer"] = "2";
    d["lobbyId"] = preference("lobby");
    d["entryFee"] = "5";
    d["moneyMode"] = "RealMoney";
    d["totalRound"] = 5;
    d["winningAmount"] = "10";
    d["userName"] = preference("userName");
    d["userId"] = preference("userId");
    d["profilePic"] = "";
    d["gameId"] = developerSignUp.gameId;
    d["isFTUE"] = false;
    d["fromBack"] = fromBack;
    d["deviceId"] = developerSignUp.deviceId;
    d["isPlay"] = true;
    return envelope(std::move(d));
  }
  // Read anew for each sign-up, so a later one carries the configuration of that moment. A
  // minPlayer of 2 is written as the text "2", but a noOfRounds of 5 stays the number 5.
  const TolviSDK::SDKConfigData& c = hostConfig();
  d["acessToken"] = c.accessToken.str();
  d["minPlayer"] = std::to_string(c.lobbyData.minPlayer);
  d["noOfPlayer"] = std::to_string(c.lobbyData.noOfPlayer);
  d["lobbyId"] = c.lobbyData._id.str();
  d["isUseBot"] = c.lobbyData.isUseBot;
  d["entryFee"] = core::formatGeneral(c.lobbyData.entryFee);
  d["moneyMode"] = "RealMoney";
  d["totalRound"] = c.lobbyData.noOfRounds;
  d["winningAmount"] = core::formatGeneral(c.lobbyData.winningAmount);
  d["userName"] = c.selfUserDetails.displayName.str();
  d["userId"] = c.selfUserDetails.userID.str();
  d["profilePic"] = c.selfUserDetails.avatar.str();
  d["gameId"] = c.gameData.gameId.str();
  d["isFTUE"] = c.lobbyData.IsFTUE;
  d["isPlay"] = c.gameData.isPlay;
  d["latitude"] = core::formatGeneral(c.location.latitude);
  d["longitude"] = core::formatGeneral(c.location.longitude);
  d["projectType"] = c.projectType.str();
  d["gameModeId"] = c.lobbyData.gameModeId.str();
  d["fromBack"] = fromBack;
  d["deviceId"] = deviceId();
  return envelope(std::move(d));
}

std::string DominoesSocketEventManger::USER_THROW_PILE(std::string_view oldPile, std::string_view newPile,
                                                       std::string_view position, int connectPile,
                                                       bool isConnectSend) const {
  return throwPileRequest(oldPile, newPile, position, connectPile, isConnectSend);
}

// A free function that uses no table state, so the envelope can be built without the component.
std::string throwPileRequest(std::string_view oldPile, std::string_view newPile, std::string_view position, int connectPile,
                             bool isConnectSend) {
  Ordered d = Ordered::object();
  d["oldPile"] = oldPile;
  d["newPile"] = newPile;
  // With connectPile 5 and the flag true, "connectPile":"5" is written between "newPile" and
  // "position". With the flag false the argument is ignored and the member is absent, not empty or
  // zero.
  if (isConnectSend) d["connectPile"] = std::to_string(connectPile);
  d["position"] = position;
  return envelope(std::move(d));
}

// The index and the round stay numbers here. Index 3 in round 2 gives "pickPileIndex":3 first and
// "currentRound":2 last, with the user and table identifiers between them.
std::string DominoesSocketEventManger::USER_PICK_PILE(int index) const {
  return envelope(Ordered{{"pickPileIndex", index}, {"userId", userId}, {"tableId", tableId}, {"currentRound", currentRound}});
}

std::string DominoesSocketEventManger::LEAVE_TABLE() const { return envelope(Ordered{{"tableId", tableId}}); }

std::string DominoesSocketEventManger::HEART_BEAT() const { return envelope(Ordered{{"tovik", tovik}}); }

}  // namespace Dominoes

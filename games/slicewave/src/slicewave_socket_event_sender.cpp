/*
 * Builds the JSON request texts for the server and returns them; sending is left to the caller.
 * The methods fill a record with an event name and its data, and most also log the result. The
 * sign-up request takes its data from the host's configuration or from developer values, depending
 * on the SocketMaster's mode.
 */
#include "slicewave_socket_event_sender.h"

#include "slicewave_events_name.h"
#include "slicewave_host_config.h"
#include "slicewave_message_records.h"
#include "slicewave_socket_event_getter.h"
#include "slicewave_socket_master.h"
#include "slicewave_ui_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace Slicewave {

namespace core = tolvi::core;

namespace {

// The request carries fees and coordinates as text, so numbers are formatted here first.
std::string decimalText(double value) { return core::formatGeneral(value); }

bool hostMode() {
  const SocketMaster* master = SocketMaster::Instance();
  // With no SocketMaster the host mode applies, so developer values need a master that explicitly
  // turns it off.
  return master == nullptr || master->isGameRunOnSDK;
}

}  // namespace

std::string SocketEventSender::SendSignupData() const {
  SignupRequest request;
  request.EVENT = std::string(EventsName::SIGNUP);
  SignupRequestData& d = request.data;
  if (hostMode()) {
    const TolviSDK::SDKConfigData& c = hostConfig();
    d.userId = c.selfUserDetails.userID.str();
    d.lobbyId = c.lobbyData._id.str();
    d.gameId = c.gameData.gameId.str();
    d.entryFee = decimalText(c.lobbyData.entryFee);
    d.accessToken = c.accessToken.str();
    d.minPlayer = c.lobbyData.minPlayer;
    d.noOfPlayer = c.lobbyData.noOfPlayer;
    d.winningAmount = c.lobbyData.winningAmount;
    d.moneyMode = "RealMoney";
    d.userName = c.selfUserDetails.displayName.str();
    d.profilePic = c.selfUserDetails.avatar.str();
    d.isFTUE = c.lobbyData.IsFTUE;
    d.latitude = decimalText(c.location.latitude);
    d.longitude = decimalText(c.location.longitude);
    d.projectType = c.projectType.str();
    d.gameModeId = c.lobbyData.gameModeId.str();
  } else {
    auto* device = tolvi::device::Device::current();
    // The device's id stands in for a user id; without a device it is empty, and so is the name
    // cut from it.
    const std::string id = device != nullptr ? device->uniqueId() : std::string();
    d.userId = id;
    d.lobbyId = developerLobbyId;
    d.gameId = "1";
    d.entryFee = "10";
    // An id of "a1b2c3d4" gives the name "a1b2c"; a shorter id is used whole.
    d.userName = id.substr(0, 5);
    d.profilePic = developerPicture;
  }
  // Set after the branch, so these values are the same in both modes.
  d.maximumSeat = 2;
  d.isUseBot = false;
  d.totalRound = 0;
  // The log line is written from a copy with the access token cleared, while the returned text
  // still carries it.
  SignupRequest shown = request;
  shown.data.accessToken.clear();
  core::logInfo("<color=red> SocketEventSender || SendSignupData </color>" + tolvi::json::write(shown));
  return tolvi::json::write(request);
}

std::string SocketEventSender::SendHeartBeatEvent() const {
  // The event name goes in twice, once inside the data and once as the message's own event. Unlike
  // the other requests this one is not logged.
  return tolvi::json::write(HeartBeatReq{{std::string(EventsName::HEART_BEATS)}, std::string(EventsName::HEART_BEATS)});
}

// A single cut is sent as a list of one, so index 7 becomes {7} and the server gets one format for
// single cuts and combos.
std::string SocketEventSender::SendCutFruitData(int fruitIndex) const { return ComboFruitSend({fruitIndex}); }

std::string SocketEventSender::ComboFruitSend(const std::vector<int>& list) const {
  const std::string text = tolvi::json::write(CutFruitRequest{{list}, std::string(EventsName::CUT_FRUIT)});
  core::logInfo("<color=red> SocketEventSender || SendCutFruitData </color>" + text);
  return text;
}

std::string SocketEventSender::SendMissFruit(int index) const {
  const std::string text = tolvi::json::write(MissFruitReq{{{index}}, std::string(EventsName::MISS_FRUIT)});
  core::logInfo("<color=red> SocketEventSender || SendMissFruit </color>" + text);
  return text;
}

std::string SocketEventSender::SendLEAVEEvent() const {
  const UIManager* screens = UIManager::instance();
  // The user id comes from the sign-up answer and the table id from JOIN_TABLE or a rejoin. The
  // table id is an empty string until one of those has arrived.
  LeaveTableDataReq request{std::string(EventsName::LEAVE_TABLE_RESPONSE),
                            {screens != nullptr ? screens->userOwnId : std::string(), SocketEventGetter::tableIDStore, 0}};
  const std::string text = tolvi::json::write(request);
  core::logInfo("<color=red> SendLEAVEEvent || SendLEAVE </color>" + text);
  return text;
}

}  // namespace Slicewave

/*
 * Turns the game's state and the host configuration into the JSON text of each request. The small
 * public builders choose an event name and leave the body to tableRequest or cellRequest, which
 * add user, table and seat; written() then wraps the body with the name. The sign-up takes its own
 * path through SignUpBody, used for both the sent and the logged text. The table requests depend
 * on selfUserID, which the receiver stores when the sign-up is answered, and on the UI event
 * handler's table and seat.
 */
#include "bingo_socket_event_manager.h"

#include <cmath>
#include <limits>

#include "bingo_all_listners.h"
#include "bingo_host_config.h"
#include "bingo_socket_connection.h"
#include "bingo_ui_event_handler.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace Bingo {

namespace core = tolvi::core;

namespace {

constexpr std::int64_t kDeveloperMobileNumber = 1234567890;
constexpr int kHostChips = 1000;
constexpr int kDeveloperChips = 100;

// The body type is deduced from the argument, so one function writes the envelope for every record
// type.
template <class Body>
std::string written(std::string_view name, Body body) {
  Request<Body> request{Text(name), std::move(body)};
  return tolvi::json::write(request);
}

std::string deviceId() {
  auto* device = tolvi::device::Device::current();
  return device != nullptr ? device->uniqueId() : std::string();
}

// Converting a double outside the range of int is undefined in C++, so the limits are checked
// first. NaN and infinity give 0, 49.99 gives 49, -2.5 gives -2, and 5e9 gives the largest int.
int truncatedFee(double fee) {
  if (!std::isfinite(fee)) return 0;
  const double whole = std::trunc(fee);
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

}  // namespace

// The mode and the first-play flag come in as arguments, so the body does not depend on a live
// SocketConnection. Fields a branch does not set keep the record's defaults, and the developer
// branch returns before the host configuration is read.
SignUpDataClass::SignUpRequestData SocketEventManager::SignUpBody(bool hostMode, bool isFirstPlay) {
  SignUpDataClass::SignUpRequestData body;
  if (!hostMode) {
    body.userId = deviceId();
    body.projectType = "";
    body.userName = body.userId;
    body.mobileNumber = kDeveloperMobileNumber;
    body.chips = kDeveloperChips;
    body.isOpenFirstTime = isFirstPlay;
    core::logInfo("userid " + body.userId.str());
    return body;
  }
  const TolviSDK::SDKConfigData& config = hostConfig();
  body.userId = config.selfUserDetails.userID.str();
  body.projectType = "TOLVI1";
  body.userName = config.selfUserDetails.displayName.str();
  const std::string mobile = config.selfUserDetails.mobileNumber.str();
  if (auto number = core::parseInt64(mobile)) {
    body.mobileNumber = *number;
  } else {
    core::logWarning("SocketEventManager || SignUpRequestDataFun || the mobile number is no whole number; 0 is sent");
  }
  body.chips = kHostChips;
  body.isOpenFirstTime = false;
  body.profilePic = config.selfUserDetails.avatar.str();
  body.acessToken = config.accessToken.str();
  body.entryFee = truncatedFee(config.lobbyData.entryFee);
  body.minPlayer = config.lobbyData.minPlayer;
  body.noOfPlayer = config.lobbyData.noOfPlayer;
  body.winningAmount = config.lobbyData.winningAmount;
  body.gameId = config.gameData.gameId.str();
  body.lobbyId = config.lobbyData._id.str();
  body.isFTUE = config.lobbyData.IsFTUE;
  body.latitude = 0;
  body.longitude = 0;
  body.gameModeName = "";
  body.gameModeId = config.lobbyData.gameModeId.str();
  return body;
}

namespace {

SignUpDataClass::SignUpRequestData currentSignUp() {
  auto* connection = SocketConnection::Instance();
  // With no connection object the host mode is assumed. SignUpRequestDataFun repeats this test for
  // its log line, so the two must change together.
  const bool hostMode = connection == nullptr || connection->isGameRunOnSDK;
  return SocketEventManager::SignUpBody(hostMode, connection != nullptr && connection->isFirstPlay);
}

}  // namespace

std::string SocketEventManager::SignUpRequestShown() const {
  SignUpDataClass::SignUpRequestData shown = currentSignUp();
  // The token is blanked in a separate copy before writing, so the logged text keeps the same
  // fields as the one sent.
  shown.acessToken = "";
  return written(eventName(AllListners::SIGNUP), std::move(shown));
}

std::string SocketEventManager::SignUpRequestDataFun() const {
  auto* connection = SocketConnection::Instance();
  if (connection == nullptr || connection->isGameRunOnSDK) {
    // This builds the body once more just for the log. A host-mode SignUpCheck builds it three
    // times in all (here, for the return value and for the shown text), so the warning about an
    // unreadable mobile number appears three times.
    core::logInfo("SocketEventManager || SignUpRequestDataFun || " + SignUpRequestShown());
  }
  return written(eventName(AllListners::SIGNUP), currentSignUp());
}

std::string SocketEventManager::tableRequest(std::string_view name) const {
  TableRequestData body;
  body.userId = selfUserID;
  if (auto* ui = UiEventHandler::Instance()) {
    body.tableId = ui->tableID;
    body.seatIndex = ui->selfUserSeatIndex;
  } else {
    // Without a UI handler the request is still built, with an empty table id and the record's
    // default seat.
    body.tableId = "";
  }
  return written(name, body);
}

std::string SocketEventManager::cellRequest(std::string_view name, int number) const {
  SelectBallRequestData body;
  body.userId = selfUserID;
  if (auto* ui = UiEventHandler::Instance()) {
    body.tableId = ui->tableID;
    body.seatIndex = ui->selfUserSeatIndex;
  }
  body.selectedBall = number;
  return written(name, body);
}

// The five builders on cellRequest differ only in their event name; the number travels as
// selectedBall in each.
std::string SocketEventManager::SelectBallRequestFun(int n) const { return cellRequest(eventName(AllListners::SELECT_BALL), n); }
std::string SocketEventManager::SelectFreeDaubRequestFun(int n) const {
  return cellRequest(eventName(AllListners::SELECT_FREE_DAUB), n);
}
std::string SocketEventManager::SelectGoldenBallFromBoardRequestFun(int n) const {
  return cellRequest(eventName(AllListners::SELECT_GOLDEN_BALL), n);
}
std::string SocketEventManager::SelectDoubleScoreNumberReqFun(int n) const {
  return cellRequest(eventName(AllListners::SELECT_DOUBLE_SCORE), n);
}
std::string SocketEventManager::FourGoldenBallClickRequest(int n) const {
  return cellRequest(eventName(AllListners::GOLDEN_BALL_FROM_FOUR), n);
}
// These requests carry no number. For a power that needs one, such as FREE_DAUB, it follows in a
// cellRequest of its own, here SELECT_FREE_DAUB.
std::string SocketEventManager::DoubleScoreRequestFun() const { return tableRequest(eventName(AllListners::DOUBLE_SCORE)); }
std::string SocketEventManager::ExtraTimerReuqestFun() const { return tableRequest(eventName(AllListners::EXTRA_TIME)); }
std::string SocketEventManager::FreeDaubrequestFun() const { return tableRequest(eventName(AllListners::FREE_DAUB)); }
std::string SocketEventManager::GoldenBallPowerRequest() const { return tableRequest(eventName(AllListners::GOLDEN_BALL)); }
std::string SocketEventManager::BingoEventRequestFun() const { return tableRequest(eventName(AllListners::BINGO)); }
std::string SocketEventManager::LeaveTableRequestFun() const { return tableRequest(eventName(AllListners::LEAVE_TABLE)); }

std::string SocketEventManager::HEART_BEAT() const {
  return written(eventName(AllListners::HEART_BEAT), UserIdRequestData{Text(selfUserID)});
}

std::string SocketEventManager::WinnerConfirmRequestSend() const {
  return written(eventName(AllListners::WIN_CONFIRMATION), UserIdRequestData{Text(hostConfig().selfUserDetails.userID.str())});
}

void SocketEventManager::SendLeaveTable() {
  auto* builder = Instance();
  auto* connection = SocketConnection::Instance();
  if (builder == nullptr || connection == nullptr) {
    core::logError("SocketEventManager || SendLeaveTable || no connection: LEAVE_TABLE is not sent");
    return;
  }
  // When the socket is down, SendDataToSocket logs a warning and sends nothing; the caller here
  // gets no result.
  connection->SendDataToSocket(eventName(AllListners::LEAVE_TABLE), builder->LeaveTableRequestFun());
}

}  // namespace Bingo

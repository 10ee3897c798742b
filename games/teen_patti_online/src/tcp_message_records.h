/*
 * Plain data holders with no logic of their own: the field list in each record ties its members to
 * the JSON keys, and larger records are built from smaller ones. Because the key is the member's
 * name, renaming a member changes what is read, while renaming a type does not. Parts are declared
 * before the records that hold them, as std::optional needs a complete type. Ranges, duplicate ids
 * and matching list lengths are not checked here, so that is left to the code using a record.
 */
#pragma once
// The records of the online Teen Patti server's messages and acknowledgements, read from the
// message's JSON text by key name. Field names keep the protocol's spellings ("errrCode",
// "delaer", "losser", "looserData", "avtarUrl", "timeStemp", "openOpenCardRecived", "issideshow",
// "NUMBER_OF_OPEN_CARD_CUMMINITY_CARD").
//
// Rules of the read (`readRecord`, tcp_utils.h):
// - Keys match exactly; unknown keys are ignored; a missing key leaves 0, false, "" or an empty
//   list, and a missing record stays absent (std::optional).
// - A text that is no JSON object, or a member of the wrong JSON type, fails the whole read: the
//   handler that asked logs it and stops, the others go on.

#include <optional>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace TeenPatti {

// ---- failures and errors ----

struct TCP_AcknowledgementfailureEvent_Model {
  // A missing key reads as false, so a text such as {} passes as "no error".
  bool error = false;
  bool blockPopup = false;
  std::string message;
  // The spelling is the key itself: with a corrected name here, the server's "errrCode" would be
  // ignored as unknown and this would stay empty.
  std::string errrCode;
  TOLVI_JSON_FIELDS(TCP_AcknowledgementfailureEvent_Model, error, blockPopup, message, errrCode)
};

struct TCP_Common_Error_Model {
  std::string errorMsg;
  bool canExitInTime = false;
  // A timer of 0 can mean a sent 0 or a missing key; the two cannot be told apart after the read.
  int exitTimer = 0;
  TOLVI_JSON_FIELDS(TCP_Common_Error_Model, errorMsg, canExitInTime, exitTimer)
};

struct TCP_ToolTip_Model {
  std::string infoMsg;
  int exitTimer = 0;
  TOLVI_JSON_FIELDS(TCP_ToolTip_Model, infoMsg, exitTimer)
};

struct TCP_AlertTimer_Model {
  std::string header;
  int timer = 0;
  std::string errorMsg;
  TOLVI_JSON_FIELDS(TCP_AlertTimer_Model, header, timer, errorMsg)
};

// ---- the table snapshot's parts ----

struct BuyInInfo {
  // Records of this type arrive in a list, both at sign-up and in the snapshot, and that list may
  // be empty, so check before taking the first.
  double amount = 0;
  std::string message;
  TOLVI_JSON_FIELDS(BuyInInfo, amount, message)
};

struct ConfigMessages {
  // Each text stands alone: a missing one is "" while the others are still filled, so a dialog
  // using one should expect an empty text.
  std::string leaveConfirmation, sitOutConfirmation, sitoutAndPackConfirmation, leaveConfirmationFromDoubleup;
  TOLVI_JSON_FIELDS(ConfigMessages, leaveConfirmation, sitOutConfirmation, sitoutAndPackConfirmation,
                    leaveConfirmationFromDoubleup)
};

// Feeds the table's countdown. {"timer":5,"message":"Starts in $"} leaves both flags false, so it
// counts from 5 with no table reset and no locking. {} also reads successfully, as timer 0 with an
// empty message, and the countdown closes at once.
struct TimerDetail {
  int timer = 0;
  bool isLockingPeriod = false;
  bool isRestart = false;
  std::string message;
  TOLVI_JSON_FIELDS(TimerDetail, timer, isLockingPeriod, isRestart, message)
};

struct SetRakeInfo {
  double minBuyIn = 0, maxBuyIn = 0;
  // Floats, unlike the buy-in limits above: convert before mixing them with double amounts, and do
  // not compare for exact equality.
  float rakeCap = 0, twoPlayerRakePercentage = 0, rakePercentage = 0;
  int minPlayer = 0, maxPlayer = 0;
  // Unlike the plain texts in the other records, these keep "absent" apart from "sent as empty",
  // so test for presence before reading them.
  std::optional<std::string> tableStack, players;
  TOLVI_JSON_FIELDS(SetRakeInfo, minBuyIn, maxBuyIn, rakeCap, twoPlayerRakePercentage, rakePercentage, minPlayer,
                    maxPlayer, tableStack, players)
};

struct WinningCombination {
  std::string playerGamePlayId, type;
  // Counts from 1 when used for a hand-rank name: 1 becomes index 0, the first name, and a missing
  // priority becomes index -1, which gives an empty name.
  int priority = 0;
  std::vector<std::string> highLightPlayerCard, highLightCommunityCard;
  TOLVI_JSON_FIELDS(WinningCombination, playerGamePlayId, type, priority, highLightPlayerCard, highLightCommunityCard)
};

// Holds one player and one amount, while TCP_Sidepot_Model uses the same two key names for lists.
// Reading one message as the other fails on the JSON type.
struct TCP_ReconnectionSidepot_Model {
  std::string sidepotId, playerId;
  double amount = 0;
  TOLVI_JSON_FIELDS(TCP_ReconnectionSidepot_Model, sidepotId, playerId, amount)
};

// One player, despite the name; the table record holds the list of them.
struct PlayerList {
  std::string entityId, userName;
  // A missing seat reads as 0, the same as a sent seat 0.
  int seatIndex = 0;
  std::string profilePicture, icon;
  double availableChips = 0, lastCallAmount = 0, winningAmount = 0;
  std::string type;
  int priority = 0;
  bool winner = false, delaer = false;
  // These lists, the type and the priority also occur inside winningCombination. The two sets are
  // read separately and nothing keeps them equal, so be clear which one a caller uses.
  std::vector<std::string> card, highLightPlayerCard, highLightCommunityCard;
  std::string threeCardString;
  int handStrength = 0;
  bool allIn = false, raiseAllIn = false, isFold = false, isBlind = false, isSitOut = false, reBuyAllowed = false,
       isSitIn = false, cardDealed = false, openOpenCardRecived = false, buyInAllowed = false, inactive = false,
       isEnableLastHand = false;
  // Absent parts, not empty ones: reading through an empty std::optional is undefined behaviour,
  // so each needs its own check.
  std::optional<WinningCombination> winningCombination;
  std::optional<TCP_ReconnectionSidepot_Model> sidePotDetail;
  std::optional<TimerDetail> timerDetail;
  bool isBootCollected = false, isPlayingThisRound = false;
  // A member added above must be entered here as well, or it keeps its default whatever the server
  // sends.
  TOLVI_JSON_FIELDS(PlayerList, entityId, userName, seatIndex, profilePicture, icon, availableChips, lastCallAmount,
                    winningAmount, type, priority, winner, delaer, card, highLightPlayerCard, highLightCommunityCard,
                    threeCardString, handStrength, allIn, raiseAllIn, isFold, isBlind, isSitOut, reBuyAllowed, isSitIn,
                    cardDealed, openOpenCardRecived, buyInAllowed, inactive, isEnableLastHand, winningCombination,
                    sidePotDetail, timerDetail, isBootCollected, isPlayingThisRound)
};

struct TableGamePlay {
  double stakes_amount = 0;
  // May be empty, and its order is the server's: find a player by id or seatIndex and not by
  // position in the list.
  std::vector<PlayerList> playerList;
  double collectedChips = 0;
  std::string entityId, timeStemp, playerId, handId, avtarUrl;
  bool isBootCollected = false;
  std::vector<std::string> communityCard;
  std::string tableState, dealerId;
  // The key is "rakeInfo", from the member, and not the type's name.
  std::optional<SetRakeInfo> rakeInfo;
  double reDealAmount = 0;
  TOLVI_JSON_FIELDS(TableGamePlay, stakes_amount, playerList, collectedChips, entityId, timeStemp, playerId, handId,
                    avtarUrl, isBootCollected, communityCard, tableState, dealerId, rakeInfo, reDealAmount)
};

// Shares names such as card, seatIndex and availableChips with PlayerList, but is a separate
// record: changing a value in one does not change the other.
struct PlayerGamePlay {
  std::string playerId, userId, tableId;
  int seatIndex = 0;
  std::string entityId, threeCardString;
  std::vector<std::string> card;
  double availableChips = 0;
  bool buyInAllowed = false;
  TOLVI_JSON_FIELDS(PlayerGamePlay, playerId, userId, tableId, seatIndex, entityId, threeCardString, card,
                    availableChips, buyInAllowed)
};

// The protocol's record `sideShow` (its type is named apart from the member of that name).
struct SideShowDetail {
  std::string from, to;
  std::vector<std::string> idList;
  TOLVI_JSON_FIELDS(SideShowDetail, from, to, idList)
};

// ---- turns ----

struct AllowedActionRaise {
  bool allowed = false;
  // Nothing ensures that the minimum is at most the maximum, or that either is above 0, so check
  // before using them as limits.
  double minAmount = 0, maxAmount = 0;
  std::string message;
  // Floats beside double limits. A float holds whole numbers exactly only up to 16777216, so
  // 16777217 becomes 16777216, and a step may not equal maxAmount even when the server sent the
  // same number for both.
  std::vector<float> sliderValue;
  TOLVI_JSON_FIELDS(AllowedActionRaise, allowed, minAmount, maxAmount, message, sliderValue)
};

struct AllowedActionMatch {
  bool allowed = false;
  double amount = 0;
  TOLVI_JSON_FIELDS(AllowedActionMatch, allowed, amount)
};

struct AllowedActions {
  // Two tests are needed: whether the record is present, and then its own `allowed`.
  std::optional<AllowedActionRaise> allowedActionRaise;
  std::optional<AllowedActionMatch> allowedActionMatch;
  // Plain booleans, although the neighbouring actions with similar names are records. An object
  // sent under one of these keys fails the whole message.
  bool allInRequired = false, allowedActionAllin = false, allowedActionSideShow = false;
  std::string sideShowButtonMessage;
  TOLVI_JSON_FIELDS(AllowedActions, allowedActionRaise, allowedActionMatch, allInRequired, allowedActionAllin,
                    allowedActionSideShow, sideShowButtonMessage)
};

struct TCP_UserTurnChanged_Model {
  int seatIndex = 0;
  std::string playerId;
  float time = 0, totalTime = 0;
  // The chain to a raise limit has two optional links, allowedActions and then allowedActionRaise,
  // and either may be absent.
  std::optional<AllowedActions> allowedActions;
  TOLVI_JSON_FIELDS(TCP_UserTurnChanged_Model, seatIndex, playerId, time, totalTime, allowedActions)
};

// ---- winners ----

struct Winner {
  // The read does not require ids to be distinct, so a list of winners may name one player more
  // than once.
  std::string playerGamePlayId, potId, type;
  int priority = 0;
  std::vector<std::string> highLightPlayerCard, highLightCommunityCard;
  bool blockWinnerTag = false;
  double potBalance = 0, winningAmount = 0, playerTotalAmount = 0;
  std::string message, threeCardString;
  float animationDelayPerPlayer = 0;
  TOLVI_JSON_FIELDS(Winner, playerGamePlayId, potId, type, priority, highLightPlayerCard, highLightCommunityCard,
                    blockWinnerTag, potBalance, winningAmount, playerTotalAmount, message, threeCardString,
                    animationDelayPerPlayer)
};

// The protocol's record `playersCard` (its type is named apart from the member of that name).
struct PlayersCard {
  std::string playerId;
  std::vector<std::string> cards;
  TOLVI_JSON_FIELDS(PlayersCard, playerId, cards)
};

struct TCP_WinnerInfo {
  // The three lists are read independently and may differ in length, so an index into one is not
  // valid for another; match entries by id.
  std::vector<Winner> winners;
  std::vector<PlayersCard> playersCard;
  std::vector<std::string> playerSequence;
  TOLVI_JSON_FIELDS(TCP_WinnerInfo, winners, playersCard, playerSequence)
};

struct TCP_Sidepot_Model {
  // The ids and the amounts are separate lists. Three ids with two amounts still read
  // successfully, so compare the sizes before pairing them by index.
  std::vector<std::string> playerId;
  std::string sidepotId;
  double paidAmount = 0;
  std::vector<double> amount;
  TOLVI_JSON_FIELDS(TCP_Sidepot_Model, playerId, sidepotId, paidAmount, amount)
};

// ---- the snapshot and the sign-up ----

struct TCP_SelectChipsSliderData {
  // Each optional part is read on its own: a snapshot can carry the table without a turn, a timer
  // or a winner, and code restoring the screen has to handle each being absent.
  std::optional<TableGamePlay> tableGamePlay;
  std::optional<PlayerGamePlay> playerGamePlay;
  std::vector<BuyInInfo> buyInInfo;
  std::optional<TCP_WinnerInfo> winnerDetail;
  std::optional<TimerDetail> timerDetail;
  std::optional<TCP_UserTurnChanged_Model> turnInfo;
  std::optional<SideShowDetail> sideShow;
  double tolviWallet = 0;
  std::string message;
  std::vector<std::string> ftueMessage;
  // The name is the protocol's key, capitals included, and TCP_OneCards reads the same one, so a
  // rename must be made in both.
  int CONFIG_NUMBER_OF_DEAL_CARD_ON_START_HAND = 0;
  bool communityCardVisible = false, lastHandRequired = false, switchTableRequired = false, rebuyRequired = false,
       H2H = false;
  std::string gameMode;
  bool oneVsOneMode = false;
  int NUMBER_OF_OPEN_CARD_CUMMINITY_CARD = 0;
  TOLVI_JSON_FIELDS(TCP_SelectChipsSliderData, tableGamePlay, playerGamePlay, buyInInfo, winnerDetail, timerDetail,
                    turnInfo, sideShow, tolviWallet, message, ftueMessage, CONFIG_NUMBER_OF_DEAL_CARD_ON_START_HAND,
                    communityCardVisible, lastHandRequired, switchTableRequired, rebuyRequired, H2H, gameMode,
                    oneVsOneMode, NUMBER_OF_OPEN_CARD_CUMMINITY_CARD)
};

struct TCP_SelectChipsSlider_Model {
  // Expects {"data": {...}} with a single snapshot. The record below expects {"data": [...]}, so
  // the two cannot stand in for each other.
  std::optional<TCP_SelectChipsSliderData> data;
  TOLVI_JSON_FIELDS(TCP_SelectChipsSlider_Model, data)
};

struct TCP_MultipleLastHandSelectChipsSlider_Model {
  std::vector<TCP_SelectChipsSliderData> data;
  TOLVI_JSON_FIELDS(TCP_MultipleLastHandSelectChipsSlider_Model, data)
};

struct SignupData {
  std::vector<BuyInInfo> buyInInfo;
  // Carries its own "data" wrapper: the path to its table is data, FTUEDATA, data, tableGamePlay,
  // with a presence check at each of the four steps.
  std::optional<TCP_SelectChipsSlider_Model> FTUEDATA;
  double availableChips = 0, tolviWallet = 0;
  bool reconnection = false;
  std::optional<ConfigMessages> configMessages;
  bool isLowBalanceAlertExitTime = false;
  std::string handId;
  double entryFee = 0;
  TOLVI_JSON_FIELDS(SignupData, buyInInfo, FTUEDATA, availableChips, tolviWallet, reconnection, configMessages,
                    isLowBalanceAlertExitTime, handId, entryFee)
};

struct TCP_Signup_Model {
  // Independent of `error`: a reply may have error false and still no data, so test this and not
  // only the flag.
  std::optional<SignupData> data;
  bool error = false;
  std::string message;
  TOLVI_JSON_FIELDS(TCP_Signup_Model, data, error, message)
};

struct ReBuyData {
  std::string playerId;
  double availableChips = 0;
  bool reBuyAllowed = false;
  TOLVI_JSON_FIELDS(ReBuyData, playerId, availableChips, reBuyAllowed)
};

struct ReBuy {
  // Wrapped in "data", whereas ReBuyUiButton below has its flag at the top level.
  std::optional<ReBuyData> data;
  TOLVI_JSON_FIELDS(ReBuy, data)
};

struct ReBuyUiButton {
  bool rebuyRequired = false;
  TOLVI_JSON_FIELDS(ReBuyUiButton, rebuyRequired)
};

// ---- play ----

struct InActive {
  std::string playerId;
  bool isInactive = false;
  TOLVI_JSON_FIELDS(InActive, playerId, isInactive)
};

struct DealerData {
  std::string dealerId, handId;
  TOLVI_JSON_FIELDS(DealerData, dealerId, handId)
};

struct PlayerDetail {
  std::string playerId;
  // A missing amount is 0 and looks like a player with nothing left, so it should not be taken as
  // proof of an empty balance.
  double remainingPlayerAmount = 0;
  TOLVI_JSON_FIELDS(PlayerDetail, playerId, remainingPlayerAmount)
};

struct TCP_CollectBoot {
  double deductedAmount = 0, totalDeductedAmount = 0;
  // Only the players listed here have a new amount; an empty list is a valid read.
  std::vector<PlayerDetail> playerDetail;
  std::string message;
  double reDealAmount = 0;
  TOLVI_JSON_FIELDS(TCP_CollectBoot, deductedAmount, totalDeductedAmount, playerDetail, message, reDealAmount)
};

struct TCP_OneCards {
  std::string playerId;
  std::vector<std::string> cards;
  // False is also what a missing key gives, so isBlind alone does not show that the server sent a
  // status.
  bool isBlind = false, changeStatusToSeen = false, communityCardVisible = false;
  int NUMBER_OF_OPEN_CARD_CUMMINITY_CARD = 0, CONFIG_NUMBER_OF_DEAL_CARD_ON_START_HAND = 0;
  double reDealAmount = 0;
  TOLVI_JSON_FIELDS(TCP_OneCards, playerId, cards, isBlind, changeStatusToSeen, communityCardVisible,
                    NUMBER_OF_OPEN_CARD_CUMMINITY_CARD, CONFIG_NUMBER_OF_DEAL_CARD_ON_START_HAND, reDealAmount)
};

// The SEE_CARD acknowledgement: {"data": TCP_OneCards}.
struct TCP_SeeCardAck {
  // The same cards message without its wrapper still reads successfully here, because its keys are
  // merely unknown, and leaves this absent. Check it before use.
  std::optional<TCP_OneCards> data;
  TOLVI_JSON_FIELDS(TCP_SeeCardAck, data)
};

struct TCP_BestHand {
  std::vector<std::string> communityCard, playerCard;
  std::string type;
  int priority = 0;
  std::string threeCardString;
  // The strength meter ignores 0, so passing on a missing value leaves the gauge where it was.
  int handStrength = 0;
  TOLVI_JSON_FIELDS(TCP_BestHand, communityCard, playerCard, type, priority, threeCardString, handStrength)
};

struct WaitingForOther {
  // If the key is missing this is "", which SetWaitingForOthers treats as blank and ignores.
  std::string message;
  TOLVI_JSON_FIELDS(WaitingForOther, message)
};

struct PlayerActionListData {
  // A missing key gives 0, which would show as an emptied pot if passed on unchecked.
  double mainPotBalance = 0;
  std::string playerId;
  double playerBalance = 0, lastCallAmount = 0;
  bool allIn = false, raiseAllIn = false;
  std::vector<std::string> cards;
  bool issideshow = false;
  double reDealAmount = 0;
  TOLVI_JSON_FIELDS(PlayerActionListData, mainPotBalance, playerId, playerBalance, lastCallAmount, allIn, raiseAllIn,
                    cards, issideshow, reDealAmount)
};

struct TCP_SitInOrOut_Model {
  std::string playerId;
  double availableChips = 0;
  // Both default to false, so a message that omits them reads as not asking for either.
  bool removeTimer = false, afterWinner = false;
  std::string message;
  bool reBuyAllowed = false;
  TOLVI_JSON_FIELDS(TCP_SitInOrOut_Model, playerId, availableChips, removeTimer, afterWinner, message, reBuyAllowed)
};

struct TCP_OnPlayerLeft_Model {
  std::string playerId;
  bool removeTimer = false;
  std::string message;
  bool dontExit = false;
  TOLVI_JSON_FIELDS(TCP_OnPlayerLeft_Model, playerId, removeTimer, message, dontExit)
};

// ---- side show ----

struct SideshowWinnerAndLoserData {
  std::string playerGamePlayId, threeCardString, type;
  int priority = 0;
  std::vector<std::string> playerCard, highLightPlayerCard, highLightCommunityCard;
  TOLVI_JSON_FIELDS(SideshowWinnerAndLoserData, playerGamePlayId, threeCardString, type, priority, playerCard,
                    highLightPlayerCard, highLightCommunityCard)
};

struct PlayerCard {
  // Has the same members as PlayersCard but is a separate type, held under "playerCards" here and
  // "playersCard" in the winner record; the keys are not interchangeable.
  std::string playerId;
  std::vector<std::string> cards;
  TOLVI_JSON_FIELDS(PlayerCard, playerId, cards)
};

struct TCP_SideShow_Model {
  double mainPotBalance = 0;
  std::string playerId;
  double playerBalance = 0, lastCallAmount = 0;
  std::string oppoPlayerId, msg;
  bool isShowTime = false;
  double reDealAmount = 0;
  std::vector<PlayerCard> playerCards;
  // Three optional records of one type, told apart only by their keys. "looserData" is spelled as
  // the protocol has it.
  std::optional<SideshowWinnerAndLoserData> playerData, looserData, winnerData;
  TOLVI_JSON_FIELDS(TCP_SideShow_Model, mainPotBalance, playerId, playerBalance, lastCallAmount, oppoPlayerId, msg,
                    isShowTime, reDealAmount, playerCards, playerData, looserData, winnerData)
};

struct TCP_SideShowAnimOver_Model {
  // Spelled "loserId" here, while other records use "looserData" and "losser"; each follows its
  // own message, so they must not be made uniform.
  std::string winnerId, loserId;
  bool isShowTime = false;
  TOLVI_JSON_FIELDS(TCP_SideShowAnimOver_Model, winnerId, loserId, isShowTime)
};

// ---- result screen ----

struct ResultScreenWinner {
  std::string name;
  double availableChips = 0;
  std::string entityId, avtarUrl;
  TOLVI_JSON_FIELDS(ResultScreenWinner, name, availableChips, entityId, avtarUrl)
};

struct TimerInfo {
  // Floats and no message or flags, so this cannot be handed to StartTimerAnimation, which takes a
  // TimerDetail with whole seconds.
  float time = 0, totalTime = 0;
  TOLVI_JSON_FIELDS(TimerInfo, time, totalTime)
};

struct TCP_ResultSrceen {
  // A record here, while `winner` in PlayerList is a boolean. Either side may be absent, so check
  // both before showing names.
  std::optional<ResultScreenWinner> winner, losser;
  std::string resultReason;
  double winAmount = 0, tolviWallet = 0, buttonAmount = 0;
  // Two separate timers of the same type; one may be present without the other.
  std::optional<TimerInfo> timerInfo, reMatchTimer;
  bool reMatchAllowed = false;
  std::string reMatchButtonText;
  bool reMatchAccepted = false;
  TOLVI_JSON_FIELDS(TCP_ResultSrceen, winner, losser, resultReason, winAmount, tolviWallet, buttonAmount, timerInfo,
                    reMatchTimer, reMatchAllowed, reMatchButtonText, reMatchAccepted)
};

}  // namespace TeenPatti

/*
 * Builds and drives the board that shows how a deal ended: build makes a fixed pool of row, card
 * and label views once, and later calls only fill, show or hide them. OpenAndSetScoreBoard sets
 * the frame, clears the table unless the board is for the last deal, and hands each record to
 * SetUserDataInScoreBoard, which fills the texts and look and then lays out the cards.
 * SetUserDataDeclareInScoreBoard refreshes rows of an open board by seat, so it depends on the
 * mySeatIndex stored during that first fill. build has to run before the board is opened, because
 * the opening code uses the views without checking them.
 */
#include "pool_rummy_score_board.h"

#include <algorithm>

#include "pool_rummy_all_button_controller.h"
#include "pool_rummy_all_pop_up_manager.h"
#include "pool_rummy_card_controler.h"
#include "pool_rummy_game_manager.h"
#include "pool_rummy_table_contoller.h"
#include "pool_rummy_table_setting.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/tween/transform_tweens.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;
using Status = PoolRummyCustom_PlayingStatus;

namespace {

constexpr const char* kPrefix = "PoolRummy_ScoreBoard || ";
// This name ties the operation registered in onWake to the callRepeating and cancel calls, so all
// of them must use the same constant.
constexpr const char* kTick = "ScoreBoardTimer";
// Counted in bytes of the std::string: "Alexander" becomes "Alexan...", while a name of exactly 6
// stays whole.
constexpr std::size_t kNameRoom = 6;
constexpr std::size_t kTableIdRoom = 8;
const core::Color kWon{0.15f, 0.45f, 0.25f, 1};
const core::Color kLoss{0.35f, 0.12f, 0.12f, 1};
// Shared by the dropped and the drawn look.
const core::Color kDrop{0.25f, 0.25f, 0.3f, 1};

struct StatusName {
  const char* name;
  Status status;
};
// Holds one entry for each enumerator of the status enum. A status added there needs an entry here
// too, or PlayingStatus returns nothing for its name and the row is logged instead of getting a
// look.
constexpr StatusName kStatusNames[] = {
    {"WRONG_DECLARED", Status::WRONG_DECLARED}, {"LEFT", Status::LEFT},
    {"LOST", Status::LOST},                     {"WINNER_DECLARED", Status::WINNER_DECLARED},
    {"DECLARED", Status::DECLARED},             {"SPLIT_AMOUNT", Status::SPLIT_AMOUNT},
    {"WIN_ROUND", Status::WIN_ROUND},           {"DECLARING", Status::DECLARING},
    {"DROP_TABLE_ROUND", Status::DROP_TABLE_ROUND}, {"ELIMINATED", Status::ELIMINATED},
    {"WIN", Status::WIN},                       {"DRAW", Status::DRAW},
};

// Tolerates null so that views which may not exist yet, such as the dim before build, can be
// passed without a check at the call.
void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

}  // namespace

// Compares the whole name, case included: "WIN" gives Status::WIN, "Win" gives nullopt. Callers
// have to handle the empty result, since the text comes from the record and may name no status.
std::optional<Status> PlayingStatus(const std::string& name) {
  for (const StatusName& entry : kStatusNames) {
    if (name == entry.name) return entry.status;
  }
  return std::nullopt;
}

// Registers the tick under its name before StartScoreBoardTimer can schedule it by that name.
void PoolRummy_ScoreBoard::onWake() { registerOperation(kTick, [this] { TimerTick(); }); }

// The board closes itself whenever the shared reset action is raised. The callback captures this,
// so the subscription has to end in onDisable.
void PoolRummy_ScoreBoard::onEnable() {
  PoolRummy_GameManager::ResetAllGameAction.join(this, [this] { CloseAndResetScoreBoard(); });
}

void PoolRummy_ScoreBoard::onDisable() { PoolRummy_GameManager::ResetAllGameAction.leave(this); }

bool PoolRummy_ScoreBoard::Showing() const { return scoreBoardCanvas != nullptr && scoreBoardCanvas->enabled(); }

// Creates every view once and leaves the board hidden. The controller is kept as a plain pointer
// that the board does not own, so it has to outlive the board.
void PoolRummy_ScoreBoard::build(TolviSDK::SceneArt& art, PoolRummy_CardControler& hand) {
  hand_ = &hand;
  core::Object* root = &object();
  scoreBoardCanvas = root->addComponent<ui::Canvas>();
  scoreBoardCanvas->setOverrideSorting(true);
  // The score card handler's canvas uses 11, one above this, so an open score card is drawn over
  // the board.
  scoreBoardCanvas->setSortingOrder(10);
  // A layer of its own takes touches only with a receiver: without it the board's buttons are dead.
  root->addComponent<ui::TouchReceiver>();
  scoreBoardDim_ = TolviSDK::node("Dim", root, {{0, 0}, {1920, 1080}}, false);
  TolviSDK::backdrop(art, scoreBoardDim_, "", 0.6f);
  scoreBoardPanal = TolviSDK::node("ScoreBoardPanal", root, {{0, 0}, {1760, 1000}});
  TolviSDK::picture(art, "Back", scoreBoardPanal, "Panel", {{0, 0}, {1760, 1000}}, core::Color{0.06f, 0.2f, 0.16f, 1});
  scoreBordHeader = TolviSDK::label(art, "Header", scoreBoardPanal, "SCORE BOARD", {{0, 450}, {600, 70}}, {.size = 44, .bold = true});
  scoreBordTableId = TolviSDK::label(art, "TableId", scoreBoardPanal, "", {{-700, 450}, {260, 50}}, {.size = 28});
  scoredBordWildCard = hand.CreateCard(TolviSDK::node("WildCard", scoreBoardPanal, {{720, 420}, {120, 168}}));
  scoredBordWildCard->transform().setLocalScale({0.6f, 0.6f, 1});
  chipsTitle = TolviSDK::label(art, "ChipsTitle", scoreBoardPanal, "", {{-330, 380}, {240, 44}}, {.size = 26, .bold = true});
  scoreTitle = TolviSDK::label(art, "ScoreTitle", scoreBoardPanal, "", {{-560, 380}, {240, 44}}, {.size = 26, .bold = true});
  for (std::size_t k = 0; k < kRows; ++k) {
    Row row;
    // Rows are 140 apart and 130 high, which leaves a gap of 10: row 0 is centred at 300, row 1 at
    // 160 and row 5 at -400.
    const float y = 300 - static_cast<float>(k) * 140;
    row.object = TolviSDK::node("Row" + std::to_string(k), scoreBoardPanal, {{0, y}, {1700, 130}}, false);
    row.backGroungImage = TolviSDK::picture(art, "Back", row.object, "Panel", {{0, 0}, {1700, 130}}, kLoss);
    row.playerProPic = TolviSDK::picture(art, "Avatar", row.object, "DefaultAvatar", {{-810, 0}, {64, 64}});
    tolvi::gamenet::PictureLoaderSettings loading;
    loading.owner = "PoolRummy_ScoreBoard";
    loading.timeout = 20;
    loading.roundCrop = true;
    // Takes the default avatar that the picture was just created with, so this has to follow the
    // creation of playerProPic.
    loading.placeholder = row.playerProPic->sprite();
    loading.placeholderOnEmptyLink = true;
    loading.emptyLinkLog = "SetUserData ||GetTexture||  URL NOT FOUND   ";
    row.avatar = std::make_shared<tolvi::gamenet::PictureLoader>(loading);
    row.avatar->target = row.playerProPic;
    row.userName = TolviSDK::label(art, "Name", row.object, "", {{-700, 0}, {160, 50}}, {.size = 26, .bold = true});
    row.scoreText = TolviSDK::label(art, "Score", row.object, "", {{-560, 0}, {120, 50}}, {.size = 28});
    row.chipsAmnt = TolviSDK::label(art, "Amount", row.object, "", {{-330, 0}, {160, 50}}, {.size = 28});
    row.resultImage = TolviSDK::node("Result", row.object, {{-440, 0}, {120, 50}});
    row.resultText = TolviSDK::label(art, "Text", row.resultImage, "", {{0, 0}, {120, 50}}, {.size = 24, .bold = true});
    row.userCard = TolviSDK::node("UserCard", row.object, {{280, 0}, {800, 120}});
    // Must be the first child of userCard, ahead of the card views created below:
    // SetUserDetailInScoreBoard finds this mark as child 0. A node added before it would be
    // switched on and off in its place.
    core::Object* dropped = TolviSDK::node("Dropped", row.userCard, {{0, 0}, {300, 60}}, false);
    TolviSDK::label(art, "Text", dropped, "DROPPED", {{0, 0}, {300, 60}}, {.size = 30, .bold = true});
    row.groupTypeHndler = TolviSDK::node("GroupTypes", row.object, {{280, 50}, {800, 10}});
    for (std::size_t g = 0; g < kGroupsPerRow; ++g) {
      ui::Image* label = TolviSDK::picture(art, "Group" + std::to_string(g), row.groupTypeHndler, "", {{0, 0}, {10, 8}});
      label->object().setActive(false);
      row.scoreGroupTypeObjectList.push_back(label);
    }
    // Card views are made once and reused for each deal. They start inactive, and
    // SetUserDataInScoreBoard switches on as many as the hand needs.
    for (std::size_t c = 0; c < kCardsPerRow; ++c) {
      PoolRummy_CardDetailHolder* card = hand.CreateCard(row.userCard);
      card->transform().setLocalScale({0.55f, 0.55f, 1});
      card->object().setActive(false);
      row.scoreBoardCardList.push_back(card);
    }
    scoreboardUserDetailsList.push_back(std::move(row));
  }
  // The footer and scoreBoardDeclarationText cover the same area, so OpenAndSetScoreBoard shows at
  // most one of them: the countdown or the plain message.
  footerTextObject = TolviSDK::node("Footer", scoreBoardPanal, {{0, -450}, {1200, 60}});
  scoreBordFrontTimerText = TolviSDK::label(art, "Front", footerTextObject, "", {{-300, 0}, {600, 56}},
                                            {.size = 30, .alignment = ui::Alignment::MiddleRight});
  scoreBordTimerText = TolviSDK::label(art, "Timer", footerTextObject, "", {{20, 0}, {60, 56}}, {.size = 32, .bold = true});
  scoreBordBackTimerText = TolviSDK::label(art, "Back", footerTextObject, "", {{320, 0}, {560, 56}},
                                           {.size = 30, .alignment = ui::Alignment::MiddleLeft});
  scoreBoardDeclarationText = TolviSDK::label(art, "Declaration", scoreBoardPanal, "", {{0, -450}, {1200, 60}}, {.size = 30});
  scoreBordClosedButton = TolviSDK::button(art, "Close", scoreBoardPanal, "Button", {{800, 450}, {90, 70}}, "X", {.size = 34});
  scoreBordClosedButton->onClick().addListener([this] { CloseAndResetScoreBoard(); });
  scoreBordExitButton = TolviSDK::button(art, "Exit", scoreBoardPanal, "Button", {{700, -450}, {200, 70}}, "EXIT", {.size = 30});
  scoreBordExitButton->onClick().addListener([] {
    if (auto* buttons = PoolRummy_AllButtonController::Inst()) buttons->ClickOnExitButton();
  });
  // The final board (no countdown to a next deal) offers another game at this table.
  playAgainButton = TolviSDK::button(art, "PlayAgain", scoreBoardPanal, "Button", {{450, -450}, {240, 70}}, "PLAY AGAIN", {.size = 30});
  playAgainButton->onClick().addListener([] {
    if (auto* buttons = PoolRummy_AllButtonController::Inst()) buttons->ClickOnPlayAgainButton();
  });
  show(&playAgainButton->object(), false);
  // With the canvas disabled Showing() reports false until OpenAndSetScoreBoard enables it.
  scoreBoardCanvas->setEnabled(false);
  show(scoreBoardPanal, false);
}

// The members' resets in the board's order; the seats stay because `isFromScoreBord` is set.
void PoolRummy_ScoreBoard::ClearTable() {
  auto* gm = PoolRummy_GameManager::instance();
  // Set ahead of the resets below so that they already see the flag while they run.
  if (gm != nullptr) gm->isFromScoreBord = true;
  if (auto* centre = PoolRummy_TableContoller::Inst()) centre->ResetAllGame();
  if (hand_ != nullptr) hand_->ResetAllGame();
  if (auto* buttons = PoolRummy_AllButtonController::Inst()) buttons->ResetAllGame();
  if (gm != nullptr) gm->table->CloseSettingsMenu();
  if (auto* seats = PoolRummy_TableSetting::Inst()) seats->ResetAllGame();
  if (auto* popups = PoolRummy_AllPopUpManager::instance()) popups->ResetAllGame();
  if (gm != nullptr) gm->ResetAllGame();
  if (gm != nullptr) gm->table->CloseSettingsMenu();
}

// Three forms come out of the arguments: a last-deal board with only the close button, a board
// with a countdown when newGameTime is 0 or more, and a final board with a message and the play
// again button when it is negative. rows are shown in the order given, row k in view k.
void PoolRummy_ScoreBoard::OpenAndSetScoreBoard(const std::vector<ScoreBoradTable>& rows,
                                                const std::vector<std::string>& wildCard, const std::string& tableId,
                                                int newGameTime, const std::string& newRoundMSG, bool isLastDeal,
                                                bool isLeaveBtn, bool isRejoinScoreBoard) {
  const auto* gm = PoolRummy_GameManager::instance();
  // Without a game manager the titles fall back to the ones for the other rummy types.
  const bool points = gm != nullptr && gm->rummyType == "POINT_RUMMY";
  chipsTitle->setText(points ? "AMOUNT" : "GAME SCORE");
  scoreTitle->setText(points ? "SCORE" : "DEAL SCORE");
  // Looking back at the last deal must not disturb the deal in play, so this branch neither calls
  // ClearTable nor starts the timer.
  if (isLastDeal) {
    scoreBordHeader->setText("LAST DEAL");
    show(&scoreBordClosedButton->object(), true);
    show(footerTextObject, false);
    show(&scoreBoardDeclarationText->object(), false);
    show(&scoreBordExitButton->object(), false);
    show(&playAgainButton->object(), false);
  } else {
    if (auto* centre = PoolRummy_TableContoller::Inst()) centre->SetPlayerScore("0");
    scoreBordHeader->setText("SCORE BOARD");
    show(&scoreBordClosedButton->object(), false);
    show(footerTextObject, true);
    // Has to come before the timer starts and the canvas is enabled: if one of the resets raises
    // ResetAllGameAction, CloseAndResetScoreBoard runs, which cancels the tick and hides the
    // panel, the dim and the rows.
    ClearTable();
    // A negative time means that no next deal is counted down to, so the message stands alone and
    // another game is offered below.
    if (newGameTime < 0) {
      show(footerTextObject, false);
      show(&scoreBoardDeclarationText->object(), true);
      scoreBoardDeclarationText->setText(newRoundMSG, true);
    } else {
      StartScoreBoardTimer(newGameTime, newRoundMSG);
      show(&scoreBoardDeclarationText->object(), false);
    }
    show(&scoreBordExitButton->object(), isLeaveBtn);
    show(&playAgainButton->object(), newGameTime < 0);
  }
  // build does not create this button, so it may be null here.
  if (splitButton != nullptr) show(&splitButton->object(), false);
  scoreBoardCanvas->setEnabled(true);
  show(scoreBoardDim_, true);
  show(scoreBoardPanal, true);
  // The panel starts at zero size and grows over 0.4. After a rejoin it appears at full size at
  // once, without the animation.
  scoreBoardPanal->transform().setLocalScale({0, 0, 1});
  if (isRejoinScoreBoard) {
    scoreBoardPanal->transform().setLocalScale({1, 1, 1});
  } else {
    tween::scale(scoreBoardPanal->transform(), core::Vec3{1, 1, 1}, 0.4);
  }
  // The min keeps the start position from wrapping below zero for short ids: "abcdef1234567" shows
  // as "#f1234567", and "42" as "#42".
  scoreBordTableId->setText("#" + tableId.substr(tableId.size() - std::min(kTableIdRoom, tableId.size())), true);
  // Only the first entry is drawn; with an empty list the card view keeps the sprite it has.
  if (!wildCard.empty() && hand_ != nullptr) hand_->SetCardSprite(*scoredBordWildCard, wildCard.front());
  if (rows.size() > scoreboardUserDetailsList.size()) {
    core::logError(std::string(kPrefix) + "OpenAndSetScoreBoard || " + std::to_string(rows.size()) + " rows for " +
                   std::to_string(scoreboardUserDetailsList.size()) + " row views: the rest are not shown");
  }
  // Views past the last record are not touched here; CloseAndResetScoreBoard is what hides them.
  for (std::size_t k = 0; k < rows.size() && k < scoreboardUserDetailsList.size(); ++k) SetUserDataInScoreBoard(rows[k], k);
}

// Fills view k from one record. It serves both the opening of the board and later updates, so
// everything that depends on the previous hand is switched off before the new one is laid out.
// Name, scores and look are set even when no cards follow.
void PoolRummy_ScoreBoard::SetUserDataInScoreBoard(const ScoreBoradTable& row, std::size_t k) {
  if (k >= scoreboardUserDetailsList.size()) return;
  Row& view = scoreboardUserDetailsList[k];
  show(view.object, true);
  view.object->transform().setLocalScale({0, 0, 1});
  tween::scale(view.object->transform(), core::Vec3{1, 1, 1}, 0.1);
  SetUserDetailInScoreBoard(row, view);
  // Labels and cards are hidden before the early returns below, so a row that ends up without a
  // hand does not keep the cards of an earlier fill. The dropped mark is not in either list and
  // keeps the state just set.
  for (ui::Image* label : view.scoreGroupTypeObjectList) label->object().setActive(false);
  for (PoolRummy_CardDetailHolder* card : view.scoreBoardCardList) card->object().setActive(false);
  if (!row.isDeclared) {
    core::logError(std::string(kPrefix) + "SetUserDataInScoreBoard || " + row.userName + " has not declared: no cards");
    return;
  }
  // A dropped player's row shows the dropped mark where the cards would be.
  if (row.Status == "DROP_TABLE_ROUND") return;
  const int groups = static_cast<int>(row.cards.size());
  // 13 cards and the spaces after the groups fit into 700. With 4 groups the step is (700 - 240) /
  // 13 = 35, and 13 * 35 + 240 = 695; with 8 groups it shrinks to 16, so the cards overlap more.
  const int b = (700 - 60 * groups) / 13;
  float x = -322;
  // Runs on across the groups, because all groups of a row draw from one list of card views.
  std::size_t s = 0;
  for (std::size_t g = 0; g < row.cards.size(); ++g) {
    // The cards of the groups already laid out stay visible; this group and the later ones are
    // left out.
    if (g >= view.scoreGroupTypeObjectList.size()) {
      core::logError(std::string(kPrefix) + "SetUserDataInScoreBoard || " + std::to_string(row.cards.size()) +
                     " groups for " + std::to_string(view.scoreGroupTypeObjectList.size()) + " label views");
      break;
    }
    const Card& group = row.cards[g];
    const int n = static_cast<int>(group.group.size());
    // The bar spans n - 1 steps plus 65 for the last card: 3 cards at step 35 give 2 * 35 + 65 =
    // 135.
    const float c = static_cast<float>(b * (n - 1) + 65);
    ui::Image* label = view.scoreGroupTypeObjectList[g];
    label->object().setActive(true);
    auto* rect = label->object().getComponent<ui::RectTransform>();
    rect->setSizeDelta({c, 8});
    // Either sign is enough to turn the bar red: points left in the group, or the type spelled
    // exactly "InValid".
    const bool invalid = group.cardPoints != 0 || group.groupType == "InValid";
    label->setColor(invalid ? core::Color{0.9f, 0.25f, 0.25f, 1} : core::Color{0.25f, 0.85f, 0.4f, 1});
    // x is the centre of the group's first card, so half of the 65 is taken off to centre the bar
    // over the group. For 3 cards at step 35 from -322 this is -322 + 67.5 - 32.5 = -287, the
    // place of the middle card.
    rect->setAnchoredPosition({x + c / 2 - 32.5f, 0});
    for (int i = 0; i < n; ++i) {
      if (s >= view.scoreBoardCardList.size()) {
        core::logError(std::string(kPrefix) + "SetUserDataInScoreBoard || more cards than the row's card views");
        return;
      }
      PoolRummy_CardDetailHolder* card = view.scoreBoardCardList[s++];
      card->object().setActive(true);
      if (card->wildCard) card->wildCard->setActive(false);
      card->cardRectTransfrom->setAnchoredPosition({x, 0});
      if (hand_ != nullptr) hand_->SetCardSprite(*card, group.group[static_cast<std::size_t>(i)]);
      x += static_cast<float>(b);
    }
    // Comes on top of the step already added after the last card. A group of 3 starting at -322
    // with step 35 puts the next one at -322 + 105 + 60 = -157.
    x += 60;
  }
}

// Sets the texts, the avatar, the seat and the look of one row. The result badge is switched on
// and the dropped mark off first, because views are reused and the dropped case reverses both.
void PoolRummy_ScoreBoard::SetUserDetailInScoreBoard(const ScoreBoradTable& row, Row& view) {
  const std::optional<Status> status = PlayingStatus(row.Status);
  show(view.resultImage, true);
  if (view.userCard->childCount() > 0) view.userCard->child(0)->setActive(false);
  view.userName->setText(row.userName.size() > kNameRoom ? row.userName.substr(0, kNameRoom) + "..." : row.userName, true);
  view.scoreText->setText(std::to_string(row.DealScore));
  view.chipsAmnt->setText(row.gameScore, true);
  // The key by which SetUserDataDeclareInScoreBoard later finds this row again.
  view.mySeatIndex = row.seatIndex;
  if (view.avatar) view.avatar->load(row.profilePicture);
  auto* rect = view.object->getComponent<ui::RectTransform>();
  // Applies one result look. A scale of 0 means no animation of the badge, in which case seconds
  // is unused; big raises the row height from 130 to 136 to set off the row.
  const auto look = [&](const char* word, core::Color background, bool big, float scale, double seconds) {
    view.look = word;
    view.resultText->setText(word);
    view.backGroungImage->setColor(background);
    if (big) rect->setSizeDelta({1700, 136});
    if (scale > 0) tween::scale(view.resultImage->transform(), core::Vec3{scale, scale, 1}, seconds);
  };
  // Name, scores, avatar and seat are already in place at this point, so an unknown status costs
  // the row only its look.
  if (!status) {
    core::logError(std::string(kPrefix) + "  This type of player Status not found in ENUM " + row.Status);
    view.look.clear();
    return;
  }
  switch (*status) {
    case Status::WRONG_DECLARED: look("INVALID", kLoss, false, 0.9f, 0.9); break;
    case Status::LEFT:
    case Status::LOST:
    case Status::DECLARED: look("LOST", kLoss, false, 0.9f, 0.9); break;
    case Status::WIN_ROUND: look("DEAL WON", kWon, true, 0.9f, 0.9); break;
    case Status::DECLARING: look("DECLARING", kLoss, false, 0, 0); break;
    // Skips the look helper because there is no badge word: the badge gives way to the dropped
    // mark in the card area.
    case Status::DROP_TABLE_ROUND:
      show(view.resultImage, false);
      if (view.userCard->childCount() > 0) view.userCard->child(0)->setActive(true);
      view.look = "DROP";
      view.backGroungImage->setColor(kDrop);
      break;
    case Status::ELIMINATED: look("ELIMINATED", kLoss, false, 0, 0); break;
    case Status::WIN: look("WON", kWon, true, 0, 0); break;
    case Status::DRAW: look("DRAW", kDrop, true, 0.8f, 0.8); break;
    // Both are valid names in the enum but have no look on this board, so they are logged in the
    // same way as an unknown name.
    case Status::WINNER_DECLARED:
    case Status::SPLIT_AMOUNT:
      core::logError(std::string(kPrefix) + "  This type of player Status not found in ENUM " + row.Status);
      view.look.clear();
      break;
  }
}

// Updates rows in place by seat, not by position. If the views hold seats 2, 0 and 3 and the
// record brings 0 and 3, views 1 and 2 are refilled and view 0 stays as it is. The first record
// with a matching seat is used, and seats that have no row on the board are ignored.
void PoolRummy_ScoreBoard::SetUserDataDeclareInScoreBoard(const DeclareInScoreBoardResponse& record) {
  if (auto* centre = PoolRummy_TableContoller::Inst()) centre->ResetAllGame();
  for (std::size_t k = 0; k < scoreboardUserDetailsList.size(); ++k) {
    const int seat = scoreboardUserDetailsList[k].mySeatIndex;
    for (const ScoreBoradTable& row : record.data) {
      if (row.seatIndex == seat) {
        SetUserDataInScoreBoard(row, k);
        break;
      }
    }
  }
}

// Splits the message around the first "0", which the running count replaces: "Next deal in 0
// seconds" puts "Next deal in" before the count and "seconds" after it. Text from a second "0"
// onwards is dropped. A message without any "0" goes in front of the count as a whole.
void PoolRummy_ScoreBoard::StartScoreBoardTimer(int time, const std::string& message) {
  const std::size_t first = message.find('0');
  if (first == std::string::npos) {
    scoreBordFrontTimerText->setText(message + " ", true);
    scoreBordBackTimerText->setText("");
  } else {
    const std::size_t second = message.find('0', first + 1);
    scoreBordFrontTimerText->setText(message.substr(0, first) + " ", true);
    scoreBordBackTimerText->setText(
        message.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1), true);
  }
  waitTime = time;
  // Stops a countdown still running from an earlier call, so that two repeats do not both lower
  // waitTime.
  cancel(kTick);
  // Shows the starting value at once instead of after the first interval.
  TimerTick();
  callRepeating(kTick, 1, 1);
}

// Shows the count first and lowers it afterwards. From 3 the ticks show 3, 2, 1 and 0; after
// showing 0 waitTime is -1 and the repeat is cancelled.
void PoolRummy_ScoreBoard::TimerTick() {
  scoreBordTimerText->setText(std::to_string(waitTime));
  waitTime -= 1;
  if (waitTime < 0) cancel(kTick);
}

// Used by the close button and by the reset action. The null checks let it run before build, when
// there are no rows or canvas yet.
void PoolRummy_ScoreBoard::CloseAndResetScoreBoard() {
  for (Row& row : scoreboardUserDetailsList) {
    for (ui::Image* label : row.scoreGroupTypeObjectList) label->object().setActive(false);
    for (PoolRummy_CardDetailHolder* card : row.scoreBoardCardList) card->object().setActive(false);
    // Clears the seat so that a later declare update does not match this row to the player it
    // showed before.
    row.mySeatIndex = -1;
    show(row.object, false);
  }
  if (scoreBoardPanal != nullptr) {
    scoreBoardPanal->transform().setLocalScale({0, 0, 1});
    show(scoreBoardPanal, false);
  }
  show(scoreBoardDim_, false);
  if (scoreBoardCanvas != nullptr) scoreBoardCanvas->setEnabled(false);
  // Without this the count would go on ticking behind the hidden board.
  cancel(kTick);
}

}  // namespace PoolRummy

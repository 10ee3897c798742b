// The panels over the board: matchmaking, the start countdown and the turn announcement,
// promotion, the results of both modes and the draw, match finished, alert, no chips, retry,
// exit, no internet and loading, and the chat and emoji popup with the places bubbles show.
#include <string>

#include "chess_alert_panel.h"
#include "chess_chat_popup_script.h"
#include "chess_draw_panel_classic_handler.h"
#include "chess_emoji_animate.h"
#include "chess_emoji_handler.h"
#include "chess_exit_panel.h"
#include "chess_game_start_panel.h"
#include "chess_match_finished_panel.h"
#include "chess_match_making_panel.h"
#include "chess_no_chips_panel.h"
#include "chess_no_internet_panel.h"
#include "chess_player_info_controller.h"
#include "chess_preloader_panel.h"
#include "chess_promotion_panel.h"
#include "chess_promotion_player.h"
#include "chess_retry_panel.h"
#include "chess_scene_views.h"
#include "chess_turn_panel.h"
#include "chess_winning_panel_classic.h"
#include "chess_winning_panel_quick.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/rect_transform.h"

namespace Quick_Classic::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

// The dimmed panels start here, with a root in `layer` and a black backdrop of opacity `dim` as
// its first child. The caller adds the component and the content to the returned root.
core::Object* panelRoot(ChessScene& s, const std::string& name, core::Object* layer, float dim) {
  core::Object* panel = TolviSDK::filler(name, layer, false);
  TolviSDK::picture(*s.art, "Backdrop", panel, "Backdrop", {{0, 0}, {1080, 1920}}, core::Color{0, 0, 0, dim}, true);
  // Replaces the fixed 1080 x 1920 rectangle with anchors at opposite corners, (0, 0) and (1, 1),
  // so the backdrop follows its parent on screens of another shape.
  ui::rectOf(panel->findChild("Backdrop"))->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  return panel;
}

// Takes the size before the position, while Place holds the position first. buildSmallPanels finds
// this object by the name "Box", so a rename here has to be made there too.
core::Object* box(ChessScene& s, core::Object* parent, Vec2 size, Vec2 position) {
  return &TolviSDK::picture(*s.art, "Box", parent, "Popup", {position, size})->object();
}

// The handlers given here capture raw component pointers, so a button must not outlive the
// component it calls. Its name also serves as the name of the handler.
ui::Button* actionButton(ChessScene& s, const std::string& name, core::Object* parent, std::string_view sprite, const Place& place,
                         const std::string& caption, std::function<void()> onClick) {
  ui::Button* b = TolviSDK::button(*s.art, name, parent, sprite, place, caption, {.size = 34, .bold = true});
  b->onClick().addSceneHandler(name, std::move(onClick));
  return b;
}

namespace {

const TextLook kTitle{.size = 56, .colour = kGold, .bold = true};
const TextLook kBody{.size = 36, .colour = kPale};

// Avatar and name are children of one holder, so `at` moves both. The name starts empty and the
// avatar with the default picture.
PlayerInfoController* seat(ChessScene& s, core::Object* parent, const std::string& name, Vec2 at) {
  core::Object* holder = TolviSDK::node(name, parent, {at, {260, 220}});
  auto* info = holder->addComponent<PlayerInfoController>();
  info->userprofile = TolviSDK::picture(*s.art, "Avatar", holder, "DefaultAvatar", {{0, 30}, {140, 140}});
  info->selfUserName = TolviSDK::label(*s.art, "Name", holder, "", {{0, -80}, {260, 50}}, {.size = 32, .colour = kPale});
  return info;
}

// Fills the members that MatchMakingPanel's timer and picture loop work on. Those test for null
// before use, so a member left unset here gives no error, just a part that never changes.
void buildMatchMaking(ChessScene& s) {
  core::Object* panel = panelRoot(s, "MatchMakingPanel", s.panels, 0.8f);
  auto* mm = panel->addComponent<MatchMakingPanel>();
  s.gm->matchMakingPanel = mm;
  core::Object* content = box(s, panel, {900, 1000});
  TolviSDK::label(*s.art, "Title", content, "Finding an opponent", {{0, 400}, {800, 80}}, kTitle);
  // This text is held by the game manager, although it is drawn in the panel's box.
  s.gm->matchMakingEntryFeeText = TolviSDK::label(*s.art, "EntryFee", content, "", {{0, 320}, {800, 50}}, kBody);
  PlayerInfoController* own = seat(s, content, "Self", {-250, 120});
  PlayerInfoController* other = seat(s, content, "Opponent", {250, 120});
  // Index 0 is the local player and index 1 the opponent.
  mm->playerInfoControllersForMatchMaking = {own, other};
  // The panel shares the seats' own texts and image. Clearing opponentName or cycling
  // opponentImage therefore changes the opponent's seat itself, and a picture set there while the
  // loop runs is soon replaced by the next one.
  mm->selfName = own->selfUserName;
  mm->opponentName = other->selfUserName;
  mm->opponentImage = other->userprofile;
  for (const std::string& picture : s.settings.searchingPictures) {
    // A name without a sprite is left out, so the loop has no empty step. If none is found, the
    // list stays empty and the loop ends at once.
    if (auto sprite = s.art->sprite(picture)) mm->profileScrollingList.push_back(sprite);
  }
  TolviSDK::label(*s.art, "Versus", content, "VS", {{0, 120}, {120, 80}}, kTitle);
  core::Object* timer = TolviSDK::node("Timer", content, {{0, -140}, {200, 200}});
  // The ring and the seconds are both children of this object, so hiding timerObj hides the whole
  // countdown.
  mm->timerObj = timer;
  ui::Image* fill = TolviSDK::picture(*s.art, "Fill", timer, "TimerRing", {{0, 0}, {150, 150}}, kGold);
  // The countdown works by lowering the fill amount, which needs an image of type Filled.
  fill->setType(ui::Image::Type::Filled);
  mm->fillImage = fill;
  mm->matchTimingText = TolviSDK::label(*s.art, "Seconds", timer, "", {{0, 0}, {150, 80}}, {.size = 48, .bold = true});
  mm->msgText = TolviSDK::label(*s.art, "Message", content, "", {{0, -290}, {820, 60}}, kBody);
  mm->retryButton = actionButton(s, "Retry", content, "ButtonGreen", {{-160, -400}, {260, 88}}, "Retry", [mm] { mm->RetryClick(); });
  mm->closeButtonOfRetry =
      actionButton(s, "Close", content, "ButtonRed", {{160, -400}, {260, 88}}, "Close", [mm] { mm->MatchMakingCloseButtonClick(); });
}

void buildStartAndTurn(ChessScene& s) {
  core::Object* start = panelRoot(s, "StartPanel", s.panels, 0.35f);
  auto* countdown = start->addComponent<GameStartPanel>();
  countdown->timerText = TolviSDK::label(*s.art, "Count", start, "", {{0, 0}, {400, 300}}, {.size = 220, .colour = kGold, .bold = true});
  // At scale zero the text can't be seen even while the panel is shown, so the scale has to be
  // raised for a count to appear.
  countdown->timerText->transform().setLocalScale({0, 0, 0});
  s.gm->gameStartPanel = countdown;

  // Made without panelRoot, so the announcement has no backdrop and leaves the board undimmed.
  core::Object* turn = TolviSDK::filler("TurnPanel", s.panels, false);
  auto* announce = turn->addComponent<TurnPanel>();
  core::Object* popup = &TolviSDK::picture(*s.art, "PopUp", turn, "Toast", {{0, 0}, {640, 110}})->object();
  popup->transform().setLocalScale({0, 0, 0});
  announce->turnPopUp = popup;
  announce->turnText = TolviSDK::label(*s.art, "Text", popup, "", {{0, 0}, {600, 90}}, {.size = 52, .colour = kGold, .bold = true});
  s.gm->turnPanel = announce;
}

void buildPromotion(ChessScene& s) {
  core::Object* panel = panelRoot(s, "PromotionPanel", s.panels, 0.25f);
  auto* promotion = panel->addComponent<PromotionPanel>();
  s.gm->promotionPanel = promotion;
  // The popup hangs under the scene root and not under the promotion panel, so showing or hiding
  // the panel does not carry it along. It therefore gets its own sorting and its own hidden start.
  ui::Image* popup = TolviSDK::picture(*s.art, "PromotionPopUp", s.root, "PromotionLeft", {{0, 0}, {440, 130}});
  auto* canvas = popup->object().addComponent<ui::Canvas>();
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(kPopupLayer + 5);
  popup->object().addComponent<ui::TouchReceiver>();
  SetShown(&popup->object(), false);
  promotion->promotionPopUp = &popup->object();
  // Sets the order of the sprite list built at the end; the four choices get no type here.
  const int types[4] = {Queen, Rook, Bishop, Knight};
  // Choice k is centred at -150 + 100k, which gives -150, -50, 50 and 150. At a width of 96 they
  // leave gaps of 4 and reach 198 to each side, within the popup's 220.
  for (int k = 0; k < 4; ++k) {
    ui::Image* choice = TolviSDK::picture(*s.art, "Choice" + std::to_string(k), &popup->object(), "",
                                          {{-150.0f + 100 * k, 0}, {96, 96}}, core::Color::white(), true);
    auto* player = choice->object().addComponent<PromotionPlayer>();
    // `player` is captured by value, so each button keeps its own choice; a reference would dangle
    // after this pass of the loop.
    choice->object().addComponent<ui::Button>()->onClick().addSceneHandler("PromotionPlayerClick",
                                                                          [player] { player->PromotionPlayerClick(); });
    TolviSDK::picture(*s.art, "Back", &choice->object(), "", {{0, 0}, {96, 96}}, core::Color::clear());
    TolviSDK::picture(*s.art, "Outline", &choice->object(), "", {{0, 0}, {96, 120}});
    promotion->promotionPlayerImageList.push_back(player);
  }
  // Makes eight entries, white first. A piece is at colour * 4 plus its place in `types`, so the
  // black bishop is at 1 * 4 + 2 = 6. The game manager must be able to give the piece sprites by
  // now.
  for (int colour : {kWhite, kBlack}) {
    for (int type : types) promotion->promotionPlayerList.push_back({colour, type, s.gm->pieceSprite(colour, type)});
  }
}

// Builds four separate panels, each with its own component and its own field in the game manager.
// Quick mode handles a draw with a second ribbon on its winning panel, while classic mode has a
// draw panel of its own.
void buildResults(ChessScene& s) {
  SceneArt& art = *s.art;
  // Quick.
  core::Object* quick = panelRoot(s, "WinningPanelQuick", s.panels);
  auto* q = quick->addComponent<WinningPanelQuick>();
  s.gm->winningPanelQuick = q;
  core::Object* qc = box(s, quick, {960, 1100});
  // Both ribbons are kept so that the one image below can switch between them; it starts as the
  // winner's.
  q->drawSprite = art.sprite("DrawRibbon");
  q->winnerSprite = art.sprite("WinnerRibbon");
  q->topRibbinImage = TolviSDK::picture(art, "Ribbon", qc, "WinnerRibbon", {{0, 470}, {640, 140}});
  // Index 0 is the left seat and index 1 the right. The score and amount labels below use the same
  // x, -230 and 230, so moving a seat means moving its labels too.
  q->playerInfoControllersWinners = {seat(s, qc, "PlayerOne", {-230, 180}), seat(s, qc, "PlayerTwo", {230, 180})};
  q->win = &TolviSDK::picture(art, "Win", qc, "Crown", {{-230, 330}, {72, 56}})->object();
  q->lose = &TolviSDK::label(art, "Lose", qc, "Lost", {{230, 330}, {200, 50}}, kBody)->object();
  q->scoreTextUserOne = TolviSDK::label(art, "ScoreOne", qc, "", {{-230, 0}, {300, 60}}, kTitle);
  q->scoreTextUserTwo = TolviSDK::label(art, "ScoreTwo", qc, "", {{230, 0}, {300, 60}}, kTitle);
  q->plusScoreTextUserOne = TolviSDK::label(art, "AmountOne", qc, "", {{-230, -90}, {300, 60}}, kBody);
  q->plusScoreTextUserTwo = TolviSDK::label(art, "AmountTwo", qc, "", {{230, -90}, {300, 60}}, kBody);
  q->winnerText = TolviSDK::label(art, "Winner", qc, "", {{0, -200}, {800, 60}}, kBody);
  q->looserText = TolviSDK::label(art, "Looser", qc, "", {{0, -260}, {800, 60}}, kBody);
  ui::Button* again = actionButton(s, "PlayAgain", qc, "ButtonGreen", {{-170, -420}, {280, 90}}, "Play again", [q] { q->PlayAgainCall(); });
  // The component takes the button's picture, not the button, so it is fetched from the button's
  // object. The classic and draw panels do the same.
  q->playAgain.playAgain = again->object().getComponent<ui::Image>();
  actionButton(s, "Close", qc, "ButtonRed", {{170, -420}, {280, 90}}, "Exit", [q] { q->WinnerClose(); });

  // Classic.
  core::Object* classic = panelRoot(s, "WinningPanelClassic", s.panels);
  auto* c = classic->addComponent<WinningPanelClassic>();
  s.gm->winningPanelClassic = c;
  core::Object* cc = box(s, classic, {960, 1100});
  c->winnerTitle = TolviSDK::label(art, "Title", cc, "", {{0, 450}, {800, 90}}, {.size = 72, .colour = kGold, .bold = true});
  c->winningAmountText = TolviSDK::label(art, "Amount", cc, "", {{0, 360}, {600, 70}}, kTitle);
  c->playerInfoControllersWinners = {seat(s, cc, "PlayerOne", {-230, 120}), seat(s, cc, "PlayerTwo", {230, 120})};
  c->winnerText = TolviSDK::label(art, "Winner", cc, "", {{0, -120}, {800, 60}}, kBody);
  c->looserText = TolviSDK::label(art, "Looser", cc, "", {{0, -180}, {800, 60}}, kBody);
  ui::Button* againC = actionButton(s, "PlayAgain", cc, "ButtonGreen", {{-170, -420}, {280, 90}}, "Play again", [c] { c->PlayAgainCall(); });
  c->playAgain.playAgain = againC->object().getComponent<ui::Image>();
  actionButton(s, "Close", cc, "ButtonRed", {{170, -420}, {280, 90}}, "Exit", [c] { c->WinnerClose(); });

  // The classic draw.
  core::Object* draw = panelRoot(s, "DrawPanel", s.panels);
  auto* d = draw->addComponent<DrawPanelClassicHandler>();
  s.gm->drawPanel = d;
  core::Object* dc = box(s, draw, {900, 700});
  // Ribbon and text are fixed, so this panel needs no data from the result before it is shown.
  TolviSDK::picture(art, "Ribbon", dc, "DrawRibbon", {{0, 250}, {640, 140}});
  TolviSDK::label(art, "Text", dc, "The game is a draw", {{0, 60}, {800, 70}}, kTitle);
  ui::Button* againD = actionButton(s, "PlayAgain", dc, "ButtonGreen", {{-170, -220}, {280, 90}}, "Play again",
                                    [d] { d->DrawPlayAgainCallClassic(); });
  d->playAgain.playAgain = againD->object().getComponent<ui::Image>();
  actionButton(s, "Close", dc, "ButtonRed", {{170, -220}, {280, 90}}, "Exit", [d] { d->DrawCloseClick(); });

  // Match finished.
  core::Object* finished = panelRoot(s, "MatchFinishedPanel", s.panels);
  auto* f = finished->addComponent<MatchFinishedPanel>();
  s.gm->matchFinishedPanel = f;
  core::Object* fc = box(s, finished, {900, 500});
  TolviSDK::label(art, "Title", fc, "Match finished", {{0, 150}, {800, 80}}, kTitle);
  f->matchFinishedText = TolviSDK::label(art, "Reason", fc, "", {{0, -20}, {820, 160}}, kBody);
}

// A panel with a message and one or two buttons; returns its component.
template <class Panel>
Panel* messagePanel(ChessScene& s, const std::string& name, const std::string& title, const std::string& text) {
  // The two labels are not stored in the component, which gets no handle on them here. The caller
  // adds the buttons.
  core::Object* panel = panelRoot(s, name, s.panels);
  auto* component = panel->addComponent<Panel>();
  core::Object* content = box(s, panel, {860, 560});
  TolviSDK::label(*s.art, "Title", content, title, {{0, 170}, {780, 80}}, kTitle);
  TolviSDK::label(*s.art, "Message", content, text, {{0, 20}, {780, 140}}, kBody);
  return component;
}

void buildSmallPanels(ChessScene& s) {
  auto* alert = messagePanel<AlertPanel>(s, "AlertPanel", "Sorry", "Something went wrong with this table.");
  // messagePanel returns just the component, so the box is looked up by the name that box() gives
  // it.
  actionButton(s, "Close", alert->object().findChild("Box"), "ButtonRed", {{0, -180}, {280, 90}}, "Close", [alert] { alert->CloseButton(); });
  s.gm->alertPanel = alert;
  auto* chips = messagePanel<NoChipsPanel>(s, "NoChipsPanel", "Not enough chips", "Add chips in the lobby to play.");
  actionButton(s, "Lobby", chips->object().findChild("Box"), "ButtonGreen", {{0, -180}, {300, 90}}, "Go to lobby", [chips] { chips->GotoLobby(); });
  s.gm->noChipsPanel = chips;
  auto* retry = messagePanel<RetryPanel>(s, "RetryPanel", "Try again", "The table could not be joined.");
  actionButton(s, "Close", retry->object().findChild("Box"), "ButtonRed", {{0, -180}, {280, 90}}, "Close", [retry] { retry->RetryCloseButtonClick(); });
  s.gm->retryPanel = retry;
  auto* exit = messagePanel<ExitPanel>(s, "ExitPanel", "Leave the game?", "You will lose this match.");
  // The two buttons are centred at -160 and 160; at a width of 260 that leaves 60 between them.
  actionButton(s, "Yes", exit->object().findChild("Box"), "ButtonRed", {{-160, -180}, {260, 88}}, "Yes", [exit] { exit->ExitYes(); });
  actionButton(s, "No", exit->object().findChild("Box"), "ButtonGreen", {{160, -180}, {260, 88}}, "No", [exit] { exit->ExitNo(); });
  s.gm->exitPanel = exit;

  // Goes into s.popups instead of s.panels, and is built by hand because it has an icon and a
  // single text in place of title and message.
  core::Object* noNet = panelRoot(s, "NoInterNetPanel", s.popups, 0.8f);
  auto* net = noNet->addComponent<NoInterNetPanel>();
  core::Object* nc = box(s, noNet, {860, 600});
  TolviSDK::picture(*s.art, "Icon", nc, "IconNoWifi", {{0, 170}, {120, 120}});
  TolviSDK::label(*s.art, "Message", nc, "No internet connection", {{0, 20}, {780, 80}}, kTitle);
  net->noInternetOkButton = actionButton(s, "Ok", nc, "ButtonGreen", {{0, -190}, {260, 88}}, "OK", [net] { net->OkButtonClick(); });
  s.gm->noInterNetPanel = net;

  // Has a layer of its own and no button, so it stays up until code hides it.
  core::Object* loading = panelRoot(s, "PreloaderPanel", s.loading, 0.5f);
  auto* preloader = loading->addComponent<PreloaderPanel>();
  preloader->loader = &TolviSDK::picture(*s.art, "Loader", loading, "Loader", {{0, 0}, {96, 96}})->object();
  s.gm->preloaderPanel = preloader;
}

void buildChatAndEmoji(ChessScene& s) {
  ChessGameManager& gm = *s.gm;
  SceneArt& art = *s.art;
  // The places of the two players mirror each other about the centre: chat lies 150 inwards from
  // the seat line, emojis 40.
  gm.chatParentSelf = TolviSDK::node("ChatSelf", s.root, {{0, -kSeatY + 150}, {600, 100}});
  gm.chatParentOppo = TolviSDK::node("ChatOppo", s.root, {{0, kSeatY - 150}, {600, 100}});
  core::Object* emojiLayer = TolviSDK::filler("EmojiLayer", s.root);
  gm.emojiParent = TolviSDK::node("EmojiSelf", emojiLayer, {{-300, -kSeatY + 40}, {160, 160}});
  gm.emojiParentOppo = TolviSDK::node("EmojiOppo", emojiLayer, {{-300, kSeatY - 40}, {160, 160}});

  // The chat and emoji components sit on the scene root and not on their popup, so hiding the
  // popup leaves them in place to show incoming bubbles.
  auto* chat = s.root->addComponent<ChatPopUpScript>();
  // The templates are called after this function has returned, so they hold the art through their
  // own shared_ptr and not through a reference to `s`.
  std::shared_ptr<SceneArt> shared = s.art;
  chat->chatTemplate = [shared](core::Object* parent) {
    ui::Image* bubble = TolviSDK::picture(*shared, "Bubble", parent, "ChatBubble", {{0, 0}, {420, 80}});
    TolviSDK::label(*shared, "Text", &bubble->object(), "", {{0, 0}, {400, 70}}, {.size = 30, .colour = tolvi::core::Color::black()});
    return &bubble->object();
  };
  gm.chatPopUp = chat;
  auto* emoji = s.root->addComponent<EmojiHandler>();
  emoji->msgText = s.settings.emojiMsgText;
  gm.emojiHandler = emoji;
  auto* animate = s.root->addComponent<EmojiAnimate>();
  animate->emojiLayer = emojiLayer;
  animate->emojiTemplate = [shared](core::Object* parent) {
    return &TolviSDK::picture(*shared, "Emoji", parent, "", {{0, 0}, {128, 128}})->object();
  };
  // Sprite i has to stay at index i, so the result is added without a test. Leaving a missing one
  // out, as is done for the searching pictures, would shift the later emojis by one.
  for (int i = 0; i < s.settings.emojiCount; ++i) animate->emojiAnimatiorList.push_back(art.sprite("Emoji" + std::to_string(i)));
  gm.emojiAnimate = animate;

  core::Object* popup = panelRoot(s, "ChatAndEmojiPopUp", s.panels, 0.4f);
  gm.chatAndEmojiPopUp = popup;
  core::Object* content = box(s, popup, {900, 900});
  TolviSDK::label(art, "Title", content, "Chat", {{0, 380}, {700, 70}}, kTitle);
  // At most six phrases get a button. Rows start at 270 and go down by 95, so the sixth is centred
  // at -205 and ends at -245, just above the emoji row, whose top is at -270.
  for (std::size_t i = 0; i < s.settings.chatPhrases.size() && i < 6; ++i) {
    // The handler keeps its own copy, so a click does not depend on the settings still being
    // there. The same text is caption and message.
    const std::string phrase = s.settings.chatPhrases[i];
    actionButton(s, "Phrase" + std::to_string(i), content, "ButtonBlue", {{0, 270.0f - 95.0f * static_cast<float>(i)}, {700, 80}},
                 phrase, [chat, phrase] { chat->SendMessageClick(phrase); });
  }
  // At most six emojis are offered, at x from -300 to 300 in steps of 120. The index is both the
  // sprite's number and what a click passes on, while emojiAnimatiorList above holds the full
  // count.
  for (int i = 0; i < s.settings.emojiCount && i < 6; ++i) {
    ui::Button* b = TolviSDK::button(art, "Emoji" + std::to_string(i), content, "Emoji" + std::to_string(i),
                                     {{-300.0f + 120.0f * static_cast<float>(i), -320}, {100, 100}});
    b->onClick().addSceneHandler("InsidePopUpEmojiClick", [emoji, i] { emoji->InsidePopUpEmojiClick(i); });
  }
  // Captures the manager's address by value, so the handler does not refer to `s` after the build.
  actionButton(s, "Close", content, "IconClose", {{400, 400}, {80, 80}}, "", [gm = &gm] { gm->CloseChatAndEmojiPopUpClick(); });
}

}  // namespace

// Needs s.gm, s.art, s.root and the layers s.panels, s.popups and s.loading to be set, as the
// builders use them without a test. The builders store their components in the game manager, so a
// panel can be opened through it only after this has run.
void buildPanels(ChessScene& s) {
  buildMatchMaking(s);
  buildStartAndTurn(s);
  buildPromotion(s);
  buildResults(s);
  buildSmallPanels(s);
  buildChatAndEmoji(s);
}

}  // namespace Quick_Classic::scene

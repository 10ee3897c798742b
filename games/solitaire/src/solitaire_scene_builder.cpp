/*
 * Builds the whole scene in one pass: a canvas root, the table and board components on it, then
 * the panels, popups and sounds below. Objects that the table changes later are stored in
 * table->views as they are made. Clicks go from the buttons through captured pointers into the
 * table, the settings panel, the theme picker, the pager or the emoji sender, while the board
 * reaches the table through board->hooks. The network side is built first, because the tutorial's
 * callback needs its connection, and gets the table last, when views and hooks are filled.
 */
#include "solitaire_scene_builder.h"

#include <memory>
#include <string>

#include "solitaire/solitaire_scene.h"
#include "solitaire_audio_manager.h"
#include "solitaire_board.h"
#include "solitaire_emoji_animation_handler.h"
#include "solitaire_emoji_request_send_handler.h"
#include "solitaire_move_rules.h"
#include "solitaire_partical_effect_matirial_loader.h"
#include "solitaire_reconnection_delay.h"
#include "solitaire_sdf_text_shader_loader.h"
#include "solitaire_network.h"
#include "solitaire_scene_table.h"
#include "solitaire_scroll_view_system.h"
#include "solitaire_settings.h"
#include "solitaire_theme_selection.h"
#include "solitaire_ftue_controller.h"
#include "solitaire_tutorial_builder.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/physics/hit_area.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Solitaire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using core::Object;

namespace {

// The blockers take layers 150 and 151 and the panels 200, so a shown blocker covers the board and
// its buttons but stays below the popups, which can still be pressed.
constexpr int kBlockerLayer = 150;
constexpr int kPanelLayer = 200;
// The piles, the foundation effects and the stock button share this size, and the 150 step between
// piles leaves a gap of 10 beside a width of 140. A wider card needs a wider step too.
constexpr float kCardWidth = 140, kCardHeight = 200;
// The picker's buttons and the animation's frame lists both count with these, so the art needs a
// sprite for each pair, from Emoji_0_1 to Emoji_3_3.
constexpr int kEmojiCount = 4, kEmojiFrames = 3;

// The positions in this file are in units of the 1080 by 1920 reference, measured from the centre
// of the parent: x runs from -540 to 540 across the full screen. The match value of 0.5 weighs
// width and height equally when the screen has another shape.
core::Object* buildCanvas() {
  Object* root = Object::create("Solitaire");
  root->addComponent<ui::Canvas>();
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  scaler->setReferenceResolution({1080, 1920});
  scaler->setMatchWidthOrHeight(0.5f);
  root->addComponent<ui::TouchReceiver>();
  return root;
}

// A pile: a placeholder picture that the drop check sees by its tag when `dropTarget`.
Object* pile(TolviSDK::SceneArt& art, const std::string& name, Object* parent, ui::Vec2 at, bool dropTarget) {
  Object* object = TolviSDK::node(name, parent, {at, {kCardWidth, kCardHeight}});
  TolviSDK::picture(art, object, "CardPlace");
  object->addComponent<ui::CanvasGroup>();
  if (dropTarget) {
    // The foundations carry this tag as well as the seven columns, so the tag alone does not tell
    // one kind of pile from the other. The stock and the waste go without tag and hit area and are
    // no drop targets.
    object->setTag("Column");
    object->addComponent<tolvi::physics::HitArea>();
  }
  return object;
}

// The backdrop is added first and the box second, under the name "Content". Callers rely on both:
// they find the box by that name, and the settings panel takes child 0 as its backdrop.
Object* popup(TolviSDK::SceneArt& art, const std::string& name, Object* parent, ui::Vec2 size) {
  Object* holder = TolviSDK::filler(name, parent, false);
  TolviSDK::backdrop(art, holder, "", 0.6f);
  Object* box = TolviSDK::node("Content", holder, {{0, 0}, size});
  TolviSDK::picture(art, box, "PopupBox", core::Color::white(), true);
  return holder;
}

// The caption sits in a child named "Label". The server popup and the how-to-play pager look that
// child up to get at the text, so the name has to stay.
ui::Button* button(TolviSDK::SceneArt& art, const std::string& name, Object* parent, ui::Vec2 at, ui::Vec2 size,
                   const std::string& caption, std::function<void()> onClick) {
  ui::Button* made = TolviSDK::button(art, name, parent, "Button", {at, size}, caption, {.size = 34, .bold = true});
  made->onClick().addListener(std::move(onClick));
  return made;
}

ui::Text* label(TolviSDK::SceneArt& art, const std::string& name, Object* parent, const std::string& value, ui::Vec2 at,
                ui::Vec2 size, int textSize = 34) {
  return TolviSDK::label(art, name, parent, value, {at, size}, {.size = textSize});
}

// A burst over a foundation when a card lands on it (played by the table, never on its own).
ui::ParticleSystem* foundationEffect(const std::string& name, Object* parent, ui::Vec2 at) {
  Object* holder = TolviSDK::node(name, parent, {at, {kCardWidth, kCardHeight}});
  auto* effect = holder->addComponent<ui::ParticleSystem>();
  effect->main.duration = 0.6f;
  effect->main.loop = false;
  effect->main.startLifetime = 0.6f;
  effect->main.startSpeed = 300;
  effect->main.startSize = 14;
  effect->main.startColor = core::Color{1, 0.85f, 0.3f, 1};
  effect->main.playOnAwake = false;
  // Nothing is emitted over time; one burst releases 24 particles at second 0. With a lifetime of
  // 0.6 seconds they end together with the effect, and at speed 300 each travels about 180 units
  // from the circle of radius 40.
  effect->emission.rateOverTime = 0;
  effect->emission.bursts = {{0, 24}};
  effect->shape.kind = ui::ParticleSystem::Shape::Kind::Circle;
  effect->shape.radius = 40;
  effect->material = ui::Material::make("FoundationParticle");
  holder->addComponent<ParticalEffectMatirialLoader>();
  return effect;
}

}  // namespace

// Order matters where a pointer is copied: the game panel and the emoji button must exist before
// the settings panel takes them. Click handlers that go through table->views read it at the click,
// so they may name views that are filled further down.
SolitaireSceneTable* buildSolitaireScene(core::SceneContext& context) {
  const SolitaireSceneSettings settings = SolitaireSceneSettings::read(context.settings);
  auto bundle = tolvi::bundle::sceneBundleFor(context.name);
  SolitaireNetwork network = buildSolitaireNetwork(settings);

  Object* root = buildCanvas();
  auto* table = root->addComponent<SolitaireSceneTable>();
  auto art = std::make_shared<TolviSDK::SceneArt>(bundle, "Solitaire");
  // The table holds a shared owner of the art because the board below gets a bare pointer to it;
  // without this owner that pointer could outlive the art.
  table->art = art;
  // A reference, not a copy: each assignment to v goes straight into the table.
  SolitaireViews& v = table->views;
  v.root = root;
  TolviSDK::picture(*art, "Background", root, "Background", {{0, 0}, {1080, 1920}});

  // ---- the main game panel and the board ----
  v.mainGamePanel = TolviSDK::filler("MainGamePanel", root, false);
  Object* panel = v.mainGamePanel;
  v.userNameText = label(*art, "UserNameText", panel, "", {-330, 880}, {360, 50});
  v.myscoreText = label(*art, "MyScoreText", panel, "00", {-330, 820}, {360, 60}, 44);
  v.opponentNameText = label(*art, "OpponentNameText", panel, "Waiting...", {330, 880}, {360, 50});
  v.opponentScoreText = label(*art, "OpponentScoreText", panel, "00", {330, 820}, {360, 60}, 44);
  v.timerText = label(*art, "TimerText", panel, "00:00", {0, 850}, {240, 70}, 52);
  v.timerText->object().addComponent<SdfTextShaderLoader>();
  v.tableTxt = label(*art, "TableText", panel, "", {0, 780}, {300, 40}, 26);
  v.bootValueTxt = label(*art, "BootValueText", panel, "", {0, 740}, {300, 40}, 26);
  v.shuffleTxt = label(*art, "ShuffleText", panel, "", {-350, 420}, {360, 40}, 26);
  v.timeWarningText = label(*art, "TimeWarningText", panel, "", {0, 660}, {600, 70}, 48);
  v.timeWarningText->object().setActive(false);

  Object* boardObject = TolviSDK::node("Board", panel, {{0, 0}, {1080, 1920}});
  // On the root, which never hides: its waits go on while the game panel is hidden (the reset
  // hides it before a rejoin rebuilds the board).
  auto* board = root->addComponent<SolitaireBoard>();
  board->art = art.get();
  board->stockCardObject = pile(*art, "stock", boardObject, {-450, 560}, false);
  board->wasteCardObject = pile(*art, "waste", boardObject, {-250, 560}, false);
  // The area is centred at x 225 and its piles are placed relative to it. Moving it moves the
  // piles but not their effects, whose places are written separately on the board.
  board->foundationObject = TolviSDK::node(std::string(kFoundationArea), boardObject, {{225, 560}, {600, kCardHeight}});
  board->foundationObject->addComponent<ui::CanvasGroup>();
  // This order fixes the index of a suit: entry 1 is Heart both in foundationObjectList and in
  // particals, so the two have to be filled from the same list.
  const char* suits[] = {"Spade", "Heart", "Club", "Diamond"};
  // Within the area the piles stand at -225, -75, 75 and 225; adding the area's own 225 gives 0,
  // 150, 300 and 450 on the board. The effects are children of the board and use 150 * i directly,
  // so for i = 2 pile and effect both stand at 300.
  for (int i = 0; i < 4; ++i) {
    board->foundationObjectList.push_back(
        pile(*art, suits[i], board->foundationObject, {-225.0f + 150.0f * static_cast<float>(i), 0}, true));
    // Beside the piles, not in them: a pile's children are its cards.
    v.particals[i] = foundationEffect(std::string(suits[i]) + "Particals", boardObject, {150.0f * static_cast<float>(i), 560});
  }
  board->columMainPartent = TolviSDK::node("ColumArea", boardObject, {{0, 300}, {1040, kCardHeight}});
  board->columMainPartent->addComponent<ui::CanvasGroup>();
  // The columns run from x -450 to 450. With half a card on either side that is -520 to 520,
  // exactly the area's width of 1040, so an eighth column would not fit at this step. Names count
  // from 1 and the lists from 0: Column_1 is entry 0.
  for (int i = 0; i < 7; ++i) {
    Object* column = pile(*art, "Column_" + std::to_string(i + 1), board->columMainPartent,
                          {-450.0f + 150.0f * static_cast<float>(i), 0}, true);
    board->columeObjectsList.push_back(column);
    board->cardsBGList.push_back(column);
  }
  // The loop has put the columns at 0 to 6, so the stock becomes entry 7 and the waste entry 8.
  // The foundations are not in this list.
  board->cardsBGList.push_back(board->stockCardObject);
  board->cardsBGList.push_back(board->wasteCardObject);
  // A separate button laid over the stock pile, with the same place and size; if the pile moves,
  // this has to move with it.
  v.stockButton = TolviSDK::button(*art, "StockButton", boardObject, "", {{-450, 560}, {kCardWidth, kCardHeight}});
  // Alpha 0 keeps the pile's own picture visible through the button.
  v.stockButton->object().getComponent<ui::Image>()->setColor(core::Color{1, 1, 1, 0});
  v.stockButton->onClick().addListener([table] { table->OpenStockCardRequest(); });
  board->cardPoint = TolviSDK::filler("CardPoint", panel);
  board->myscoreText = &v.myscoreText->object();
  table->board = board;

  v.undoButton = button(*art, "UndoButton", panel, {-330, -860}, {280, 100}, "Undo", [table] { table->MakeUndoMove(); });
  v.allCardMoveBtn =
      button(*art, "AutoPlayButton", panel, {0, -860}, {280, 100}, "Auto Play", [table] { table->AllCardOpenReqButton(); });
  // Hidden at the start; the board shows and hides it through its autoPlayButton hook.
  v.allCardMoveBtn->object().setActive(false);
  v.finishBtn = button(*art, "FinishButton", panel, {330, -860}, {280, 100}, "Finish", [table] { table->FinishButton(); });
  // The settings panel is built further down, so it is looked up at the click; while there is
  // none, the click does nothing.
  v.settingButton = button(*art, "SettingButton", panel, {460, 760}, {100, 80}, "...", [table] {
    if (table->views.settings != nullptr) table->views.settings->SettingButton();
  });
  v.emojiButton = button(*art, "EmojiButton", panel, {-460, 760}, {100, 80}, ":)", [table] { table->SetEmojiPicker(true); });
  v.ownPicture = TolviSDK::picture(*art, "OwnPicture", panel, "Avatar", {{-480, 850}, {90, 90}});
  v.networkIcon = TolviSDK::picture(*art, "NetworkIcon", panel, "", {{480, 850}, {50, 50}});
  v.opponentPicture = TolviSDK::picture(*art, "OpponentPicture", panel, "Avatar", {{150, 850}, {90, 90}});
  v.fpsTxt = label(*art, "FpsText", panel, "", {0, 930}, {200, 30}, 22);
  for (PlayerProfileDownLoader* slot : {&table->seatSlots[0], &table->seatSlots[1]}) slot->setDefaultAvatar(art->sprite("Avatar"));

  // ---- the blockers ----
  v.fakePanel = &TolviSDK::layer("fakePanel", root, kBlockerLayer, true)->object();
  TolviSDK::picture(*art, TolviSDK::filler("Catcher", v.fakePanel), "", core::Color{0, 0, 0, 0}, true);
  v.fakePanel->setActive(false);
  v.fakePanel2 = &TolviSDK::layer("fakePanel2", root, kBlockerLayer + 1, true)->object();
  TolviSDK::picture(*art, TolviSDK::filler("Catcher", v.fakePanel2), "", core::Color{0, 0, 0, 0}, true);
  v.fakePanel2->setActive(false);

  // ---- panels and popups ----
  Object* panels = &TolviSDK::layer("Panels", root, kPanelLayer, true)->object();
  // Not made with popup(): it has neither a backdrop nor a "Content" box, and its texts and
  // pictures hang directly on it.
  v.waitingPopup = TolviSDK::node("OtherPlayerWaitingPopup", panels, {{0, 0}, {900, 500}}, false);
  TolviSDK::picture(*art, v.waitingPopup, "PopupBox", core::Color::white(), true);
  label(*art, "Title", v.waitingPopup, "Waiting for an opponent", {0, 150}, {800, 60}, 40);
  v.timerTextOfWaitingPanel = label(*art, "TimerText", v.waitingPopup, "", {0, 40}, {400, 60}, 44);
  v.warningTxt = label(*art, "WarningText", v.waitingPopup, "", {0, -100}, {800, 60}, 30);
  v.myPlayerImage = TolviSDK::picture(*art, "MyPlayerImage", v.waitingPopup, "Avatar", {{-330, 40}, {110, 110}});
  v.myName = label(*art, "MyName", v.waitingPopup, "", {-330, -40}, {200, 40}, 26);
  v.temp = TolviSDK::picture(*art, "Roulette", v.waitingPopup, "Roulette_1", {{330, 40}, {110, 110}});
  v.loadingAnimation = TolviSDK::picture(*art, "LoadingAnimation", v.waitingPopup, "Loader", {{0, -190}, {70, 70}});
  // These are sprite names, not sprites. The first is the one the roulette picture above already
  // shows.
  table->profileScrollingList = {"Roulette_1", "Roulette_2", "Roulette_3", "Roulette_4"};
  table->myPlayerSlot.setDefaultAvatar(art->sprite("Avatar"));

  v.gameStartScreen = popup(*art, "GameStartScreen", panels, {400, 400});
  // It has no sprite yet, and a picture without one is drawn as a plain rectangle, so it starts at
  // alpha 0 to keep a white square from showing before the first count.
  v.countDownImage = TolviSDK::picture(*art, "CountDownImage", v.gameStartScreen->findChild("Content"), "",
                                       {{0, 0}, {300, 300}}, core::Color{1, 1, 1, 0});
  v.countDownText = label(*art, "CountDownText", v.gameStartScreen->findChild("Content"), "", {0, 0}, {300, 300}, 160);
  // The index of an entry is the number in its name, so entry 3 is Count_3. Dropping Count_0 would
  // shift each number by one.
  table->gameStartCounterSpriteList = {"Count_0", "Count_1", "Count_2", "Count_3", "Count_4", "Count_5"};

  v.serverPopup = popup(*art, "ServerPopup", panels, {900, 600});
  Object* serverBox = v.serverPopup->findChild("Content");
  v.popupHead = label(*art, "HeadText", serverBox, "", {0, 220}, {800, 60}, 40);
  v.popupContent = label(*art, "ContentText", serverBox, "", {0, 40}, {800, 240}, 32);
  // The view keeps the caption's text instead of the button, so the wording can change from
  // message to message while the click still goes to CheckingOtherPlayerJoined.
  v.popupButton = button(*art, "YesButton", serverBox, {0, -200}, {360, 100}, "OK", [table] {
                    table->CheckingOtherPlayerJoined();
                  })->object().findChild("Label")->getComponent<ui::Text>();

  v.timeBonusPopup = popup(*art, "SubmitScorePopup", panels, {900, 700});
  Object* bonusBox = v.timeBonusPopup->findChild("Content");
  v.bonusBase = label(*art, "BaseScore", bonusBox, "", {0, 220}, {800, 60});
  v.bonusTime = label(*art, "TimeBonus", bonusBox, "", {0, 140}, {800, 60});
  v.bonusFinal = label(*art, "FinalScore", bonusBox, "", {0, 60}, {800, 60}, 44);
  v.bonusTimer = label(*art, "TimerText", bonusBox, "", {0, -60}, {800, 60}, 30);
  button(*art, "SubmitButton", bonusBox, {0, -240}, {360, 100}, "Submit Score", [table] { table->SubmitScoreButton(); });

  v.exitPopup = popup(*art, "ExitPopup", panels, {800, 500});
  Object* exitBox = v.exitPopup->findChild("Content");
  label(*art, "Question", exitBox, "Leave the table?", {0, 120}, {700, 80}, 40);
  button(*art, "YesButton", exitBox, {-180, -120}, {300, 100}, "Yes", [table] { table->LeaveTable(); });
  button(*art, "NoButton", exitBox, {180, -120}, {300, 100}, "No", [table] { table->ExitPopupClose(); });

  // The box is only 1 by 1 because this screen shows no window; its two banners hang on the holder
  // itself, beside the box.
  v.timeUpScreen = popup(*art, "TimeUpScreen", panels, {1, 1});
  // Centred at x -1100 with a width of 800, the banner reaches from -1500 to -700, wholly left of
  // the screen's edge at -540. It has to be moved in to be seen, and so does the one below.
  v.timeUpImage = &label(*art, "TimeUpImage", v.timeUpScreen, "Time's Up", {-1100, 0}, {800, 160}, 90)->object();
  v.timeUpImage->setActive(false);
  v.gameOverImage = &label(*art, "GameOverImage", v.timeUpScreen, "Game Over", {-1100, 0}, {800, 160}, 90)->object();
  v.gameOverImage->setActive(false);

  v.scoreBoardPanel = popup(*art, "ScoreBoardPanel", panels, {1000, 1100});
  Object* resultBox = v.scoreBoardPanel->findChild("Content");
  v.ribbonText = label(*art, "TopRibbon", resultBox, "", {0, 450}, {800, 100}, 70);
  v.crownImage = &label(*art, "Crown", resultBox, "Crown", {-240, 330}, {300, 60}, 36)->object();
  // Slot 0 is the left half and slot 1 the right. Texts of width 440 around -240 and 240 leave 40
  // units between them and stay inside the box's half width of 500. The name label is made before
  // the downloader of the same slot takes it.
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -240.0f : 240.0f;
    v.slotName[i] = label(*art, i == 0 ? "FirstUserName" : "SecondUserName", resultBox, "", {x, 200}, {440, 60});
    v.slotBadge[i] = label(*art, i == 0 ? "FirstUserBadge" : "SecondUserBadge", resultBox, "", {x, 130}, {440, 50});
    v.slotPicture[i] = TolviSDK::picture(*art, i == 0 ? "FirstUserPicture" : "SecondUserPicture", resultBox, "Avatar",
                                         {{x, 270}, {90, 90}});
    table->winnerProfileDownloader[i].setDefaultAvatar(art->sprite("Avatar"));
    table->winnerProfileDownloader[i].selfUserName = v.slotName[i];
  }
  v.firstUserScoreText = label(*art, "FirstUserScore", resultBox, "", {-240, 40}, {440, 80}, 56);
  v.secondUserScoreText = label(*art, "SecondUserScore", resultBox, "", {240, 40}, {440, 80}, 56);
  v.winAmountText = label(*art, "WinAmount", resultBox, "", {0, -120}, {800, 60}, 36);
  // The choice between the two replays is copied into the handler here, so it holds for as long as
  // this scene does.
  button(*art, "PlayAgainButton", resultBox, {-220, -400}, {380, 110}, "Play Again",
         [table, direct = settings.playAgainWithoutGuard] {
           if (direct) {
             table->solitairePlayAgain.PlayAgainClick();
           } else {
             table->PlayAgainButtonClick();
           }
         });
  button(*art, "ExitButton", resultBox, {220, -400}, {380, 110}, "Exit", [table] { table->ExitButtonClick(); });

  // ---- the emoji picker and the holders ----
  v.emojiPicker = popup(*art, "EmojiPicker", panels, {800, 400});
  // The sender sits on the picker and each button below captures it, so the clicks do not pass
  // through the table.
  auto* sender = v.emojiPicker->addComponent<EmojiRequestSendHandler>();
  v.emojiSender = sender;
  // One n ties together the button, its picture and the number given to the sender, and the frame
  // lists below use the same order. The buttons stand at -270, -90, 90 and 270, which leaves 30
  // units between widths of 150.
  for (int n = 0; n < kEmojiCount; ++n) {
    ui::Button* pick = button(*art, "Emoji_" + std::to_string(n), v.emojiPicker->findChild("Content"),
                              {-270.0f + 180.0f * static_cast<float>(n), 0}, {150, 150}, "", [sender, n] {
                                sender->SendEmojiRequestOnEmojiClick(n);
                              });
    TolviSDK::picture(*art, "Face", &pick->object(), "Emoji_" + std::to_string(n) + "_1", {{0, 0}, {120, 120}});
  }
  // On the root, like the board, so that hiding the picker or the game panel does not hide the
  // object that runs the animation.
  auto* emojis = root->addComponent<EmojiAnimationHandlerOnResponse>();
  v.emojiAnimation = emojis;
  v.selfEmojiParent = TolviSDK::node("SelfEmojiParent", v.mainGamePanel, {{-220, 760}, {120, 120}}, false);
  v.oppoEmojiParent = TolviSDK::node("OppoEmojiParent", v.mainGamePanel, {{220, 760}, {120, 120}}, false);
  emojis->emojiSelfImage = TolviSDK::picture(*art, "EmojiImage", v.selfEmojiParent, "", {{0, 0}, {120, 120}});
  emojis->emojiOpponentImage = TolviSDK::picture(*art, "EmojiImage", v.oppoEmojiParent, "", {{0, 0}, {120, 120}});
  emojis->selfEmojiParent = v.selfEmojiParent;
  emojis->oppoEmojiParent = v.oppoEmojiParent;
  emojis->emojiButton = &v.emojiButton->object();
  // Emojis count from 0 and frames from 1, so allEmojiContainerList[2][0] is the sprite Emoji_2_1.
  for (int n = 0; n < kEmojiCount; ++n) {
    std::vector<std::shared_ptr<ui::Sprite>> frames;
    for (int f = 1; f <= kEmojiFrames; ++f) frames.push_back(art->sprite("Emoji_" + std::to_string(n) + "_" + std::to_string(f)));
    emojis->allEmojiContainerList.push_back(std::move(frames));
  }

  // ---- the settings panel, the theme picker and the how-to-play pager ----
  v.settingsPanel = popup(*art, "SettingsPanel", panels, {800, 900});
  // A touch outside the panel closes it.
  v.settingsPanel->child(0)->addComponent<ui::Button>()->onClick().addListener([table] {
    table->views.settings->SettingPanelTouch();
  });
  Object* settingsBox = v.settingsPanel->findChild("Content");
  auto* panelOfSettings = v.settingsPanel->addComponent<SolitaireSettings>();
  v.settings = panelOfSettings;
  panelOfSettings->content = settingsBox;
  panelOfSettings->gamePanel = v.mainGamePanel;
  panelOfSettings->emojiButton = &v.emojiButton->object();
  panelOfSettings->exitPanelClose = [table] { table->ExitPanelClose(); };
  struct Switch {
    const char* name;
    const char* caption;
    float y;
    // The addresses where the built pictures are to be stored. The music switch passes null for
    // both, because its pictures belong to the audio manager, which does not exist yet.
    core::Ref<Object>* on;
    core::Ref<Object>* off;
    std::function<void()> press;
  };
  const Switch switches[] = {
      {"EmojiSwitch", "Emoji", 300, &panelOfSettings->emojiOn, &panelOfSettings->emojiOff, [panelOfSettings] { panelOfSettings->ClickOnEmojiButtonInSettingPanel(); }},
      {"VibrationSwitch", "Vibration", 170, &panelOfSettings->vibrationOn, &panelOfSettings->vibrationOff, [panelOfSettings] { panelOfSettings->ClickOnVibrationButton(); }},
      {"MusicSwitch", "Music", 40, nullptr, nullptr, [] {
         // The manager is created after this handler, so it is looked up at the click.
         if (auto* sounds = SolitaireAudioManager::instance()) sounds->OnMusicButtonClick();
       }},
  };
  // These hold the music switch's pictures until the audio manager is made near the end of the
  // function.
  Object* musicOn = nullptr;
  Object* musicOff = nullptr;
  for (const Switch& sw : switches) {
    ui::Button* pressed = button(*art, sw.name, settingsBox, {0, sw.y}, {500, 100}, sw.caption, sw.press);
    Object* on = &TolviSDK::picture(*art, "On", &pressed->object(), "ToggleOn", {{180, 0}, {120, 60}})->object();
    Object* off = &TolviSDK::picture(*art, "Off", &pressed->object(), "ToggleOff", {{180, 0}, {120, 60}})->object();
    // On and Off share one place, so one of them has to be hidden; a switch shows Off until its
    // owner sets the real state.
    on->setActive(false);
    if (sw.on != nullptr) {
      *sw.on = on;
      *sw.off = off;
    } else {
      musicOn = on;
      musicOff = off;
    }
  }
  button(*art, "ThemeButton", settingsBox, {0, -100}, {500, 100}, "Theme", [panelOfSettings] { panelOfSettings->ThemeButton(); });
  button(*art, "HowToPlayButton", settingsBox, {0, -230}, {500, 100}, "How to play", [panelOfSettings] { panelOfSettings->HowToPlayButton(); });
  button(*art, "CancelButton", settingsBox, {0, -370}, {300, 100}, "Close", [panelOfSettings] { panelOfSettings->CancelButton(); });

  // The picker is a sibling of the settings panel, not its child, so it can stay up when that
  // panel is hidden. The settings keep the holder to show it, and the views keep the component.
  Object* themeHolder = popup(*art, "ThemePicker", panels, {800, 700});
  Object* themeBox = themeHolder->findChild("Content");
  auto* themes = themeHolder->addComponent<ThemeSelection>();
  v.themePicker = themes;
  panelOfSettings->themePicker = themeHolder;
  // Themes count from 1 and the check marks from 0: theme 3 stands at x 220 and its mark is
  // rightImageList[2]. The marks must be added in this order.
  for (int n = 1; n <= 3; ++n) {
    ui::Button* pick = button(*art, "Theme_" + std::to_string(n), themeBox, {-220.0f + 220.0f * static_cast<float>(n - 1), 120},
                              {180, 180}, std::to_string(n), [themes, n] { themes->ClickOnThemeButtonIntoPopUp(n); });
    Object* mark = &label(*art, "Check", &pick->object(), "✓", {60, 60}, {60, 60}, 40)->object();
    mark->setActive(false);
    themes->rightImageList.push_back(mark);
  }
  button(*art, "UseButton", themeBox, {-160, -220}, {280, 100}, "Use", [themes] { themes->ThemeUseButtonClick(); });
  button(*art, "CloseButton", themeBox, {160, -220}, {280, 100}, "Close", [themes] { themes->CloseThemeButtonClick(); });

  Object* pagerHolder = popup(*art, "HowToPlay", panels, {900, 1200});
  Object* pagerBox = pagerHolder->findChild("Content");
  panelOfSettings->howToaPlayContent = pagerHolder;
  auto* pager = pagerHolder->addComponent<SolitaireScrollViewSystem>();
  v.howToPlay = pager;
  pager->howToPlayImg = TolviSDK::picture(*art, "Page", pagerBox, "", {{0, 80}, {800, 900}});
  pager->howToPlaySprite = {"HowToPlay_1", "HowToPlay_2", "HowToPlay_3", "HowToPlay_4", "HowToPlay_5"};
  // The pager knows only sprite names; this function turns a name into a picture. It captures the
  // shared art, which therefore lives at least as long as the pager can ask for a page.
  pager->showSprite = [art](ui::Image* image, const std::string& sprite) {
    if (image != nullptr) image->setSprite(art->sprite(sprite));
  };
  // As with the server popup, the caption's text is kept, so that the pager can reword the button.
  pager->rightBtnLabel = button(*art, "RightButton", pagerBox, {0, -500}, {300, 100}, "Next", [pager] {
                           pager->RightButton();
                         })->object().findChild("Label")->getComponent<ui::Text>();

  v.internetPanel = popup(*art, "InternetPanel", panels, {800, 500});
  label(*art, "Message", v.internetPanel->findChild("Content"), "No internet connection", {0, 100}, {700, 80}, 36);
  v.noInternetOkButton = button(*art, "OkButton", v.internetPanel->findChild("Content"), {0, -120}, {300, 100}, "OK",
                                [table] { table->CloseNoInternetPopup(); });
  v.reconnection = popup(*art, "ReconnectionDelay", panels, {600, 300});
  label(*art, "Message", v.reconnection->findChild("Content"), "Reconnecting...", {60, 0}, {400, 80}, 40);
  Object* loader = &TolviSDK::picture(*art, "Loader", v.reconnection->findChild("Content"), "Loader", {{-200, 0}, {80, 80}})->object();
  loader->addComponent<ui::Animator>()->setController(SolitaireReconnectionDelay::loaderClip());
  // Closing the no-internet panel from here takes the same path through the table as that panel's
  // own OK button.
  v.reconnection->addComponent<SolitaireReconnectionDelay>()->closeNoInternetPanel = [table] { table->CloseNoInternetPopup(); };
  // The scene's document is read a second time, for the tutorial's own record. If it is missing or
  // does not read, the tutorial is built from that record's defaults.
  const SolitaireTutorialSettings tutorial = readSceneSettings<SolitaireTutorialSettings>(context.settings, "tutorial");
  // The callback holds its own copy of the connection, so it does not depend on the local network
  // object. Without a connection, ending the tutorial sends nothing on.
  v.tutorial = &buildTutorialScreen(art, panels, tutorial.SolitaireFTUEController, [connection = network.connection] {
                  if (connection) connection->EndTutorial();
                })->object();
  v.configurationError = popup(*art, "ConfigurationError", panels, {900, 500});
  v.configurationErrorText =
      label(*art, "Message", v.configurationError->findChild("Content"), "", {0, 80}, {800, 160}, 32);
  // Confirming the error leaves the game by the same call as the result screen's Exit button.
  button(*art, "OkButton", v.configurationError->findChild("Content"), {0, -140}, {300, 100}, "OK", [table] {
    table->ExitButtonClick();
  });

  // ---- the sounds ----
  Object* sounds = Object::create("SolitaireAudioManager", root);
  auto* audio = sounds->addComponent<SolitaireAudioManager>();
  audio->gameSound = Object::create("GameSound", sounds)->addComponent<tolvi::audio::AudioSource>();
  audio->endTimerSound = Object::create("EndTimerSound", sounds)->addComponent<tolvi::audio::AudioSource>();
  audio->allOthersAudioSource = Object::create("AllOthersAudioSource", sounds)->addComponent<tolvi::audio::AudioSource>();
  // Without a bundle no clips are loaded, but the manager and its three sources still exist, so
  // callers find an instance either way.
  if (bundle) audio->LoadClips(*bundle);
  // Hands over the pictures kept from the switch loop, which has to run before this.
  audio->soundOn = musicOn;
  audio->soundOff = musicOff;
  // The manager is looked up for each sound instead of being captured; when there is none, the
  // sound is skipped.
  board->hooks.sound = [](const std::string& clip) {
    if (auto* manager = SolitaireAudioManager::instance()) manager->AllChangedAudioPlay(clip);
  };

  // The board never names the table; it calls these hooks, so a change to what the board may ask
  // of the table starts here.
  board->hooks.fakePanel = [table](bool shown) { table->SetFakePanel(shown); };
  // This one switches the second blocker with a delay of 0, while releaseFakePanel2 can only lower
  // it and passes its seconds on: a call with 0.5 becomes FakePanelOnOff(false, 0.5).
  board->hooks.fakePanel2 = [table](bool shown) { table->FakePanelOnOff(shown, 0); };
  board->hooks.releaseFakePanel2 = [table](float seconds) { table->FakePanelOnOff(false, seconds); };
  board->hooks.fakePanelShowing = [table] { return table->views.fakePanel->activeSelf(); };
  board->hooks.undoInteractable = [table](bool on) { table->SetUndoButtonInteractable(on); };
  board->hooks.stockInteractable = [table](bool on) { table->SetStockButtonInteractable(on); };
  board->hooks.shuffleText = [table](const std::string& t) { table->SetShuffleText(t); };
  board->hooks.ownScoreText = [table](const std::string& t) { table->SetOwnScoreText(t); };
  board->hooks.autoPlayButton = [table](bool shown) { table->SetAutoPlayButton(shown); };
  board->hooks.stockButton = [table](bool shown) { table->SetStockButton(shown); };
  board->hooks.foundationEffect = [table](const std::string& suit) { table->FoundationCardAnimation(suit); };

  // Comes last, so that the network side receives a table whose views, board and hooks are
  // complete; attaching it earlier would let calls reach views that are still empty.
  table->network = network;
  network.attachTable(*table);
  return table;
}

// The returned table is dropped here because it is a component of the scene's root object, which
// holds it.
void registerSolitaireScene(core::SceneManager& scenes) {
  scenes.registerScene(std::string(kSolitaireScene), [](core::SceneContext& context) { buildSolitaireScene(context); });
}

}  // namespace Solitaire

// The thirteen panels of the table, in the order of `GameScreens`: each one a layer over the
// table (the first one, `GamePlay`, is the table's own and holds nothing).

#include "animation_master.h"
#include "card.h"
#include "ftu_manager.h"
#include "game_master.h"
#include "previous_history_player_detail.h"
#include "scene_views.h"
#include "sound_master.h"
#include "tolvi/ui/rect_transform.h"
#include "ui_master.h"

namespace Blackjack::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr core::Color kGold = core::Color::rgb8(255, 216, 74);
// The history view has a fixed number of rows and of cards in a row, all created once; the code
// that fills it has to keep within both.
constexpr int kHistoryRows = 6;
constexpr int kHistoryCards = 8;

// The literals join into a single text. The line ends in it are fixed, and the label's wrapping
// breaks any line that is wider than its box.
const char* const kRules =
    "Every player pays the boot and gets two cards. Choose the card the others may see.\n"
    "On your turn: HIT takes one more card, STAND keeps your cards, FOLD gives up the hand.\n"
    "The ace counts 1 or 11; jack, queen and king count 10. Over 21 you are bust.\n"
    "The highest total of 21 or less wins the pot.";

// Darkens what lies behind a panel and, by default, takes the touches that miss the popup, so they
// do not reach the table. It is built before the popup so that it lies beneath it.
core::Object* backdrop(SceneArt& art, core::Object* panel, bool blocksTouches = true) {
  core::Object* ground = filler("Backdrop", panel);
  picture(art, ground, "Backdrop", core::Color::black().withAlpha(0.55f), blocksTouches);
  return ground;
}

// `to` names the screen that CloseBtn receives. The handler keeps its own copy, since it runs long
// after the argument is gone.
ui::Button* closeButton(TableScene& s, core::Object* parent, Vec2 at, const std::string& to = "GamePlay") {
  UIMaster* screens = s.screens;
  return button(*s.art, "Close", parent, "CloseBtn", at, {70, 70}, "", "CloseBtn", [screens, to] { screens->CloseBtn(to); });
}

core::Object* popup(SceneArt& art, core::Object* panel, Vec2 size) {
  return &picture(art, "Popup", panel, "Popup", {0, 0}, size)->object();
}

void buildSetting(TableScene& s, core::Object* panel) {
  SceneArt& art = *s.art;
  backdrop(art, panel);
  core::Object* holder = filler("Holder", panel);
  core::Object* menu = &picture(art, "Menu", holder, "Panel", {0, 0}, {460, 420})->object();
  s.menus->settingMenu = ui::rectOf(menu);
  label(art, "Title", menu, "Settings", {0, 160}, {400, 50}, {34, kGold, true});
  SoundMaster* sound = s.sound;
  // Ties a row's caption and height to the SoundMaster method that its button calls, so one loop
  // can build all three rows.
  struct Row {
    const char* name;
    const char* caption;
    float y;
    void (SoundMaster::*toggle)();
  };
  const Row rows[] = {{"Sound", "Sound", 70, &SoundMaster::SoundBtnClick},
                      {"Music", "Music", -20, &SoundMaster::MusicBtnClick},
                      {"Vibration", "Vibration", -110, &SoundMaster::VibrationBtnClick}};
  for (const Row& row : rows) {
    label(art, std::string(row.name) + "Label", menu, row.caption, {-80, row.y}, {220, 50},
          {28, core::Color::white(), false, ui::Alignment::MiddleLeft});
    // The method pointer is copied into the handler, because `rows` is a local array that no
    // longer exists when the button is pressed.
    ui::Button* b = button(art, row.name, menu, "ToggleOn", {130, row.y}, {110, 54}, "", row.name,
                           [sound, toggle = row.toggle] { (sound->*toggle)(); });
    // This is the image that button() put on the button's own object. SoundMaster receives it
    // together with the on and off sprites below, so the same picture can show either state.
    ui::Image* icon = b->getComponent<ui::Image>();
    // The names are compared as string views; == on two const char pointers would compare
    // addresses and not letters.
    if (std::string_view(row.name) == "Sound") sound->soundImage = icon;
    if (std::string_view(row.name) == "Music") sound->musicImage = icon;
    if (std::string_view(row.name) == "Vibration") sound->vibrationImage = icon;
  }
  sound->onBtnSprite = art.sprite("ToggleOn");
  sound->offBtnSprite = art.sprite("ToggleOff");
  closeButton(s, menu, {200, 180});
}

void buildLeave(TableScene& s, core::Object* panel) {
  SceneArt& art = *s.art;
  backdrop(art, panel);
  core::Object* holder = filler("Holder", panel);
  core::Object* box = popup(art, holder, {620, 320});
  // The menus get the box and not the panel, so moving or scaling it leaves the backdrop as it is.
  s.menus->leaveTableMenu = box;
  label(art, "Message", box, "Do you want to leave the table?", {0, 60}, {580, 60}, {32, core::Color::white()});
  GameMaster* table = s.table;
  UIMaster* screens = s.screens;
  button(art, "Yes", box, "ButtonRed", {-130, -70}, {200, 80}, "YES", "LeaveYesBtn", [table] { table->LeaveYesBtn(); });
  button(art, "No", box, "ButtonGreen", {130, -70}, {200, 80}, "NO", "CloseBtn", [screens] { screens->CloseBtn("GamePlay"); });
}

void buildHistory(TableScene& s, core::Object* panel) {
  SceneArt& art = *s.art;
  GameMaster* table = s.table;
  backdrop(art, panel);
  core::Object* box = popup(art, panel, {1400, 880});
  label(art, "Title", box, "Previous game", {0, 390}, {600, 56}, {38, kGold, true});
  table->historyTotalPotText = label(art, "Pot", box, "", {0, 330}, {600, 44}, {28, core::Color::white()});
  core::Object* rows = node("Rows", box, {0, -40}, {1300, 700});
  for (int r = 0; r < kHistoryRows; ++r) {
    // Rows start hidden. Their centres go down in steps of 112 from 280 to -280 for row 5; at a
    // height of 104 that leaves 8 between rows and fits the 700 high holder.
    core::Object* rowObject = node("Row" + std::to_string(r), rows, {0, 280 - r * 112.0f}, {1300, 104}, false);
    auto* row = rowObject->addComponent<PreviousHistoryPlayerDetail>();
    // The background sits on the row object itself, so the crown, the picture and the texts, which
    // are its children, are drawn over it.
    row->playerBG = picture(art, rowObject, "RowLose");
    row->crownObj = &picture(art, "Crown", rowObject, "Crown", {-600, 30}, {50, 40})->object();
    row->profileImage = picture(art, "Profile", rowObject, "Avatar", {-540, 0}, {84, 84});
    row->playerName = label(art, "Name", rowObject, "", {-370, 0}, {240, 44}, {26, core::Color::white(), true});
    core::Object* cards = node("Cards", rowObject, {-20, 0}, {460, 100});
    for (int c = 0; c < kHistoryCards; ++c) {
      // Card centres run from -200 in steps of 56, which puts card 7 at 192. Each card is 60 wide,
      // so neighbours overlap by 4 and the row ends at 222, inside the holder's half width of 230.
      row->cardRef.emplace_back(picture(art, "Card" + std::to_string(c), cards, "CardBack", {-200 + c * 56.0f, 0}, {60, 84}));
    }
    row->playerStatus = picture(art, "Status", rowObject, "HistoryLose", {350, 0}, {160, 50});
    row->chipsAmount = label(art, "Amount", rowObject, "", {540, 0}, {180, 44}, {28, kGold, true});
    // Appended from top to bottom, so position r in the list is the row at height 280 - 112r.
    table->allPreviousPlayerDetail.emplace_back(row);
  }
  table->winStatusSprite = art.sprite("HistoryWin");
  table->loseStatusSprite = art.sprite("HistoryLose");
  table->foldStatusSprite = art.sprite("HistoryFold");
  table->LeftStatusSprite = art.sprite("HistoryLeft");
  table->winBG = art.sprite("RowWin");
  table->loseBG = art.sprite("RowLose");
  closeButton(s, box, {650, 390});
}

void buildEmoji(TableScene& s, core::Object* panel) {
  SceneArt& art = *s.art;
  GameMaster* table = s.table;
  backdrop(art, panel);
  core::Object* box = popup(art, panel, {760, 320});
  // Uses the same settings list that fills the emoji container, so button i and container entry i
  // mean the same emoji.
  const int count = static_cast<int>(s.settings.EmojiAnimationHandlerOnResponse.frameCounts.size());
  for (int i = 0; i < count; ++i) {
    const float x = -300 + (i % 6) * 120.0f;
    const float y = 60 - (i / 6) * 120.0f;
    // The button shows the emoji's first frame, picture "Emoji<i>_0", and its handler keeps its
    // own copy of i.
    button(art, "Emoji" + std::to_string(i), box, "Emoji" + std::to_string(i) + "_0", {x, y}, {100, 100}, "", "EmojiBtnClick",
           [table, i] { table->EmojiBtnClick(i); });
  }
  closeButton(s, box, {360, 140});
}

void buildCardSelection(TableScene& s, core::Object* panel) {
  SceneArt& art = *s.art;
  GameMaster* table = s.table;
  backdrop(art, panel);
  label(art, "Title", panel, "Choose the card the others will see", {0, 260}, {1000, 60}, {38, kGold, true});
  for (int i = 0; i < 2; ++i) {
    // Card 1 is on the left and card 2 on the right, and the assignment below must keep that
    // pairing: i = 0 is both "Card1" and selectedCard_1.
    auto* image = picture(art, "Card" + std::to_string(i + 1), panel, "CardBack", {i == 0 ? -140.0f : 140.0f, 20}, {180, 252});
    // This form of picture() has no touch argument and leaves the image untouchable, so it is
    // switched on here for the Card component to be pressed.
    image->setTouchTarget(true);
    image->object().addComponent<Card>();
    (i == 0 ? table->selectedCard_1 : table->selectedCard_2) = image;
  }
  label(art, "ScoreLabel", panel, "Your total", {-60, -200}, {220, 50}, {28, core::Color::white()});
  table->cardSelectionScoreText = label(art, "Score", panel, "", {90, -200}, {100, 50}, {34, kGold, true});
}

// Takes two parents: the hint bubble belongs to the tutorial panel, while the skip button goes to
// a layer of its own outside the panels, so hiding the tutorial panel does not hide it.
void buildTutorial(TableScene& s, core::Object* panel, core::Object* skipLayer) {
  SceneArt& art = *s.art;
  FTUManager* tutorial = s.tutorial;
  core::Object* box = &picture(art, "Popup", panel, "Bubble", {0, -120}, {900, 150})->object();
  box->setActive(false);
  tutorial->popupSuggestion = box;
  tutorial->suggestionFTUText = label(art, "Text", box, "", {0, 0}, {860, 130}, {28, core::Color::white()});
  tutorial->suggestionFTUText->setWrap(true);
  ui::Button* skip = button(art, "Skip", skipLayer, "ButtonBlue", {820, 420}, {200, 74}, "SKIP", "SkipBtn",
                            [tutorial] { tutorial->SkipBtn(); });
  // The button and the bubble both start hidden; the tutorial holds their objects and decides when
  // to show them.
  skip->object().setActive(false);
  tutorial->skipBtn = &skip->object();
  tutorial->defaultProfileSprite = art.sprite("Avatar");
}

}  // namespace

void buildScreens(TableScene& s) {
  SceneArt& art = *s.art;
  UIMaster* screens = s.screens;
  GameMaster* table = s.table;
  core::Object* layerRoot = layer("Screens", s.root, kScreenLayer);
  // Creates a panel and appends it at once, so the order of the calls below is the order of the
  // list. It has to match `GameScreens`: a panel added or moved out of turn shifts the position of
  // every later one. The panels are created active; hiding them is not done here.
  auto panel = [&](const char* name) {
    core::Object* object = filler(name, layerRoot);
    screens->allGameScreens.emplace_back(object);
    return object;
  };
  // Nothing is built on it, but the call has to stay, because it holds position 0 and so keeps
  // "Setting" at 1.
  panel("GamePlay");
  buildSetting(s, panel("Setting"));
  core::Object* internet = panel("Internet");
  backdrop(art, internet);
  core::Object* offline = popup(art, internet, {700, 320});
  label(art, "Message", offline, "No internet connection.\nWaiting for the network...", {0, 50}, {640, 120},
        {32, core::Color::white()});
  // This popup has no close button; EXIT is the only thing the player can press on it.
  button(art, "Exit", offline, "ButtonRed", {0, -90}, {220, 80}, "EXIT", "ExitBtn", [table] { table->ExitBtn(); });
  buildLeave(s, panel("Leave"));
  core::Object* rules = panel("HowToPlay");
  backdrop(art, rules);
  core::Object* rulesBox = popup(art, rules, {1100, 600});
  label(art, "Title", rulesBox, "How to play", {0, 240}, {600, 60}, {38, kGold, true});
  label(art, "Text", rulesBox, kRules, {0, -20}, {1000, 400}, {28, core::Color::white()})->setWrap(true);
  closeButton(s, rulesBox, {510, 260});
  // Has no backdrop, so the table stays in full view during the countdown.
  core::Object* begin = panel("GameBegin");
  // Above the leave question, which may stand over the countdown.
  label(art, "Caption", begin, "The game starts in", {0, 380}, {700, 60}, {36, core::Color::white(), true});
  // The timer's lower edge is at 280 - 60 = 220, clear of the leave box, whose top is at 160.
  screens->gameBeginTimerText = label(art, "Timer", begin, "", {0, 280}, {200, 120}, {90, kGold, true});
  core::Object* loading = panel("Loading");
  backdrop(art, loading);
  label(art, "Text", loading, "Loading...", {0, 0}, {600, 80}, {44, core::Color::white(), true});
  core::Object* alert = panel("AlertPopup");
  backdrop(art, alert);
  core::Object* alertBox = popup(art, alert, {760, 340});
  screens->alertPopupText = label(art, "Message", alertBox, "", {0, 50}, {700, 160}, {30, core::Color::white()});
  screens->alertPopupText->setWrap(true);
  button(art, "Ok", alertBox, "ButtonGreen", {0, -110}, {200, 76}, "OK", "CloseBtn", [screens] { screens->CloseBtn("GamePlay"); });
  buildHistory(s, panel("PreviousHistory"));
  core::Object* error = panel("Error");
  backdrop(art, error);
  core::Object* errorBox = popup(art, error, {760, 340});
  screens->errorPopupText = label(art, "Message", errorBox, "", {0, 50}, {700, 160}, {30, core::Color::white()});
  screens->errorPopupText->setWrap(true);
  // Unlike the alert's OK, which just returns to "GamePlay", this one goes through
  // ErrorPopupButton, so UIMaster decides what follows an error.
  button(art, "Ok", errorBox, "ButtonRed", {0, -110}, {200, 76}, "OK", "ErrorPopupButton", [screens] { screens->ErrorPopupButton(); });
  buildEmoji(s, panel("EmojiPopup"));
  buildCardSelection(s, panel("CardSelection"));
  // Made with layer() and not with the panel helper, because the tutorial needs a drawing order of
  // its own. It therefore has to be appended by hand, as the thirteenth and last entry, at
  // position 12.
  core::Object* tutorial = layer("FTU", layerRoot, kTutorialLayer);
  screens->allGameScreens.emplace_back(tutorial);
  buildTutorial(s, tutorial, layer("TutorialSkip", s.root, kTutorialSkipLayer));
}

}  // namespace Blackjack::scene

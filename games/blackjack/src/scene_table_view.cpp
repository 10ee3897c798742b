// The table itself: background, header and its buttons, the pot, the six seat views with their
// slot markers, the card area and the card template.

#include "animation_master.h"
#include "card_view.h"
#include "game_master.h"
#include "heart_beat.h"
#include "player_detail.h"
#include "scene_views.h"
#include "tolvi/ui/rect_transform.h"
#include "ui_master.h"

namespace Blackjack::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Every seat gets this many slot markers, Slot0 to Slot7, so a seat's cardsRef has valid indexes 0
// to 7.
constexpr int kMarkers = 8;
// Shared by the card template, the slot markers and the spawn point, so a card has the same size
// as the place it is put on. The arrow and highlight offsets below are derived from it too.
constexpr Vec2 kCardSize{70, 98};
constexpr core::Color kPale = core::Color::rgb8(226, 232, 240);
constexpr core::Color kGold = core::Color::rgb8(255, 216, 74);

// Where the six screen slots sit, from the own seat at the bottom round the table.
const BlackjackSceneSettings::Seat kDefaultSeats[GameMaster::kSeats] = {
    {0, -330, false}, {-620, -230, false}, {-650, 170, false}, {0, 300, false}, {650, 170, true}, {620, -230, true}};

// Returns a builder, not a card: each call makes a new card under the given parent. The closure
// holds its own shared_ptr to the art, so the pictures can still be looked up after buildTableView
// has returned. The two arrows and the highlight start inactive, so a new card shows its back
// alone until other code switches them on.
core::Template cardTemplate(const std::shared_ptr<SceneArt>& art) {
  return [art](core::Object* parent) {
    core::Object* card = node("Card", parent, {0, 0}, kCardSize);
    picture(*art, card, "CardBack");
    // The offset follows the card's width: -70 / 2 - 10 = -45 here, and +45 for the right arrow. A
    // change of kCardSize moves both arrows along with the card's edges.
    picture(*art, "LeftArrow", card, "ArrowLeft", {-kCardSize.x / 2 - 10, 0}, {28, 40})->object().setActive(false);
    // Eight units larger than the card in both directions, 78 x 106 against 70 x 98, which leaves
    // a rim of 4 on each side.
    picture(*art, "Highlight", card, "CardHighlight", {0, 0}, {kCardSize.x + 8, kCardSize.y + 8})->object().setActive(false);
    picture(*art, "RightArrow", card, "ArrowRight", {kCardSize.x / 2 + 10, 0}, {28, 40})->object().setActive(false);
    return card;
  };
}

// Builds one seat's object tree and stores each part in the PlayerDetail it returns; the caller
// has to keep that pointer in slot order. The slot must lie in 0 to kSeats - 1, because it also
// indexes kDefaultSeats. Parts that belong to a certain moment, such as the turn ring, sum,
// status, action and emoji, are created once and start inactive, so later code has to toggle them
// and need not create them.
PlayerDetail* buildSeat(TableScene& s, core::Object* parent, int slot) {
  SceneArt& art = *s.art;
  const auto& seats = s.settings.GameMaster.seats;
  // The settings may list fewer than six seats. With two entries, slots 0 and 1 come from the
  // settings and slots 2 to 5 from kDefaultSeats.
  const BlackjackSceneSettings::Seat place = static_cast<std::size_t>(slot) < seats.size() ? seats[slot] : kDefaultSeats[slot];
  // One sign mirrors the whole seat. A right seat has its face at x = 140 and its sum badge at
  // -100; a left seat has them at -140 and +100. New parts should use side or face.x as well, or
  // they will sit wrongly on one half of the table.
  const float side = place.isRightPlayer ? 1.0f : -1.0f;
  const Vec2 face{140 * side, 30};

  core::Object* root = node("Seat" + std::to_string(slot), parent, {place.x, place.y}, {440, 250});
  auto* seat = root->addComponent<PlayerDetail>();
  seat->isRightPlayer = place.isRightPlayer;
  seat->posYForWatching = s.settings.GameMaster.posYForWatching;
  seat->posYForPlaying = s.settings.GameMaster.posYForPlaying;

  core::Object* detail = node("Detail", root, {0, 0}, {440, 250});
  seat->playerDetailParent = detail;
  core::Object* effects = node("Effects", detail, face, {150, 150});
  seat->allAnimationsObj.emplace_back(&picture(art, "Glow", effects, "SeatGlow", {0, 0}, {150, 150})->object());
  seat->allAnimationsObj.back()->setActive(false);
  seat->profilePic = picture(art, "Profile", detail, "Avatar", face, {110, 110});
  auto* ring = picture(art, "Timer", detail, "TurnRing", face, {134, 134});
  // Filled with Radial360 lets the ring be drawn as a partial circle, which is what a running turn
  // timer needs; a plain image could only be shown whole.
  ring->setType(ui::Image::Type::Filled);
  ring->setFillMethod(ui::Image::FillMethod::Radial360);
  ring->object().setActive(false);
  seat->userFillTimerImage = ring;
  seat->playerNameText = label(art, "Name", detail, "", {face.x, -50}, {200, 34}, {24, core::Color::white(), true});
  seat->chipsValueText = label(art, "Chips", detail, "", {face.x, -82}, {200, 30}, {22, kGold});

  core::Object* cards = node("Cards", detail, {0, 0}, {440, 250});
  seat->cardHolder = cards;
  core::Object* markers = node("Markers", detail, {0, 0}, {440, 250});
  for (int k = 0; k < kMarkers; ++k) {
    // Markers run away from the portrait: leftwards from 20 on a right seat, rightwards from -20
    // on a left one. With a spacing of 30, marker 3 sits at 20 - 90 = -70 on the right and at -20
    // + 90 = 70 on the left.
    const float x = place.isRightPlayer ? 20 - k * s.settings.GameMaster.markerSpacing
                                        : -20 + k * s.settings.GameMaster.markerSpacing;
    // The markers are bare nodes without a picture, so they give positions and draw nothing. They
    // hang under Markers, beside the card holder and not inside it, so the children of cardHolder
    // don't include them.
    seat->cardsRef.emplace_back(node("Slot" + std::to_string(k), markers, {x, 0}, kCardSize));
  }

  auto* sum = picture(art, "Sum", detail, "SumLow", {-side * 100, -100}, {64, 64});
  sum->object().setActive(false);
  seat->sumOfCardObj = sum;
  seat->sumOfCardText = label(art, "Text", &sum->object(), "0", {0, 0}, {64, 64}, {30, core::Color::white(), true});

  auto* status = picture(art, "Status", detail, "StatusWatching", {face.x, seat->posYForPlaying}, {160, 44});
  status->object().setActive(false);
  seat->playerStatus = status;
  // Moves the badge from the face towards the seat's middle: 140 - 130 = 10 on a right seat, -140
  // + 130 = -10 on a left one.
  auto* action = picture(art, "Action", detail, "ActionHit", {face.x + 130 * -side, 110}, {120, 40});
  action->object().setActive(false);
  seat->hitAndStandActionImage = action;
  auto* emoji = picture(art, "Emoji", detail, "Emoji0_0", face, {110, 110});
  emoji->object().setActive(false);
  seat->emojiAnimation = emoji;

  core::Object* chips = node("ChipsIcon", detail, face, {60, 60}, false);
  core::Object* chip = &picture(art, "Chip", chips, "Coin", {0, 0}, {60, 60})->object();
  label(art, "Amount", chip, "", {0, -44}, {140, 30}, {22, kGold, true});
  picture(art, "Glow", chips, "SeatGlow", {0, 0}, {80, 80});
  seat->chipsIconForAnimation = chips;
  return seat;
}

// The click handlers copy the component pointers and never capture s, since a click comes long
// after this call and the TableScene may be gone by then. The pointers are copied at this moment,
// so table, screens, menus and monitor must be set in s beforehand.
void buildHeader(TableScene& s) {
  SceneArt& art = *s.art;
  GameMaster* table = s.table;
  UIMaster* screens = s.screens;
  core::Object* header = node("Header", s.root, {0, 490}, {1920, 100});
  // Kept in leaveBtn and not added to allActionBtn, so code that walks that list doesn't touch it.
  // The switch and emoji buttons are likewise held outside the list.
  screens->leaveBtn = button(art, "LeaveBtn", header, "LeaveBtn", {-900, 0}, {80, 80}, "", "Leave", [screens, menus = s.menus] {
    screens->DefaultBtnClick("Leave");
    menus->LeaveTablePopup(1);
  });
  table->tableIDText = label(art, "TableID", header, "", {-740, 0}, {220, 40}, {26, kPale});
  // The table's own buttons (the game-begin countdown locks them; the tutorial hides them).
  auto& own = screens->allActionBtn;
  own.emplace_back(button(art, "SettingBtn", header, "SettingBtn", {-600, 0}, {80, 80}, "", "Setting", [screens, menus = s.menus] {
    screens->DefaultBtnClick("Setting");
    menus->SettingMenuMove(0);
  }));
  own.emplace_back(button(art, "HowToPlayBtn", header, "HowToPlayBtn", {-500, 0}, {80, 80}, "", "HowToPlay",
                          [screens] { screens->DefaultBtnClick("HowToPlay"); }));
  own.emplace_back(button(art, "HistoryBtn", header, "HistoryBtn", {-400, 0}, {80, 80}, "", "PreviousHistory",
                          [table] { table->PreviousHistoryBtnClick(); }));
  own.emplace_back(button(art, "TableInfoBtn", header, "InfoBtn", {-300, 0}, {80, 80}, "", "TableInfo",
                          [screens] { screens->TableInfo(); }));
  table->switchBtn = button(art, "SwitchBtn", header, "SwitchBtn", {300, 0}, {80, 80}, "", "SwitchTable",
                            [table] { table->SwitchTableBtnClick(); });
  // The switch button starts both hidden and not interactable. Whoever offers it has to undo both,
  // as showing it alone would give a button that ignores clicks.
  table->switchBtn->object().setActive(false);
  table->switchBtn->setInteractable(false);
  table->emojiBtn = button(art, "EmojiBtn", header, "EmojiBtn", {400, 0}, {80, 80}, "", "EmojiPopup",
                           [screens] { screens->DefaultBtnClick("EmojiPopup"); });
  table->emojiBtn->object().setActive(false);
  auto* network = picture(art, "NetworkIcon", header, "NetFast", {520, 0}, {60, 48});
  s.monitor->networkIcone = network;
  screens->realTimeText = label(art, "Clock", header, "", {620, 0}, {120, 36}, {24, kPale});
  screens->fpsText = label(art, "Fps", header, "", {700, 0}, {70, 36}, {20, kPale});
  core::Object* wallet = node("Wallet", header, {830, 0}, {200, 60}, false);
  core::Object* frame = &picture(art, "Frame", wallet, "WalletBG", {0, 0}, {200, 60})->object();
  table->walletText = label(art, "WalletText", frame, "", {0, 0}, {190, 54}, {26, core::Color::white(), true});

  // Hangs under the canvas root, not under the header, so hiding the header would not hide it. Its
  // two labels start empty and are filled by SocketEventManager::SendSignUpRequestData when the
  // sign-up is built.
  core::Object* info = &picture(art, "TableInfo", s.root, "Panel", {-640, 330}, {380, 140})->object();
  info->setActive(false);
  screens->tableInfoObj = info;
  screens->minPlayerText = label(art, "MinPlayer", info, "", {0, 28}, {340, 40}, {26, core::Color::white()});
  screens->maxPlayerText = label(art, "MaxPlayer", info, "", {0, -28}, {340, 40}, {26, core::Color::white()});
}

}  // namespace

// Call it once per scene, with the art, the root and the component pointers already set. The
// seats, card faces and header buttons are appended to lists that are not cleared first, so a
// second call would leave twelve seats and doubled buttons.
void buildTableView(TableScene& s) {
  SceneArt& art = *s.art;
  GameMaster* table = s.table;
  picture(art, filler("Table", s.root), "TableBG");
  buildHeader(s);

  core::Object* pot = node("Pot", s.root, {0, 70}, {220, 70}, false);
  picture(art, "Icon", pot, "Coin", {-70, 0}, {56, 56});
  label(art, "Value", pot, "0", {30, 0}, {160, 56}, {30, kGold, true});
  table->mainBootObj = pot;

  core::Object* seats = filler("Seats", s.root);
  // The position in allPlayerDetailsOrigin equals the screen slot, so with the default places
  // index 0 is the own seat at the bottom.
  for (int slot = 0; slot < GameMaster::kSeats; ++slot) table->allPlayerDetailsOrigin.emplace_back(buildSeat(s, seats, slot));

  core::Object* area = filler("CardArea", s.root);
  table->cardSpawnPoint = node("SpawnPoint", area, {0, 190}, kCardSize);
  table->cardPrefab = cardTemplate(s.art);
  // Looks the faces up as "S-1" to "S-13", then H, C and D. With all 52 present the index is suit
  // position * 13 + rank - 1, so "C-5" is at 2 * 13 + 4 = 30. A face the art lacks is left out and
  // not stored as an empty entry, which moves every later face down by one.
  for (char suit : std::string("SHCD")) {
    for (int rank = 1; rank <= 13; ++rank) {
      if (auto face = art.sprite(std::string(1, suit) + "-" + std::to_string(rank))) table->cardSprites.push_back(face);
    }
  }
  table->defaultSprite = art.sprite("Avatar");
  table->lowScoreBG = art.sprite("SumLow");
  table->highScoreBG = art.sprite("SumHigh");

  HeartBeat* monitor = s.monitor;
  monitor->fastNetwork = art.sprite("NetFast");
  monitor->mediumNetwork = art.sprite("NetMedium");
  monitor->badNetowrk = art.sprite("NetBad");
  monitor->noInternet = art.sprite("NetNone");

  UIMaster* screens = s.screens;
  screens->bustStatusSprite = art.sprite("StatusBust");
  screens->lostStatusSprite = art.sprite("StatusLost");
  screens->winStatusSprite = art.sprite("StatusWin");
  screens->leftPlayerImage = art.sprite("StatusLeft");
  screens->watchingStatusSprite = art.sprite("StatusWatching");
  screens->hitStatusSprite = art.sprite("ActionHit");
  screens->standStatusSprite = art.sprite("ActionStand");
}

}  // namespace Blackjack::scene

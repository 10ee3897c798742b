// The table itself: background, header and buttons, the four player panels, the trick area, the
// own hand row with the deal's landing slots, and the card templates.

#include "callbreak_card_code.h"
#include "callbreak_card_deal.h"
#include "callbreak_hand_layout.h"
#include "callbreak_image_pre_loader.h"
#include "callbreak_my_card.h"
#include "callbreak_scene_views.h"
#include "callbreak_show.h"
#include "callbreak_ui_manager.h"
#include "callbreak_users.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/rect_transform.h"

namespace MarloGamesCallBreak::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Must hold a full row: thirteen cards of the default width 150 at spacing -60 take 13 * 150 - 12
// * 60 = 1230.
constexpr float kHandWidth = 1300;

}  // namespace

void onClick(ui::Button* button, CallBreak_UIManager* table, const std::string& name) {
  // One controller method serves the header's buttons and tells them apart by name. The name is
  // copied into the handler, but the controller is held as a plain pointer and has to outlive the
  // button.
  button->onClick().addSceneHandler("OnClickBtn", [table, name] { table->OnClickBtn(name); });
}

// Puts the default avatar on the face and wires a loader to it, with a spinner child that starts
// hidden. The loader copies the controller's emptyProfileImage at this moment, so that sprite has
// to be set before a panel is made.
CallBreak_IMGLoader* profilePicture(TableScene& s, core::Object* face, float spinnerSize) {
  SceneArt& art = *s.art;
  picture(art, face, "DefaultAvatar");
  core::Object* spin = node("ImagePreloader", face, {{0, 0}, {spinnerSize, spinnerSize}}, false);
  auto* spinner = picture(art, spin, "ImagePreloader");
  spin->addComponent<CallBreak_ImagePreLoader>();
  auto* loader = face->addComponent<CallBreak_IMGLoader>();
  loader->preloader = spinner;
  loader->emptyProfileImage = s.table->emptyProfileImage;
  return loader;
}

// Builds one seat's panel with empty or zero texts and stores its parts in the component, which
// the game code fills later. The real table and the tutorial share it. The position also picks the
// side of the bid badge: a panel at x 820 gets -106, while those at -820 and at 0 get 106.
CallBreak_Users* makePanel(TableScene& s, core::Object* parent, const std::string& name, Vec2 position) {
  SceneArt& art = *s.art;
  core::Object* root = node(name, parent, {position, {200, 230}});
  auto* panel = root->addComponent<CallBreak_Users>();
  // Shared centre of the glow, the dark cover, the gold border and the timer. The tutorial's
  // kRingOffset repeats this value, so change both together.
  const Vec2 ring{0, 25};
  panel->ProfileGlow = picture(art, "ProfileGlow", root, "ProfileGlow", {ring, {136, 136}});
  // The face is a child of the glow, so it takes its place from the glow and needs no offset of
  // its own.
  core::Object* face = node("Profile", &panel->ProfileGlow->object(), {{0, 0}, {120, 120}});
  panel->PlayerProfile = profilePicture(s, face, 48);

  panel->darkImageForBetterView = picture(art, "darkImageForBetterView", root, "darkImageForBetterView", {ring, {120, 120}});
  panel->darkImageForBetterView->object().setActive(false);
  panel->goldBorder = picture(art, "goldBorder", root, "goldBorder", {ring, {140, 140}});
  auto* timer = picture(art, "TimerBG", root, "timerImage", {ring, {140, 140}});
  // The fill method, origin and direction below describe a filled image, so the type has to be
  // Filled for the ring to run down as an angle.
  timer->setType(ui::Image::Type::Filled);
  timer->setFillMethod(ui::Image::FillMethod::Radial360);
  timer->setFillOrigin(2);
  timer->setFillClockwise(false);
  setScaled(&timer->object(), false);
  panel->TimerBG = timer;
  // The holder is centred on the ring and as large as it, so turning the holder carries the dot,
  // 66 above the centre, around a circle just inside the ring's radius of 70.
  core::Object* holder = node("green_Dot_Holder", &timer->object(), {{0, 0}, {140, 140}});
  panel->green_Dot_Holder = ui::rectOf(holder);
  panel->greenDot = picture(art, "greenDot", holder, "greenDot", {{0, 66}, {24, 24}});
  panel->turnTimer = label(art, "turnTimer", &timer->object(), "", {{0, 0}, {120, 60}}, {44, core::Color::white(),
                                                                                         ui::Alignment::MiddleCenter, true});

  core::Object* plate = &picture(art, "NamePlate", root, "PlayerNamePlate", {{0, -70}, {220, 52}})->object();
  panel->UserName = label(art, "UserName", plate, "", {{0, 0}, {204, 44}}, {26, core::Color::white()});
  panel->BidAndHandValue = label(art, "BidAndHandValue", root, "0/0", {{-50, -112}, {100, 36}}, {28, kGold,
                                                                                                  ui::Alignment::MiddleCenter, true});
  label(art, "ScoreLabel", root, "Score", {{28, -112}, {80, 36}}, {20, kPaleText, ui::Alignment::MiddleRight});
  panel->MyScore = label(art, "MyScore", root, "0", {{106, -112}, {70, 36}}, {26, core::Color::white(), ui::Alignment::MiddleLeft});

  core::Object* dealer = node("DealerIcon", root, {{-70, 82}, {48, 48}});
  picture(art, dealer, "DealerIcon");
  setScaled(dealer, false);
  panel->DealerIcon = dealer;
  // The bid badge sits on the side of the panel that faces the table's middle.
  core::Object* bid = node("BidBG", root, {{position.x > 0 ? -106.0f : 106.0f, 70}, {120, 86}});
  picture(art, bid, "BidBG");
  label(art, "BidText", bid, "", {{0, 2}, {110, 80}}, {24, core::Color::white(), ui::Alignment::MiddleCenter, true});
  setScaled(bid, false);
  panel->BidBG = bid;
  core::Object* away = node("Inactive", root, {{0, -16}, {150, 40}});
  picture(art, away, "AwayBadge");
  label(art, "AwayText", away, "", {{0, 0}, {146, 38}}, {20, core::Color::white(), ui::Alignment::MiddleCenter, true});
  setScaled(away, false);
  panel->Inactive = away;
  // The colour texts are parsed once per panel. The second fallback, 255, 90, 90, equals the
  // settings' own default "#FF5A5AFF"; keep the two in step.
  panel->turnTimer_TextColor = CallBreakTableSettings::colour(s.settings.turnTimer_TextColor, core::Color::white());
  panel->turnEndTimer_TextColor = CallBreakTableSettings::colour(s.settings.turnEndTimer_TextColor, core::Color::rgb8(255, 90, 90));
  // The whole panel starts scaled away, on top of the parts that are scaled away one by one above,
  // so showing the panel does not bring up the timer, dealer icon, bid badge or away badge.
  setScaled(root, false);
  return panel;
}

namespace {

// A caption and its value beside it.
ui::Text* headerText(SceneArt& art, core::Object* parent, const char* name, const std::string& caption, Vec2 at, float width) {
  label(art, std::string(name) + "Label", parent, caption, {at, {90, 34}}, {22, kPaleText, ui::Alignment::MiddleLeft});
  // The value starts where the caption ends. With the caption centred at x 55 and 90 wide, its
  // right edge is 100; a value 110 wide is centred at 55 + 45 + 55 = 155 and spans 100 to 210.
  return label(art, name, parent, "", {{at.x + 45 + width / 2, at.y}, {width, 34}},
               {24, core::Color::white(), ui::Alignment::MiddleLeft, true});
}

// Creates the header's widgets and hands them to the controller. The value labels start empty;
// SetPlayingHeader writes the round, table id, amounts and wallet.
void buildHeader(TableScene& s) {
  SceneArt& art = *s.art;
  CallBreak_UIManager* table = s.table;
  core::Object* header = filler("Header", s.root);
  table->headerMainParent = header;

  ui::Button* leave = button(art, "LeaveTableButton", header, "LeaveTableBtn", {{64, -64}, {96, 96}, kTopLeft});
  onClick(leave, table, "Exit");
  table->leaveTableButton = leave;

  // Placed by its upper left corner. The leave button spans 16 to 112 from the left edge, so a
  // start at 124 leaves a gap of 12.
  core::Object* info = &picture(art, "HeaderBG", header, "HeaderBG", {{124, -10}, {480, 110}, kTopLeft, {0, 1}})->object();
  table->Rounds = label(art, "Rounds", info, "", {{-110, 22}, {230, 40}}, {28, core::Color::white(), ui::Alignment::MiddleCenter, true});
  table->tableID = label(art, "TableID", info, "", {{-110, -22}, {230, 34}}, {22, kPaleText});
  table->bootAmount = headerText(art, info, "BootAmount", "Boot", {55, 22}, 110);
  table->winAmount = headerText(art, info, "WinAmount", "Win", {55, -22}, 110);

  core::Object* pot = node("PotAmount", header, {CallBreakTableSettings::vec(s.settings.potPosition), {220, 64}});
  picture(art, pot, "PotBG");
  label(art, "PotLabel", pot, "POT", {{0, 0}, {200, 56}}, {26, kGold, ui::Alignment::MiddleCenter, true});
  // The controller gets the rectangle of the pot box, not a text: the caption "POT" stays fixed.
  table->PotAmount = ui::rectOf(pot);

  // Placed by its upper right corner, so the box reaches from 236 to 516 left of the table's right
  // edge, clear of the network icon that starts at 532.
  core::Object* wallet = node("Wallet", header, {{-236, -18}, {280, 60}, kTopRight, {1, 1}});
  picture(art, wallet, "WalletBG");
  table->walletAmount = label(art, "walletAmount", wallet, "", {{0, 0}, {260, 54}}, {28, core::Color::white(),
                                                                                  ui::Alignment::MiddleCenter, true});

  ui::Button* menu = button(art, "SideMenuBtn", header, "EnableSideMenuBtn", {{-64, -64}, {96, 96}, kTopRight});
  onClick(menu, table, "SideMenu");
  table->SideMenuBtn = menu;
  // The controller keeps both looks of the button because SetTableButtonsInteractable swaps the
  // sprite along with the interactable state.
  table->EnableSideMenuBtn = art.sprite("EnableSideMenuBtn");
  table->DisableSideMenuBtn = art.sprite("DisableSideMenuBtn");
  table->Menu = art.sprite("menu");
  table->backMenu = art.sprite("backMenu");
  // OpenSideMenu takes a sprite named "menu" on this icon as the sign that the side menu is
  // closed, so the icon has to start with that picture.
  table->sideMenuButton = picture(art, "Icon", &menu->object(), "menu", {{0, 0}, {56, 56}});

  ui::Button* board = button(art, "ScoreBoardBtn", header, "ScoreBoardBtn", {{-64, -172}, {96, 96}, kTopRight});
  onClick(board, table, "ScoreBoard");
  table->ScoreBoardBtn = board;

  picture(art, "NetworkIcon", header, "goodSprite", {{-560, -48}, {56, 44}, kTopRight});
  label(art, "FpsText", header, "", {{-60, 22}, {100, 30}, kBottomRight}, {18, kPaleText});
}

// Returns a template that runs long after the build, so it captures the shared art and the size by
// value and nothing of the scene struct. The pivot at the top edge lets a card hang from its place
// and turn about that edge.
core::Template tableCard(const std::shared_ptr<SceneArt>& art, Vec2 size) {
  return [art, size](core::Object* parent) {
    core::Object* card = node("Card", parent, {{0, 0}, size, {0.5f, 0.5f}, kTop});
    picture(*art, card, "CardBack");
    return card;
  };
}

// Needs the controller's PlayerHolders filled, since the last loop hands those panels to the
// dealer.
void buildTrickArea(TableScene& s) {
  const CallBreakTableSettings& set = s.settings;
  CallBreak_UIManager* table = s.table;
  core::Object* area = filler("TrickArea", s.root);
  const Vec2 card = CallBreakTableSettings::vec(set.tableCardSize);
  // Indexing is bounded because CallBreakTableSettings::read fills discardPositions up to four
  // entries.
  for (std::size_t i = 0; i < 4; ++i) {
    core::Object* place = node("Place" + std::to_string(i), area, {CallBreakTableSettings::vec(set.discardPositions[i]), card,
                                                                   {0.5f, 0.5f}, kTop});
    table->DiscardPositions.emplace_back(ui::rectOf(place));
  }
  const char* origins[3] = {"P2DisGenPos", "P3DisGenPos", "P4DisGenPos"};
  // Pairs each origin with its field on the controller. Index 0 belongs to panel 2, so
  // throwOrigins[i] serves panel i + 2; the own panel has no entry.
  core::Ref<ui::RectTransform>* fields[3] = {&table->P2DisGenPos, &table->P3DisGenPos, &table->P4DisGenPos};
  for (std::size_t i = 0; i < 3; ++i) {
    *fields[i] = ui::rectOf(node(origins[i], area, {CallBreakTableSettings::vec(set.throwOrigins[i]), card}));
  }
  // buildTableView finds this object by its name to finish the dealer, so the name has to match
  // there.
  core::Object* container = filler("DiscardedCardGroup", area);
  auto* dealer = container->addComponent<CallBreak_CardDeal>();
  dealer->discardedCardContainer = ui::rectOf(container);
  dealer->cardThrowSpeed = set.cardThrowSpeed;
  dealer->CardPREFAB = tableCard(s.art, card);
  // The rejoin templates are built like the normal table card, so a restored trick looks the same
  // as a played one.
  for (auto& tmpl : dealer->CardRejoin) tmpl = tableCard(s.art, card);
  dealer->BootCollect = [art = s.art](core::Object* parent) {
    core::Object* coin = node("BootCoin", parent, {{0, 0}, {56, 56}});
    picture(*art, coin, "BootCollect");
    return coin;
  };
  for (std::size_t i = 0; i < 4; ++i) dealer->PlayerList[i] = table->PlayerHolders[i];
}

ui::HorizontalLayoutGroup* handRow(core::Object* row, float spacing, bool keepHeights) {
  // With keepHeights the row gets the game's own layout, for cards that may stand at different
  // heights; the landing slots never need that and use the plain one.
  ui::HorizontalLayoutGroup* layout = keepHeights ? row->addComponent<CallBreak_HandLayout>()
                                                  : row->addComponent<ui::HorizontalLayoutGroup>();
  layout->spacing = spacing;
  layout->childAlignment = ui::Alignment::UpperCenter;
  return layout;
}

// Builds two rows in the same place with the same card size and spacing, so the slots of the first
// mark where a full hand lies in the second. It reads the controller's card colour, which
// buildTableView has to set first.
void buildHand(TableScene& s) {
  const CallBreakTableSettings& set = s.settings;
  CallBreak_UIManager* table = s.table;
  const Vec2 at = CallBreakTableSettings::vec(set.handPosition);
  const Vec2 card = CallBreakTableSettings::vec(set.ownCardSize);
  // The position is the row's top edge. At the default y of -318 and a card height of 210 the
  // cards end at -528, 12 above the table's lower edge at -540.
  const Place rowPlace{at, {kHandWidth, card.y}, {0.5f, 0.5f}, kTop};
  core::Object* slots = node("FaekCardHolder", s.root, rowPlace);
  handRow(slots, set.handSpacing, false);
  for (int i = 0; i < kHandCards; ++i) node("Slot" + std::to_string(i), slots, {{0, 0}, card, kTop, kTop});
  table->FaekCardHolder = ui::rectOf(slots);
  core::Object* row = node("MyCardsParent", s.root, rowPlace);
  handRow(row, set.handSpacing, true);
  table->MyCardsParent = ui::rectOf(row);
  table->CardGeneratePoint = ui::rectOf(node("CardGeneratePoint", s.root, {{0, 40}, card}));

  // Copied at build time: a later change of the controller's EnableCardColor does not reach the
  // template.
  const core::Color playable = table->EnableCardColor;
  // The template carries the timing and rest height as values and writes them to each card it
  // makes, so it does not depend on the settings staying alive.
  table->CardMain = [art = s.art, card, playable, delay = set.clickdelay, rest = set.oldLocalYPosition](core::Object* parent) {
    core::Object* object = node("Card", parent, {{0, 0}, card, kTop, kTop});
    picture(*art, object, "CardBack", playable, true);
    auto* own = object->addComponent<CallBreak_MyCard>();
    own->clickdelay = delay;
    own->oldLocalYPosition = rest;
    return object;
  };
}

}  // namespace

// Fills the controller from the settings and the art, then builds the parts in an order they rely
// on: colours and sprites first, as panels and card templates copy them, then the panels, then the
// trick area that refers to them.
void buildTableView(TableScene& s) {
  CallBreak_UIManager* table = s.table;
  const CallBreakTableSettings& set = s.settings;
  // The controller's present colour is the fallback, so a text that does not parse leaves it as it
  // was.
  table->EnableCardColor = CallBreakTableSettings::colour(set.EnableCardColor, table->EnableCardColor);
  table->DisableCardColor = CallBreakTableSettings::colour(set.DisableCardColor, table->DisableCardColor);
  SceneArt& art = *s.art;
  table->timerImage = art.sprite("timerImage");
  table->redTimerImage = art.sprite("redTimerImage");
  table->greenDot = art.sprite("greenDot");
  table->redDot = art.sprite("redDot");
  table->emptyProfileImage = art.sprite("emptyProfileImage");

  core::Object* ground = filler("Table", s.root);
  picture(art, ground, "TableBG");
  buildHeader(s);
  core::Object* players = filler("Players", s.root);
  for (std::size_t i = 0; i < 4; ++i) {
    // Index 0 is the own seat; the other arrays in panel order, such as DiscardPositions, rely on
    // the same order.
    table->PlayerHolders[i] =
        makePanel(s, players, CallBreak_UIManager::kPanelNames[i], CallBreakTableSettings::vec(set.panelPositions[i]));
  }
  buildTrickArea(s);
  buildHand(s);
  // The dealer is completed here because buildTrickArea does not know the background. This step
  // has to follow that call, which creates the object looked up.
  if (auto* dealer = s.root->findDescendant("DiscardedCardGroup")->getComponent<CallBreak_CardDeal>()) {
    dealer->PlayingUIBackground = ui::rectOf(ground);
  }
}

}  // namespace MarloGamesCallBreak::scene

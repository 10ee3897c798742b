/*
 * Builds the whole table scene in code and joins its components by raw pointers. The entry
 * function reads the settings, then runs the build helpers one after another, handing them a
 * single Scene value that carries the canvas root, the table, the table manager and the profile
 * panel from earlier steps to later ones. The profile panel has to be built before the seats, and
 * the local seat before its control panel, because the later step copies or extends the earlier
 * one. Button handlers capture component pointers by value, since the Scene is gone once building
 * ends.
 */
#include "offline_scene_builder.h"

#include <memory>

#include "all_card_manager.h"
#include "card_parant.h"
#include "coin_bucket.h"
#include "inter_net_handler.h"
#include "offline_scene_settings.h"
#include "player.h"
#include "player_info.h"
#include "player_manager.h"
#include "seat_script.h"
#include "socket_connection.h"
#include "socket_event_manager.h"
#include "socket_event_reciever.h"
#include "staticlass.h"
#include "table_coin_bucket.h"
#include "table_manager.h"
#include "teen_card.h"
#include "teen_patti_game_manager.h"
#include "teen_patti_offline/teen_patti_offline_scene.h"
#include "teen_table_info.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/core/format.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/rect_transform.h"
#include "turn_manager.h"
#include "user_input_manager.h"
#include "winer_manager.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::Place;

namespace {

constexpr core::Color kFelt{0.05f, 0.38f, 0.2f, 1};
constexpr core::Color kDark{0.08f, 0.1f, 0.16f, 0.92f};
constexpr core::Color kGold{0.95f, 0.78f, 0.25f, 1};

// Fewer than three numbers count as not set and give the fallback; a fourth is the alpha,
// otherwise opaque. So {1, 0.85, 0.1} gets alpha 1, while {1, 0.85} gives the fallback.
core::Color colourOf(const std::vector<float>& c, core::Color fallback) {
  if (c.size() < 3) return fallback;
  return {c[0], c[1], c[2], c.size() > 3 ? c[3] : 1.0f};
}

// An empty or one-number list gives the fallback, so a position left out of the settings gets the
// caller's default; numbers past the second are ignored.
ui::Vec2 pointOf(const std::vector<float>& p, ui::Vec2 fallback) {
  return p.size() >= 2 ? ui::Vec2{p[0], p[1]} : fallback;
}

// Working state of one build, held on the builder's stack. A handler that outlives the build must
// copy the pointer it needs out of this struct and not refer to the struct itself.
struct Scene {
  std::shared_ptr<TolviSDK::SceneArt> art;
  OfflineSceneSettings settings;
  core::Object* root = nullptr;
  core::Object* table = nullptr;
  TableManager* tableManager = nullptr;
  TableCoinBucket* pot = nullptr;
  PlayerInfo* profile = nullptr;
};

core::Object* buildCanvas() {
  core::Object* root = core::Object::create(std::string(kOfflineTeenPattiScene));
  root->addComponent<ui::Canvas>();
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  // The positions and sizes in this file are in these reference units, measured from the centre:
  // the right edge is x = 960 and the top is y = 540.
  scaler->setReferenceResolution({1920, 1080});
  scaler->setMatchWidthOrHeight(0.5f);
  root->addComponent<ui::TouchReceiver>();
  return root;
}

// One seat: its view, three card slots, timer, crown, coin flight, and its controls.
Player* buildSeat(Scene& s, const SeatSetting& seat, bool local, core::Object* parent) {
  TolviSDK::SceneArt& art = *s.art;
  const ui::Vec2 at = pointOf(seat.position, {0, 0});
  core::Object* object = TolviSDK::node(seat.playerID.empty() ? "Seat" : seat.playerID, parent, {at, {300, 240}});
  auto* player = object->addComponent<Player>();
  player->playerID = seat.playerID;
  // The local seat counts as taken whatever the settings say; for other seats the setting decides.
  player->isPlayerAvailable = local || seat.isPlayerAvailable;
  player->isMyPlayer = local;
  // The component's own colour is passed as the fallback, so a short list in the settings leaves
  // the default standing.
  player->Yellowcolor = colourOf(s.settings.Yellowcolor, player->Yellowcolor);
  player->RedColor = colourOf(s.settings.RedColor, player->RedColor);
  player->ProfileSprite = art.sprite("Avatar");
  auto* seatScript = object->addComponent<SeatScript>();
  seatScript->player = player;

  // What belongs to the seated player hangs under this view. The invite and free-seat buttons hang
  // on the seat object instead, so hiding the view does not hide them.
  core::Object* view = TolviSDK::node("Seat", object, {{0, 0}, {300, 240}});
  seatScript->playerseat = view;
  auto* avatar = TolviSDK::button(art, "Avatar", view, "Avatar", {{0, 30}, {120, 120}});
  // The handler is the same for the local seat, because OnThisPlayerClick returns at once there.
  avatar->onClick().addListener([player] { player->OnThisPlayerClick(); });
  player->ProfileImage = avatar->getComponent<ui::Image>();
  player->TimeReminderImage = TolviSDK::picture(art, "Timer", view, "AvatarFrame", {{0, 30}, {140, 140}});
  // Player writes the share of the turn left as the fill amount, which the filled radial type
  // draws as a shrinking ring.
  player->TimeReminderImage->setType(ui::Image::Type::Filled);
  player->TimeReminderImage->setFillMethod(ui::Image::FillMethod::Radial360);
  player->WinnerTaj = &TolviSDK::picture(art, "Crown", view, "Crown", {{0, 118}, {72, 56}})->object();
  player->nameText = TolviSDK::label(art, "Name", view, seat.playerID, {{0, -55}, {260, 34}}, {.size = 26, .bold = true});
  player->mycoinText = TolviSDK::label(art, "Coin", view, "", {{0, -88}, {260, 32}}, {.size = 26, .colour = kGold});
  player->SeenStatus = TolviSDK::label(art, "Status", view, "", {{110, 80}, {120, 32}}, {.size = 24});
  auto* info = TolviSDK::button(art, "Info", view, "IconInfo", {{-85, 80}, {44, 44}});
  // The profile pointer is copied now, at build time. A seat built before buildProfile would keep
  // a null here and its info button would do nothing.
  info->onClick().addListener([profile = s.profile, player] {
    if (profile != nullptr) profile->OninfoClick(player);
  });

  // The card holder and its slots.
  const ui::Vec2 cardsAt = pointOf(seat.cards, local ? ui::Vec2{0, 170} : ui::Vec2{0, -170});
  core::Object* cards = TolviSDK::node("Cards", view, {cardsAt, {260, 140}});
  auto* holder = cards->addComponent<CardParant>();
  holder->myplayer = player;
  player->myCardParant = holder;
  auto back = art.sprite("CardBack");
  // Captures the shared pointer and not the local reference, so the art stays alive for as long as
  // a card slot may ask for a face.
  auto faceOf = [art = s.art](const std::string& name) { return art->sprite(name); };
  for (int i = 0; i < 3; ++i) {
    // The slots sit at x = -56, 0 and 56, tilted by 8, 0 and -8 degrees. At 84 wide they overlap
    // by 28, which gives a small fan.
    ui::Image* image = TolviSDK::picture(art, "Card", cards, "CardBack", {{-56.0f + 56.0f * i, 0}, {84, 118}});
    image->object().transform().setLocalEulerAngles({0, 0, 8.0f - 8.0f * i});
    auto* slot = image->object().addComponent<Teen_Card>();
    slot->cardImage = image;
    slot->backGround = back;
    slot->cardFlipTIme = s.settings.cardFlipTIme;
    slot->faceOf = faceOf;
    // Slots start hidden and enter MyCard from left to right, so index 0 is the leftmost card.
    image->object().setActive(false);
    holder->MyCard.push_back(slot);
  }
  // The see button lies 90 beyond the cards on the side away from the seat: with the default
  // offsets, y = 260 for the local seat and -260 for another.
  holder->SeeCardBtn = TolviSDK::button(art, "See", view, "ButtonBlue", {{cardsAt.x, cardsAt.y + (local ? 90.0f : -90.0f)}, {120, 48}},
                                        "See", {.size = 24, .bold = true});
  // Stays hidden until Player shows it when a hand or a blind turn starts.
  holder->SeeCardBtn->object().setActive(false);

  // The coin flight.
  core::Object* flight = TolviSDK::node("CoinFlight", object, {{0, 0}, {64, 64}});
  auto* bucket = flight->addComponent<CoinBucket>();
  bucket->CoinImage = TolviSDK::picture(art, "Coin", flight, "Coin", {{0, 0}, {56, 56}});
  bucket->CoinText = TolviSDK::label(art, "Text", flight, "", {{0, -42}, {160, 30}}, {.size = 24, .colour = kGold});
  // Player sends its payments through this bucket; without one the coins would still leave the
  // balance, but nothing would fly to the pot.
  player->myCoinBucket = bucket;

  // An empty seat invites.
  auto* invite = TolviSDK::button(art, "Invite", object, "ButtonGold", {{0, 0}, {160, 60}}, "Invite", {.size = 26});
  invite->onClick().addListener([seatScript] { seatScript->InviteClick(); });
  seatScript->invite = &invite->object();
  auto* free = TolviSDK::button(art, "FreeSeat", object, "AvatarEmpty", {{0, 0}, {110, 110}});
  free->onClick().addListener([seatScript] { seatScript->onseatClick(); });
  seatScript->freeSeat = &free->object();
  return player;
}

void buildPanel(Scene& s, Player* local) {
  TolviSDK::SceneArt& art = *s.art;
  // The input component sits on the local seat's object and not on the panel, so switching the
  // panel off leaves the component active.
  auto* input = local->object().addComponent<UserInputManager>();
  input->myplayer = local;
  local->userInputManager = input;
  core::Object* panel = TolviSDK::node("Panel", s.root, {{0, -470}, {1900, 120}});
  TolviSDK::picture(art, "Back", panel, "Panel", {{0, 0}, {1900, 120}}, kDark);
  input->playapanal = panel;
  const TolviSDK::TextLook caption{.size = 28, .bold = true};
  input->PackButton = TolviSDK::button(art, "Pack", panel, "ButtonRed", {{-700, 0}, {200, 80}}, "Pack", caption);
  input->SlideShowButton = TolviSDK::button(art, "SideShow", panel, "ButtonBlue", {{-460, 0}, {220, 80}}, "Side Show", caption);
  // Shares its place with the side show button, so only one of the two may be visible at a time;
  // Show begins hidden.
  input->ShowButton = TolviSDK::button(art, "Show", panel, "ButtonBlue", {{-460, 0}, {220, 80}}, "Show", caption);
  input->DecrementButton = TolviSDK::button(art, "RaiseOff", panel, "ButtonGrey", {{-150, 0}, {90, 80}}, "-", caption);
  input->Blindtext = TolviSDK::label(art, "StakeLabel", panel, "Blind", {{0, 22}, {200, 34}}, {.size = 26});
  input->ChallAmountText = TolviSDK::label(art, "Stake", panel, "", {{0, -18}, {200, 40}}, {.size = 32, .colour = kGold, .bold = true});
  input->IncrementButton = TolviSDK::button(art, "RaiseOn", panel, "ButtonGrey", {{150, 0}, {90, 80}}, "+", caption);
  input->ChallButton = TolviSDK::button(art, "Chaal", panel, "ButtonGreen", {{400, 0}, {240, 80}}, "Chaal", caption);
  input->ShowButton->object().setActive(false);
  // Hidden outside the local turn: Player calls PlayPanalSelfActive with true when the turn starts
  // and with false on a time-out.
  panel->setActive(false);
}

void buildTableCentre(Scene& s) {
  TolviSDK::SceneArt& art = *s.art;
  TableManager* tm = s.tableManager;
  // The pot first: it hides when it starts, before the table shows it.
  core::Object* potObject = TolviSDK::node("Pot", s.table, {{0, 60}, {120, 100}});
  s.pot = potObject->addComponent<TableCoinBucket>();
  s.pot->CoinImage = TolviSDK::picture(art, "Coin", potObject, "Coin", {{0, 10}, {72, 72}});
  s.pot->CoinText = TolviSDK::label(art, "Text", potObject, "0", {{0, -45}, {240, 36}}, {.size = 30, .colour = kGold, .bold = true});
  tm->tableCoinBucket = s.pot;
  tm->CardStartPos = &TolviSDK::picture(art, "Deck", s.table, "CardBack", {{0, 210}, {84, 118}})->object();
  // The deck and the card back lie on the same spot, and both start hidden.
  tm->CardStartPos->setActive(false);
  tm->CardBackImage = &TolviSDK::picture(art, "CardBack", s.table, "CardBack", {{0, 210}, {84, 118}})->object();
  tm->CardBackImage->setActive(false);
  tm->potLimitText = TolviSDK::label(art, "PotLimit", s.table, s.settings.potLimitText, {{0, -40}, {600, 44}},
                                     {.size = 34, .colour = kGold, .bold = true});
}

void buildHome(Scene& s, TeenPattiGameManager* gm) {
  TolviSDK::SceneArt& art = *s.art;
  TableManager* tm = s.tableManager;
  core::Object* home = TolviSDK::node("Home", s.root, {{-700, 440}, {500, 180}});
  gm->homepanal = home;
  auto* deal = TolviSDK::button(art, "Deal", home, "ButtonGreen", {{-150, 40}, {180, 70}}, "Deal", {.size = 30, .bold = true});
  deal->onClick().addListener([tm] { tm->CardSendNow(); });
  auto* infoButton = TolviSDK::button(art, "TableInfoButton", home, "IconInfo", {{0, 40}, {60, 60}});
  core::Object* selector = TolviSDK::node("Selector", home, {{0, -40}, {500, 60}});
  const int count = static_cast<int>(s.settings.TableAmountsList.size());
  for (int i = 0; i < count; ++i) {
    // Centres the row for any number of amounts. Four amounts give x = -180, -60, 60 and 180; one
    // gives 0. An empty list leaves the selector without buttons.
    const float x = (static_cast<float>(i) - (count - 1) * 0.5f) * 120.0f;
    auto* option = TolviSDK::button(art, "Option", selector, "ButtonGold", {{x, 0}, {110, 52}},
                                    Staticlass::GetString(static_cast<float>(s.settings.TableAmountsList[i])), {.size = 24});
    // The handler passes the index and not the amount, so the buttons must keep the order of the
    // table manager's TableAmountsList, which is copied from the same setting.
    option->onClick().addListener([tm, i] { tm->onValyuchanged(i); });
  }

  // The table information, shown by its button and hidden by its close control.
  core::Object* infoPanel = TolviSDK::node("TableInfo", s.root, {{0, 60}, {560, 360}}, true);
  TolviSDK::picture(art, "Back", infoPanel, "Popup", {{0, 0}, {560, 360}});
  auto* info = infoPanel->addComponent<Teen_TableInfo>();
  const char* names[4] = {"Boot", "BlindLimit", "ChaalLimit", "PotLimit"};
  const char* captions[4] = {"Boot Value", "Blind Limit", "Chaal Limit", "Pot Limit"};
  // Holds the addresses of the component's text pointers, so the loop can fill them in. The three
  // arrays are matched by index and must stay in the same order; the rows fall at y = 105, 43, -19
  // and -81.
  ui::Text** fields[4] = {&info->bootamount, &info->blindlimit, &info->challlimit, &info->potlimit};
  for (int i = 0; i < 4; ++i) {
    const float y = 105.0f - 62.0f * i;
    TolviSDK::label(art, std::string(names[i]) + "Caption", infoPanel, captions[i], {{-110, y}, {240, 40}}, {.size = 28});
    *fields[i] = TolviSDK::label(art, names[i], infoPanel, "", {{130, y}, {200, 40}}, {.size = 28, .colour = kGold});
  }
  auto* close = TolviSDK::button(art, "Close", infoPanel, "IconClose", {{240, 140}, {56, 56}});
  close->onClick().addListener([tm] { tm->ShowTabaleDetail(); });
  tm->Tableinfo = infoPanel;
  // Opening switches the panel on directly, whereas closing goes through the table manager, which
  // is why the manager is given the panel just above.
  infoButton->onClick().addListener([infoPanel] { infoPanel->setActive(true); });
  infoPanel->setActive(false);
}

void buildProfile(Scene& s) {
  TolviSDK::SceneArt& art = *s.art;
  core::Object* panel = TolviSDK::node("Profile", s.root, {{0, 60}, {620, 420}});
  TolviSDK::picture(art, "Back", panel, "Popup", {{0, 0}, {620, 420}});
  auto* info = panel->addComponent<PlayerInfo>();
  info->DP = TolviSDK::picture(art, "DP", panel, "Avatar", {{-190, 90}, {140, 140}});
  info->playerName = TolviSDK::label(art, "Name", panel, "", {{90, 140}, {360, 44}}, {.size = 32, .bold = true});
  const char* names[5] = {"Coin", "Level", "Friends", "ChipLost", "HandWon"};
  // Rows run from y = 80 down to -128 in steps of 52. Here the object names also serve as the
  // visible captions, so renaming one changes the screen.
  ui::Text** fields[5] = {&info->Coin, &info->Level, &info->frd, &info->chiplost, &info->handwon};
  for (int i = 0; i < 5; ++i) {
    const float y = 80.0f - 52.0f * i;
    TolviSDK::label(art, std::string(names[i]) + "Caption", panel, names[i], {{30, y}, {200, 40}}, {.size = 26});
    *fields[i] = TolviSDK::label(art, names[i], panel, "", {{200, y}, {180, 40}}, {.size = 26, .colour = kGold});
  }
  auto* close = TolviSDK::button(art, "Close", panel, "IconClose", {{275, 175}, {56, 56}});
  close->onClick().addListener([panel] { panel->setActive(false); });
  // Hands the panel to buildSeat. It starts hidden, and PlayerInfo::OninfoClick switches it on
  // after filling it in.
  s.profile = info;
  panel->setActive(false);
}

void buildConnection(Scene& s) {
  // The connection is an object of its own outside the canvas; only its network icon is placed
  // under the canvas root.
  core::Object* object = core::Object::create("SocketConnection");
  auto* connection = object->addComponent<SocketConnection>();
  connection->gameRunOnSDK = s.settings.gameRunOnSDK;
  connection->signUpRetryTime = s.settings.signUpRetryTime;
  object->addComponent<SocketEventManager>();
  connection->socketEventReciever = object->addComponent<SocketEventReciever>();
  auto* monitor = object->addComponent<InterNetHandler>();
  monitor->socketConnection = connection;
  monitor->PING_INTERVAL = s.settings.PING_INTERVAL;
  monitor->firstRequestDelay = s.settings.firstRequestDelay;
  monitor->totalErrorCounter = s.settings.totalErrorCounter;
  monitor->totalbadDelayCounter = s.settings.totalbadDelayCounter;
  monitor->PongTimer = s.settings.PongTimer;
  TolviSDK::SceneArt& art = *s.art;
  // The icon begins with the same sprite as the connection's yes state, so it shows a good signal
  // until the component changes it.
  connection->interNetTowerImage = TolviSDK::picture(art, "Network", s.root, "IconWifi", {{900, 480}, {56, 56}});
  connection->yes = art.sprite("IconWifi");
  connection->no = art.sprite("IconNoWifi");
  connection->slow = art.sprite("Signal1");
}

}  // namespace

void buildOfflineTeenPattiScene(core::SceneContext& context) {
  Scene s;
  // Missing or unreadable settings come back as defaults, so the build goes on in either case; the
  // default document has no other seats and an empty card list.
  s.settings = OfflineSceneSettings::read(context.settings);
  s.art = std::make_shared<TolviSDK::SceneArt>(tolvi::bundle::sceneBundleFor(context.name), "OfflineTeenPatti");

  core::Object* managers = core::Object::create("GameManager");
  auto* gm = managers->addComponent<TeenPattiGameManager>();
  managers->addComponent<PlayerManager>();
  auto* deck = managers->addComponent<AllCardManager>();
  deck->AllCard = s.settings.AllCard;
  auto* turns = managers->addComponent<TurnManager>();
  auto* winner = managers->addComponent<WinerManager>();

  s.root = buildCanvas();
  // Created first under the canvas so that the table, seats and panels added later are drawn over
  // it.
  TolviSDK::picture(*s.art, "Background", s.root, "Panel", {{0, 0}, {1920, 1080}}, kDark);
  s.table = TolviSDK::node("Table", s.root, {{0, 30}, {1500, 720}});
  TolviSDK::picture(*s.art, "Felt", s.table, "Panel", {{0, 0}, {1500, 720}}, kFelt);

  auto* tm = managers->addComponent<TableManager>();
  s.tableManager = tm;
  tm->TableAmountsList = s.settings.TableAmountsList;
  tm->CardSendTime = s.settings.CardSendTime;
  tm->turnManager = turns;
  buildTableCentre(s);

  buildProfile(s);
  core::Object* seats = TolviSDK::node("Seats", s.root, {{0, 0}, {1920, 1080}});
  // Works on a copy so the gaps can be filled in. An id is needed because the balance is stored
  // under it, and the position falls back to the bottom of the table instead of buildSeat's
  // centre.
  SeatSetting localSeat = s.settings.localSeat;
  if (localSeat.playerID.empty()) localSeat.playerID = "Player";
  if (localSeat.position.size() < 2) localSeat.position = {0, -300};
  Player* local = buildSeat(s, localSeat, true, seats);
  turns->myPlayer = local;
  // The list order is the turn order, so the seats are appended exactly as the settings give them.
  for (const SeatSetting& other : s.settings.OtherPlayersPosition) turns->OtherPlayersPosition.push_back(buildSeat(s, other, false, seats));
  buildPanel(s, local);

  winner->WinnerText = TolviSDK::label(*s.art, "Winner", s.table, "", {{0, -100}, {600, 50}},
                                       {.size = 40, .colour = kGold, .bold = true});
  buildHome(s, gm);
  // The profile was built before the seats, the control panel and the home panel, and would be
  // drawn under them; moving it last puts it on top. The network icon is added afterwards and so
  // comes above it.
  s.profile->object().setAsLastSibling();
  buildConnection(s);
}

// Only stores the builder under the scene's name; nothing is built until the scene manager calls
// it.
void registerOfflineTeenPattiScene(core::SceneManager& scenes) {
  scenes.registerScene(std::string(kOfflineTeenPattiScene), buildOfflineTeenPattiScene);
}

}  // namespace OfflineTeenPatti

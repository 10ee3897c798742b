/*
 * Builds the whole scene in code. buildYahtzeeScene makes the connection's object, then the
 * managers with their logs, sound and message handling, then the canvas, and last the screens. The
 * screen helpers store what they create in the UI manager, the game manager or the loading
 * component, and their buttons call back into the UI or game manager. Order matters: later
 * siblings are drawn above earlier ones, and the play area needs the board panel and the settings
 * box to exist. registerYahtzeeScene ties the build to the scene's name.
 */
#include "yahtzee_scene_builder.h"

#include "yahtzee/yahtzee_scene.h"
#include "yahtzee_audio_manager.h"
#include "yahtzee_custom_log_saver.h"
#include "yahtzee_game_manager.h"
#include "yahtzee_heart_beat_manager.h"
#include "yahtzee_internet_status.h"
#include "yahtzee_loading.h"
#include "yahtzee_log_saver.h"
#include "yahtzee_particle_effects.h"
#include "yahtzee_play_scene.h"
#include "yahtzee_scene_settings.h"
#include "yahtzee_serialize_data.h"
#include "yahtzee_socket_event_manager.h"
#include "yahtzee_socket_event_recevier.h"
#include "yahtzee_socket_handler.h"
#include "yahtzee_ui_manager.h"
#include "tolvi/audio/source.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/event_system.h"
#include "tolvi/ui/rect_transform.h"

namespace Yahtzee {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::Place;

namespace {

// Portrait layout units, measured from the centre: x runs from -540 to 540 and y from -960 to 960,
// and the positions below stay within those ranges.
constexpr ui::Vec2 kCanvas{1080, 1920};
constexpr core::Color kGround = core::Color::rgb8(18, 52, 86);
constexpr core::Color kPanel = core::Color::rgb8(28, 74, 118);
constexpr core::Color kButton = core::Color::rgb8(236, 160, 40);

// Holds a reference and a pointer for the time of the build; no listener may capture it, since it
// ends with buildYahtzeeScene while the buttons live on.
struct Parts {
  TolviSDK::SceneArt& art;
  core::Object* root;
};

// A full-canvas screen with its own ground. Scale 0 hides it while the object stays active; the
// board, matchmaking and result screens start that way.
core::Object* panel(Parts& p, const std::string& name, core::Color colour, float scale = 1) {
  core::Object* o = TolviSDK::filler(name, p.root);
  TolviSDK::picture(p.art, o, "", colour, true);
  o->transform().setLocalScale({scale, scale, scale});
  return o;
}

ui::Text* text(Parts& p, const std::string& name, core::Object* parent, const std::string& value, Place place,
               int size = 40) {
  return TolviSDK::label(p.art, name, parent, value, place, {.size = size});
}

// The callback is kept with the button, so whatever it captures by reference must live at least
// that long; here that is the UI manager and the game manager.
ui::Button* button(Parts& p, const std::string& name, core::Object* parent, const std::string& caption, Place place,
                   std::function<void()> onClick) {
  ui::Button* b = TolviSDK::button(p.art, name, parent, "", place, caption, {.size = 40});
  if (auto* image = b->getComponent<ui::Image>()) image->setColor(kButton);
  b->onClick().addListener(std::move(onClick));
  return b;
}

// A popup: the object, its box as its first child, hidden (scale 0).
core::Object* popup(Parts& p, const std::string& name) {
  core::Object* o = TolviSDK::filler(name, p.root);
  // The dimmed ground is the popup's own picture, so the box (its first child) is drawn above
  // it and takes the taps.
  TolviSDK::picture(p.art, o, "", core::Color{0, 0, 0, 0.6f}, true);
  // Callers fetch this box with child(0), so nothing may be added to the popup before it.
  core::Object* box = TolviSDK::node("Box", o, {{0, 0}, {900, 700}});
  TolviSDK::picture(p.art, box, "", kPanel, true);
  o->transform().setLocalScale({0, 0, 0});
  return o;
}

void buildBoard(Parts& p, Yahtzee_UIManager& s, Yahtzee_GameManager& manager) {
  core::Object* board = panel(p, "GameBoard", kGround, 0);
  s.tableidtext = text(p, "TableId", board, "", {{0, 920}, {1000, 40}}, 24);
  s.PlayerName = text(p, "PlayerName", board, "", {{-300, 820}, {400, 60}});
  s.MyPlayer_Score = text(p, "MyScore", board, "0", {{-300, 750}, {300, 60}});
  s.OpponentName = text(p, "OpponentName", board, "", {{300, 820}, {400, 60}});
  s.Opponent_Score = text(p, "OpponentScore", board, "0", {{300, 750}, {300, 60}});
  s.Entry_fee_txt = text(p, "EntryFee", board, "", {{0, 680}, {400, 50}});
  manager.gamePlay_Time_txt = text(p, "Clock", board, "05:00", {{0, 820}, {200, 60}});
  manager.LiveTime_txt = text(p, "LiveTime", board, "", {{400, 920}, {240, 40}}, 24);
  // The countdown covers the board and takes its taps: a roll before the match begins would be
  // refused by the server and leave the round without an answer.
  core::Object* countdown = TolviSDK::filler("GameStartTimer", board);
  TolviSDK::picture(p.art, countdown, "", core::Color{0, 0, 0, 0.5f}, true);
  TolviSDK::picture(p.art, "Box", countdown, "", {{0, 0}, {600, 400}}, kPanel);
  s.Game_Start_Timer_Panel = countdown;
  s.Game_Start_Time = text(p, "Time", countdown, "", {{0, 0}, {300, 200}}, 120);
  core::Object* waiting = TolviSDK::node("WaitingForOpponent", board, {{0, -300}, {1000, 80}});
  text(p, "Text", waiting, "", {{0, 0}, {1000, 80}});
  waiting->transform().setLocalScale({0, 0, 0});
  s.WaitingForOpponent_Game = waiting;
  s.Tap_roll_txt = &text(p, "TapRoll", board, "Tap roll to start", {{0, -880}, {600, 50}})->object();
  // Settings and Leave are made after the countdown, so they lie above it and can still be tapped
  // while it covers the board.
  auto* settings = button(p, "Settings", board, "Settings", {{-420, 920}, {180, 60}}, [&s] { s.Setting_Panel(true); });
  (void)settings;
  button(p, "Leave", board, "Leave", {{420, 850}, {180, 60}}, [&s] { s.Leave_Panel(true); });
  core::Object* banner = TolviSDK::node("Banner", board, {{0, 200}, {900, 120}});
  s.Not_Rolldice = TolviSDK::picture(p.art, banner, "", kPanel);
  // The banner's node is active at full scale; its picture and its text are hidden by alpha, and
  // the two have to be faded in separately.
  s.Not_Rolldice->setAlpha(0);
  s.Popup_txt = text(p, "Text", banner, "", {{0, 0}, {880, 100}});
  s.Popup_txt->setAlpha(0);
  s.GamePlayPanels[Yahtzee_UIManager::kBoardPanel] = board;
}

void buildMatchMaking(Parts& p, Yahtzee_UIManager& s, Yahtzee_GameManager& manager) {
  core::Object* m = panel(p, "MatchMaking", kGround, 0);
  s.My_Pic = TolviSDK::picture(p.art, "MyPic", m, "", {{-250, 300}, {240, 240}}, core::Color::white());
  s.Profile_PlayerName = text(p, "MyName", m, "", {{-250, 130}, {300, 60}});
  s.Opp_Pic = TolviSDK::picture(p.art, "OppPic", m, "", {{250, 300}, {240, 240}}, core::Color::white());
  s.Profile_OpponentName = text(p, "OppName", m, "", {{250, 130}, {300, 60}});
  s.Loading_NameBar = TolviSDK::node("NameBar", m, {{250, 60}, {300, 40}});
  for (int i = 0; i < 3; ++i) {
    s.Loading_Dots.push_back(
        TolviSDK::picture(p.art, "Dot" + std::to_string(i), s.Loading_NameBar, "", {{-60.0f + 60 * i, 0}, {30, 30}}));
  }
  core::Object* ring = TolviSDK::node("Timer", m, {{0, -200}, {260, 260}});
  auto* ringImage = TolviSDK::picture(p.art, ring, "", kButton);
  ringImage->setType(ui::Image::Type::Filled);
  TolviSDK::node("Inner", ring, {{0, 0}, {200, 200}});
  s.Timer = ring;
  s.Waiting_Player_Time = text(p, "WaitingTime", m, "", {{0, -200}, {200, 80}}, 60);
  s.MatchmakingText = &text(p, "MatchmakingText", m, "Finding a match", {{0, -420}, {800, 60}})->object();
  s.Matchnotfound_txt = text(p, "MatchNotFound", m, "  Searching for Opponent", {{0, -500}, {900, 60}});
  s.UserNotFound_Text = text(p, "UserNotFound", m, " ", {{0, -570}, {900, 60}});
  s.tryAgain_Btn = button(p, "TryAgain", m, "Try again", {{-220, -720}, {380, 110}}, [&manager] { manager.TryAgain(); });
  s.Backtolobby_Btn =
      button(p, "BackToLobby", m, "Back to lobby", {{220, -720}, {380, 110}}, [&manager] { manager.BacktoLobby(); });
  // Try again and Back to lobby start hidden by scale, while Cancel, made next, is visible from
  // the start of the search screen.
  s.tryAgain_Btn->object().transform().setLocalScale({0, 0, 0});
  s.Backtolobby_Btn->object().transform().setLocalScale({0, 0, 0});
  s.Cancel_Btn = button(p, "Cancel", m, "Cancel", {{0, -850}, {380, 110}}, [&manager] { manager.Cancel_Btn(); });
  s.GamePlayPanels[Yahtzee_UIManager::kMatchMakingPanel] = m;
}

void buildResult(Parts& p, Yahtzee_UIManager& s, Yahtzee_GameManager& manager) {
  core::Object* r = panel(p, "Result", kGround, 0);
  s.GameResult_Title = TolviSDK::picture(p.art, "Title", r, "", {{0, 700}, {800, 160}}, kPanel);
  s.GameResult_txt = text(p, "ResultText", r, "", {{0, 700}, {700, 100}}, 70);
  s.Congrats_txt = text(p, "Congrats", r, "", {{0, 540}, {1000, 120}});
  // Index 0 is the own side on the left and index 1 the opponent's on the right, in each per-side
  // array filled below.
  const char* sides[2] = {"Own", "Opponent"};
  for (int i = 0; i < 2; ++i) {
    core::Object* side = TolviSDK::node(sides[i], r, {{i == 0 ? -260.0f : 260.0f, 150}, {460, 700}});
    s.Result_Frame[i] = TolviSDK::picture(p.art, side, "", kPanel);
    // The Winner_ fields take the left, own side and the Looser_ fields the right, opponent's
    // side. This is fixed here before a match has a result, so the names do not tell who won.
    ui::Image* avatar = TolviSDK::picture(p.art, "Avatar", side, "", {{0, 150}, {240, 240}});
    ui::Text* name = text(p, "Name", side, "", {{0, -20}, {420, 60}});
    ui::Text* score = text(p, "Score", side, "", {{0, -100}, {420, 60}});
    ui::Text* coins = text(p, "Coins", side, "", {{0, -180}, {420, 60}});
    s.Userleft_Text[i] = text(p, "Left", side, "", {{0, -260}, {420, 60}});
    s.Winner_Crown[i] = TolviSDK::node("Crown", side, {{0, 320}, {120, 80}}, false);
    TolviSDK::picture(p.art, s.Winner_Crown[i], "", kButton);
    (i == 0 ? s.Winner_Avatar : s.Looser_Avatar) = avatar;
    (i == 0 ? s.Winner_Name : s.Looser_Name) = name;
    (i == 0 ? s.Winner_Score : s.Looser_Score) = score;
    (i == 0 ? s.Winner_Credited_Coins : s.Looser_Deducted_Coins) = coins;
  }
  s.Confetty_Win_Particles = TolviSDK::node("Confetti", r, {{0, 0}, {1080, 1920}}, false);
  addParticleBurst(s.Confetty_Win_Particles, "Particle", core::Color::rgb8(120, 220, 255), 120, 600);
  s.Playagain_Btn =
      button(p, "PlayAgain", r, "Play again", {{-220, -700}, {380, 110}}, [&manager] { manager.Play_Again_Btn(); });
  // The strip is a child of the Play again button, so it moves and scales with it; at 380 wide it
  // spans the whole button, and its fill amount sets how much is drawn.
  s.Play_Again_Timer = TolviSDK::picture(p.art, "Ring", &s.Playagain_Btn->object(), "", {{0, 0}, {380, 10}}, kPanel);
  s.Play_Again_Timer->setType(ui::Image::Type::Filled);
  button(p, "BackToLobby", r, "Back to lobby", {{220, -700}, {380, 110}}, [&manager] { manager.BacktoLobby(); });
  s.GamePlayPanels[Yahtzee_UIManager::kResultPanel] = r;
}

// Two ways of hiding are used: the leave, settings and no-internet popups stay active at scale 0,
// while the server popup, the input blocker and the error popup are inactive. Code that shows one
// of them has to undo the same thing: raising the scale of an inactive object shows nothing.
void buildPopups(Parts& p, Yahtzee_UIManager& s, Yahtzee_GameManager& manager) {
  s.LeaveGamePopup = popup(p, "LeavePopup");
  core::Object* box = s.LeaveGamePopup->child(0);
  text(p, "Text", box, "Leave the match?", {{0, 150}, {800, 80}});
  button(p, "Yes", box, "Leave", {{-200, -150}, {320, 110}}, [&manager, &s] {
    s.Leave_Panel(false);
    manager.Leave_Btn();
  });
  button(p, "No", box, "Stay", {{200, -150}, {320, 110}}, [&s] { s.Leave_Panel(false); });
  s.SettingPopup = popup(p, "SettingPopup");
  button(p, "Close", s.SettingPopup->child(0), "Close", {{0, -250}, {320, 110}}, [&s] { s.Setting_Panel(false); });
  s.NointernetPopup = popup(p, "NoInternet");
  text(p, "Text", s.NointernetPopup->child(0), "No internet connection", {{0, 0}, {800, 80}});

  s.LowBalance_Popup = TolviSDK::filler("ServerPopup", p.root, false);
  TolviSDK::backdrop(p.art, s.LowBalance_Popup, "", 0.6f);
  core::Object* content = TolviSDK::node("Content", s.LowBalance_Popup, {{0, 0}, {900, 700}});
  TolviSDK::picture(p.art, content, "", kPanel, true);
  s.Popup_Header = text(p, "Title", content, "", {{0, 250}, {800, 80}});
  s.Popup_msg = text(p, "Message", content, "", {{0, 50}, {800, 300}});
  button(p, "Ok", content, "OK", {{0, -250}, {320, 110}}, [&s] { s.CloseServerPopup(); });

  s.Interection_Layer = TolviSDK::filler("InputBlocker", p.root, false);
  // Alpha 0 makes the blocker invisible: while active it takes taps meant for the screens and
  // popups made before it, without changing the picture.
  TolviSDK::backdrop(p.art, s.Interection_Layer, "", 0.0f);
  // The address error ends the run: nothing may cover it.
  s.ErrorPopup = TolviSDK::filler("ErrorPopup", p.root, false);
  TolviSDK::backdrop(p.art, s.ErrorPopup, "", 0.6f);
  core::Object* error = TolviSDK::node("Content", s.ErrorPopup, {{0, 0}, {900, 600}});
  TolviSDK::picture(p.art, error, "", kPanel, true);
  s.ErrorPopup_msg = text(p, "Message", error, "", {{0, 80}, {800, 200}});
  // The error popup is made after the blocker, so Exit can be tapped even while the blocker is
  // active.
  button(p, "Exit", error, "Exit", {{0, -200}, {320, 110}}, [&s] { s.OnErrorPopupButton(); });

}

// The loading cover starts active at full scale, unlike the board, matchmaking and result screens,
// and is made after them, so it hides them until it is taken away.
void buildLoading(Parts& p, Yahtzee_Loading& loading) {
  core::Object* l = TolviSDK::filler("Loading", p.root);
  TolviSDK::picture(p.art, l, "", kGround, true);
  loading.LoadingPanel = l;
  loading.Yatzhy_Logo = TolviSDK::picture(p.art, "Logo", l, "", {{0, 300}, {600, 300}}, kButton);
  loading.Yatzhy_Logo->setAlpha(0);
  text(p, "Name", &loading.Yatzhy_Logo->object(), "YAHTZEE", {{0, 0}, {600, 200}}, 90);
  core::Object* holder = TolviSDK::node("Ring", l, {{0, -300}, {200, 200}}, false);
  loading.Loader = TolviSDK::picture(p.art, "Loader", holder, "", {{0, 0}, {200, 200}}, kButton);
  loading.Loader->setType(ui::Image::Type::Filled);
}

}  // namespace

void buildYahtzeeScene(core::SceneContext& context, const YahtzeeSceneOptions& options) {
  const YahtzeeSceneSettings settings = YahtzeeSceneSettings::read(context.settings);
  auto art = std::make_shared<TolviSDK::SceneArt>(tolvi::bundle::sceneBundleFor(context.name), "Yahtzee");

  // The connection's object outlives the scene; a second load finds the first and keeps it.
  core::Object* network = core::Object::create("YahtzeeNetwork");
  auto* builder = network->addComponent<Yahtzee_Socket_EventManager>();
  auto* receiver = network->addComponent<Yahtzee_Socket_EventRecevier>();
  auto* connection = network->addComponent<Yahtzee_Socket_Handler>();
  // This asks whether the setting was given, not whether it is true, so an explicit false is
  // applied; a setting left out keeps the component's own value.
  if (settings.isGameRunOnSDK) connection->isGameRunOnSDK = *settings.isGameRunOnSDK;
  // A URL that is given but empty still replaces the component's value, unlike the log file names
  // below, which need some text to count.
  if (settings.socketUrl_Dev.present()) connection->socketUrl_Dev = settings.socketUrl_Dev.str();
  if (settings.socketUrl_Stage.present()) connection->socketUrl_Stage = settings.socketUrl_Stage.str();
  if (settings.buildUrl) connection->buildUrl = *settings.buildUrl;
  // Zero or a negative interval is ignored and the component's own value stays; the probe timeout
  // below follows the same rule.
  if (settings.checkInterval && *settings.checkInterval > 0) connection->checkInterval = *settings.checkInterval;
  if (settings.Profile_Pic.present()) builder->Profile_Pic = settings.Profile_Pic.str();
  // The event manager and the connection point at each other, and the connection knows the
  // receiver. The receiver gets its handlers further down, once the data component exists.
  builder->socketHandler = connection;
  connection->eventManager = builder;
  connection->socketReceiver = receiver;

  core::Object* managers = core::Object::create("YahtzeeManagers");
  // Both logs are on unless their setting says false, and one setting, writeLogToFile, decides for
  // both whether they write to a file.
  if (settings.lineLogEnabled.value_or(true)) {
    auto* line = managers->addComponent<CustomLogSaver>();
    if (settings.logFileName.present() && !settings.logFileName.empty()) line->logFileName = settings.logFileName.str();
    line->writeToFile = settings.writeLogToFile.value_or(true);
  }
  if (settings.entryLogEnabled.value_or(true)) {
    auto* entry = managers->addComponent<Yahtzee_Log_Saver>();
    if (settings.entryLogFileName.present() && !settings.entryLogFileName.empty()) {
      entry->_fileName = settings.entryLogFileName.str();
    }
    entry->writeToFile = settings.writeLogToFile.value_or(true);
  }
  auto* audio = managers->addComponent<Yahtzee_AudioManager>();
  {
    const char* names[3] = {"Effects", "Music", "Warning"};
    core::Ref<tolvi::audio::AudioSource>* sources[3] = {&audio->audioSource, &audio->BG_audioSource,
                                                        &audio->WarnTime_audioSource};
    for (int i = 0; i < 3; ++i) *sources[i] = core::Object::create(names[i], managers)->addComponent<tolvi::audio::AudioSource>();
    audio->BG_audioSource->setClip(art->clip("BackgroundSound"));
    // Music and warning each get a fixed clip and loop until stopped; the effects source is given
    // no clip here.
    audio->BG_audioSource->setLoop(true);
    audio->WarnTime_audioSource->setClip(art->clip("Warning_Timer_Sound"));
    audio->WarnTime_audioSource->setLoop(true);
    for (const char* clip : {"DiceRollSound", "YatzhySound", "ButtonClick", "Check_Score_Sound", "BonusSound",
                             "Playerjoined_Sound", "Panel_On", "WinSound", "Loosersound"}) {
      // The clip's own name is the map key, so a lookup must use these exact spellings.
      audio->clips[clip] = art->clip(clip);
    }
  }
  auto* screens = managers->addComponent<Yahtzee_UIManager>();
  auto* manager = managers->addComponent<Yahtzee_GameManager>();
  // Copied after the settings were applied to the connection, so both hold the same value; an
  // earlier copy would miss the setting.
  manager->isGameRunOnSDK = connection->isGameRunOnSDK;
  auto* loading = managers->addComponent<Yahtzee_Loading>();
  auto* data = managers->addComponent<Yahtzee_Serialize_Data>();
  data->uiManager = screens;
  data->gameManager = manager;
  // This may be null here; the last step of the build then puts in the play area's own play side.
  data->playSide = options.play;
  receiver->handlers = data;
  managers->addComponent<Yahtzee_HeartBeat_Manager>();
  auto* status = managers->addComponent<Yahtzee_Internet_Status>();
  if (settings.probeUrl.present()) status->probeUrl = settings.probeUrl.str();
  if (settings.probeTimeout && *settings.probeTimeout > 0) status->probeTimeout = *settings.probeTimeout;

  core::Object* root = core::Object::create("Yahtzee");
  ui::rectOf(root)->setGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, kCanvas);
  root->addComponent<ui::Canvas>()->setRenderMode(ui::RenderMode::ScreenSpace);
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  scaler->setReferenceResolution(kCanvas);
  scaler->setMatchWidthOrHeight(0.5f);
  root->addComponent<ui::TouchReceiver>();
  TolviSDK::picture(*art, TolviSDK::filler("Background", root), "", kGround);

  Parts parts{*art, root};
  // The helpers write screens into this list by index, so its slots have to exist first; slots
  // that get no screen stay null.
  screens->GamePlayPanels.assign(6, nullptr);
  for (const std::string& avatar : settings.avatars) screens->Avatars.push_back(art->sprite(avatar));
  // This order sets the layers: the loading cover above the three screens, and the popups above
  // the cover.
  buildBoard(parts, *screens, *manager);
  buildMatchMaking(parts, *screens, *manager);
  buildResult(parts, *screens, *manager);
  buildLoading(parts, *loading);
  buildPopups(parts, *screens, *manager);
  // The area goes under the board panel stored by buildBoard, and the toggles go into the settings
  // popup's box, its first child.
  data->ownedPlay = buildPlayArea(*art, screens->panel(Yahtzee_UIManager::kBoardPanel), managers,
                                  screens->SettingPopup != nullptr ? screens->SettingPopup->child(0) : nullptr, *screens);
  // A play side passed in the options wins. The built one is owned by the data component either
  // way, and its components stay on the managers.
  if (data->playSide == nullptr) data->playSide = data->ownedPlay.get();
}

void registerYahtzeeScene(core::SceneManager& scenes) {
  // Each load of the scene runs the whole build again, with default options.
  scenes.registerScene(std::string(kYahtzeeScene), [](core::SceneContext& context) { buildYahtzeeScene(context); });
}

}  // namespace Yahtzee

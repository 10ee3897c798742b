/*
 * Assembles the whole table scene in code and wires its parts together. The entry function reads
 * the settings, creates the managers object with the game components, then the network object with
 * the socket components, then the canvas. One build function per panel creates the visible objects
 * and stores pointers to them in the UIManager, GameMaster, MatchmakingHandler or Splashscreen, so
 * those components have to exist before the panels are built. Settings pass through checks on the
 * way, so an absent or unusable value mostly leaves a component as it was. The loading panel is
 * switched on last, once every panel is registered.
 */
#include "slicewave_scene_builder.h"

#include <memory>

#include "slicewave/slicewave_scene.h"
#include "slicewave_all_action.h"
#include "slicewave_custom_log_saver.h"
#include "slicewave_game_master.h"
#include "slicewave_imageloader.h"
#include "slicewave_matchmaking_handler.h"
#include "slicewave_playfield_builder.h"
#include "slicewave_scene_settings.h"
#include "slicewave_socket_event_getter.h"
#include "slicewave_socket_event_sender.h"
#include "slicewave_socket_master.h"
#include "slicewave_sound_master.h"
#include "slicewave_splashscreen.h"
#include "slicewave_table_play.h"
#include "slicewave_text_mesh_shader_loader.h"
#include "slicewave_ui_manager.h"
#include "tolvi/audio/source.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/event_system.h"
#include "tolvi/ui/rect_transform.h"

namespace Slicewave {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::Place;

namespace {

// Reference size of the canvas. The root is centred, so x runs from -960 to 960 and y from -540 to
// 540; a label at {760, 500} sized 360 x 50 ends at x 940, just inside the right edge.
constexpr ui::Vec2 kCanvas{1920, 1080};
constexpr core::Color kGround = core::Color::rgb8(16, 38, 52);
constexpr core::Color kPanel = core::Color::rgb8(24, 70, 88);
constexpr core::Color kButton = core::Color::rgb8(240, 150, 40);

// The scene's own play, owned by the scene's managers object.
class TablePlayHolder : public core::Component {
 public:
  // Held by value, so it lives exactly as long as this component. Its address is handed to the
  // UIManager and the hub member, which must not use it after the managers object is gone.
  TablePlay play;
};

// The play's members of the reset hub (the spawner's and the blades'), joined first.
class PlayHubMember : public core::Component {
 public:
  // Not owned. It is assigned after addComponent returns, so it can still be null while the
  // component is being enabled.
  SlicewavePlay* play = nullptr;

 protected:
  void onEnable() override {
    // The callback looks at the pointer when a reset fires, not when it joins, so it picks up a
    // play assigned later. It captures this, which is why onDisable has to leave the hub under the
    // same key.
    AllAction::ResetAll().join(this, [this] {
      if (play != nullptr) play->ResetAllGame();
    });
  }
  void onDisable() override { AllAction::ResetAll().leave(this); }
};

// What the build functions share. The art is a reference and must outlive the struct; root stays
// null until the canvas exists, so until then it may go just to functions that do not touch root,
// such as buildSound.
struct Parts {
  TolviSDK::SceneArt& art;
  core::Object* root;
};

ui::Text* text(Parts& p, const std::string& name, core::Object* parent, const std::string& value, Place place,
               int size = 40) {
  ui::Text* t = TolviSDK::label(p.art, name, parent, value, place, {.size = size});
  // Labels made through this helper get the shader loader as well; one created directly with
  // TolviSDK::label would miss it.
  t->object().addComponent<TextMeshShaderLoader>();
  return t;
}

// Creates a captioned button and tints its image if it has one. The callers' click handlers
// capture the UIManager by reference, so that component has to outlive the buttons.
ui::Button* button(Parts& p, const std::string& name, core::Object* parent, const std::string& caption, Place place,
                   std::function<void()> onClick) {
  ui::Button* b = TolviSDK::button(p.art, name, parent, "", place, caption, {.size = 40});
  if (auto* image = b->getComponent<ui::Image>()) image->setColor(kButton);
  b->onClick().addListener(std::move(onClick));
  return b;
}

// Creates a panel under the root and registers it at the index given by its enum value, so that
// value must lie within allGamePanels. With no ground colour the panel gets no picture of its own,
// and the caller may add a backdrop instead.
core::Object* panel(Parts& p, UIManager& s, GamePanels which, const std::string& name, std::optional<core::Color> ground) {
  core::Object* o = TolviSDK::filler(name, p.root);
  if (ground) TolviSDK::picture(p.art, o, "", *ground, true);
  s.allGamePanels[static_cast<std::size_t>(which)] = o;
  return o;
}

// Loads numbered sprites counting from 0: stem "Combo" with count 10 gives Combo0 to Combo9. The
// position in the result equals the number in the name.
std::vector<std::shared_ptr<ui::Sprite>> sprites(Parts& p, const std::string& stem, int count) {
  std::vector<std::shared_ptr<ui::Sprite>> out;
  for (int i = 0; i < count; ++i) out.push_back(p.art.sprite(stem + std::to_string(i)));
  return out;
}

// An object with one image, the template of the badge and the splashes.
core::Template imageTemplate(std::string name, ui::Vec2 size) {
  // The closure owns its copy of the name and size because it is stored and called after this
  // function has returned. Each call makes a new object under the given parent, with no sprite set
  // yet.
  return [name = std::move(name), size](core::Object* parent) {
    core::Object* o = TolviSDK::node(name, parent, {{0, 0}, size});
    o->addComponent<ui::Image>();
    return o;
  };
}

// Builds the in-game panel. It has to run before the matchmaking and result builders, since all
// three append to the same per-slot lists and the entry at index 0 is expected to be the one from
// this panel.
void buildGameplay(Parts& p, UIManager& s, GameMaster& master) {
  core::Object* g = panel(p, s, GamePanels::Gameplay, "Gameplay", std::nullopt);
  s.tebleID = text(p, "TableId", g, "", {{760, 500}, {360, 50}}, 28);
  s.fpsText = text(p, "Fps", g, "", {{-880, 500}, {120, 50}}, 26);
  s.realTimeText = text(p, "Clock", g, "", {{-700, 500}, {220, 50}}, 26);
  // Slot 0 (left) and slot 1 (right): name, score.
  for (int slot = 0; slot < 2; ++slot) {
    const float x = slot == 0 ? -640.0f : 640.0f;
    core::Object* side = TolviSDK::node(slot == 0 ? "Player" : "Opponent", g, {{x, 420}, {520, 160}});
    PlayerData& d = s.playerDetails[static_cast<std::size_t>(slot)];
    d.userProfilesPics.push_back(TolviSDK::picture(p.art, "Avatar", side, "", {{-180, 0}, {120, 120}}));
    // First entry of the slot's name list. JoinTable writes the username to the whole list and
    // then puts "You" back at index 0 of slot 0, which is this label.
    d.playerNameText.push_back(text(p, "Name", side, slot == 0 ? "You" : "", {{60, 30}, {340, 50}}, 34));
    d.playerScoreText.push_back(text(p, "Score", side, "", {{60, -30}, {340, 50}}, 34));
  }
  s.currentScoreText = text(p, "CurrentScore", g, "", {{0, 470}, {300, 80}}, 64);
  core::Object* lives = TolviSDK::node("Lives", g, {{0, 380}, {360, 90}});
  for (int i = 0; i < 3; ++i) {
    // The three icons sit at x -110, 0 and 110 and start out showing a life that is left.
    s.wrongImages[static_cast<std::size_t>(i)] =
        TolviSDK::picture(p.art, "Life" + std::to_string(i), lives, "LifeLeft", {{-110.0f + 110 * i, 0}, {90, 90}});
  }
  core::Object* title = TolviSDK::node("Title", g, {{0, 0}, {900, 300}});
  master.titleAnimation = title->addComponent<ui::Animator>();
  master.titleImages.push_back(TolviSDK::picture(p.art, "Image", title, "Title", {{0, 60}, {800, 200}}));
  master.gamestartCountDowntext = text(p, "Countdown", title, "", {{0, -110}, {300, 120}}, 100);
  s.cowndownObj = TolviSDK::node("ResumeCountdown", g, {{0, 0}, {400, 300}}, false);
  s.cowndownTimertxt = text(p, "Text", s.cowndownObj, "", {{0, 0}, {400, 300}}, 160);
  s.splashLayer = TolviSDK::filler("Splashes", g);
  s.splashImage = TolviSDK::picture(p.art, "BombFlash", g, "", {{0, 0}, kCanvas}, core::Color::white());
  // The flash covers the whole canvas, so it starts both fully transparent and scaled to zero.
  // Code that shows it has to raise the alpha and the scale.
  s.splashImage->setColor({1, 1, 1, 0});
  s.splashImage->transform().setLocalScale({0, 0, 0});
  // Stored as templates, not objects: nothing appears on the panel until someone calls them with a
  // parent.
  s.comboMainSpriteObj = imageTemplate("ComboBadge", {240, 140});
  s.mainSplash = imageTemplate("Splash", {260, 260});
  s.comboSprites = sprites(p, "Combo", 10);
  s.splashSprites = sprites(p, "Splash", 6);
  // The two looks of a life icon, loaded up front so that a change of lives just swaps sprites.
  // The first is the one the icons were built with.
  s.writeSprite = p.art.sprite("LifeLeft");
  s.wrongSprite = p.art.sprite("LifeLost");
  button(p, "Leave", g, "Leave", {{860, 420}, {160, 70}}, [&s] { s.LeaveButton(); });
}

// Builds the box shown between the end of play and the result. The reason and score labels start
// empty and are kept for later; the waiting line is fixed text, so no pointer to it is stored.
void buildGameOver(Parts& p, UIManager& s) {
  core::Object* o = panel(p, s, GamePanels::GameOver, "GameOver", std::nullopt);
  TolviSDK::backdrop(p.art, o, "", 0.5f);
  core::Object* box = TolviSDK::node("Box", o, {{0, 0}, {900, 500}});
  TolviSDK::picture(p.art, box, "", kPanel, true);
  s.reasonTxt = text(p, "Reason", box, "", {{0, 130}, {860, 90}}, 56);
  s.gameoverScoreText = text(p, "Score", box, "", {{0, -20}, {400, 120}}, 90);
  text(p, "Waiting", box, "Waiting for the result", {{0, -170}, {800, 60}}, 34);
}

// Builds the opponent search panel, splitting its parts between the UIManager, which holds the
// player slots and the timer, and the handler, which holds the search pictures and messages.
void buildMatchMaking(Parts& p, UIManager& s, MatchmakingHandler& m) {
  core::Object* o = panel(p, s, GamePanels::MatchcMaking, "MatchMaking", kGround);
  s.playerDetails[0].userProfilesPics.push_back(
      TolviSDK::picture(p.art, "OwnPicture", o, "", {{-420, 80}, {260, 260}}));
  s.playerDetails[0].playerNameText.push_back(text(p, "OwnName", o, "", {{-420, -90}, {400, 60}}));
  text(p, "OwnName2", o, "You", {{-420, -150}, {400, 50}}, 30);
  m.opponentProfileImage = TolviSDK::picture(p.art, "OpponentPicture", o, "Profile2", {{420, 80}, {260, 260}});
  // The same image is now held twice, by the handler and in slot 1's picture list, so a change
  // made through either one shows in this place.
  s.playerDetails[1].userProfilesPics.push_back(m.opponentProfileImage);
  s.playerDetails[1].playerNameText.push_back(text(p, "OpponentName", o, "...", {{420, -90}, {400, 60}}));
  m.vs = TolviSDK::node("Vs", o, {{0, 80}, {160, 160}});
  TolviSDK::picture(p.art, m.vs, "Vs", kButton);
  // Profile0 to Profile4. The opponent picture starts with Profile2, which belongs to this set.
  m.randomProfiles = sprites(p, "Profile", 5);
  m.matchTextIng = TolviSDK::picture(p.art, "MatchText", o, "FindingMatch", {{0, 380}, {700, 110}});
  m.findingMatchSprite = p.art.sprite("FindingMatch");
  m.matchNotFoundSprite = p.art.sprite("MatchNotFound");
  m.opponentInfoIcon = p.art.sprite("OpponentInfo");
  m.findingObject = TolviSDK::node("Finding", o, {{0, -260}, {500, 60}});
  text(p, "Text", m.findingObject, "Finding an opponent", {{0, 0}, {500, 60}}, 34);
  // Occupies the same spot as the "Finding" line, at y -260, so the two texts would overlap if
  // both were active.
  m.pleaseTryAgainImg = TolviSDK::node("PleaseTryAgain", o, {{0, -260}, {700, 80}}, false);
  text(p, "Text", m.pleaseTryAgainImg, "No opponent found. Please try again.", {{0, 0}, {700, 80}}, 36);
  s.matchmakingTimertxt = text(p, "Timer", o, "", {{0, -60}, {200, 90}}, 70);
  // The pointer is kept because JoinTable disables this button once an opponent's entry arrives.
  m.cancleButton = button(p, "Cancel", o, "Back", {{0, -400}, {300, 100}}, [&s] { s.BackToLobby(); });
}

// Builds the result panel: a status picture, one framed side per slot and the two buttons that
// lead on from it. The sprites for the possible outcomes are loaded here so that showing a result
// needs no further lookups.
void buildResult(Parts& p, UIManager& s) {
  core::Object* o = panel(p, s, GamePanels::ResultScreen, "Result", kGround);
  s.winStatus = TolviSDK::picture(p.art, "Status", o, "Waiting", {{0, 380}, {700, 160}});
  s.youWon = p.art.sprite("YouWon");
  s.youLost = p.art.sprite("YouLost");
  s.gameTie = p.art.sprite("GameTie");
  s.waittigSprite = p.art.sprite("Waiting");
  s.frameSprite = p.art.sprite("Frame");
  s.winFrameSprite = p.art.sprite("WinFrame");
  s.tieFrameSprite = p.art.sprite("TieFrame");
  for (int slot = 0; slot < 2; ++slot) {
    const float x = slot == 0 ? -400.0f : 400.0f;
    core::Object* side = TolviSDK::node(slot == 0 ? "Own" : "Opponent", o, {{x, 20}, {460, 520}});
    ui::Image* frame = TolviSDK::picture(p.art, side, "Frame", kPanel);
    (slot == 0 ? s.playerOneFrame : s.playerTwoFrame) = frame;
    PlayerData& d = s.playerDetails[static_cast<std::size_t>(slot)];
    // The frame is reachable both through the slot record and through playerOneFrame or
    // playerTwoFrame; they point at one image, so setting a sprite through one changes the other.
    d.userProfilesFrame = frame;
    d.userProfilesPics.push_back(TolviSDK::picture(p.art, "Avatar", side, "", {{0, 120}, {220, 220}}));
    d.playerNameText.push_back(text(p, "Name", side, slot == 0 ? "You" : "...", {{0, -40}, {420, 60}}));
    d.playerScoreText.push_back(text(p, "Score", side, "", {{0, -120}, {420, 60}}));
    d.playerWinningText = text(p, "Winning", side, "", {{0, -200}, {420, 60}});
  }
  core::Object* battle = TolviSDK::node("NewBattle", o, {{-250, -400}, {380, 110}});
  s.newBattleImage = TolviSDK::picture(p.art, battle, "", kButton);
  s.newBattleImage->setType(ui::Image::Type::Filled);
  // The fill starts empty behind a button of the same 380 x 110 size, so the amount filled can
  // grow underneath the caption.
  s.newBattleImage->setFillAmount(0);
  s.newBattleAnim = battle->addComponent<ui::Animator>();
  s.playBattle = button(p, "PlayAgain", battle, "Play again", {{0, 0}, {380, 110}}, [&s] { s.LoadScene(); });
  // Starts without input, and the lobby button below starts hidden, so neither can be used until
  // other code enables it.
  s.playBattle->setInteractable(false);
  s.backToLobby = button(p, "BackToLobby", o, "Back to lobby", {{250, -400}, {380, 110}}, [&s] { s.BackToLobby(); });
  s.backToLobby->object().setActive(false);
}

// The text is fixed, so the UIManager needs nothing from here but the registered panel.
void buildNoInternet(Parts& p, UIManager& s) {
  core::Object* o = panel(p, s, GamePanels::IntenetConnection, "NoInternet", std::nullopt);
  TolviSDK::backdrop(p.art, o, "", 0.7f);
  text(p, "Text", o, "No internet connection. Reconnecting...", {{0, 0}, {1200, 100}}, 48);
}

// The bar and percentage go to the Splashscreen instead of the UIManager, because that component
// drives them. The label starts at "0%" so that it reads sensibly before the first update.
void buildLoading(Parts& p, UIManager& s, Splashscreen& splash) {
  core::Object* o = panel(p, s, GamePanels::LoadingScreen, "Loading", kGround);
  TolviSDK::picture(p.art, "Logo", o, "Title", {{0, 200}, {800, 240}});
  core::Object* bar = TolviSDK::node("Bar", o, {{0, -200}, {900, 40}});
  TolviSDK::picture(p.art, bar, "", kPanel);
  splash.slider = bar->addComponent<ui::Slider>();
  splash.percentageText = text(p, "Percentage", o, "0%", {{0, -280}, {300, 60}});
}

// The message starts empty and is filled when a popup arrives; the box around it is tall enough
// for several lines at size 40.
void buildLowInternet(Parts& p, UIManager& s) {
  core::Object* o = panel(p, s, GamePanels::LowInternet, "LowInternet", std::nullopt);
  TolviSDK::backdrop(p.art, o, "", 0.7f);
  core::Object* box = TolviSDK::node("Box", o, {{0, 0}, {1000, 500}});
  TolviSDK::picture(p.art, box, "", kPanel, true);
  s.messageText = text(p, "Message", box, "", {{0, 60}, {940, 260}}, 40);
  button(p, "Exit", box, "Exit", {{0, -170}, {320, 100}}, [&s] { s.BackToLobby(); });
}

// Builds the sound object with one source for effects and one for looping music. It reads just the
// art from parts, which lets it run before there is a canvas.
void buildSound(Parts& p, core::Object* parent) {
  core::Object* o = core::Object::create("SoundMaster", parent);
  core::Object::create("Effects", o)->addComponent<tolvi::audio::AudioSource>();
  auto* music = core::Object::create("Music", o)->addComponent<tolvi::audio::AudioSource>();
  music->setClip(p.art.clip("Music"));
  music->setLoop(true);
  // Added after both child sources, so they already exist when this component wakes.
  auto* sound = o->addComponent<SoundMaster>();
  // Clips are pushed in table order, so index i in audioClips belongs to entry i of
  // kSoundEffectsNames. Skipping an entry would shift the ones after it.
  for (const auto& entry : kSoundEffectsNames) sound->audioClips.push_back(p.art.clip(entry.name));
  // These names count from 1, unlike the numbered sprites: Blade1 to Blade3, then Splatter1 and
  // Splatter2.
  for (int i = 1; i <= 3; ++i) sound->bladeSounds.push_back(p.art.clip("Blade" + std::to_string(i)));
  for (int i = 1; i <= 2; ++i) sound->splatterSound.push_back(p.art.clip("Splatter" + std::to_string(i)));
}

}  // namespace

// Builds the scene into the given context. A play passed in the options is kept as a raw pointer
// and stays the caller's, so it must live at least as long as the scene.
void buildSlicewaveScene(core::SceneContext& context, const SlicewaveSceneOptions& options) {
  const SlicewaveSceneSettings settings = SlicewaveSceneSettings::read(context.settings);
  // Shared ownership, because the sprite lookup given to buildPlayfield holds on to the art and
  // may run after this function has returned.
  auto art = std::make_shared<TolviSDK::SceneArt>(tolvi::bundle::sceneBundleFor(context.name), "Slicewave");

  core::Object* managers = core::Object::create("SlicewaveManagers");
  auto* log = managers->addComponent<CustomLogSaver>();
  // A name that is present but empty is passed over too, so the log keeps its default file name.
  if (settings.logFileName.present() && !settings.logFileName.empty()) log->logFileName = settings.logFileName.str();
  log->writeToFile = settings.writeLogToFile.value_or(true);
  Parts parts{*art, nullptr};
  buildSound(parts, managers);
  SlicewavePlay* play = options.play;
  // Without a play from the caller the scene makes its own, so the pointer is never null from here
  // on.
  if (play == nullptr) play = &managers->addComponent<TablePlayHolder>()->play;
  // Placed ahead of the UIManager and the other game components; moving it down changes the order
  // in which they join the reset hub.
  managers->addComponent<PlayHubMember>()->play = play;
  auto* screens = managers->addComponent<UIManager>();
  screens->play = play;
  // Zero and negative scales are ignored. This has to come before buildPlayfield, which is given
  // the resulting value and would otherwise be built at the default scale.
  if (settings.pixelsPerUnit && *settings.pixelsPerUnit > 0) screens->pixelsPerUnit = *settings.pixelsPerUnit;
  buildPlayfield(screens->pixelsPerUnit, art->clip("FruitCut"), [art](const std::string& name) { return art->sprite(name); });
  auto* master = managers->addComponent<GameMaster>();
  master->coundownClip = art->clip("CounDown");
  auto* matchmaking = managers->addComponent<MatchmakingHandler>();
  managers->addComponent<Imageloader>();
  auto* splash = managers->addComponent<Splashscreen>();
  // A duration of 0 or less counts as not set, so the splash keeps its own default length.
  if (settings.splashSeconds && *settings.splashSeconds > 0) splash->duration = *settings.splashSeconds;

  core::Object* network = core::Object::create("SlicewaveNetwork");
  auto* sender = network->addComponent<SocketEventSender>();
  if (settings.developerLobbyId.present()) sender->developerLobbyId = settings.developerLobbyId.str();
  if (settings.developerPicture.present()) sender->developerPicture = settings.developerPicture.str();
  network->addComponent<SocketEventGetter>();
  auto* connection = network->addComponent<SocketMaster>();
  if (settings.isGameRunOnSDK) connection->isGameRunOnSDK = *settings.isGameRunOnSDK;
  connection->allSocketURL = settings.allSocketURL;
  if (settings.serverType) connection->serverType = *settings.serverType;
  if (settings.developerToken.present()) connection->developerToken = settings.developerToken.str();

  core::Object* root = core::Object::create("Slicewave");
  ui::rectOf(root)->setGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, kCanvas);
  root->addComponent<ui::Canvas>()->setRenderMode(ui::RenderMode::ScreenSpace);
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  scaler->setReferenceResolution(kCanvas);
  // Halfway between matching the width and matching the height, so screens that are wider or
  // taller than 16:9 share the difference between both directions.
  scaler->setMatchWidthOrHeight(0.5f);
  root->addComponent<ui::TouchReceiver>();
  TolviSDK::picture(*art, TolviSDK::filler("Background", root), "Background", kGround);
  // From here on the panel helper has a parent to build under; the panel builders must not run
  // earlier.
  parts.root = root;
  buildGameplay(parts, *screens, *master);
  buildGameOver(parts, *screens);
  buildMatchMaking(parts, *screens, *matchmaking);
  buildResult(parts, *screens);
  buildNoInternet(parts, *screens);
  buildLoading(parts, *screens, *splash);
  buildLowInternet(parts, *screens);
  // Must follow the builders, because it works on the panels they registered.
  screens->OnlyOnePanelOn(GamePanels::LoadingScreen);
}

// The registered callback passes no options, so a scene started by name runs on its own TablePlay.
void registerSlicewaveScene(core::SceneManager& scenes) {
  scenes.registerScene(std::string(kSlicewaveScene), [](core::SceneContext& context) { buildSlicewaveScene(context); });
}

}  // namespace Slicewave

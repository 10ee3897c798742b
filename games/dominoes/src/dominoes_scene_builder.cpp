/*
 * Builds the Dominoes scene in code: the canvas, three screens, the board, the popups and the
 * manager components, wired together by assigning their members. The helpers run in a fixed order,
 * since each uses what earlier ones stored: the two player places go into the game manager first,
 * and the table, bonus, round end, leave and winner parts take them from there. One SceneArt
 * supplies the pictures and sounds, and the tunable values are read once from the context's
 * settings. Links between parts made at different times are set in buildDominoesScene after both
 * ends exist.
 */
#include "dominoes_scene_builder.h"

#include <memory>
#include <string>

#include "dominoes/dominoes_scene.h"
#include "dominoes_bonus_manager.h"
#include "dominoes_boneyard_system.h"
#include "dominoes_extra_pile_object.h"
#include "dominoes_game_manager.h"
#include "dominoes_generate_and_reset_piles_manager.h"
#include "dominoes_internet_handler.h"
#include "dominoes_pattern_manager.h"
#include "dominoes_piles_pooler.h"
#include "dominoes_player_leave.h"
#include "dominoes_players.h"
#include "dominoes_reconnection_manager.h"
#include "dominoes_round_end_animation.h"
#include "dominoes_round_end_manager.h"
#include "dominoes_scene_settings.h"
#include "dominoes_scene_table.h"
#include "dominoes_setting_manager.h"
#include "dominoes_show_popup_manager.h"
#include "dominoes_socket_connection.h"
#include "dominoes_socket_event_manger.h"
#include "dominoes_socket_event_receiver.h"
#include "dominoes_turn_system.h"
#include "dominoes_winner_declare.h"
#include "tolvi_custom_log_saver.h"
#include "tolvi/audio/source.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/shell/resource_loaders.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/layout.h"

namespace Dominoes {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::Place;

namespace {

// The sounds of the effects toggle, each on a player named after it.
constexpr const char* kSounds[] = {"UserTurn", "RoundComplete", "Bonus", "PointAdd", "Win", "Loss",
                                   "PopupOpen", "PilePlaced", "DiceClick", "DiceThrow", "DominoSound"};

constexpr core::Color kTableGreen{0.04f, 0.27f, 0.18f, 1};
// Shared by the popup and panel backgrounds; at 0.95 alpha a trace of what lies behind still
// shows.
constexpr core::Color kPanelGrey{0.15f, 0.15f, 0.18f, 0.95f};

// The positions and sizes below are in units of this 1080 by 1920 portrait canvas, measured from
// the parent's centre. The canvas edges are therefore at 540 to the sides and 960 up and down.
core::Object* buildCanvas() {
  core::Object* root = core::Object::create("Dominoes");
  root->addComponent<ui::Canvas>();
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  scaler->setReferenceResolution({1080, 1920});
  scaler->setMatchWidthOrHeight(0.5f);
  root->addComponent<ui::TouchReceiver>();
  return root;
}

// The name is used for both the object and the clip, so renaming a sound also changes which clip
// is looked up.
core::Ref<tolvi::audio::AudioSource> soundPlayer(TolviSDK::SceneArt& art, core::Object* parent, const std::string& name,
                                                 bool loop) {
  auto* source = core::Object::create(name, parent)->addComponent<tolvi::audio::AudioSource>();
  source->setClip(art.clip(name));
  source->setLoop(loop);
  return source;
}

// Creates the matchmaking screen's parts and stores them in the game manager. Index 0 of
// matchMakingProflies is the local player on the left, index 1 the opponent on the right.
void buildMatchMaking(TolviSDK::SceneArt& art, DominoesGameManager& gm, core::Object* screen) {
  TolviSDK::label(art, "Title", screen, "Finding an opponent", {{0, 700}, {900, 80}}, {.size = 48, .bold = true})
      ->object()
      .addComponent<TolviSDK::TextMeshShaderLoader>();
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -260.f : 260.f;
    // The name "Opponent" is a key: the place is looked up by it after the loop to take the two
    // sets below.
    core::Object* place = TolviSDK::node(i == 0 ? "Player" : "Opponent", screen, {{x, 100}, {300, 380}});
    MatchMakingProflies& profile = gm.matchMakingProflies[static_cast<std::size_t>(i)];
    profile.profileImage = TolviSDK::picture(art, "ProfileImage", place, "Profile", {{0, 60}, {220, 220}});
    profile.goldFrame = TolviSDK::picture(art, "GoldFrame", place, "GoldFrame", {{0, 60}, {240, 240}});
    profile.userName = TolviSDK::label(art, "UserName", place, "", {{0, -130}, {300, 60}}, {.size = 36});
  }
  // The opponent's place while searching ([0]) and once seated ([1]).
  core::Object* opponent = screen->find("Opponent");
  gm.opponentPlayersSets[0] = TolviSDK::node("Searching", opponent, {{0, 0}, {300, 380}});
  // The last argument is the active state at the start, so the screen opens with the searching set
  // and this one hidden.
  gm.opponentPlayersSets[1] = TolviSDK::node("Found", opponent, {{0, 0}, {300, 380}}, false);
  // Both animated parts are children of the searching set, so hiding that one node takes them away
  // together.
  gm.profileAmimation = &TolviSDK::picture(art, "ProfileAnimation", gm.opponentPlayersSets[0].get(), "Searching",
                                          {{0, 60}, {220, 220}})->object();
  gm.nametextAnimation = &TolviSDK::label(art, "NameAnimation", gm.opponentPlayersSets[0].get(), "Searching...",
                                          {{0, -130}, {300, 60}})->object();
  gm.entryFeeTxt = TolviSDK::label(art, "EntryFee", screen, "", {{0, -300}, {600, 70}}, {.size = 44, .bold = true});
  gm.roundTimerTxt = TolviSDK::label(art, "RoundTimer", screen, "", {{0, -500}, {300, 120}}, {.size = 96, .bold = true});
  // Hidden until a countdown needs it; a label is created visible, so this takes a call of its
  // own.
  gm.roundTimerTxt->object().setActive(false);
}

// Builds one player's strip. Both kinds share picture, name, score and turn timer; the opponent
// also gets a face-down stack with a counter, the local player the board, boneyard and timer
// texts. The members of the other kind stay empty, so code that handles both has to test them or
// look at IsOpponent.
DominoesPlayers* buildPlace(TolviSDK::SceneArt& art, core::Object* board, const std::string& name, float y, bool opponent,
                            const std::shared_ptr<ui::Sprite>& defaultImage) {
  core::Object* object = TolviSDK::node(name, board, {{0, y}, {1040, 200}});
  auto* place = object->addComponent<DominoesPlayers>();
  place->IsOpponent = opponent;
  place->defaultImage = defaultImage;
  place->profileImage = TolviSDK::picture(art, "ProfileImage", object, "Profile", {{-420, 0}, {150, 150}});
  place->Username = TolviSDK::label(art, "Username", object, "", {{-200, 40}, {260, 50}}, {.size = 32});
  place->ScoreText = TolviSDK::label(art, "ScoreText", object, "Points : 0", {{-200, -20}, {260, 50}}, {.size = 28});
  // Ring and seconds hang on this node, so switching it shows or hides both. The ring is 170 wide
  // around a 150 picture, which leaves 10 units visible on each side.
  place->TurnTimer = TolviSDK::node("TurnTimer", object, {{-420, 0}, {170, 170}}, false);
  place->timerImage = TolviSDK::picture(art, "Ring", place->TurnTimer.get(), "TimerRing", {{0, 0}, {170, 170}});
  place->turnTimerTxt = TolviSDK::label(art, "Seconds", place->TurnTimer.get(), "", {{0, -110}, {120, 50}});
  if (opponent) {
    place->opponentDice = &TolviSDK::picture(art, "OpponentDice", object, "PileBack", {{250, 0}, {90, 140}})->object();
    // A child of the stack picture, so the counter appears and disappears with it.
    place->opponentDiceTextCounter = TolviSDK::label(art, "Count", place->opponentDice.get(), "", {{0, 0}, {90, 60}});
    place->opponentDice->setActive(false);
  } else {
    place->BoradTxt = TolviSDK::label(art, "BoardText", object, "", {{160, 60}, {300, 44}}, {.size = 28});
    place->BoneyardTxt = TolviSDK::label(art, "BoneyardText", object, "", {{160, 10}, {300, 44}}, {.size = 28});
    place->TimerTxt = TolviSDK::label(art, "TimerText", object, "", {{160, -40}, {300, 44}}, {.size = 28});
  }
  return place;
}

// Builds the settings panel and the how to play pages. The index in settingButton carries the
// meaning: 0 is the effects, 1 the music, 2 the vibration, and the sound players below are added
// by the same numbers. The vibration toggle gets no player.
void buildSettings(TolviSDK::SceneArt& art, DominoesSettingManager& settings, const DominoesSceneSettings& values,
                   core::Object* root, core::Object* sounds) {
  core::Object* panel = TolviSDK::node("Settings", root, {{0, 0}, {800, 700}}, false);
  // The music toggle's name is a constant while the other two come from the scene's settings. Each
  // name also becomes the object's name and the label on screen.
  const std::string names[3] = {values.soundToggleName, std::string(kMusicToggle), values.vibrationToggleName};
  for (int i = 0; i < 3; ++i) {
    SettingButton& toggle = settings.settingButton[static_cast<std::size_t>(i)];
    toggle.buttonName = names[i];
    // On comes first, off second; the indicator sprites further down keep the same order.
    toggle.sprites = {art.sprite("ToggleOn"), art.sprite("ToggleOff")};
    // The rows step down by 150: y is 200, 50 and -100 for i = 0, 1 and 2. The label uses the same
    // formula, so both must change together.
    toggle.clickButton = TolviSDK::button(art, names[i], panel, "ToggleOn", {{200, 200.f - 150.f * i}, {160, 80}});
    toggle.buttonImage = toggle.clickButton->object().getComponent<ui::Image>();
    TolviSDK::label(art, names[i] + "Label", panel, names[i], {{-150, 200.f - 150.f * i}, {360, 60}});
  }
  // One player per effect, all under the first toggle. The round end code asks PlaySound for
  // "DominoSound", "PointAdd" and "RoundComplete", which are names from this list.
  for (const char* sound : kSounds) settings.settingButton[0].audioSource.push_back(soundPlayer(art, sounds, sound, false));
  // The only looping sound, and the only one under the music toggle.
  settings.settingButton[1].audioSource.push_back(soundPlayer(art, sounds, "BackgroundMusic", true));
  settings.audioSource = soundPlayer(art, sounds, "SettingButton", false);

  // A sibling of the settings panel, not its child, so the pages can be shown while the panel is
  // hidden.
  core::Object* howTo = TolviSDK::node("HowToPlay", root, {{0, 0}, {1000, 1400}}, false);
  settings.howToPlayObj = howTo;
  for (int page = 0; page < 4; ++page) {
    // Only page 0 starts active. The page and its indicator are added in the same pass, so one
    // index serves both lists.
    core::Object* p = TolviSDK::node("Page" + std::to_string(page), howTo, {{0, 100}, {900, 1000}}, page == 0);
    TolviSDK::picture(art, "Picture", p, "HowToPlay" + std::to_string(page), {{0, 0}, {900, 1000}});
    settings.pages.push_back(p);
    // The four dots stand 60 apart and centred, at x = -90, -30, 30 and 90. Adding a page means
    // shifting the start as well.
    settings.pageIndicter.push_back(
        TolviSDK::picture(art, "Indicator" + std::to_string(page), howTo, "Dot", {{-90.f + 60.f * page, -480}, {30, 30}}));
  }
  settings.indicterSprites = {art.sprite("DotOn"), art.sprite("DotOff")};
  settings.pointTxt = TolviSDK::label(art, "Points", howTo, "", {{0, 560}, {900, 80}});
  settings.nextPage = TolviSDK::button(art, "Next", howTo, "Arrow", {{400, -600}, {120, 100}}, ">");
  settings.previsePage = TolviSDK::button(art, "Previous", howTo, "Arrow", {{-400, -600}, {120, 100}}, "<");
  settings.settingHowToPlay = TolviSDK::button(art, "HowToPlayButton", panel, "Button", {{0, -300}, {400, 90}}, "How to play");
}

// Creates the popup nodes, all hidden, and hands them to three owners: the popup manager, the game
// manager and the reconnection manager. All three must exist before this call.
void buildPopups(TolviSDK::SceneArt& art, DominoesShowPopupManager& popups, DominoesGameManager& gm,
                 DominoesReconnectionManager& rejoin, core::Object* layer) {
  popups.toastPopup = TolviSDK::node("ToastPopup", layer, {{0, -700}, {900, 120}}, false);
  TolviSDK::picture(art, "Background", popups.toastPopup.get(), "Toast", {{0, 0}, {900, 120}}, kPanelGrey);
  popups.toastMessage = TolviSDK::label(art, "Message", popups.toastPopup.get(), "", {{0, 0}, {860, 100}});
  popups.popupObject = TolviSDK::node("CommonPopup", layer, {{0, 0}, {900, 600}}, false);
  TolviSDK::picture(art, "Background", popups.popupObject.get(), "Popup", {{0, 0}, {900, 600}}, kPanelGrey);
  popups.popupMessage = TolviSDK::label(art, "Message", popups.popupObject.get(), "", {{0, 80}, {820, 300}});
  popups.okayButton = TolviSDK::button(art, "OK", popups.popupObject.get(), "Button", {{0, -200}, {300, 100}}, "OK");
  gm.noInternetPopup = TolviSDK::node("NoInternetPopup", layer, {{0, 0}, {900, 500}}, false);
  TolviSDK::picture(art, "Background", gm.noInternetPopup.get(), "Popup", {{0, 0}, {900, 500}}, kPanelGrey);
  TolviSDK::label(art, "Message", gm.noInternetPopup.get(), "No internet connection", {{0, 0}, {820, 120}});
  // Covers the whole canvas, with a black background at 0.7 alpha that dims the table without
  // hiding it.
  rejoin.reconnetionLoading = TolviSDK::node("ReconnectionLoading", layer, {{0, 0}, {1080, 1920}}, false);
  TolviSDK::picture(art, "Background", rejoin.reconnetionLoading.get(), "Loading", {{0, 0}, {1080, 1920}},
                    core::Color{0, 0, 0, 0.7f});
  TolviSDK::label(art, "Message", rejoin.reconnetionLoading.get(), "Reconnecting...", {{0, 0}, {800, 100}});
  // Only the toast and the common popup are listed. The no internet popup and the reconnection
  // cover are left out, so work done over this list does not touch them.
  popups.allPopup = {popups.toastPopup, popups.popupObject};
}

// A tile: its face first (the look's tint), the selected and other-target marks and the glow.
core::Object* makeTile(TolviSDK::SceneArt& art, core::Object* parent) {
  // Every part is centred on the 60 by 100 tile. The two marks are 68 by 108 and stand out 4 units
  // on each side; the glow is 80 by 120 and stands out 10.
  core::Object* tile = TolviSDK::node("Pile", parent, {{0, 0}, {60, 100}});
  auto* dice = tile->addComponent<DominoesDiceController>();
  dice->DiceSprite = TolviSDK::picture(art, "Face", tile, "PileBack", {{0, 0}, {60, 100}}, core::Color::white(), true);
  dice->EnableImage = TolviSDK::picture(art, "Selected", tile, "DiceSelected", {{0, 0}, {68, 108}});
  dice->DisableImage = TolviSDK::picture(art, "OtherTarget", tile, "DiceTarget", {{0, 0}, {68, 108}});
  dice->GlowImage = TolviSDK::picture(art, "Glow", tile, "DiceGlow", {{0, 0}, {80, 120}});
  // A new tile shows its face alone; the marks are switched on later through the controller's
  // members.
  for (auto* mark : {dice->EnableImage.get(), dice->DisableImage.get(), dice->GlowImage.get()}) {
    if (mark != nullptr) mark->object().setActive(false);
  }
  return tile;
}

// The three pools; their templates draw from a copy of the scene's art, as they make copies later.
void buildPools(TolviSDK::SceneArt& sceneArt, DominoesGameManager& gm, const DominoesSceneSettings& values,
                core::Object* root, core::Object* board) {
  // The factories below run after buildDominoesScene has returned and its own SceneArt is gone, so
  // a reference to that would dangle. Each holds this shared pointer by value, which keeps the
  // copy alive as long as one of them exists.
  auto art = std::make_shared<TolviSDK::SceneArt>(sceneArt);
  auto* pooler = core::Object::create("DominoesPilesPooler", root)->addComponent<DominoesPilesPooler>();
  // Loaded in the order Dice0 to Dice27, so a picture's place in the list is its number. A
  // double-six set has 28 different tiles.
  for (int i = 0; i < 28; ++i) pooler->AllDiceSprite.push_back(art->sprite("Dice" + std::to_string(i)));
  pooler->defaltSprite = art->sprite("PileBack");
  pooler->pilesPools.Piles = [art](core::Object* parent) { return makeTile(*art, parent); };
  pooler->pilesPools.size = values.pileCount;
  // The pools' parents hang under the board screen, so pooled objects are hidden along with it.
  pooler->pilesPools.position = TolviSDK::node("PilesPool", board, {});
  pooler->emptyPilesPool.Piles = [art](core::Object* parent) {
    return &TolviSDK::picture(*art, "EmptyPile", parent, "PileBack", {{0, 0}, {60, 100}})->object();
  };
  pooler->emptyPilesPool.size = values.emptyPileCount;
  pooler->emptyPilesPool.position = TolviSDK::node("EmptyPilesPool", board, {});
  pooler->extraPilesPool.Piles = [art](core::Object* parent) {
    auto* button = TolviSDK::button(*art, "ExtraPile", parent, "PileBack", {{0, 0}, {90, 140}}, "0", {.size = 34, .bold = true});
    auto* pile = button->object().addComponent<DominoesExtraPileObject>();
    pile->boneyardButton = button;
    // The number is the button's own text, found under the child name "Label". Without such a
    // child boneyardIndexTxt stays empty.
    if (core::Object* label = button->object().find("Label")) pile->boneyardIndexTxt = label->getComponent<ui::Text>();
    return &button->object();
  };
  pooler->extraPilesPool.size = values.extraPileCount;
  pooler->extraPilesPool.position = TolviSDK::node("ExtraPilesPool", board, {});
  // Not a pool: the game manager holds the factory itself and gets a new badge from each call,
  // with its number in the child "scoreText".
  gm.ScoreObject = [art](core::Object* parent) {
    core::Object* badge = &TolviSDK::picture(*art, "ScoreBadge", parent, "ScoreBadge", {{0, 0}, {56, 56}})->object();
    TolviSDK::label(*art, "scoreText", badge, "0", {{0, 0}, {56, 56}}, {.size = 28, .bold = true});
    return badge;
  };
}

// The table's components: the hand row, the deal's centre, the boneyard panel, the opponent's
// stack, the deal and the turns, and the scene's table the network side reaches them through.
DominoesTable* buildTable(TolviSDK::SceneArt& art, DominoesGameManager& gm, core::Object* root, core::Object* board) {
  // Both places must already be in the game manager, as they are dereferenced right away.
  DominoesPlayers* own = gm.DominoesPlayer.get();
  DominoesPlayers* other = gm.OpponentPlayer.get();
  // The row spans y -700 to -580 and the player's strip below ends at -720, which leaves 20 units
  // between them.
  own->LayOutofDice = TolviSDK::node("LayOutofDice", board, {{0, -640}, {1000, 120}});
  // The same place and size as the opponent's face-down stack picture, so tiles put under this
  // node lie on that stack.
  other->opponentPlieParent = TolviSDK::node("OpponentPlies", &other->object(), {{250, 0}, {90, 140}});
  // The same centre as the board's layout at {0, 80}; the face-down picture below lies exactly on
  // it.
  core::Object* centre = TolviSDK::node("PilesPositions", board, {{0, 80}, {60, 100}});
  core::Object* centreImage = &TolviSDK::picture(art, "PliesCenterImage", board, "PileBack", {{0, 80}, {60, 100}})->object();
  centreImage->setActive(false);

  auto* boneyard = core::Object::create("DominoesBoneyardSystem", root)->addComponent<DominoesBoneyardSystem>();
  // 1000 wide and centred at x 1000, it reaches from 500 to 1500. With the canvas edge at 540 it
  // starts almost wholly off the right side.
  boneyard->boneyardObject = TolviSDK::node("Boneyard", board, {{1000, -300}, {1000, 320}});
  boneyard->PlayerboneyardPosition = TolviSDK::node("PlayerDock", boneyard->boneyardObject.get(), {{0, 0}, {1000, 320}});
  // Measured from the boneyard object at y -300, so this dock lies at 600 on the board, on the
  // opponent's side. The panel itself starts in the player's dock.
  boneyard->OpponetboneyardPosition = TolviSDK::node("OpponentDock", boneyard->boneyardObject.get(), {{0, 900}, {1000, 320}});
  boneyard->bonyardObject = TolviSDK::node("Panel", boneyard->PlayerboneyardPosition.get(), {{0, 0}, {1000, 320}});
  boneyard->extraPileGrid = TolviSDK::node("ExtraPileGrid", boneyard->bonyardObject.get(), {{0, -20}, {740, 300}});
  auto* grid = boneyard->extraPileGrid->addComponent<ui::GridLayoutGroup>();
  // Seven columns take 7 * 90 + 6 * 10 = 690 of the 740 width, and two rows take 2 * 140 + 10 =
  // 290 of the 300 height. The grid therefore has room for 14 tiles; larger cells or gaps need a
  // larger node.
  grid->cellSize = {90, 140};
  grid->spacing = {10, 10};
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 7;
  boneyard->DominoesPlayer = own;
  boneyard->OpponentPlayer = other;
  // This text and the next lie on the same spot, so only one of them can be read at a time.
  boneyard->PlayerBoneyardObject = &TolviSDK::label(art, "DrawText", boneyard->bonyardObject.get(), "Draw a tile",
                                                   {{0, 130}, {600, 50}}, {.size = 30})
                                       ->object();
  boneyard->OpponetBoneyardObject = &TolviSDK::label(art, "WaitText", boneyard->bonyardObject.get(), "Opponent draws",
                                                    {{0, 130}, {600, 50}}, {.size = 30})
                                        ->object();

  auto* deal = core::Object::create("DominoesGenerateAndResetPilesManager", root)
                   ->addComponent<DominoesGenerateAndResetPilesManager>();
  // The same node as the hand row, so dealt tiles and the player's layout share one parent.
  deal->PlayerDominoParent = own->LayOutofDice;
  deal->pilesPositions = centre;
  deal->pliesCenterImage = centreImage;
  deal->DominoesPlayer = own;
  deal->OpponentPlayer = other;

  // The object's name is a key: buildDominoesScene finds the turn system by it to attach the bonus
  // manager.
  auto* turns = core::Object::create("DominoesTurnSystem", root)->addComponent<DominoesTurnSystem>();
  turns->DominoesPlayer = own;
  turns->OpponentPlayer = other;
  turns->pilePosition = TolviSDK::node("PilePosition", board, {{0, 700}, {60, 100}});
  // The table sits on the root object and is returned through its base type, to be used when the
  // caller brings no table of its own.
  return root->addComponent<DominoesSceneTable>();
}

// The bonus over the board: its picture ("Bonus<value>" of each scene value), and the copy that
// flies to the scorer.
DominoesBonusManager* buildBonus(TolviSDK::SceneArt& art, DominoesGameManager& gm, const DominoesSceneSettings& values,
                                 core::Object* root, core::Object* board) {
  auto* bonus = core::Object::create("DominoesBonusManager", root)->addComponent<DominoesBonusManager>();
  bonus->DominoesPlayer = gm.DominoesPlayer;
  bonus->OpponentPlayer = gm.OpponentPlayer;
  // Each value is stored with its own picture: a value of 5 looks up "Bonus5". A value added to
  // the settings therefore needs a picture of that name.
  for (int value : values.bonusAmounts) bonus->bonusAmounts.push_back({value, art.sprite("Bonus" + std::to_string(value))});
  bonus->plainSprite = art.sprite("BonusPlain");
  bonus->AddScoreBG = TolviSDK::node("AddScoreBG", board, {{0, 80}, {1080, 600}}, false);
  TolviSDK::backdrop(art, bonus->AddScoreBG.get(), "", 0.5f, false);
  // A child of the background, so it is hidden with it; the number in turn is a child of this
  // picture and moves and scales along.
  bonus->AddScoreText = TolviSDK::picture(art, "AddScoreText", bonus->AddScoreBG.get(), "BonusPlain", {{0, 0}, {320, 320}});
  bonus->AddScoreNumber = TolviSDK::label(art, "AddScoreNumber", &bonus->AddScoreText->object(), "", {{0, 0}, {300, 140}},
                                          {.size = 110, .bold = true});
  // Hung on the board and not on the background, so it can stay visible when the background is
  // switched off. It starts at {0, 80}, which is also where the bonus picture's centre lies.
  bonus->ScoreMovingAnimation =
      TolviSDK::picture(art, "ScoreMovingAnimation", board, "BonusPlain", {{0, 80}, {160, 160}});
  bonus->ScoreMovingAnimation->object().setActive(false);
  return bonus;
}

// The round's end: the board's sweep with the tallies, and the round end panel over the board.
DominoesRoundEndManager* buildRoundEnd(TolviSDK::SceneArt& art, DominoesGameManager& gm, core::Object* root,
                                       core::Object* board, core::Object* layer) {
  auto* animation = core::Object::create("DominoesRoundEndAnimation", root)->addComponent<DominoesRoundEndAnimation>();
  animation->DominoesPlayer = gm.DominoesPlayer;
  animation->OpponentPlayer = gm.OpponentPlayer;
  // The effect and both tallies are under this layer, so the animation shows and hides them with
  // one switch.
  animation->roundEndObject = TolviSDK::node("RoundEndObject", board, {{0, 0}, {1080, 1920}}, false);
  animation->dominoAnimation = &TolviSDK::picture(art, "DominoAnimation", animation->roundEndObject.get(), "DiceGlow",
                                                  {{0, 80}, {600, 600}})->object();
  animation->dominoAnimation->setActive(false);
  // At y 1200 it lies above the canvas edge at 960, so swept tiles leave the screen. It hangs on
  // the board, outside the layer that gets hidden.
  animation->dominoRemoveEndPosition = TolviSDK::node("DominoRemoveEndPosition", board, {{0, 1200}, {60, 100}});
  core::Object* own = TolviSDK::node("PlayerTally", animation->roundEndObject.get(), {{0, -420}, {900, 200}});
  animation->playerGrid = TolviSDK::node("PlayerGrid", own, {{0, 0}, {900, 90}});
  // The spot is a child of the very grid it serves, so the layout group gives it a cell. Moved
  // behind each arrived picture, it marks the next free cell for the following flight.
  animation->playerPosition = TolviSDK::node("PlayerPosition", animation->playerGrid.get(), {{0, 0}, {40, 80}}, false);
  animation->playerLossAmount = TolviSDK::label(art, "PlayerLossAmount", own, "", {{0, -80}, {600, 60}}, {.size = 40, .bold = true});
  core::Object* other = TolviSDK::node("OpponentTally", animation->roundEndObject.get(), {{0, 560}, {900, 200}});
  animation->opponentGrid = TolviSDK::node("OpponentGrid", other, {{0, 0}, {900, 90}});
  animation->opponentPosition = TolviSDK::node("OpponentPosition", animation->opponentGrid.get(), {{0, 0}, {40, 80}}, false);
  animation->opponentLossAmount =
      TolviSDK::label(art, "OpponentLossAmount", other, "", {{0, -80}, {600, 60}}, {.size = 40, .bold = true});
  // With pictures 40 wide and gaps of 6, n of them take 46n - 6 units: 19 need 868 and fit the 900
  // wide row, 20 would need 914.
  for (core::Object* grid : {animation->playerGrid.get(), animation->opponentGrid.get()}) {
    auto* cells = grid->addComponent<ui::HorizontalLayoutGroup>();
    cells->spacing = 6;
  }

  auto* roundEnd = core::Object::create("DominoesRoundEndManager", root)->addComponent<DominoesRoundEndManager>();
  roundEnd->DominoesPlayer = gm.DominoesPlayer;
  roundEnd->OpponentPlayer = gm.OpponentPlayer;
  // On the popup layer and not under the board screen, and hidden until ShowRoundEndPopup opens
  // it.
  core::Object* panel = TolviSDK::node("RoundEndPopup", layer, {{0, 0}, {960, 1100}}, false);
  roundEnd->roundEndPoup = panel;
  TolviSDK::picture(art, "Background", panel, "Popup", {{0, 0}, {960, 1100}}, kPanelGrey);
  roundEnd->headerText = TolviSDK::label(art, "Header", panel, "", {{0, 460}, {900, 90}}, {.size = 56, .bold = true});
  for (int i = 0; i < 2; ++i) {
    core::Object* row = TolviSDK::node(i == 0 ? "PlayerRow" : "OpponentRow", panel, {{0, 220.f - 260.f * i}, {900, 220}});
    // Row 0 has to be the local player and row 1 the opponent, as ShowRoundEndPopup fills them by
    // these indices. The rows lie at y 220 and -40.
    UserData& data = roundEnd->userDatas[static_cast<std::size_t>(i)];
    data.userProfile = TolviSDK::picture(art, "Profile", row, "Profile", {{-340, 0}, {160, 160}});
    data.userName = TolviSDK::label(art, "Name", row, "", {{-100, 0}, {280, 60}}, {.size = 36});
    data.roundScore = TolviSDK::label(art, "RoundScore", row, "", {{140, 0}, {160, 60}}, {.size = 36});
    data.totalScore = TolviSDK::label(art, "TotalScore", row, "", {{330, 0}, {160, 60}}, {.size = 36, .bold = true});
  }
  roundEnd->pointText = TolviSDK::label(art, "Points", panel, "", {{0, -280}, {900, 60}}, {.size = 34});
  roundEnd->timerText = TolviSDK::label(art, "Timer", panel, "", {{0, -420}, {900, 70}}, {.size = 40});
  return roundEnd;
}

// Leaving: the board's and the matchmaking screen's leave buttons open the leave popup, whose
// "Leave" sends the request.
DominoesPlayerLeave* buildLeave(TolviSDK::SceneArt& art, DominoesGameManager& gm, core::Object* root,
                                core::Object* matchMaking, core::Object* board, core::Object* layer) {
  auto* leave = core::Object::create("DominoesPlayerLeave", root)->addComponent<DominoesPlayerLeave>();
  leave->DominoesPlayer = gm.DominoesPlayer;
  leave->OpponentPlayer = gm.OpponentPlayer;
  // One popup serves both screens. It is on the popup layer, so it can be opened from the
  // matchmaking screen while the board is hidden.
  core::Object* popup = TolviSDK::node("LeaveTablePopup", layer, {{0, 0}, {900, 500}}, false);
  leave->laeveTablePopup = popup;
  TolviSDK::picture(art, "Background", popup, "Popup", {{0, 0}, {900, 500}}, kPanelGrey);
  TolviSDK::label(art, "Message", popup, "Leave the table?", {{0, 100}, {820, 120}}, {.size = 44});
  leave->leaveTableButton = TolviSDK::button(art, "Leave", popup, "Button", {{-200, -140}, {300, 100}}, "Leave");
  // Kept in a local only: its whole behaviour is the listener below, so the leave component does
  // not need to know it.
  auto* stay = TolviSDK::button(art, "Stay", popup, "Button", {{200, -140}, {300, 100}}, "Stay");
  // The listeners capture a Ref and test it, because a click may come when the popup no longer
  // exists.
  core::Ref<core::Object> shown(popup);
  stay->onClick().addListener([shown] {
    if (shown) shown->setActive(false);
  });
  // Both openers are named "LeaveButton" but have different parents, so a search by name has to
  // start at the right screen.
  leave->matchMakingLeaveButton = TolviSDK::button(art, "LeaveButton", matchMaking, "Button", {{-420, 860}, {180, 90}}, "Leave");
  leave->gameplayLeaveButton = TolviSDK::button(art, "LeaveButton", board, "Button", {{-420, 660}, {180, 90}}, "Leave");
  for (auto* opener : {leave->matchMakingLeaveButton.get(), leave->gameplayLeaveButton.get()}) {
    opener->onClick().addListener([shown] {
      if (shown) shown->setActive(true);
    });
  }
  return leave;
}

// The winner screen over the board: the header (win, loss or tie), both rows, play again and back
// to the lobby.
DominoesWinnerDeclare* buildWinner(TolviSDK::SceneArt& art, DominoesGameManager& gm, core::Object* root,
                                   core::Object* layer) {
  // Like the round end panel, the winner parts take both players from the game manager. The panel
  // is filled by the component; the build only sets fixed texts and starting states.
  auto* winner = core::Object::create("DominoesWinnerDeclare", root)->addComponent<DominoesWinnerDeclare>();
  winner->DominoesPlayer = gm.DominoesPlayer;
  winner->OpponentPlayer = gm.OpponentPlayer;
  core::Object* panel = TolviSDK::node("WinLossPanel", layer, {{0, 0}, {1000, 1400}}, false);
  winner->winLossPenal = panel;
  TolviSDK::picture(art, "Background", panel, "Popup", {{0, 0}, {1000, 1400}}, kPanelGrey);
  // The order of the names fixes the indices: 0 other, 1 win, 2 tie, 3 loss. A new header belongs
  // at the end, or the others shift.
  for (const char* name : {"HeaderOther", "HeaderWin", "HeaderTie", "HeaderLoss"}) winner->headerAndTextSprites.push_back(art.sprite(name));
  winner->headerText = TolviSDK::picture(art, "Header", panel, "HeaderWin", {{0, 560}, {700, 160}});
  // Lies exactly over the normal header and starts hidden, so the two are not meant to be visible
  // together.
  winner->tieHeader = TolviSDK::picture(art, "TieHeader", panel, "HeaderTie", {{0, 560}, {700, 160}});
  winner->tieHeader->object().setActive(false);
  winner->fireWorks = &TolviSDK::picture(art, "FireWorks", panel, "DiceGlow", {{0, 300}, {900, 500}})->object();
  winner->fireWorks->setActive(false);
  for (int i = 0; i < 2; ++i) {
    core::Object* row = TolviSDK::node(i == 0 ? "PlayerRow" : "OpponentRow", panel, {{0, 240.f - 300.f * i}, {900, 260}});
    // Index 0 is the local player and 1 the opponent, as in the round end panel; the rows lie at y
    // 240 and -60.
    playerInfo& info = winner->playerInfos[static_cast<std::size_t>(i)];
    info.userProfile = TolviSDK::picture(art, "Profile", row, "Profile", {{-330, 0}, {170, 170}});
    info.crownImage = &TolviSDK::picture(art, "Crown", row, "Crown", {{-330, 110}, {90, 60}})->object();
    info.userName = TolviSDK::label(art, "Name", row, "", {{-80, 40}, {300, 60}}, {.size = 36});
    info.userScore = TolviSDK::label(art, "Score", row, "", {{-80, -30}, {300, 60}}, {.size = 32});
    info.userWinnerAmount = TolviSDK::label(art, "Winnings", row, "", {{220, 0}, {220, 60}}, {.size = 36, .bold = true});
    // Index 0 is "WON" and 1 is "LOST", both on the same spot, so one has to be hidden for the
    // other to be read.
    info.WinLossObject[0] = &TolviSDK::label(art, "Won", row, "WON", {{380, 0}, {140, 60}}, {.size = 34, .bold = true})->object();
    info.WinLossObject[1] = &TolviSDK::label(art, "Lost", row, "LOST", {{380, 0}, {140, 60}}, {.size = 34, .bold = true})->object();
    info.LeftTag = &TolviSDK::label(art, "LeftTag", row, "LEFT", {{-330, -110}, {140, 50}}, {.size = 30, .bold = true})->object();
    info.LeftTag->setActive(false);
  }
  winner->playAginButton = TolviSDK::button(art, "PlayAgain", panel, "Button", {{-230, -520}, {400, 110}}, "Play Again");
  // The caption is the button's child "Label", kept so that the text can be changed while the
  // button stays.
  if (core::Object* label = winner->playAginButton->object().find("Label")) winner->playAginButtonTxt = label->getComponent<ui::Text>();
  winner->backToLobbyButton = TolviSDK::button(art, "BackToLobby", panel, "Button", {{230, -520}, {400, 110}}, "Back to lobby");
  return winner;
}

}  // namespace

// Builds the scene top down and makes the cross links at the end. A given `table` takes the place
// of the scene's own, which is still built; with null the scene's own is used.
void buildDominoesScene(core::SceneContext& context, DominoesTable* table) {
  const DominoesSceneSettings values = DominoesSceneSettings::read(context.settings);
  auto bundle = tolvi::bundle::sceneBundleFor(context.name);
  TolviSDK::SceneArt art(bundle, "Dominoes");

  // Kept across reloads: the first copy stays, a later one destroys itself before it wakes.
  auto* logSaver = core::Object::create("Tolvi_CustomLogSaver")->addComponent<Tolvi_CustomLogSaver>();
  logSaver->logFileName = values.logFileName;
  logSaver->writeToFile = values.writeLogFile;

  core::Object* root = buildCanvas();
  // Tints for the art's stand-ins: without the pictures, white texts stay readable.
  TolviSDK::picture(art, "Background", root, "Background", {{0, 0}, {1080, 1920}}, kTableGreen);
  auto* gm = core::Object::create("DominoesGameManager", root)->addComponent<DominoesGameManager>();
  // Loaded before the player places are built, because each of them takes this sprite as its
  // default picture.
  gm->defaultImage = art.sprite("DefaultProfile");
  core::Object* screens = TolviSDK::filler("Screens", root);
  // All three screens start hidden and enter gameScreens in this order. Their names are used again
  // below to find them, so the constants have to match on both sides.
  for (std::string_view name : {kSplashScreen, kMatchMakingScreen, kGameBoardScreen}) {
    core::Object* screen = TolviSDK::filler(std::string(name), screens, false);
    gm->gameScreens.push_back(screen);
  }
  core::Object* splash = screens->find(std::string(kSplashScreen));
  // The titles take the shared resource bundle's font when it has theirs.
  TolviSDK::label(art, "Title", splash, "Dominoes", {{0, 200}, {900, 160}}, {.size = 120, .bold = true})
      ->object()
      .addComponent<TolviSDK::TextMeshShaderLoader>();
  TolviSDK::label(art, "Loading", splash, "Loading...", {{0, -200}, {600, 80}});
  buildMatchMaking(art, *gm, screens->find(std::string(kMatchMakingScreen)));

  core::Object* board = screens->find(std::string(kGameBoardScreen));
  // The local player sits at the bottom and the opponent at the top. Both must be set here, before
  // the table, bonus, round end, leave and winner helpers read them from the game manager.
  gm->DominoesPlayer = buildPlace(art, board, "DominoesPlayer", -820, false, gm->defaultImage);
  gm->OpponentPlayer = buildPlace(art, board, "OpponentPlayer", 820, true, gm->defaultImage);

  // The board: the chain under the board screen; its own plays go out through the connection. Our
  // portrait canvas (ratio 1.78) is one of the tall screens.
  // The manager wakes with the scene (the board screen starts hidden), standing where the board is:
  // its place is the layout's centre.
  const Place boardPlace{{0, 80}, {1000, 1300}};
  core::Object* patternParent = TolviSDK::node("PatternParent", board, boardPlace);
  auto* chain = TolviSDK::node("DominoesPatternManager", root, boardPlace)->addComponent<DominoesPatternManager>();
  chain->PatternParent = patternParent;
  chain->Speed = values.Speed;
  chain->boardUnit = values.boardUnit;
  chain->ApplyScreenRatio(1920, 1080);
  // The connection is looked up at each throw because it is created only at the end of this
  // function. If there is none at that moment, the play is not sent.
  chain->sendThrow = [](const std::string& request) {
    if (auto* connection = DominoesSocketConnection::instance()) connection->SendEventData(request, DominoesEvents::USER_THROW_PILE);
  };

  buildPools(art, *gm, values, root, board);
  DominoesTable* sceneTable = buildTable(art, *gm, root, board);
  DominoesBonusManager* bonus = buildBonus(art, *gm, values, root, board);
  DominoesTurnSystem* turnSystem = nullptr;
  // The bonus is built after the table, so the turn system is found again by name to receive it.
  // If it is not found, the links to the bonus and the rejoin are left out.
  if (core::Object* turns = root->find("DominoesTurnSystem")) turnSystem = turns->getComponent<DominoesTurnSystem>();
  if (turnSystem != nullptr) turnSystem->bonusManager = bonus;
  gm->table = table != nullptr ? table : sceneTable;

  // The round end panel reads currentRound and winningPoints from this component, so its texts
  // depend on it.
  auto* requests = core::Object::create("DominoesSocketEventManger")->addComponent<DominoesSocketEventManger>();
  requests->isGameRunOnSDK = values.isGameRunOnSDK;
  requests->tovik = values.tovik;
  requests->developerSignUp = {values.developerGameId, values.developerDeviceId};
  core::Object::create("DominoesSocketEventReceiver")->addComponent<DominoesSocketEventReceiver>();

  auto* monitor = core::Object::create("DominoesInternetHandler", root)->addComponent<DominoesInternetHandler>();
  monitor->PongTimer = values.PongTimer;
  monitor->PING_INTERVAL = values.PING_INTERVAL;
  monitor->firstRequestDelay = values.firstRequestDelay;
  monitor->totalErrorCounter = values.totalErrorCounter;
  monitor->totalbadDelayCounter = values.totalbadDelayCounter;
  // A child of the board, so the icon appears only with that screen. At {470, 900} and 80 wide it
  // ends at 510 and 940, inside the canvas edges of 540 and 960.
  monitor->networkIcone = TolviSDK::picture(art, "NetworkIcon", board, "NetworkGood", {{470, 900}, {80, 80}});
  // Each pair joins the address of a sprite member to its picture's name. Only the first spells
  // out std::pair; the type deduced from it is applied to the others, so the members must all have
  // the same type.
  for (auto [sprite, name] : {std::pair{&monitor->goodSprite, "NetworkGood"}, {&monitor->normal1Sprite, "NetworkNormal1"},
                              {&monitor->normal2Sprite, "NetworkNormal2"}, {&monitor->lowSprite, "NetworkLow"},
                              {&monitor->badSprite, "NetworkBad"}, {&monitor->noInternetSprite, "NetworkNone"}}) {
    *sprite = art.sprite(name);
  }

  core::Object* sounds = core::Object::create("Sounds", root);
  auto* settings = core::Object::create("DominoesSettingManager", root)->addComponent<DominoesSettingManager>();
  // Parented to the root and not to a screen, so the settings, popups, round end, leave and winner
  // panels stay available whichever screen is active.
  core::Object* popupLayer = &TolviSDK::layer("Popups", root, 10, true)->object();
  buildSettings(art, *settings, values, popupLayer, sounds);
  auto* popups = core::Object::create("DominoesShowPopupManager", root)->addComponent<DominoesShowPopupManager>();
  auto* rejoin = core::Object::create("DominoesReconnectionManager", root)->addComponent<DominoesReconnectionManager>();
  // The turn system and the rejoin share one node, so moving it changes both.
  if (turnSystem != nullptr) rejoin->pilePosition = turnSystem->pilePosition;
  // The cover over the board while a rejoin replays its plays.
  rejoin->fackTableBG = TolviSDK::node("FackTableBG", board, {{0, 0}, {1080, 1920}}, false);
  TolviSDK::backdrop(art, rejoin->fackTableBG.get(), "", 0.85f);
  buildPopups(art, *popups, *gm, *rejoin, popupLayer);
  DominoesRoundEndManager* roundEnd = buildRoundEnd(art, *gm, root, board, popupLayer);
  DominoesPlayerLeave* leave = buildLeave(art, *gm, root, screens->find(std::string(kMatchMakingScreen)), board, popupLayer);
  DominoesWinnerDeclare* winner = buildWinner(art, *gm, root, popupLayer);
  // The round end and winner panels know each other, so the links are made only after both are
  // built. The winner's link back, two lines down, is what lets the round end panel stay closed
  // while a winner is showing.
  winner->roundEndPopup = roundEnd->roundEndPoup;
  winner->TosatPopup = popups->toastPopup;
  roundEnd->winnerDeclerPopup = winner->winLossPenal;
  // Inst() is asked when the callback runs, so it reaches the winner component that is current
  // then, and does nothing if there is none.
  leave->showOpponentLeft = [] {
    if (auto* shown = DominoesWinnerDeclare::Inst()) shown->ShowOpponentLeft();
  };

  // Made last, so the game manager has woken when it wakes; kept across reloads like the saver.
  auto* connection = core::Object::create("DominoesSocketConnection")->addComponent<DominoesSocketConnection>();
  connection->isGameRunOnSDK = values.isGameRunOnSDK;
  // With the SDK the address from the scene's settings is not applied, and the component keeps the
  // value it has.
  if (!values.isGameRunOnSDK) connection->SocketUrl = values.SocketUrl;
  connection->SocketTimeout = values.SocketTimeout;
  connection->signUpAnswerSeconds = values.signUpAnswerSeconds;
}

// Builds nothing itself: the scene manager gets a function to call with a context. The call leaves
// out the table, so scenes opened by name use their own.
void registerDominoesScene(core::SceneManager& scenes) {
  scenes.registerScene(std::string(kDominoesScene), [](core::SceneContext& context) { buildDominoesScene(context); });
}

}  // namespace Dominoes

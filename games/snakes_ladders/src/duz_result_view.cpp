// The result: the banner that scales in over the table (win, loss or tie) and the winner screen
// with its rows for two and for four players, the win effect and the button that leaves.

#include "duz_profile_downloader.h"
#include "duz_scene_views.h"

namespace DUZ_MARLO_TOLVI::scene {

namespace ui = tolvi::ui;

namespace {

constexpr Color kMuted = Color::rgb8(190, 198, 214);

// Builds one row under `group` at height `y` and returns the pointers through which its picture,
// name, score and amount are filled later; those texts start empty. `index` counts from 0, so
// index 0 becomes "Row1".
WinnerProfile row(Art& art, Object* group, int index, float y) {
  WinnerProfile profile;
  profile.row = node("Row" + std::to_string(index + 1), group, {{0, y}, {860, 150}});
  picture(art, filler("Background", profile.row), "ResultRow");
  profile.profilePic = picture(art, "Picture", profile.row, "Avatar", {{-340, 0}, {110, 110}});
  profile.downloader = profile.profilePic->object().addComponent<DUZ_MARLO_TOLVI_ProfileDownLoader>();
  // The image sits on the downloader's own object, so this is the same one its `getComponent`
  // lookup is meant to find.
  profile.downloader->myProfileImage = profile.profilePic;
  profile.crown = &picture(art, "Crown", profile.row, "Crown", {{-340, 70}, {72, 56}})->object();
  // The crown belongs to the position, not to a player: only the first row of each group shows it,
  // so the rows have to be filled with the winner first.
  profile.crown->setActive(index == 0);
  profile.userNameText = label(art, "Name", profile.row, "", {{-100, 25}, {320, 50}}, {32, Color::white(), ui::Alignment::MiddleLeft});
  label(art, "ScoreCaption", profile.row, "SCORE", {{-100, -25}, {120, 40}}, {20, kMuted, ui::Alignment::MiddleLeft});
  profile.scoreText = label(art, "Score", profile.row, "", {{40, -25}, {160, 40}}, {30, kGold, ui::Alignment::MiddleLeft});
  profile.winAmountText = label(art, "Amount", profile.row, "", {{300, 0}, {200, 60}}, {36, kGold, ui::Alignment::MiddleRight});
  return profile;
}

}  // namespace

// Fills the manager's result fields, so `parts.manager` and `parts.root` must be set before the
// call. The sprites are stored beside the images that use them, so the art can be changed for each
// outcome; there are three headers but only two backgrounds.
void buildResult(SceneParts& parts) {
  Art& art = parts.art;
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  gm.winHeader = art.sprite("WinHeader");
  gm.lossHeader = art.sprite("LossHeader");
  gm.drawHeader = art.sprite("DrawHeader");
  gm.winBG = art.sprite("WinBG");
  gm.lossBG = art.sprite("LossBG");

  // The winner screen, below the banner.
  Object* screen = &layer("WinnerScreen", parts.root, 45, true, false)->object();
  backdrop(art, screen, 0.8f);
  gm.winnerScreen = screen;
  // Despite their names, the "fourPlayer" background and header belong to this screen, which holds
  // both the two-player and the four-player rows. The "twoPlayer" pair belongs to the banner
  // further down.
  gm.fourPlayerBG = picture(art, "Background", screen, "WinBG", {{0, 0}, {960, 1320}});
  gm.fourPlayerHeader = picture(art, "Header", screen, "WinHeader", {{0, 560}, {640, 170}});
  label(art, "Title", screen, "RESULT", {{0, 575}, {600, 70}}, {48});
  Object* two = filler("TwoPlayers", screen, false);
  Object* four = filler("FourPlayers", screen, false);
  gm.winnerProfiles.twoPlayerGroup = two;
  gm.winnerProfiles.fourPlayerGroup = four;
  // The rows lie at 260 and 80; at a height of 150 that leaves a gap of 30.
  for (int i = 0; i < 2; ++i) gm.winnerProfiles.twoPlayerProfiles.push_back(row(art, two, i, 260.0f - 180 * i));
  // Four rows need a tighter step: 330, 160, -10 and -180, with a gap of 20 between them.
  for (int i = 0; i < 4; ++i) gm.winnerProfiles.fourPlayerProfiles.push_back(row(art, four, i, 330.0f - 170 * i));
  Object* effect = node("WinEffect", screen, {{0, 400}, {10, 10}});
  gm.winEffect = effect->addComponent<ui::ParticleSystem>();
  gm.winEffect->main.loop = false;
  gm.winEffect->main.duration = 2;
  // The effect has to be started by code, and as it does not loop, each start gives one run.
  gm.winEffect->main.playOnAwake = false;
  gm.winEffect->main.startSpeed = 500;
  gm.winEffect->main.startSize = 18;
  gm.winEffect->main.startLifetime = 1.6f;
  gm.winEffect->main.gravity = 600;
  gm.winEffect->main.startColor = kGold;
  gm.winEffect->emission.rateOverTime = 0;
  // With a rate of 0 the bursts are the only source: 80 particles at once and 60 more after 0.4 s.
  // The second burst lives 1.6 s and so ends at 2 s, together with the duration set above.
  gm.winEffect->emission.bursts = {{0, 80}, {0.4f, 60}};
  gm.winEffect->shape.angle = 60;
  if (auto tex = art.sprite("SparkleTex")) gm.winEffect->texture = tex->texture();
  // `gm` refers to the manager object itself, not to a local of this function, so the handler
  // works after the build for as long as the manager lives.
  button(art, "ExitButton", screen, "ButtonGreen", {{0, -540}, {320, 100}}, "EXIT", [&gm] { gm.OnResultExitButtonClick(); }, {40});

  // The banner.
  Object* result = &layer("Result", parts.root, 55, true, false)->object();
  backdrop(art, result, 0.5f);
  gm.winAnimation.result = result;
  Object* bg = node("BG", result, {{0, 60}, {820, 520}});
  gm.winAnimation.bg = bg;
  gm.twoPlayerBG = picture(art, filler("Background", bg), "WinBG");
  gm.twoPlayerHeader = picture(art, "Header", bg, "WinHeader", {{0, 250}, {640, 170}});
  // The three texts share one rectangle, so only one of them may be active at a time or they
  // overlap.
  gm.winAnimation.win = &label(art, "Win", bg, "YOU WON!", {{0, 0}, {760, 140}}, {84, kGold})->object();
  gm.winAnimation.lose = &label(art, "Lose", bg, "YOU LOST", {{0, 0}, {760, 140}}, {84, kMuted})->object();
  gm.winAnimation.tied = &label(art, "Tied", bg, "IT'S A TIE", {{0, 0}, {760, 140}}, {84, Color::white()})->object();
}

}  // namespace DUZ_MARLO_TOLVI::scene

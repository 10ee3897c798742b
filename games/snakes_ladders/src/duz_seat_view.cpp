// The seat views: one place per player and layout (two places for two players, four for three and
// four players), each a frame with the player's picture, name, lives, score, dice, turn timer and
// home slots. The own place comes first and its parent is named "1": it alone shows the rolled
// dice.

#include "duz_player_controller.h"
#include "duz_profile_downloader.h"
#include "duz_resource_loaders.h"
#include "duz_scene_views.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/rect_transform.h"

namespace DUZ_MARLO_TOLVI::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Offsets inside a seat are measured from its centre, so x runs from -260 to 260 and y from -125
// to 125.
constexpr Vec2 kSeatSize{520, 250};
constexpr int kHomeSlots = 4;

// A corner of the play screen and the seat's offset from it. Offsets point inwards: {-15, -180} at
// anchor {1, 1} lies 15 pixels left of the right edge and 180 below the top.
struct Place {
  Vec2 anchor;
  Vec2 position;
  TokenColor colour;
};

// Bottom left (the own place), top left, top right, bottom right.
constexpr Place kFourPlaces[] = {{{0, 0}, {15, 195}, TokenColor::Yellow},
                                 {{0, 1}, {15, -180}, TokenColor::Blue},
                                 {{1, 1}, {-15, -180}, TokenColor::Red},
                                 {{1, 0}, {-15, 195}, TokenColor::Green}};
// The opponent sits diagonally across from the own place, with the same corner offsets as in the
// four-player layout.
constexpr Place kTwoPlaces[] = {{{0, 0}, {15, 195}, TokenColor::Yellow}, {{1, 1}, {-15, -180}, TokenColor::Red}};

// Builds a display-only bar and hands its fill picture back through `fillImage`, since the seat
// needs both the slider and the image. An empty `track` leaves the background out. The bar starts
// inactive.
ui::Slider* slider(Art& art, const std::string& name, Object* parent, Vec2 at, Vec2 size, std::string_view track,
                   std::string_view fill, ui::Image** fillImage) {
  Object* object = node(name, parent, {at, size}, false);
  if (!track.empty()) picture(art, filler("Track", object), track);
  Object* area = filler("FillArea", object);
  Object* fillObject = filler("Fill", area);
  *fillImage = picture(art, fillObject, fill);
  auto* s = object->addComponent<ui::Slider>();
  s->setInteractable(false);
  s->setFillRect(ui::rectOf(fillObject));
  return s;
}

// Places a looping sparkle ring around the avatar. It does not play by itself; the seat keeps it
// in `effects`. At 24 particles a second living 0.8 seconds, about 19 are alive at once.
ui::ParticleSystem* seatGlow(Art& art, Object* parent, Vec2 at) {
  Object* object = node("Glow", parent, {at, {10, 10}});
  auto* glow = object->addComponent<ui::ParticleSystem>();
  glow->main.loop = true;
  glow->main.playOnAwake = false;
  glow->main.startLifetime = 0.8f;
  glow->main.startSpeed = 50;
  glow->main.startSize = 14;
  glow->main.startColor = kGold;
  glow->emission.rateOverTime = 24;
  glow->shape.kind = ui::ParticleSystem::Shape::Kind::Circle;
  // Between the avatar's half width of 55 and its frame's 59, so sparks start at the picture's
  // rim.
  glow->shape.radius = 58;
  if (auto tex = art.sprite("SparkleTex")) glow->texture = tex->texture();
  glow->material = tolvi::ui::Material::make("Sparkle (Instance)");
  object->addComponent<ParticalEffectMatirialLoader>()->myParticalsRendarer = glow;
  return glow;
}

// Builds one place and stores its parts in the seat's controller, which later drives them.
// `number` names the holder and decides whether the rolled dice are built; `four` tells which of
// the manager's two caption fields this layout fills.
DUZ_MARLO_TOLVI_PlayerController* buildSeat(SceneParts& parts, Object* group, int number, const Place& place, bool four) {
  Art& art = parts.art;
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  Object* holder = node(std::to_string(number), group, {place.position, kSeatSize, place.anchor, place.anchor});
  // The seat starts inactive, so a place that no player takes stays hidden, such as the fourth one
  // when three play.
  Object* seatObject = filler("Seat", holder, false);
  auto* seat = seatObject->addComponent<DUZ_MARLO_TOLVI_PlayerController>();
  seat->tokenColor = place.colour;

  seat->boarder = &picture(art, filler("Frame", seatObject), "SeatFrame")->object();
  // The player's details hang under this object, while the frame and the left sign are its
  // siblings and do not depend on whether it is active.
  Object* data = filler("Data", seatObject);
  seat->parentPayerData = data;
  seat->effects.push_back(seatGlow(art, data, {-190, 30}));
  seat->userProfilePic = picture(art, "Avatar", data, "Avatar", {{-190, 30}, {110, 110}});
  seat->profileDownLoader = seat->userProfilePic->object().addComponent<DUZ_MARLO_TOLVI_ProfileDownLoader>();
  seat->profileDownLoader->myProfileImage = seat->userProfilePic;
  picture(art, "AvatarFrame", data, "SeatAvatarFrame", {{-190, 30}, {118, 118}});
  seat->userNameText = label(art, "Name", data, "", {{-40, 95}, {260, 40}}, {28, Color::white(), ui::Alignment::MiddleLeft});
  for (int i = 0; i < 3; ++i) {
    // The three hearts stand at x 120, 160 and 200, added from left to right, so an index in
    // `lives` is also a position in the row.
    seat->lives.push_back(picture(art, "Life" + std::to_string(i + 1), data, "LifeRed", {{120.0f + 40 * i, 95}, {34, 34}}));
  }
  label(art, "ScoreCaption", data, "SCORE", {{-40, 48}, {160, 26}}, {18, Color::rgb8(190, 198, 214), ui::Alignment::MiddleLeft});
  Object* score = node("Score", data, {{-40, 10}, {180, 56}});
  // Three marks 34 pixels apart around the score's resting place, given to the controller as
  // positions for moving the score text.
  seat->scorePositions.upPosition = node("Up", score, {{0, 34}, {10, 10}});
  seat->scorePositions.centerPosition = node("Centre", score, {{0, 0}, {10, 10}});
  seat->scorePositions.downPosition = node("Down", score, {{0, -34}, {10, 10}});
  seat->scoreText = label(art, "Value", score, "0", {{0, 0}, {180, 56}}, {40, kGold, ui::Alignment::MiddleLeft});
  seat->scoreText->object().addComponent<TextMeshShaderLoader>();

  Object* dice = node("Dice", data, {{190, 40}, {74, 74}});
  picture(art, dice, "DiceBG");
  seat->diceValueText = label(art, "Value", dice, "", {{0, 0}, {74, 74}}, {42, kInk});
  seat->loading = &label(art, "Waiting", dice, "...", {{0, 4}, {74, 74}}, {36, Color::rgb8(120, 128, 146)})->object();
  if (number == 1) {
    // The manager keeps this caption because a table set up with `mode` on replaces its text with
    // "Next Move".
    tolvi::ui::Text* caption = label(art, "RolledCaption", data, parts.settings.texts.diceLabel.str(), {{95, -10}, {110, 30}},
                                     {18, Color::rgb8(190, 198, 214), ui::Alignment::MiddleRight});
    (four ? gm.two : gm.one) = caption;
    // Pointers to the controller's three separate fields, so the loop below can fill them by
    // index.
    tolvi::ui::Text** rolled[] = {&seat->dice1, &seat->dice2, &seat->dice3};
    for (int i = 0; i < 3; ++i) {
      // The small dice stand at x 165, 201 and 237, 4 pixels apart; the last ends at 253, just
      // inside the seat's edge at 260.
      Object* small = node("Rolled" + std::to_string(i + 1), data, {{165.0f + 36 * i, -10}, {32, 32}});
      picture(art, small, "DiceBG");
      *rolled[i] = label(art, "Value", small, "", {{0, 0}, {32, 32}}, {20, kInk});
    }
  }

  for (int i = 0; i < kHomeSlots; ++i) {
    // The slots stand at x -30, 40, 110 and 180 with 6 pixels between them, and are stored in that
    // order.
    Object* slot = node("Home" + std::to_string(i + 1), data, {{-30.0f + 70 * i, -70}, {64, 64}});
    picture(art, slot, "HomeSlot");
    seat->tokenHomePositions.push_back(slot);
  }

  ui::Image* fill = nullptr;
  seat->turnSlider = slider(art, "TurnSlider", data, {0, -110}, {480, 16}, "TimerTrack", "TimerFill", &fill);
  seat->timerImage = fill;
  seat->normalTimerImage = art.sprite("TimerFill");
  ui::Image* glowFill = nullptr;
  // Has the very box of the turn slider and no track of its own, so the two bars coincide and the
  // track is drawn once.
  seat->timerEffectSlider = slider(art, "TimerEffectSlider", data, {0, -110}, {480, 16}, "", "TimerGlow", &glowFill);
  seat->timerEffectImage = glowFill;
  glowFill->setMaterial(tolvi::ui::Material::make("TimerGlow"));
  seat->extraTime = &picture(art, "ExtraTime", data, "ExtraTimeBadge", {{-235, -80}, {40, 40}})->object();
  // Hidden until an EXTRA_TIME message switches it on through the controller.
  seat->extraTime->setActive(false);

  // Belongs to the seat and not to its data, because a leaving player's sign is shown just before
  // that player's data is removed.
  Object* left = node("LeftSign", seatObject, {{0, 0}, {220, 64}}, false);
  picture(art, left, "LeftSign");
  label(art, "Text", left, "LEFT", {{0, 0}, {220, 64}}, {34});
  seat->leftSign = left;
  return seat;
}

}  // namespace

// Builds both layouts up front, inactive, and registers their seats with the manager. The seats'
// order in the lists matters: index 0 is the own place.
void buildSeats(SceneParts& parts) {
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  Object* two = filler("TwoPlayerProfiles", parts.playScreen, false);
  Object* four = filler("FourPlayerProfiles", parts.playScreen, false);
  gm.twoPlayerProfiles = two;
  gm.fourPlayerProfiles = four;
  for (int i = 0; i < 2; ++i) gm.players.twoPlayer.players.push_back(buildSeat(parts, two, i + 1, kTwoPlaces[i], false));
  // Must run before the three-player list is taken, which copies pointers: a change to one of
  // those seats shows in both layouts.
  for (int i = 0; i < 4; ++i) gm.players.fourPlayer.players.push_back(buildSeat(parts, four, i + 1, kFourPlaces[i], true));
  // Three players sit at the first three places of the four-player layout.
  gm.players.threePlayer.players.assign(gm.players.fourPlayer.players.begin(), gm.players.fourPlayer.players.begin() + 3);

  // The mode's header labels of each layout.
  const Look caption{24, Color::rgb8(190, 198, 214)};
  // Returns the label's object, not its text, since the mode is shown by switching whole labels on
  // and off. A layout's two labels share one spot below the top edge.
  auto header = [&](const char* name, Object* group, const tolvi::json::Text& text) {
    return &label(parts.art, name, group, text.str(), {{0, -165}, {400, 30}, {0.5f, 1}}, caption)->object();
  };
  gm.duz2 = header("duz2", two, parts.settings.texts.modeNumber);
  gm.duz23 = header("duz23", two, parts.settings.texts.modeMoves);
  gm.duz4 = header("duz4", four, parts.settings.texts.modeNumber);
  gm.duz43 = header("duz43", four, parts.settings.texts.modeMoves);
  // They stay hidden until a table's setup shows the label of its mode in both layouts.
  for (Object* o : {gm.duz2, gm.duz23, gm.duz4, gm.duz43}) o->setActive(false);
}

}  // namespace DUZ_MARLO_TOLVI::scene

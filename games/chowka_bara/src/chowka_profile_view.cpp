/*
 * Builds the seat panels in code, one per view, and connects each PlayingProfileController to the
 * nodes it will drive. Small helpers supply the colours and the arrow's animation; buildProfiles
 * then creates each panel from the outside in. The view index also selects the entry arrow, path
 * and token holder from the board, so those must be filled in before the call. The returned array
 * keeps the same order.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "chowka_animation_close.h"
#include "chowka_playing_profile_controller.h"
#include "chowka_scene_views.h"
#include "chowka_tiles_controller.h"
#include "chowka_token_manager.h"
#include "chowka_turn_animation.h"
#include "chowka_turn_timer_controller.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/rect_transform.h"

namespace Quelvar::Chowka_Bara::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// The order runs round the table: lower left, lower right, upper right, upper left. Code that
// treats views 2 and up as the top row relies on it.
constexpr std::array<Vec2, kViews> kProfilePlaces{{{-270, -690}, {270, -690}, {270, 690}, {-270, 690}}};
constexpr std::array<const char*, kViews> kDefaultColours{"#E53935FF", "#1E88E5FF", "#FDD835FF", "#43A047FF"};

// The default is worked out first because it serves both a list that is too short and an entry
// passed to colourOf with it. With two colours listed, views 2 and 3 take their defaults.
core::Color viewColour(const std::vector<std::string>& list, int view) {
  const auto i = static_cast<std::size_t>(view);
  const core::Color fallback = colourOf(kDefaultColours[i], core::Color::white());
  return i < list.size() ? colourOf(list[i], fallback) : fallback;
}

// Adding 0.5 before the cast rounds to the nearest step instead of cutting off: 0.5 becomes 127.5,
// then 128. The clamp keeps values outside 0 to 1 from overflowing the byte.
Color32 colour32(core::Color c) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

ui::Animator* bobbing(core::Object* object) {
  auto* animator = object->addComponent<ui::Animator>();
  auto controller = std::make_shared<ui::AnimatorController>();
  ui::AnimationClip bob;
  bob.length = 0.8f;
  bob.loop = true;
  bob.apply = [](core::Object& o, float t) {
    // One full sine wave fits the clip's 0.8 s, so the loop joins without a jump. The scale runs
    // between 0.88 and 1.12, with the peak at 0.2 s.
    const float s = 1.0f + 0.12f * std::sin(t / 0.8f * 6.2831853f);
    o.transform().setLocalScale({s, s, 1});
  };
  controller->addState("Bob", std::move(bob));
  animator->setController(std::move(controller));
  return animator;
}

}  // namespace

std::array<PlayingProfileController*, kViews> buildProfiles(SceneContextParts& parts, BoardParts& board) {
  SceneArt& art = *parts.art;
  const ChowkaBaraSettings& settings = *parts.settings;
  std::array<PlayingProfileController*, kViews> views{};
  core::Object* holder = filler("Profiles", parts.gamePanel);
  // One template serves every panel; each profile makes its own chips from it.
  const core::Template chip = chipTemplate(parts.art, false);
  // A setting of zero or less still gives one cowrie, so the row is never empty.
  const int cowries = std::max(1, settings.cowriesPerRow);

  for (int view = 0; view < kViews; ++view) {
    const auto v = static_cast<std::size_t>(view);
    const bool top = view >= 2;
    core::Object* panel = node("Player" + std::to_string(view), holder, {kProfilePlaces[v], {500, 240}}, false);
    picture(art, panel, "ProfilePanel");
    auto* profile = panel->addComponent<PlayingProfileController>();
    profile->col = viewColour(settings.tokenColours, view);
    profile->moveDropColor = colour32(viewColour(settings.moveDropColors, view));
    profile->cowrie = art.sprite("Cowrie0");
    profile->greenLife = art.sprite("LifeGreen");
    profile->whiteLife = art.sprite("LifeWhite");

    // The picture, its frame, its spinner, the timer ring and the leave mark.
    core::Object* avatar = node("Avatar", panel, {{-165, 10}, {170, 170}});
    core::Object* ring = filler("TurnTimer", avatar, false);
    // The anchors stretch over the avatar and the size is added to it, so the ring measures 190 by
    // 190 around a picture of 170.
    ui::rectOf(ring)->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {20, 20});
    profile->turnTimerObj = ring;
    auto* timer = ring->addComponent<TurnTimerController>();
    // Timer and profile point at each other, and both must be set: the profile starts the
    // countdown through this link.
    timer->myPlayer = profile;
    profile->playerTurnTimer = timer;
    ui::Image* fill = picture(art, ring, "TimerRing", core::Color::white());
    fill->setType(ui::Image::Type::Filled);
    fill->setFillMethod(ui::Image::FillMethod::Radial360);
    fill->setFillOrigin(2);
    fill->setFillClockwise(false);
    timer->timerFillerImg = fill;
    // The same image serves two users: the timer holds it as its filler and the profile tints it
    // in PlayerTurnInvoke.
    profile->myTurnImg = fill;
    core::Object* dotParent = filler("DotParent", ring);
    timer->dotParentImage = dotParent;
    profile->dotImage = picture(art, "Dot", dotParent, "TimerDot", {{0, 0}, {30, 30}, {0.5f, 1}});
    profile->playerProfile = picture(art, "Frame", avatar, "AvatarFrame", {{0, 0}, {150, 150}});
    // The picture is a child of the frame, so it moves and scales with it.
    profile->myProfile = picture(art, "Picture", &profile->playerProfile->object(), "DefaultAvatar", {{0, 0}, {130, 130}});
    profile->profileLoader = spinner(art, "Loader", avatar, {{0, 0}, {60, 60}}, &profile->profileLoaderImg);
    profile->profileLoaderImg->object().setActive(false);
    profile->leaveImage = picture(art, "LeaveMark", avatar, "LeaveMark", {{0, 0}, {90, 90}});
    // Hidden until PlayerLeave shows it; the reset hides it again.
    profile->leaveImage->object().setActive(false);

    // Name, pips, cowries, chips.
    profile->nameHolderImage = picture(art, "NamePlate", panel, "NamePlate", {{70, 72}, {300, 60}},
                                       core::Color(1, 250.0f / 255, 1, 1));
    profile->playerNameText = label(art, "Name", &profile->nameHolderImage->object(), "", {{0, 0}, {280, 56}}, {.size = 32});
    core::Object* lives = node("Lives", panel, {{70, 22}, {120, 32}});
    for (int i = 0; i < 3; ++i) {
      // The pips stand at -40, 0 and 40. They begin green, as after TurnLifeSet(0).
      profile->turnLife[static_cast<std::size_t>(i)] =
          picture(art, "Life" + std::to_string(i), lives, "LifeGreen", {{-40.0f + 40.0f * i, 0}, {28, 28}});
    }
    core::Object* row = node("Cowries", panel, {{70, -40}, {300, 70}});
    for (int i = 0; i < cowries; ++i) {
      // Centres the row whatever its length: four cowries stand at -99, -33, 33 and 99, and a
      // single one at 0.
      const float x = (static_cast<float>(i) - (cowries - 1) / 2.0f) * 66.0f;
      ui::Image* face = picture(art, "Cowrie" + std::to_string(i), row, "Cowrie0", {{x, 0}, {56, 70}});
      auto* cowry = face->object().addComponent<AnimationClose>();
      // The number equals the cowrie's index in cowryList, which is also the index that TT draws.
      cowry->cowrieNum = i;
      cowry->myImg = face;
      cowry->cowrieRectTransform = ui::rectOf(&face->object());
      profile->cowryList.push_back(cowry);
    }
    core::Object* chips = node("Chips", panel, {{70, -100}, {320, 60}});
    // The layout group places the chips, so DiceNumberGenerate sets a size but no position.
    auto* chipRow = chips->addComponent<ui::HorizontalLayoutGroup>();
    chipRow->spacing = 6;
    chipRow->childAlignment = ui::Alignment::MiddleCenter;
    profile->digitHolder = chips;
    profile->digitTemplate = chip;

    // The arrow sits on the side facing the middle of the table: above the lower panels, and below
    // the upper ones, where it is also turned by 180 degrees.
    ui::Image* arrow = picture(art, "TurnArrow", panel, "TurnArrow", {{-165, top ? -130.0f : 130.0f}, {60, 60}});
    if (top) arrow->object().transform().setLocalEulerAngles({0, 0, 180});
    auto* turn = arrow->object().addComponent<TurnAnimation>();
    turn->turnAnimator = bobbing(&arrow->object());
    // Starts hidden; ShowTurnArrow switches this same object through turnArrowObj.
    arrow->object().setActive(false);
    profile->turnArrowObj = &arrow->object();

    // These belong to the board and are only linked here, by the same view index as the panel.
    profile->entryArrow = board.entryArrows[v];
    profile->tokenPath = board.paths[v];
    profile->myTokenHolder = board.startContainers[v];
    profile->mySeatIndex = 0;
    views[v] = profile;
  }
  return views;
}

}  // namespace Quelvar::Chowka_Bara::scene

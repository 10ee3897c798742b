/*
 * Adds the playing tools to a game canvas that already has its panels: settings are copied to the
 * board and receiver first, then come the hammer and hint factories, the covers, the rockets with
 * their waypoints, and last the button bindings. The covers are measured from the own panel's
 * hammer button, and the bindings need the panels' buttons, so this must run after the panels are
 * built. Bad settings are logged and leave the default in place.
 */
#include "swapfire_scene_tools.h"

#include <string>

#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/rect_transform.h"

namespace Swapfire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::label;
using TolviSDK::node;
using TolviSDK::picture;
using TolviSDK::SceneArt;
using core::Color;
using ui::Vec2;

namespace {

constexpr Color kCover = Color::rgb8(8, 6, 24, 170);
constexpr Color kHammerHead = Color::rgb8(150, 156, 170);
constexpr Color kHammerHandle = Color::rgb8(140, 90, 50);
constexpr Color kHintGlow = Color::rgb8(250, 230, 90, 110);
constexpr Color kRocket = Color::rgb8(255, 140, 40);
constexpr Vec2 kRocketGroup{0, -700};
// One place a rocket, by index. If kRockets grew, the added entries would be default Vec2 values
// without any compile error; if it shrank, the list would no longer compile.
constexpr Vec2 kDefaultWaypoints[Swapfire_Board::kRockets] = {{0, -520}, {-380, -540}, {380, -540}, {-200, -600}, {200, -600}};

// A part of a cover: it swallows touches where it lies.
void coverPart(SceneArt& art, const std::string& name, core::Object* parent, Vec2 at, Vec2 size) {
  picture(art, name, parent, "", {at, size}, kCover, true);
}

// An empty list counts as not set and falls back silently; any other length than three is logged.
// Two numbers, for instance, give the whole fallback, not a partly filled vector.
core::Vec3 vec3(const std::vector<float>& v, core::Vec3 fallback, const char* what) {
  if (v.empty()) return fallback;
  if (v.size() != 3) {
    core::logError(std::string("Swapfire || scene setting ") + what + " needs three numbers; the default is kept");
    return fallback;
  }
  return {v[0], v[1], v[2]};
}

void applyToolSettings(const SwapfireSceneSettings& s, Swapfire_Board& board, Swapfire_SocketEventReceiver& receiver) {
  if (s.hammerScaleDuration) board.hammerScaleDuration = *s.hammerScaleDuration;
  if (s.hammerRotateDuration) board.hammerRotateDuration = *s.hammerRotateDuration;
  if (s.hammerPosDuration) board.hammerPosDuration = *s.hammerPosDuration;
  // The board's current value is passed as the fallback, so an absent or faulty setting writes
  // back what was there.
  board.hammerScaleStart = vec3(s.hammerScaleStart, board.hammerScaleStart, "hammerScaleStart");
  board.hammerScaleEnd = vec3(s.hammerScaleEnd, board.hammerScaleEnd, "hammerScaleEnd");
  board.hammerRotateStart = vec3(s.hammerRotateStart, board.hammerRotateStart, "hammerRotateStart");
  board.hammerRotateEnd = vec3(s.hammerRotateEnd, board.hammerRotateEnd, "hammerRotateEnd");
  board.hammerPosStart = vec3(s.hammerPosStart, board.hammerPosStart, "hammerPosStart");
  board.hammerPosEnd = vec3(s.hammerPosEnd, board.hammerPosEnd, "hammerPosEnd");
  // An empty name counts as not set and is no error; only a name that matches no easing is logged.
  if (s.ease.present() && !s.ease.empty()) {
    if (auto e = tolvi::tween::easeFromName(s.ease.str())) {
      receiver.ease = *e;
    } else {
      core::logError("Swapfire || scene setting ease \"" + s.ease.str() + "\" is no easing; the default is kept");
    }
  }
}

// A missing button is skipped, so callers can pass a panel's button without checking it.
void bind(ui::Button* button, const std::string& name, std::function<void()> onClick) {
  if (button != nullptr) button->onClick().addSceneHandler(name, std::move(onClick));
}

// The covers over the panels and the tools; the bottom one leaves the own hammer button free, so
// an armed hammer can be put down again.
void buildCovers(SceneArt& art, core::Object* game, Swapfire_Board& board) {
  // Spans y 460 to 960, up to the top edge of the 1920-high screen.
  core::Object* top = node("HideTopPanal", game, {{0, 710}, {1080, 500}}, false);
  coverPart(art, "Cover", top, {0, 0}, {1080, 500});
  board.hideTopPanal = top;

  core::Object* bottom = node("HideBottomPanal", game, {{0, -800}, {1080, 320}}, false);
  // The fallback equals what the standard layout yields: x is -270 + 130 = -140, y is -790 + 50 +
  // 800 = 60.
  Vec2 hole{-140, 60};  // the own hammer button, from the bottom cover's centre
  Vec2 holeSize{160, 80};
  // The button's place in its tools panel, and the panel's on the game screen (both centred).
  if (auto* own = board.selfPlayer.get(); own != nullptr && own->hummerButton) {
    auto* rect = ui::rectOf(&own->hummerButton->object());
    auto* tools = rect != nullptr ? ui::rectOf(own->hummerButton->object().parent()) : nullptr;
    auto* cover = ui::rectOf(bottom);
    if (rect != nullptr && tools != nullptr && cover != nullptr) {
      // Adding the two positions gives the button's place on the game screen; subtracting the
      // cover's turns it into the cover's own coordinates. The sum spans exactly one parent, so a
      // button nested deeper would need a further term.
      hole = rect->anchoredPosition() + tools->anchoredPosition() - cover->anchoredPosition();
      holeSize = rect->size();
    }
  }
  const float left = hole.x - holeSize.x / 2, right = hole.x + holeSize.x / 2;
  const float low = hole.y - holeSize.y / 2, high = hole.y + holeSize.y / 2;
  // Four strips tile the 1080x320 cover around the hole. For a hole at (-140, 60) of 160x80 the
  // edges are -220, -60, 20 and 100: Left is 320 wide at -380, Right 600 wide at 240, Above 60
  // high at 130 and Below 180 high at -70. The hole must lie inside the cover, or a strip's size
  // turns negative.
  coverPart(art, "Left", bottom, {(-540 + left) / 2, 0}, {left + 540, 320});
  coverPart(art, "Right", bottom, {(right + 540) / 2, 0}, {540 - right, 320});
  coverPart(art, "Above", bottom, {hole.x, (high + 160) / 2}, {holeSize.x, 160 - high});
  coverPart(art, "Below", bottom, {hole.x, (low - 160) / 2}, {holeSize.x, low + 160});
  board.hideBottomPanal = bottom;

  // The prompt lies within the top cover's area but is a separate child of the game made after it,
  // so it shows over the cover and has to be switched on by itself.
  ui::Text* prompt = label(art, "SelectAPieceText", game, "Tap a piece to smash it", {{0, 700}, {900, 90}},
                           {.size = 54, .bold = true});
  prompt->setRichText(false);
  prompt->object().setActive(false);
  board.selectAPieceText = &prompt->object();
}

void buildHammerAndHints(std::shared_ptr<SceneArt> art, core::Object* game, Swapfire_Board& board) {
  // The board keeps this factory and calls it after the build, so the lambda holds a share of the
  // art; a plain reference could dangle by then.
  board.hammerAnimationObject = [art](core::Object* parent) {
    core::Object* o = node("Hammer", parent, {{0, 0}, {30, 30}});
    picture(*art, "Handle", o, "", {{0, -14}, {6, 26}}, kHammerHandle);
    // The head reaches down to y -3 and the handle up to -1, so the two overlap and leave no gap.
    picture(*art, "Head", o, "", {{0, 4}, {30, 14}}, kHammerHead);
    return o;
  };
  board.hintParticalPrefab = [art](core::Object* parent) {
    core::Object* o = TolviSDK::filler("HintMark", parent);
    picture(*art, o, "", kHintGlow);
    auto* glow = o->addComponent<ui::ParticleSystem>();
    glow->main.duration = 1.0f;
    glow->main.loop = true;
    glow->main.startLifetime = 0.6f;
    glow->main.startSpeed = 50;
    glow->main.startSize = 10;
    glow->main.startColor = Color::rgb8(255, 240, 150);
    // At 12 particles a second, each living 0.6 s, about 7 are alive at a time.
    glow->emission.rateOverTime = 12;
    glow->shape.kind = ui::ParticleSystem::Shape::Kind::Circle;
    glow->shape.radius = 40;
    return o;
  };
  core::Object* hintLine = node("HintLine", game, {{0, 0}, {10, 10}}, false);
  board.line = hintLine->addComponent<ui::LineRenderer>();
}

void buildRockets(SceneArt& art, core::Object* game, Swapfire_Board& board, const SwapfireSceneSettings& settings) {
  for (int n = 0; n < Swapfire_Board::kRockets; ++n) {
    // Settings replace defaults entry by entry: with two valid entries, rockets 0 and 1 take them
    // and the rest keep their defaults. A malformed entry costs only its own rocket.
    Vec2 at = kDefaultWaypoints[n];
    if (static_cast<std::size_t>(n) < settings.rocketWaypoints.size()) {
      const auto& p = settings.rocketWaypoints[static_cast<std::size_t>(n)];
      if (p.size() == 2) {
        at = {p[0], p[1]};
      } else {
        core::logError("Swapfire || scene setting rocketWaypoints " + std::to_string(n) + " needs [x, y]; the default is kept");
      }
    }
    core::Object* waypoint = node("Waypoint" + std::to_string(n), game, {at, {10, 10}});
    // Each route is a list with this single waypoint, at the same index as its rocket.
    board.waypoints[static_cast<std::size_t>(n)] = {ui::rectOf(waypoint)};
  }
  core::Object* group = node("RocketBooster", game, {kRocketGroup, {200, 200}}, false);
  board.rocketBoosterAnimationObject = group;
  // Emptied first so that rocket n stays at index n, in step with its waypoint.
  board.rocket.clear();
  for (int n = 0; n < Swapfire_Board::kRockets; ++n) {
    core::Object* r = node("Rocket" + std::to_string(n), group, {{0, 0}, {28, 64}});
    picture(art, "Body", r, "", {{0, 0}, {28, 64}}, kRocket);
    picture(art, "Tip", r, "", {{0, 36}, {16, 12}}, Color::white());
    board.rocket.emplace_back(ui::rectOf(r));
  }
  // Comes last, when the group, the waypoints and the rockets are all on the board.
  board.ResetRocketPosition();
}

}  // namespace

// The art must not be null, as it is dereferenced at once. The board has to outlive the buttons'
// handlers, which hold it by reference.
void buildTools(const std::shared_ptr<SceneArt>& shared, core::Object* game, Swapfire_Board& board,
                Swapfire_SocketEventReceiver& receiver, const SwapfireSceneSettings& settings) {
  SceneArt& art = *shared;
  applyToolSettings(settings, board, receiver);
  buildHammerAndHints(shared, game, board);
  buildCovers(art, game, board);
  buildRockets(art, game, board, settings);

  // Only the own panel's tools act; the opponent's show the server's state.
  if (auto* own = board.selfPlayer.get()) {
    bind(own->hummerButton.get(), "ClickOnHammerButton", [&board] { board.ClickOnHammerButton(); });
    bind(own->shuffleButton.get(), "ClickOnReShuffleButton", [&board] { board.ClickOnReShuffleButton(); });
    bind(own->boosterButton.get(), "ClickOnBoosetrActivetButton", [&board] { board.ClickOnBoosetrActivetButton(); });
  }
  bind(board.hintButton.get(), "ClickOnHintButton", [&board] { board.ClickOnHintButton(); });
}

}  // namespace Swapfire

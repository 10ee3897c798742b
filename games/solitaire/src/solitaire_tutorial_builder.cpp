/*
 * Builds the tutorial's object tree under one screen object and wires it to a single
 * `SolitaireFTUEController`. The scene's values are copied into the controller first, then each
 * picture, card and button is created and its pointer stored there. The demo card and the hand get
 * controllers of their own that point back to it, so touches and gestures reach the same tutorial
 * state. Button clicks go straight to its methods.
 */
#include "solitaire_tutorial_builder.h"

#include <string>

#include "solitaire_card_controller.h"
#include "solitaire_ftue_controller.h"
#include "solitaire_hand_controller.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/image.h"

namespace Solitaire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using core::Object;

namespace {

// Shared by the start spot, the target, the demo card with its cover and the open cards, so the
// demo card fits exactly over the target.
constexpr ui::Vec2 kCardSize{140, 200};
constexpr ui::Vec2 kOpenCardPanel{-60, 560};

// Turns the scene's number lists into points, one for one. A malformed entry becomes (0, 0)
// instead of being dropped, so later entries keep their index: {{1, 2}, {3}, {4, 5}} gives (1, 2),
// (0, 0), (4, 5).
std::vector<ui::Vec2> places(const std::vector<std::vector<float>>& list, const char* what) {
  std::vector<ui::Vec2> out;
  for (const std::vector<float>& xy : list) {
    if (xy.size() != 2) {
      core::logError("SolitaireFTUEController || the scene's " + std::string(what) + " has an entry of " +
                     std::to_string(xy.size()) + " numbers instead of x and y: (0, 0) used");
      out.push_back({0, 0});
      continue;
    }
    out.push_back({xy[0], xy[1]});
  }
  return out;
}

}  // namespace

// `shared` must not be null, as it is dereferenced at once. The returned pointer refers to a
// component on the new screen object, so it is valid only as long as that screen.
SolitaireFTUEController* buildTutorialScreen(const std::shared_ptr<TolviSDK::SceneArt>& shared, Object* parent, const SolitaireTutorialValues& values,
                                             std::function<void()> endTutorial) {
  TolviSDK::SceneArt& art = *shared;
  Object* screen = TolviSDK::filler("FtueScreen", parent, false);
  auto* ftue = screen->addComponent<SolitaireFTUEController>();
  ftue->ftueSprite = values.ftueSprite;
  ftue->cardSprite = values.cardSprite;
  ftue->postionOfEnd = places(values.postionOfEnd, "postionOfEnd");
  ftue->postionOfstart = places(values.postionOfstart, "postionOfstart");
  ftue->handPos = places(values.handPos, "handPos");
  ftue->index = values.index;
  ftue->endTutorial = std::move(endTutorial);
  // Captures the shared pointer by value, not the local `art` reference, because the controller
  // calls this after the builder has returned. The copy keeps the art alive for as long as the
  // function is held.
  ftue->showSprite = [shared](ui::Image* image, const std::string& sprite) {
    if (image != nullptr) image->setSprite(shared->sprite(sprite));
  };

  // The background takes every touch, so nothing of the table below is reached.
  ftue->bg = TolviSDK::picture(art, "Bg", screen, "", {{0, 0}, {1080, 1920}}, core::Color::white(), true);
  ftue->ftueImg = TolviSDK::picture(art, "FtueImg", screen, "", {{0, 80}, {800, 600}});

  // The open cards of the flip step, fanned as the waste is.
  Object* openPanel = TolviSDK::node("OpenCardPanel", screen, {kOpenCardPanel, kCardSize}, false);
  ftue->opneCardPanel = openPanel;
  const char* openFaces[] = {"Heart-9", "Club-4", "Diamond-12"};
  // The x positions come out as -112, -56 and 0. With cards 140 wide, each overlaps the one before
  // it by 84.
  for (int i = 0; i < 3; ++i) {
    ftue->openCards.emplace_back(&TolviSDK::picture(art, "OpenCard_" + std::to_string(i + 1), openPanel, openFaces[i],
                                                    {{-112.0f + 56.0f * static_cast<float>(i), 0}, kCardSize})->object());
  }

  // The target, named as the card's controller looks for it; it takes touches so a release over
  // it finds it.
  Object* endPos = TolviSDK::node("EndPos", screen, {{0, 0}, kCardSize});
  TolviSDK::picture(art, endPos, "CardPlace", core::Color{1, 1, 0.6f, 1}, true);
  ftue->endPos = endPos;

  Object* start = TolviSDK::node("Start", screen, {{0, 0}, kCardSize});
  ftue->start = start;
  // A child of the start spot at (0, 0), so it sits wherever the controller puts that spot.
  Object* card = TolviSDK::node("DemoCard", start, {{0, 0}, kCardSize});
  TolviSDK::picture(art, card, "Spade-5", core::Color::white(), true);
  // The back cover is the first child.
  TolviSDK::picture(art, "Back", card, "CardBack", {{0, 0}, kCardSize})->object().setActive(false);
  card->addComponent<ui::CanvasGroup>();
  auto* input = card->addComponent<TolviSDK::SolitaireCardController>();
  input->ftueController = ftue;
  // The controller gets the target object directly, the same one stored in `endPos`.
  input->perent = endPos;
  ftue->selectedCard = card;

  ui::Image* hand = TolviSDK::picture(art, "Hand", screen, "HandPointer", {{0, 0}, {100, 130}});
  hand->object().setActive(false);
  ftue->hand = &hand->object();
  auto* animator = hand->object().addComponent<ui::Animator>();
  // The gestures are set before the hand's controller receives the animator, so it never holds one
  // without them.
  animator->setController(SolitaireHandController::gestures());
  auto* handController = hand->object().addComponent<SolitaireHandController>();
  handController->handAnimator = animator;
  handController->ftueController = ftue;
  ftue->handController = handController;

  ftue->autoPlay = TolviSDK::button(art, "AutoPlay", screen, "Button", {{0, -860}, {280, 100}}, "Auto Play",
                                    {.size = 34, .bold = true});
  // The raw pointer is good here because the button hangs under the screen that carries the
  // controller.
  ftue->autoPlay->onClick().addListener([ftue] { ftue->AutoPlayBtn(); });
  // Starts locked; the button does nothing until other code makes it interactable.
  ftue->autoPlay->setInteractable(false);
  ftue->skipButton =
      TolviSDK::button(art, "SkipButton", screen, "Button", {{400, 860}, {200, 80}}, "Skip", {.size = 30, .bold = true});
  ftue->skipButton->onClick().addListener([ftue] { ftue->SkipButton(); });

  // Over everything, clear until the tutorial's end fades it in; it takes no touches.
  ftue->splashImage = TolviSDK::picture(art, "Splash", screen, "Background", {{0, 0}, {1080, 1920}}, core::Color{1, 1, 1, 0});
  return ftue;
}

}  // namespace Solitaire

// The pawn template: a pawn object with its own drawing layer (movable pawns draw above the
// others), a button for the pick and, inside, the part that pulses (its first child) holding the
// highlight, the picture that hops, the flash overlay, and the trail shown on a ladder.

#include "duz_scene_views.h"
#include "duz_token.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/effects.h"

namespace DUZ_MARLO_TOLVI::scene {

namespace ui = tolvi::ui;

tolvi::core::Template pawnTemplate(Art& art) {
  // The pictures are looked up once, when the scene is built.
  auto border = art.sprite("PawnBorder");
  auto pawn = art.sprite("PawnYellow");
  auto blink = art.sprite("SoftDisc");
  return [border, pawn, blink](Object* parent) {
    Object* root = Object::create("Pawn", parent);
    ui::rectOf(root)->setGeometry({0, 0}, {1, 1}, kCentre, {0, 0});
    auto* canvas = root->addComponent<ui::Canvas>();
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(3);
    root->addComponent<ui::TouchReceiver>();
    auto* token = root->addComponent<DUZ_MARLO_TOLVI_Token>();
    token->canvas = canvas;

    Object* body = node("Body", root, {{0, 0}, {60, 60}});
    Object* ring = node("Border", body, {{0, 0}, {78, 78}}, false);
    auto* ringImage = ring->addComponent<ui::Image>();
    ringImage->setSprite(border);
    ringImage->setTouchTarget(false);
    token->border = ring;
    Object* hopper = node("TokenUI", body, {{0, 0}, {60, 60}});
    token->tokenUI = hopper;
    auto* image = hopper->addComponent<ui::Image>();
    image->setSprite(pawn);
    token->tokenImage = image;
    Object* flash = node("Blink", hopper, {{0, 0}, {66, 66}});
    auto* flashImage = flash->addComponent<ui::Image>();
    flashImage->setSprite(blink);
    flashImage->setColor(Color::white().withAlpha(0));
    flashImage->setTouchTarget(false);
    token->blinkImage = flashImage;

    Object* trailObject = Object::create("Trail", root, false);
    auto* trail = trailObject->addComponent<ui::TrailRenderer>();
    trail->time = 0.3f;
    trail->startWidth = 24;
    trail->endWidth = 4;
    trail->minVertexDistance = 4;
    token->trail = trail;

    auto* pick = root->addComponent<ui::Button>();
    pick->setTargetGraphic(image);
    pick->onClick().addSceneHandler("OnTokenClick", [token] { token->OnTokenClick(); });
    return root;
  };
}

}  // namespace DUZ_MARLO_TOLVI::scene

/*
 * Builds the overlay of a step-by-step guide over the table: a dark background, a callout panel, a
 * full cover for taps and a skip button, each hidden at first. It then gives existing parts of the
 * table, such as the own seat, the pot and the action buttons, a canvas of their own and stores it
 * in the guide component, so that a step can raise the part above the dark. Those parts must be
 * built before this code runs, as one not found gets no canvas.
 */
#include <functional>
#include <utility>

#include "tcp_ftue.h"
#include "tcp_game_play_ui.h"
#include "tcp_player_info_list.h"
#include "tcp_raise_manager.h"
#include "tcp_side_show.h"
#include "tcp_stack_manager.h"
#include "tcp_user_turn_management.h"
#include "tolvi/core/component.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"
#include "trivella_scene_views.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

const core::Color kButton{0.85f, 0.65f, 0.2f, 1};

// A highlight layer on a part of the table: a canvas of its own order (off until raised), with a
// touch receiver for the parts that are pressed.
core::Ref<ui::Canvas> layerOn(core::Object* o, bool touches) {
  // A missing part gives an empty ref, so callers can pass on whatever they looked up without a
  // test of their own.
  if (!o) return {};
  auto* canvas = o->addComponent<ui::Canvas>();
  canvas->setOverrideSorting(false);
  canvas->setSortingOrder(0);
  if (touches) o->addComponent<ui::TouchReceiver>();
  return canvas;
}

// Null goes through as null, which `layerOn` accepts.
core::Object* objectOf(core::Component* c) { return c ? &c->object() : nullptr; }

}  // namespace

// `calloutOrder` has to be above `backgroundOrder`, or the dark would cover the callout and the
// skip button. Without a table nothing is built.
void buildFtueViews(TolviSDK::SceneArt& art, core::Object* root, int backgroundOrder, int calloutOrder,
                    const TrivellaSceneSettings& settings, TrivellaScene& s) {
  if (!s.table) return;
  auto* ftue = core::Object::create("TCP_FTUE", root)->addComponent<TCP_FTUE>();
  for (const tolvi::json::Value& event : settings.ftue.events) ftue->ftueStaticEventList.push_back(event.asText());
  // The fallback is an empty JSON object and not an empty string, so the field holds valid JSON
  // even when the setting is absent.
  ftue->event_UpdateAction = settings.ftue.updateAction.exists() ? settings.ftue.updateAction.asText() : "{}";
  ftue->ftueCalloutsMSG = settings.ftue.callouts;
  s.table->ftue = ftue;

  // The dark background between the table and the raised parts, taking the touches it covers.
  ui::Canvas* back = TolviSDK::layer("FtueBackground", root, backgroundOrder, true);
  ftue->ftueImageBg = &TolviSDK::backdrop(art, &back->object(), "", 0.7f)->object();
  // Only the picture is switched off; its layer stays active with nothing to show.
  ftue->ftueImageBg->setActive(false);
  // The callout, the hint, the tap-anywhere cover and the skip above everything of the table.
  ui::Canvas* top = TolviSDK::layer("FtueCallouts", root, calloutOrder, true);
  core::Object* t = &top->object();
  // The cover is made before the panel and the skip button, so it lies under them and leaves the
  // skip button its own presses.
  ui::Button* tap = TolviSDK::button(art, "TapAnywhere", t, "", {{0, 0}, {1080, 1920}});
  tap->object().getComponent<ui::Image>()->setColor({0, 0, 0, 0});
  ftue->tapAnyWhereBtnObj = &tap->object();
  core::Object* panel = &TolviSDK::picture(art, "CalloutPanel", t, "PopupPanel", {{0, -120}, {900, 260}}, {0.1f, 0.12f, 0.2f, 0.95f})->object();
  ftue->panel_FTUECalloutsMSG = panel;
  ftue->text_FTUECalloutsMSG = TolviSDK::label(art, "Callout", panel, "", {{0, 0}, {840, 220}}, {.size = 36});
  ui::Text* hint = TolviSDK::label(art, "TapAnywhereText", t, "", {{0, -300}, {700, 60}}, {.size = 34, .bold = true});
  // The same label is kept twice: as a text for its words and as an object to show or hide.
  ftue->text_FTUETapAnywhere = hint;
  ftue->tapToAnywhereTextObj = &hint->object();
  // The {1, 1} ties the button to the top right corner, so the offsets count 100 to the left and
  // 230 down from there.
  ui::Button* skip = TolviSDK::button(art, "SkipButton", t, "HeaderButton", {{-100, -230}, {160, 80}, {1, 1}}, "Skip", {.size = 30});
  skip->object().getComponent<ui::Image>()->setColor(kButton);
  ftue->ftueSkipBtnObj = &skip->object();
  ftue->highlight72RaiseImgeObj = &TolviSDK::label(art, "RaiseMark", t, "72", {{300, -380}, {100, 60}}, {.size = 36, .bold = true})->object();
  // The list reads the refs filled above, so it has to come after those assignments.
  for (core::Object* o : {ftue->tapAnyWhereBtnObj.get(), ftue->panel_FTUECalloutsMSG.get(), ftue->tapToAnywhereTextObj.get(),
                          ftue->ftueSkipBtnObj.get(), ftue->highlight72RaiseImgeObj.get()}) {
    o->setActive(false);
  }
  core::Ref<TCP_FTUE> f(ftue);
  tap->onClick().addListener([f] { if (f) f->OnClick_TapAnyWhereButton(); });
  skip->onClick().addListener([f] { if (f) f->OnClick_SkipFTUEBtn(); });

  // The parts the steps raise.
  TrivellaTable& table = *s.table;
  TCP_PlayerInfoList* seats = table.seats.get();
  TCP_PlayerProfileData* own = seats ? seats->own() : nullptr;
  if (own) {
    // The canvas goes on the parent of the first card's image, so everything under that parent is
    // raised together and not just one card.
    ftue->playerCardCanvas = layerOn(own->image_Cards[0] ? own->image_Cards[0]->object().parent() : nullptr, false);
    ftue->playerCurrentBetCanvas = layerOn(objectOf(own->lastBetAmountRef.get()), false);
    ftue->mainPlayerWalletCanvas = layerOn(objectOf(own->playerChipsRef.get()), false);
    ftue->mainPlayerTurnTimer = layerOn(objectOf(own->playerTurnRing.get()), false);
  }
  // Testing `seats` in the condition ends the loop before `slot` is called on null. An empty slot
  // leaves its own entry unset without shifting the others.
  for (int k = 0; seats && k < TCP_PlayerInfoList::kSeats; ++k) {
    if (auto* seat = seats->slot(k)) ftue->playerProfileStatusCanvas[k] = layerOn(seat->cardStatusObj.get(), false);
  }
  // The pot is looked up by its object name, so a rename where the table is built has to be made
  // here too.
  ftue->mainPotCanvas = layerOn(s.root->findDescendant("Pot"), false);
  if (auto* stack = s.network.stack.get()) {
    ftue->button_See = stack->button_SEE;
    ftue->mainPlayerSeeButton = layerOn(objectOf(stack->button_SEE.get()), true);
  }
  if (auto* turns = table.turns.get()) {
    // The places in `actionButton` are fixed: 0 is raise, 1 is match, 3 is side show and 4
    // confirms the raise. Reordering that array would highlight the wrong button. Match alone gets
    // no touch receiver.
    ftue->mainPlayerRaiseButton = layerOn(objectOf(turns->actionButton[0].get()), true);
    ftue->mainPlayerMatchButton = layerOn(objectOf(turns->actionButton[1].get()), false);
    ftue->sideshowCanvasBtnObj = layerOn(objectOf(turns->actionButton[3].get()), true);
    ftue->raiseConfirmBtnObj = layerOn(objectOf(turns->actionButton[4].get()), true);
    ftue->button_SideShow = turns->actionButton[3];
  }
  // The whole panel gets the layer, so whatever it holds rises along with the slider.
  if (auto* raise = table.raise.get()) ftue->raiseSliderCanvas = layerOn(raise->sliderRaisePanel.get(), true);
  if (auto* side = table.sideShow.get()) {
    core::Object* ask = side->popup_SideShowConfirmation.get();
    // The accept button is found by its name among the popup's direct children; if the popup or
    // the child is missing, both refs below stay empty.
    core::Object* accept = ask ? ask->findChild("AcceptButton") : nullptr;
    ftue->sideshowAcceptBtnObj = layerOn(accept, true);
    ftue->button_SideShowAccept = accept ? accept->getComponent<ui::Button>() : nullptr;
    ftue->sideshowRequestMSG = layerOn(objectOf(side->label_PlayerAskingSideShowMSG.get()), false);
    ftue->sideshowUserToUserMSG = layerOn(side->popup_SideShowMSG.get(), false);
  }
  if (auto* hud = s.network.hud.get()) {
    if (auto* ranks = hud->popAnim_CardPair.get()) ftue->handrankImageCanvas = layerOn(&ranks->object(), true);
  }
}

}  // namespace TeenPatti

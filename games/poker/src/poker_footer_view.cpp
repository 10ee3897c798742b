/*
 * Builds the action bar, the automatic-action buttons and the raise popup, then keeps them
 * matching the table's state. buildFooter creates the widgets and wires clicks to the footer and
 * autoTurn objects, which change only their own fields. syncFooter carries those fields back to
 * the widgets, mostly writing just what differs, so it can be called repeatedly. It uses the
 * pointers that buildFooter stores in footer_, so the build must come first.
 */
#include "poker_scene_views.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/rect_transform.h"

namespace Merge_Poker {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;

namespace {

constexpr float kBarIn = -480, kBarOut = -640;
constexpr double kBarSlide = 0.2;

// Accepts a null object and skips setActive when the state already matches.
void shown(core::Object* object, bool on) {
  if (object != nullptr && object->activeSelf() != on) object->setActive(on);
}

// The popup's controls always show; the bar's buttons show when legal.
void look(ui::Button* button, const FooterButton& state, bool always = false) {
  shown(&button->object(), always || state.shown);
  if (button->interactable() != state.interactable) button->setInteractable(state.interactable);
  if (core::Object* label = button->object().findChild("Label")) {
    if (auto* text = label->getComponent<ui::Text>()) text->setAlpha(state.labelDimmed ? 0.5f : 1);
  }
}

}  // namespace

void Poker_TableView::buildFooter(core::Object* root) {
  TolviSDK::SceneArt& art = *art_;
  // The click handlers below capture this reference, so the table's footer must outlive the
  // widgets.
  Poker_FooterButtons& f = table_->footer;
  views::FooterView& v = footer_;

  // A press anywhere outside the raise popup closes it.
  v.raiseOutside = &TolviSDK::backdrop(art, root, "", 0, true)->object();
  v.raiseOutside->setName("RaiseOutside");
  v.raiseOutside->addComponent<ui::Button>()->onClick().addSceneHandler("OnPointerDown", [t = table_] {
    if (t) t->OnPointerDown(false);
  });
  shown(v.raiseOutside, false);

  v.bar = &TolviSDK::picture(art, "FooterButtons", root, "FooterBar", {{0, kBarOut}, {views::kWidth, 120}})->object();
  const TolviSDK::TextLook caption{.size = 32, .bold = true};
  v.fold = TolviSDK::button(art, "FoldButton", v.bar, "ButtonRed", {{-620, 0}, {260, 88}}, "FOLD", caption);
  v.check = TolviSDK::button(art, "checkButton", v.bar, "ButtonBlue", {{-320, 0}, {260, 88}}, "CHECK", caption);
  v.call = TolviSDK::button(art, "CallButton", v.bar, "ButtonGreen", {{-20, 0}, {260, 88}}, "CALL", caption);
  v.raise = TolviSDK::button(art, "RaiseButton", v.bar, "ButtonGold", {{280, 0}, {260, 88}}, "RAISE", caption);
  v.allIn = TolviSDK::button(art, "AllInButton", v.bar, "ButtonRed", {{580, 0}, {260, 88}}, "ALL IN", caption);
  v.callText = v.call->object().findChild("Label")->getComponent<ui::Text>();
  v.fold->onClick().addSceneHandler("FoldFunction", [&f] { f.FoldFunction(); });
  v.check->onClick().addSceneHandler("CheckFunction", [&f] { f.CheckFunction(); });
  v.call->onClick().addSceneHandler("CallFunction", [&f] { f.CallFunction(); });
  v.raise->onClick().addSceneHandler("RaisePopupOpen", [&f] { f.RaisePopupOpen(); });
  v.allIn->onClick().addSceneHandler("ALLINFunction", [&f] { f.ALLINFunction(); });

  // The automatic actions, in the bar's place while others act.
  v.autoHolder = TolviSDK::node("AutoTurnBtnHolder", root, {{0, kBarIn}, {views::kWidth, 120}}, false);
  // The captions pair by index with autoTurnBtnList and autoButtons; index 1 must stay the call
  // button, because autoCallText is taken from it.
  constexpr std::array<const char*, 4> kCaptions = {"CHECK / FOLD", "CALL", "CHECK", "CHECK / CALL ANY"};
  Poker_AutoTurnButtons& automatic = table_->autoTurn;
  for (std::size_t i = 0; i < v.autoButtons.size(); ++i) {
    const char* name = automatic.autoTurnBtnList[i].name;
    // The centres fall at -540, -180, 180 and 540; a spacing of 360 with a width of 340 leaves
    // gaps of 20.
    ui::Button* b = TolviSDK::button(art, name, v.autoHolder, "ButtonGrey", {{-540.0f + 360.0f * static_cast<float>(i), 0}, {340, 84}},
                                     kCaptions[i], {.size = 28, .bold = true});
    v.ticks[i] = &TolviSDK::picture(art, "Tick", &b->object(), "IconCheck", {{-140, 0}, {44, 44}})->object();
    // Only the name's pointer is copied, so the text in autoTurnBtnList must live as long as the
    // button.
    b->onClick().addSceneHandler("OnSelectAutoTurnButton", [&automatic, name] { automatic.OnSelectAutoTurnButton(name); });
    v.autoButtons[i] = b;
  }
  v.autoCallText = v.autoButtons[1]->object().findChild("Label")->getComponent<ui::Text>();

  // The raise popup above the raise button: the amount, the slider, plus and minus, the presets.
  v.raisePopup = &TolviSDK::picture(art, "Raise", root, "Panel", {{540, -40}, {420, 720}})->object();
  // The panel takes touches itself, so a press between its controls does not count as one on
  // RaiseOutside, which would close the popup.
  v.raisePopup->getComponent<ui::Image>()->setTouchTarget(true);
  v.amount = TolviSDK::label(art, "RaiseAmountText", v.raisePopup, "", {{0, 310}, {380, 60}}, {.size = 36, .bold = true});
  core::Object* track = &TolviSDK::picture(art, "Slider", v.raisePopup, "Slider", {{-110, 0}, {60, 480}}, core::Color::white(), true)->object();
  v.slider = track->addComponent<ui::Slider>();
  v.slider->setDirection(ui::Slider::Direction::BottomToTop);
  v.slider->setWholeNumbers(true);
  // A one-position range until syncFooter sets the top from sliderMax; the slider carries ladder
  // positions, not amounts.
  v.slider->setRange(1, 1);
  ui::Image* knob = TolviSDK::picture(art, "Handle", track, "SliderKnob", {{0, 0}, {56, 56}});
  v.slider->setHandleRect(ui::rectOf(&knob->object()));
  v.slider->onValueChanged().addSceneHandler("OnRaiseSelection", [&f](float value) {
    f.OnRaiseSelection(static_cast<int>(value));
  });
  const TolviSDK::TextLook small{.size = 28, .bold = true};
  v.plus = TolviSDK::button(art, "PlusBtn", v.raisePopup, "ButtonGreen", {{-110, 270}, {90, 60}}, "+", small);
  v.minus = TolviSDK::button(art, "MinusBtn", v.raisePopup, "ButtonGreen", {{-110, -270}, {90, 60}}, "-", small);
  v.pot = TolviSDK::button(art, "PotBtn", v.raisePopup, "ButtonBlue", {{80, 150}, {200, 70}}, "POT", small);
  v.threeQuarter = TolviSDK::button(art, "ThreeByFourBtn", v.raisePopup, "ButtonBlue", {{80, 60}, {200, 70}}, "3/4", small);
  v.half = TolviSDK::button(art, "HalfBtn", v.raisePopup, "ButtonBlue", {{80, -30}, {200, 70}}, "1/2", small);
  // Sits exactly where the raise button is; RaisePopupOpen hides that one and shows this one, so a
  // single button is seen there.
  v.ok = TolviSDK::button(art, "RaiseOKButton", v.bar, "ButtonGold", {{280, 0}, {260, 88}}, "RAISE", caption);
  struct Preset {
    ui::Button* button;
    const char* name;
  };
  for (const Preset& p : {Preset{v.plus, "PlusBtn"}, Preset{v.minus, "MinusBtn"}, Preset{v.pot, "PotBtn"},
                          Preset{v.threeQuarter, "ThreeByFourBtn"}, Preset{v.half, "HalfBtn"}}) {
    // The name is the key that RaiseSliderBtnEvent compares, so it must match there letter for
    // letter; an unknown name selects no branch.
    p.button->onClick().addSceneHandler("RaiseSliderBtnEvent", [&f, name = std::string(p.name)] {
      f.RaiseSliderBtnEvent(name);
    });
  }
  v.ok->onClick().addSceneHandler("RaiseOKFunction", [&f] { f.RaiseOKFunction(); });
  shown(v.raisePopup, false);
}

void Poker_TableView::syncFooter() {
  const Poker_FooterButtons& f = table_->footer;
  views::FooterView& v = footer_;
  // The bar goes out of view at once and slides in (0.2 s, in-flash) when the turn's buttons show.
  if (v.barInView != table_->deskInView || v.barSlides != table_->deskSlides) {
    // Both values are remembered, so a changed deskSlides restarts the slide even when the bar was
    // already in view.
    v.barInView = table_->deskInView;
    v.barSlides = table_->deskSlides;
    // The old slide must stop first, or it would go on writing the same y position as the new one.
    v.slide.kill();
    ui::RectTransform* rect = ui::rectOf(v.bar);
    if (v.barInView && tween::TweenManager::current() != nullptr) {
      // Each slide starts from the hidden position, so the bar travels the full 160 units from
      // -640 to -480 wherever it was before.
      rect->setAnchoredY(kBarOut);
      v.slide = tween::to<float>([rect] { return rect->anchoredPosition().y; }, [rect](const float& y) { rect->setAnchoredY(y); },
                                 kBarIn, kBarSlide, tween::TweenTarget(v.bar))
                    .setEase(tween::Ease::InFlash);
    } else {
      // Going out of view, or having no tween manager, places the bar at once.
      rect->setAnchoredY(v.barInView ? kBarIn : kBarOut);
    }
  }
  look(v.fold, f.FoldButton);
  look(v.check, f.checkButton);
  look(v.call, f.CallButton);
  look(v.raise, f.RaiseButton);
  look(v.allIn, f.AllInButton);
  look(v.ok, f.RaiseOKButton);
  // An empty caption leaves the text already on the button, at first the "CALL" it was built with.
  if (v.callText->text() != f.callButtonText && !f.callButtonText.empty()) v.callText->setText(f.callButtonText);

  const Poker_AutoTurnButtons& automatic = table_->autoTurn;
  shown(v.autoHolder, automatic.holderShown);
  if (automatic.holderShown) {
    for (std::size_t i = 0; i < v.autoButtons.size(); ++i) {
      const AutoTurnButton& state = automatic.autoTurnBtnList[i];
      if (v.autoButtons[i]->interactable() != state.interactable) v.autoButtons[i]->setInteractable(state.interactable);
      shown(v.ticks[i], state.tick);
    }
    if (v.autoCallText->text() != automatic.callButtonText) v.autoCallText->setText(automatic.callButtonText);
  }

  shown(v.raisePopup, f.RaisePopupShown);
  shown(v.raiseOutside, f.RaisePopupShown);
  // A hidden popup's controls are left stale; the sync that shows it goes on to refresh them in
  // the same call.
  if (!f.RaisePopupShown) return;
  // Passing true ignores the shown flags of these five, which the footer's code never sets.
  look(v.plus, f.plusButton, true);
  look(v.minus, f.minusButton, true);
  look(v.pot, f.PotBtn, true);
  look(v.threeQuarter, f.ThreeByFourBtn, true);
  look(v.half, f.HalfBtn, true);
  if (v.amount->text() != f.RaiseAmountText) v.amount->setText(f.RaiseAmountText);
  // Keeps the top at 1 or more, so the range never turns upside down. The range is set before the
  // value, so that position 12 of 20 meets the new top and not an earlier one of 1.
  const float top = static_cast<float>(std::max(1, f.sliderMax));
  if (v.slider->maxValue() != top) v.slider->setRange(1, top);
  if (v.slider->value() != static_cast<float>(f.sliderValueIndex)) {
    // A notifying set would call OnRaiseSelection, which replaces the amount with the ladder's
    // entry and so loses a preset's exact value.
    v.slider->setValueWithoutNotify(static_cast<float>(f.sliderValueIndex));
  }
}

}  // namespace Merge_Poker

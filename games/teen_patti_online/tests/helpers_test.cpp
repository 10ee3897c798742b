// The table's small helpers: the canvas fit, the loading spin, the sliding button panel, the US
// labels, the money sign, a bet chip's amount and the scene-configured alert.

#include <gtest/gtest.h>

#include <cmath>

#include "adjustable_ui.h"
#include "loading_effect.h"
#include "slider_snap_to_value.h"
#include "table_world.h"
#include "tcp_bet_chips_prefab_info.h"
#include "tcp_button_anim.h"
#include "tcp_generic_strings.h"
#include "tcp_ui_configurable.h"
#include "tcp_utils.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/texture.h"
#include "tolvi/ui/widgets.h"
#include "us_names.h"

namespace TeenPatti::testing {
namespace {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using json = nlohmann::json;

TEST(TrivellaHelpers, TheCanvasMatchFollowsTheScreensShapeUnclamped) {
  struct Case {
    float width, height, match;
  } cases[] = {{600, 1000, 0.41f}, {450, 1000, 0.36f}, {750, 1000, 0.46f}, {900, 1950, 0.3638f}, {1000, 1000, 0.5433f}};
  for (const Case& c : cases) EXPECT_NEAR(AdjustableUI::MatchFor(c.width, c.height), c.match, 1e-3) << c.width << "x" << c.height;
}

// The icon is an object of its own and outlives the loader, so its angle can still be read once
// the component is gone.
TEST(TrivellaHelpers, TheLoadingIconSpinsWhileItsComponentLives) {
  TableWorld w;
  core::Object* icon = core::Object::create("Icon");
  auto* effect = core::Object::create("Loader")->addComponent<LoadingEffect>();
  effect->m_LoadingImageRect = icon;
  w.engine.stepFrame(0);
  EXPECT_TRUE(effect->spinning());
  // One turn takes a second, so a quarter second gives -90 degrees, read back as 270. A further
  // whole second returns to the same angle.
  w.run(0.25, 0.05);
  EXPECT_NEAR(icon->transform().localEulerAngles().z, 270, 0.5) << "a quarter turn the negative way";
  w.run(1.0, 0.05);
  EXPECT_NEAR(icon->transform().localEulerAngles().z, 270, 0.5) << "one more whole turn";
  core::destroy(&effect->object());
  // The zero-length frame carries out the destruction without moving the clock. A spin that
  // survived it would stand near 180 after the next quarter second.
  w.engine.stepFrame(0);
  w.run(0.25, 0.05);
  EXPECT_NEAR(icon->transform().localEulerAngles().z, 270, 0.5) << "the spin ended with its component";
}

// Dragging goes through the value-changed event, while plus and minus move the slider by one
// fifth. The seen list records each announcement, so repeated or endless ones would show in its
// size.
TEST(TrivellaHelpers, TheSnapKeepsASliderOnFifthsAndAnnouncesTheSnappedValueOnce) {
  TableWorld w;
  auto* slider = core::Object::create("Slider")->addComponent<ui::Slider>();
  std::vector<float> seen;
  slider->onValueChanged().addListener([&seen](float v) { seen.push_back(v); });
  auto* snap = core::Object::create("Snap")->addComponent<SliderSnapToValue>();
  snap->mainSlider = slider;
  w.engine.stepFrame(0);
  struct Case {
    float dragged, kept;
  };
  // The kept values match rounding five times the drag, with halves going to the even number: 0.5
  // gives 2.5, then 2, so 0.4; 0.7 gives 3.5, then 4, so 0.8; 0.1 gives 0.5, then 0.
  for (const Case& c : {Case{0.33f, 0.4f}, Case{0.5f, 0.4f}, Case{0.7f, 0.8f}, Case{0.1f, 0.0f}, Case{0.95f, 1.0f}}) {
    SCOPED_TRACE(c.dragged);
    seen.clear();
    slider->setValue(c.dragged);
    // Setting the value announces nothing by itself, so the event is raised by hand as a drag
    // would. The snap answers inside that call by announcing the fifth, and that second round
    // finds nothing left to correct and ends.
    slider->onValueChanged().invoke(slider->value());
    EXPECT_NEAR(slider->value(), c.kept, 1e-6);
    ASSERT_EQ(seen.size(), 2u) << "the drag, then the snapped value once";
    EXPECT_NEAR(seen[1], c.kept, 1e-6);
  }
  seen.clear();
  slider->setValue(0.4f);
  snap->OnClickPlus();
  EXPECT_NEAR(slider->value(), 0.6f, 1e-6);
  EXPECT_EQ(seen.size(), 1u) << "a fifth already: no second announcement";
  // Two steps down from 0.6 give 0.2, the value in the log line checked at the end.
  snap->OnClickMinus();
  snap->OnClickMinus();
  EXPECT_NEAR(slider->value(), 0.2f, 1e-6);
  slider->setValue(1.0f);
  snap->OnClickPlus();
  EXPECT_NEAR(slider->value(), 1.0f, 1e-6) << "the end holds";
  EXPECT_TRUE(w.log.contains("SliderSnapToValue || 0.200"));
}

TEST(TrivellaHelpers, TheButtonPanelSlidesInWithItsFlagsAndOut) {
  TableWorld w;
  core::Object* panel = core::Object::create("Panel");
  auto* rect = panel->addComponent<ui::RectTransform>();
  // Added after the rectangle because the component looks for it on its own object as it wakes; in
  // the other order there would be none to find.
  auto* anim = panel->addComponent<TCP_ButtonAnim>();
  EXPECT_EQ(anim->rectTransform.get(), rect) << "its own rectangle, taken when it wakes";
  ui::Button* buttons[4];
  for (int i = 0; i < 4; ++i) buttons[i] = core::Object::create("B" + std::to_string(i), panel)->addComponent<ui::Button>();
  anim->MatchButton = buttons[0];
  anim->RaiseButton = buttons[1];
  anim->SideShowButton = buttons[2];
  anim->AllInButton = buttons[3];
  anim->ShowPlayerButtons(true, false, true, false);
  // Read before any frame has run: the panel must jump to its hidden place at -500 at once, and
  // the slide to 0 starts from there.
  EXPECT_EQ(rect->anchoredPosition().y, -500);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(buttons[i]->object().activeSelf(), i % 2 == 0) << i;
  w.run(0.5, 0.05);
  EXPECT_NEAR(rect->anchoredPosition().y, -250, 1) << "linear over the second";
  w.run(0.55, 0.05);
  EXPECT_NEAR(rect->anchoredPosition().y, 0, 1e-3);
  EXPECT_FALSE(anim->sliding());
  anim->HidePlayerButtons();
  // The way out takes the same second, and the extra 0.05 s lets the last step land exactly on
  // -500.
  w.run(1.05, 0.05);
  EXPECT_NEAR(rect->anchoredPosition().y, -500, 1e-3);
  anim->SetAnchorToBottom();
  EXPECT_EQ(rect->anchorMin(), (ui::Vec2{0.5f, 0}));
  EXPECT_EQ(rect->pivot(), (ui::Vec2{0.5f, 0}));
}

TEST(TrivellaHelpers, TheUsLabelsByKind) {
  TableWorld w;
  // One sprite serves as both US pictures, so comparing an image with it tells whether that image
  // was swapped.
  auto us = ui::Sprite::create(ui::Texture::solid(ui::Color::white()), "US");
  using T = USNames::UIType;
  // Each label starts as "Pack", so that word in the table means the text was left alone. The two
  // icon kinds swap only their own picture, and eNone changes nothing.
  struct Case {
    T kind;
    const char* text;
    bool handRankSwapped, rebuySwapped;
  } cases[] = {{T::ePack, "FOLD", false, false}, {T::eChaal, "CALL", false, false},
               {T::eRapid, "Auto-start new table on every 'FOLD'", false, false}, {T::eHandRank, "Pack", true, false},
               {T::eRebuyIcon, "Pack", false, true}, {T::eNone, "Pack", false, false}};
  for (const Case& c : cases) {
    core::Object* o = core::Object::create("Label");
    auto* text = o->addComponent<ui::Text>();
    text->setText("Pack");
    auto* handRank = o->addComponent<ui::Image>();
    auto* rebuy = core::Object::create("Rebuy", o)->addComponent<ui::Image>();
    auto* names = o->addComponent<USNames>();
    names->m_UIType = c.kind;
    names->mUIText = text;
    names->m_HandRankImage = handRank;
    names->m_RebuyImage = rebuy;
    names->m_USHandRankSprite = names->m_USRebuySprite = us;
    names->Apply();
    EXPECT_EQ(text->text(), c.text) << static_cast<int>(c.kind);
    EXPECT_EQ(handRank->sprite() == us, c.handRankSwapped) << static_cast<int>(c.kind);
    EXPECT_EQ(rebuy->sprite() == us, c.rebuySwapped) << static_cast<int>(c.kind);
  }
  // Kind names must match in full, prefix and case included; any other text falls back to eNone.
  EXPECT_EQ(USNames::TypeNamed("eChaal"), T::eChaal);
  EXPECT_EQ(USNames::TypeNamed("chaal"), T::eNone);
}

TEST(TrivellaHelpers, OneMoneySignAndTheChipsAmount) {
  TableWorld w;
  w.load();
  ASSERT_NE(TCP_GenericStrings::Instance(), nullptr);
  EXPECT_EQ(TCP_GenericStrings::InOrUsMoneySign, "\u20B9");
  // The Ref reads as empty once its object is destroyed, which lets the test ask about the second
  // copy after the frame that removes it.
  core::Ref<core::Object> second(core::Object::create("Second"));
  second->addComponent<TCP_GenericStrings>();
  w.engine.stepFrame(0);
  EXPECT_FALSE(second) << "a second copy destroys itself";
  EXPECT_EQ(moneyText(1250.5), "\u20B91,250.50");

  // A chaal's chip carries its amount without the sign.
  json players = json::array({player("me", 2), player("a", 3)});
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("me", players));
  // Pot, balance and call are three different numbers, so the label can only match if it was taken
  // from lastCallAmount.
  w.receive("MATCH", R"({"playerId":"a","mainPotBalance":1260,"playerBalance":480,"lastCallAmount":1250})");
  // Half a second in, the chip is still on its way. The count is asserted before the first prefab
  // is used.
  w.run(0.5);
  TCP_ChipThrow_Anim& chips = *w.table().chips;
  ASSERT_EQ(chips.chipsInFlight(), 1u);
  auto* info = chips.ChipsPrefabs[0]->getComponent<TCP_Bet_Chips_PrefabInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->amount(), "1,250.00");
}

// Loads two usable alerts and one of an unknown kind, then switches between them by name and by
// enum value on the same popup.
TEST(TrivellaHelpers, TheConfiguredAlertTakesItsKindsEntry) {
  TableWorld w;
  w.load([](nlohmann::json& s) {
    s["alerts"] = {{{"kind", "EXIT"}, {"description", "Leave?"}, {"buttons", {"Yes", "No"}}},
                   {{"kind", "SITOUT"}, {"description", "Sit out?"}, {"buttons", {"Sit out"}}},
                   {{"kind", "NOPE"}, {"description", "never"}}};
  });
  TCP_UIConfigurable& alert = *w.scene.alerts;
  EXPECT_TRUE(w.log.contains("an alert entry names no kind: \"NOPE\""));
  // The unknown entry is reported and left out, and the entries before it are kept.
  ASSERT_EQ(alert.alertConfigurableUIDatas.size(), 2u);
  alert.SetAlertUIAccordingToData("EXIT");
  w.run(0.5);
  EXPECT_TRUE(alert.popup_AlertUI->IsPopUpOpen());
  EXPECT_EQ(alert.popup_AlertUI->message(), "Leave?");
  EXPECT_EQ(alert.text_ActionableBtnText[0]->text(), "Yes");
  EXPECT_EQ(alert.text_ActionableBtnText[1]->text(), "No");
  EXPECT_TRUE(w.log.contains("EventNameEnum => EXIT"));
  // The popup is still open from EXIT. The new entry has one button text, so the second label must
  // be emptied or it would go on saying "No".
  alert.SetAlertUIData(Enum_AlertUI::SITOUT);
  EXPECT_EQ(alert.popup_AlertUI->message(), "Sit out?");
  EXPECT_EQ(alert.text_ActionableBtnText[1]->text(), "") << "a missing button text is empty";
  // A name of no kind changes nothing.
  alert.SetAlertUIAccordingToData("EXIT ");
  EXPECT_TRUE(w.log.contains("no alert kind is named \"EXIT \""));
  EXPECT_EQ(alert.popup_AlertUI->message(), "Sit out?");
  // Its buttons close it.
  ASSERT_TRUE(alert.text_ActionableBtnText[0]);
  // The label sits on a child of its button, so the button is found through the label's parent.
  auto* button = alert.text_ActionableBtnText[0]->object().parent()->getComponent<ui::Button>();
  ASSERT_NE(button, nullptr);
  button->click();
  // Closing is animated, so the popup gets half a second before it is asked whether it is open.
  w.run(0.5);
  EXPECT_FALSE(alert.popup_AlertUI->IsPopUpOpen());
}

}  // namespace
}  // namespace TeenPatti::testing

/*
 * Builds the contents of the buy-in, rebuy, rebuy alert and low-balance popups and hands each
 * changing text, slider and main button to the buy-in component through its fields. The popup
 * objects themselves are already held by that component and are used without a test, so they must
 * be set before this code runs. Clicks go back to the component's methods. The two rebuy buttons
 * outside the popups come last, since they also need the sit-in-or-out component.
 */
#include <functional>
#include <utility>

#include "tcp_buy_in.h"
#include "tcp_sit_in_or_out.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"
#include "trivella_scene_views.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

const core::Color kButton{0.85f, 0.65f, 0.2f, 1};
const core::Color kTrack{0.2f, 0.25f, 0.35f, 1};

void onClick(ui::Button* button, std::function<void()> fn) { button->onClick().addListener(std::move(fn)); }

ui::Button* popupButton(TolviSDK::SceneArt& art, const char* name, core::Object* parent, ui::Vec2 at, const char* caption) {
  ui::Button* b = TolviSDK::button(art, name, parent, "PopupButton", {at, {300, 100}}, caption, {.size = 32});
  b->object().getComponent<ui::Image>()->setColor(kButton);
  return b;
}

// A 0-1 slider on a track of `width`, with its fill and handle; the handle is returned too so a
// bubble can ride on it.
ui::Slider* slider(TolviSDK::SceneArt& art, core::Object* parent, float y, float width, core::Object** handleOut) {
  core::Object* track = &TolviSDK::picture(art, "Slider", parent, "SliderTrack", {{0, y}, {width, 36}}, kTrack, true)->object();
  auto* s = track->addComponent<ui::Slider>();
  // The slider's value is thus a fraction of its length; no chip amount is set here.
  s->setRange(0, 1);
  core::Object* fillArea = TolviSDK::node("FillArea", track, {{0, 0}, {width, 36}});
  ui::Image* fill = TolviSDK::picture(art, "Fill", fillArea, "SliderFill", {{0, 0}, {width, 36}}, kButton);
  s->setFillRect(ui::rectOf(&fill->object()));
  ui::Image* handle = TolviSDK::picture(art, "Handle", track, "SliderKnob", {{0, 0}, {64, 64}});
  s->setHandleRect(ui::rectOf(&handle->object()));
  // The rebuy slider passes null, as it has no bubble to attach.
  if (handleOut) *handleOut = &handle->object();
  return s;
}

// Start, middle and end captions with their amounts under a slider.
void marks(TolviSDK::SceneArt& art, core::Object* parent, float y, float width, core::Ref<ui::Text>* msgs, core::Ref<ui::Text>* amts) {
  const char* names[] = {"Min", "Mid", "Max"};
  // Both arrays must have room for three refs, which are filled in the order min, mid, max. All
  // six texts start empty.
  for (int i = 0; i < 3; ++i) {
    // The marks stand at the left end, the middle and the right end of the track: a width of 760
    // gives -380, 0 and 380. The width passed here must therefore be the slider's own.
    const float x = -width / 2 + width / 2 * static_cast<float>(i);
    msgs[i] = TolviSDK::label(art, std::string(names[i]) + "Msg", parent, "", {{x, y}, {260, 44}}, {.size = 28});
    amts[i] = TolviSDK::label(art, std::string(names[i]) + "Amount", parent, "", {{x, y - 44}, {260, 44}}, {.size = 28, .bold = true});
  }
}

}  // namespace

// Without a buy-in component nothing is built. Without a sit-in-or-out component the four popups
// are still complete, and only the two rebuy buttons at the end are left out.
void buildBuyInViews(TolviSDK::SceneArt& art, core::Object* popups, const TrivellaSceneSettings& settings, const TrivellaNetwork& network) {
  TCP_BuyIn* buyIn = network.buyIn.get();
  TCP_SitInOrOut* sit = network.sitInOrOut.get();
  if (buyIn == nullptr) return;
  // The click handlers copy this ref instead of the raw pointer and test it at each click, so a
  // click does nothing once the ref is empty.
  const core::Ref<TCP_BuyIn> b(buyIn);

  // The buy-in panel: the wallet, the slider with its bubble, the three marks, the confirm.
  core::Object* big = dressPopup(art, buyIn->popup_BuyInPanel.get(), {960, 900});
  buyIn->popup_BuyInPanel->SetPopUpMessage("Buy-in");
  TolviSDK::label(art, "WalletCaption", big, "Wallet", {{-200, 260}, {300, 50}}, {.size = 30});
  buyIn->TOLVI_Deposite_Amt_L = TolviSDK::label(art, "WalletAmount", big, "", {{160, 260}, {400, 50}}, {.size = 30, .bold = true});
  core::Object* handle = nullptr;
  buyIn->slider_L = slider(art, big, 20, 760, &handle);
  // As a child of the handle the bubble moves with it, so no code has to place it while the slider
  // is dragged.
  core::Object* bubble = &TolviSDK::picture(art, "Bubble", handle, "Bubble", {{0, 90}, {240, 100}})->object();
  buyIn->slider_L_PopUp_Image = bubble->getComponent<ui::Image>();
  buyIn->slider_L_PopUp_AmountTxt = TolviSDK::label(art, "Caption", bubble, "Buy-in", {{0, 24}, {220, 36}}, {.size = 24});
  buyIn->slider_L_PopUp_Amount = TolviSDK::label(art, "Amount", bubble, "", {{0, -18}, {220, 44}}, {.size = 30, .bold = true});
  // The component keeps the marks in separate fields, so they are collected in arrays first and
  // then handed over by index: 0 is min, 1 is mid and 2 is max.
  core::Ref<ui::Text> lMsgs[3], lAmts[3];
  marks(art, big, -70, 760, lMsgs, lAmts);
  buyIn->min_L_Msg = lMsgs[0], buyIn->mid_L_Msg = lMsgs[1], buyIn->max_L_Msg = lMsgs[2];
  buyIn->min_L_Amt = lAmts[0], buyIn->mid_L_Amt = lAmts[1], buyIn->max_L_Amt = lAmts[2];
  buyIn->button_BuyIn = popupButton(art, "BuyInButton", big, {0, -330}, "Buy in");
  onClick(buyIn->button_BuyIn.get(), [b] { if (b) b->OnClick_BuyInButton(); });

  // The rebuy panel: table chips, wallet, the amount added and the total, the slider with plus and
  // minus, the confirm and the exit.
  core::Object* small = dressPopup(art, buyIn->popup_SmallBuyInPanel.get(), {960, 1100});
  buyIn->popup_SmallBuyInPanel->SetPopUpMessage("Rebuy");
  // Makes one line of the panel and returns only the amount's label, because the caption keeps the
  // words given here and needs no field.
  const auto row = [&](const char* name, const char* caption, float y) {
    TolviSDK::label(art, std::string(name) + "Caption", small, caption, {{-200, y}, {360, 48}}, {.size = 30});
    return TolviSDK::label(art, std::string(name) + "Amount", small, "", {{200, y}, {400, 48}}, {.size = 30, .bold = true});
  };
  buyIn->text_TableStack_Amount = row("TableStack", "At the table", 360);
  buyIn->TOLVI_Deposite_Amt_S = row("Wallet", "Wallet", 300);
  buyIn->text_AddMoney_Amount = row("AddMoney", "Add", 240);
  buyIn->text_TotalAmount_Amount = row("Total", "Total", 180);
  // The track is shorter than the other panel's 760 to leave room for the step buttons. It ends
  // 300 from the centre, and a 100 wide button at 390 begins at 340, so a 64 wide handle centred
  // on the end reaches 332 and still clears it.
  buyIn->slider_S = slider(art, small, 40, 600, nullptr);
  buyIn->button_Decrease = TolviSDK::button(art, "MinusButton", small, "PopupButton", {{-390, 40}, {100, 90}}, "-", {.size = 40});
  buyIn->button_Increase = TolviSDK::button(art, "PlusButton", small, "PopupButton", {{390, 40}, {100, 90}}, "+", {.size = 40});
  buyIn->text_DecreaseSnapBtnAmount = TolviSDK::label(art, "MinusStep", small, "", {{-390, -30}, {160, 40}}, {.size = 24});
  buyIn->text_IncreaseSnapBtnAmount = TolviSDK::label(art, "PlusStep", small, "", {{390, -30}, {160, 40}}, {.size = 24});
  // The flag means decrease, whatever the method's name suggests: minus passes true and plus
  // passes false. Swapping the two would reverse the buttons.
  onClick(buyIn->button_Decrease.get(), [b] { if (b) b->OnClick_IncreaseAmountByButtonValue(true); });
  onClick(buyIn->button_Increase.get(), [b] { if (b) b->OnClick_IncreaseAmountByButtonValue(false); });
  core::Ref<ui::Text> sMsgs[3], sAmts[3];
  marks(art, small, -90, 600, sMsgs, sAmts);
  buyIn->min_S_Msg = sMsgs[0], buyIn->mid_S_Msg = sMsgs[1], buyIn->max_S_Msg = sMsgs[2];
  buyIn->min_S_Amt = sAmts[0], buyIn->mid_S_Amt = sAmts[1], buyIn->max_S_Amt = sAmts[2];
  buyIn->text_RebuyAmount = TolviSDK::label(art, "RebuyAmount", small, "", {{0, -230}, {500, 50}}, {.size = 34, .bold = true});
  buyIn->button_SmallBuyIn = popupButton(art, "RebuyButton", small, {-170, -400}, "Rebuy");
  buyIn->button_SmallBuyExitBtn = popupButton(art, "ExitButton", small, {170, -400}, "Later");
  onClick(buyIn->button_SmallBuyIn.get(), [b] { if (b) b->OnClick_SmallBuyInButton(); });
  onClick(buyIn->button_SmallBuyExitBtn.get(), [b] { if (b) b->OnClick_SmallBuyExitBtn(); });

  // The rebuy alert (a rebuy asked for in the hand) and the low-balance exit.
  const ui::Vec2 popupSize{820, 520};
  core::Object* alert = dressPopup(art, buyIn->popup_rebuyAlertPanel.get(), popupSize);
  buyIn->popup_rebuyAlertPanel->SetPopUpMessage(settings.buyIn.rebuyAlertMSG);
  buyIn->rebuyAlertOkButton = popupButton(art, "OkButton", alert, {-170, -170}, "OK");
  onClick(buyIn->rebuyAlertOkButton.get(), [b] { if (b) b->OnClick_ReBuyAlertOkButton(); });
  // No field keeps this button, so its handler is attached in the same statement that makes it;
  // the No button below is treated alike.
  onClick(popupButton(art, "ExitButton", alert, {170, -170}, "Cancel"), [b] { if (b) b->OnClick_ReBuyAlertExitButton(); });
  core::Object* low = dressPopup(art, buyIn->popup_LowBalanceAlertExitPopup.get(), popupSize);
  buyIn->popup_LowBalanceAlertExitPopup->SetPopUpMessage(settings.buyIn.lowBalanceExitMSG);
  buyIn->button_LowBalanceAlertExitYes = popupButton(art, "YesButton", low, {-170, -170}, "Yes");
  onClick(buyIn->button_LowBalanceAlertExitYes.get(), [b] { if (b) b->OnCilck_LowBalanceAlertExitYesBtn(); });
  onClick(popupButton(art, "NoButton", low, {170, -170}, "No"), [b] { if (b) b->OnCilck_LowBalanceAlertExitNoBtn(); });

  // The rebuy buttons: the header's (made with the header) and the second, shown while the own
  // seat sits out.
  if (sit == nullptr) return;
  // This button is only wired here, not built, so its ref must be filled before this code runs. If
  // it is empty, no click is attached and the second button is still made.
  if (auto* header = sit->reBuyBtnObj.get()) onClick(header, [b] { if (b) b->OnClick_ReBuyButton(); });
  // It hangs under the parent of the popups' root, beside the popups and not inside one, so
  // closing a popup does not hide it.
  ui::Button* another = TolviSDK::button(art, "AnotherRebuyButton", popups->parent(), "HeaderButton",
                                         {{300, -560}, {220, 100}}, "Rebuy", {.size = 30});
  another->object().getComponent<ui::Image>()->setColor(kButton);
  // It starts hidden and is reached later through the ref stored on the next line.
  another->object().setActive(false);
  sit->reBuyBtnObjAnother = another;
  onClick(another, [b] { if (b) b->OnClick_AnotherReBuyButton(); });
}

}  // namespace TeenPatti

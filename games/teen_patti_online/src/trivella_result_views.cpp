/*
 * Builds the result popup and the two components behind it: one for the screen as a whole, one for
 * its rematch button. Widgets are created under the popup's panel and stored in the components'
 * fields; texts that depend on the game start empty. Clicks travel the other way, from a button
 * through a guarded reference to a method of its component. The table is given both components so
 * that it can reach them. Positions are measured from the centre of the 980x1300 panel, with y
 * growing upwards.
 */
#include <functional>
#include <utility>

#include "result_screen_viewer.h"
#include "tcp_results_screen_rematch.h"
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
// Opaque on the winner's badge and the spinner, and at 0.6 alpha on the new-battle button's
// filling picture.
const core::Color kFill{0.2f, 0.75f, 0.35f, 1};

void onClick(ui::Button* button, std::function<void()> fn) { button->onClick().addListener(std::move(fn)); }

}  // namespace

// Takes the table by reference, so the caller has to check that there is one; buildTrivellaScene
// skips this call when its table pointer is null.
void buildResultViews(TolviSDK::SceneArt& art, core::Object* popups, const TrivellaSceneSettings& settings, TrivellaTable& table) {
  // This popup does not come from buildTrivellaNetwork, so its fade duration has to be set here to
  // match the others.
  auto* popup = core::Object::create("ResultScreenPopup", popups)->addComponent<TCP_PopUpAnim>();
  popup->duration = settings.popupFadeDuration;
  // Dressing creates the message label, so it comes before SetPopUpMessage. With a height of 1300
  // the title is centred at 1300 / 2 - 150 = 500.
  core::Object* screen = dressPopup(art, popup, {980, 1300});
  popup->SetPopUpMessage("Result");
  auto* viewer = core::Object::create("ResultScreenViewer", popups)->addComponent<ResultScreenViewer>();
  viewer->popup_ResultScreen = popup;
  auto* rematch = core::Object::create("TCP_ResultsScreenRematch", popups)->addComponent<TCP_ResultsScreenRematch>();
  table.resultScreen = viewer;
  table.rematch = rematch;

  // Winner (0) on the left, loser (1) on the right: picture, badge, name, amount.
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -240.0f : 240.0f;
    const std::string side = i == 0 ? "Winner" : "Loser";
    viewer->player_ProfileImage[i] = TolviSDK::picture(art, side + "Picture", screen, "DefaultAvatar", {{x, 330}, {200, 200}});
    // The field keeps the badge's object rather than its image, so the whole badge can be switched
    // on and off.
    viewer->winOrLoseBadgeObj[i] = &TolviSDK::picture(art, side + "Badge", screen, i == 0 ? "WinBadge" : "LoseBadge",
                                                      {{x, 470}, {220, 70}}, i == 0 ? kFill : core::Color{0.7f, 0.2f, 0.2f, 1})->object();
    // Both badges start hidden, so neither side is marked before there is a result.
    viewer->winOrLoseBadgeObj[i]->setActive(false);
    viewer->text_playerName[i] = TolviSDK::label(art, side + "Name", screen, "", {{x, 190}, {400, 50}}, {.size = 32, .bold = true});
    viewer->text_playerAmount[i] = TolviSDK::label(art, side + "Amount", screen, "", {{x, 135}, {400, 50}}, {.size = 30});
  }
  viewer->text_playerDisconnectReason = TolviSDK::label(art, "Reason", screen, "", {{0, 40}, {880, 60}}, {.size = 30});
  // The captions never change and are not stored; the empty labels beside them are, because their
  // text comes later.
  TolviSDK::label(art, "TotalCaption", screen, "Total winning", {{-200, -40}, {400, 50}}, {.size = 30});
  viewer->text_PlayerTotalWinning = TolviSDK::label(art, "TotalWinning", screen, "", {{200, -40}, {400, 50}}, {.size = 32, .bold = true});
  TolviSDK::label(art, "WalletCaption", screen, "Wallet", {{-200, -100}, {400, 50}}, {.size = 30});
  viewer->text_TolviWallet = TolviSDK::label(art, "Wallet", screen, "", {{200, -100}, {400, 50}}, {.size = 30});

  // The new-battle button with its filling picture and amount, the cancel and the exit.
  ui::Button* restart = TolviSDK::button(art, "NewBattleButton", screen, "PopupButton", {{-220, -260}, {400, 120}});
  restart->object().getComponent<ui::Image>()->setColor(kButton);
  // A child of the button with the button's own size, 400x120, so a full fill covers it exactly;
  // the alpha lets the button's colour show through.
  ui::Image* fill = TolviSDK::picture(art, "Fill", &restart->object(), "ButtonFill", {{0, 0}, {400, 120}}, kFill.withAlpha(0.6f));
  fill->setType(ui::Image::Type::Filled);
  // Despite its name, this field holds the fill of the new-battle button. The rematch button's
  // image belongs to the other component, in rematchButtonImage.
  viewer->m_RematchButtonImage = fill;
  TolviSDK::label(art, "Caption", &restart->object(), "New battle", {{0, 22}, {380, 44}}, {.size = 30, .bold = true});
  viewer->text_StartNewBattleBtn = TolviSDK::label(art, "Amount", &restart->object(), "", {{0, -26}, {380, 40}}, {.size = 28});
  viewer->button_RestartGame = restart;
  // The lambda holds a Ref and tests it, so a click that arrives after the component is gone does
  // nothing.
  onClick(restart, [v = core::Ref<ResultScreenViewer>(viewer)] { if (v) v->OnClickAutoRestartButton(); });
  ui::Button* cancel = TolviSDK::button(art, "CancelButton", screen, "PopupButton", {{-220, -380}, {240, 80}}, "Cancel", {.size = 28});
  viewer->cancelBtnObj = &cancel->object();
  onClick(cancel, [v = core::Ref<ResultScreenViewer>(viewer)] { if (v) v->OnClickCancleButton(); });
  ui::Button* exit = TolviSDK::button(art, "ExitButton", screen, "PopupButton", {{0, -530}, {300, 100}}, "Exit", {.size = 32});
  onClick(exit, [v = core::Ref<ResultScreenViewer>(viewer)] { if (v) v->OnClickExitFromResultScreen(); });

  // The rematch button: label, amount with the currency picture, the callout and the spinner.
  ui::Button* again = TolviSDK::button(art, "RematchButton", screen, "PopupButton", {{220, -260}, {400, 120}});
  again->object().getComponent<ui::Image>()->setColor(kButton);
  rematch->button_Rematch = again;
  // The image just tinted above, kept so that its sprite can be changed. The normal sprite is the
  // one the button was built with, so putting it back restores the first look.
  rematch->rematchButtonImage = again->object().getComponent<ui::Image>();
  rematch->rematchNormalButtonImage = art.sprite("PopupButton");
  rematch->rematchButtonClikcedImage = art.sprite("PopupButtonPressed");
  rematch->text_RematchBtn = TolviSDK::label(art, "Label", &again->object(), "", {{0, 22}, {380, 44}}, {.size = 30, .bold = true});
  // The rupee sign has a label and object of its own, so it can be shown or hidden apart from the
  // amount.
  rematch->m_CurrancySymbol = &TolviSDK::label(art, "Currency", &again->object(), "\u20B9", {{-90, -26}, {40, 40}}, {.size = 28})->object();
  rematch->text_RematchAmmount = TolviSDK::label(art, "Amount", &again->object(), "", {{20, -26}, {200, 40}}, {.size = 28});
  rematch->text_GenralCalloutMsg = TolviSDK::label(art, "Callout", screen, "", {{220, -360}, {400, 50}}, {.size = 28, .bold = true});
  // The callout hangs on the panel, not on the button: the button ends at -260 - 60 = -320 and the
  // callout starts at -360 + 25 = -335, just below it. It stays hidden until there is something to
  // say.
  rematch->text_GenralCalloutMsg->object().setActive(false);
  // Spans x from 115 to 185, inside the button's right edge at 200, and starts hidden.
  rematch->m_LoadingImageRect = &TolviSDK::picture(art, "Spinner", &again->object(), "LoadingIcon", {{150, 0}, {70, 70}}, kFill)->object();
  rematch->m_LoadingImageRect->setActive(false);
  onClick(again, [r = core::Ref<TCP_ResultsScreenRematch>(rematch)] { if (r) r->OnClick_RematchBtn(); });
}

}  // namespace TeenPatti

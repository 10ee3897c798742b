/*
 * Builds the last-hand button, the popup it opens and the hand strength meter. The popup's rows
 * are not made at once: the list component receives a function that builds one empty row each time
 * it is called. Clicks on the four buttons go to the handler, which reaches the texts, buttons and
 * list through the fields filled here. The handler and the meter are finally stored in the table,
 * which is how other code finds them.
 */
#include <functional>
#include <memory>
#include <utility>

#include "last_hand_view_handler.h"
#include "tcp_hand_strength_meter.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"
#include "trivella_scene_views.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

const core::Color kButton{0.85f, 0.65f, 0.2f, 1};
const core::Color kRow{0.1f, 0.14f, 0.2f, 0.85f};
const core::Color kTrack{0.2f, 0.25f, 0.35f, 1};
const core::Color kMeter{0.25f, 0.8f, 0.4f, 1};
constexpr float kRowWidth = 940, kRowHeight = 170;
// The meter's range: the server's strength values run from 0 to 100.
constexpr float kMeterMax = 100;

void onClick(ui::Button* button, std::function<void()> fn) { button->onClick().addListener(std::move(fn)); }

// Three card views in a line from `x`: each a holder whose child carries the face, its highlight
// frame and its dimming overlay.
void cards(TolviSDK::SceneArt& art, core::Object* row, const std::string& name, float x,
           std::array<core::Ref<Card>, ProfileItem::kCards>& out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Cards 64 wide at steps of 70 leave gaps of 6. From -400 they stand at -400, -330 and -260,
    // and the second group from -170 ends at -30, clear of the amounts, whose first column begins
    // at 15.
    core::Object* holder = TolviSDK::node(name + std::to_string(i + 1), row, {{x + 70.0f * i, -20}, {64, 90}});
    ui::Image* face = TolviSDK::picture(art, "Card", holder, "CardBack", {{0, 0}, {64, 90}});
    auto* card = face->object().addComponent<Card>();
    card->m_MainCard = face;
    // The frame is 3 larger than the card on each side, so its edge shows around the face. At 70
    // wide it just meets the frame of the next card without overlapping it.
    card->highlightCard = &TolviSDK::picture(art, "Highlight", &face->object(), "CardHighlight", {{0, 0}, {70, 96}},
                                             core::Color{1, 0.85f, 0.2f, 0.6f})->object();
    card->m_DeHighLightCard = &TolviSDK::picture(art, "Dim", &face->object(), "CardDim", {{0, 0}, {64, 90}},
                                                 core::Color{0, 0, 0, 0.45f})->object();
    // A new card is neither highlighted nor dimmed.
    card->highlightCard->setActive(false);
    card->m_DeHighLightCard->setActive(false);
    out[i] = card;
  }
}

// One row of the list: name and tags on the left, the cards, then the amounts.
core::Object* row(TolviSDK::SceneArt& art, core::Object* parent) {
  ui::Image* back = TolviSDK::picture(art, "ProfileItem", parent, "PopupPanel", {{0, 0}, {kRowWidth, kRowHeight}}, kRow);
  core::Object* o = &back->object();
  auto* item = o->addComponent<ProfileItem>();
  const TolviSDK::TextLook small{.size = 24};
  const TolviSDK::TextLook left{.size = 26, .alignment = ui::Alignment::MiddleLeft, .bold = true};
  item->m_ProfileName = TolviSDK::label(art, "Name", o, "", {{-330, 55}, {260, 40}}, left);
  // The words of both tags are fixed, so the row keeps their objects, to be shown or hidden, and
  // not their texts.
  item->m_DealerTag = &TolviSDK::label(art, "DealerTag", o, "D", {{-180, 55}, {40, 40}}, {.size = 26, .bold = true})->object();
  item->m_WinnerTag = &TolviSDK::label(art, "WinnerTag", o, "WIN", {{-120, 55}, {70, 40}}, {.size = 24, .bold = true})->object();
  item->m_CardHandRank = TolviSDK::label(art, "HandRank", o, "", {{-330, 10}, {260, 36}}, {.size = 24, .alignment = ui::Alignment::MiddleLeft});
  cards(art, o, "OwnCard", -400, item->playerSelfCards);
  cards(art, o, "CommunityCard", -170, item->communityCards);
  const char* captions[] = {"Bet", "Win", "Stack", "Profit"};
  // The columns are 110 apart, at 70, 180, 290 and 400. The amounts below repeat these positions
  // as plain numbers, so a column has to be moved in both places.
  for (int i = 0; i < 4; ++i) {
    TolviSDK::label(art, std::string(captions[i]) + "Caption", o, captions[i], {{70.0f + 110 * i, 50}, {110, 34}}, small);
  }
  item->m_BetAmountValue = TolviSDK::label(art, "Bet", o, "", {{70, 0}, {110, 40}}, small);
  item->m_WinAmountValue = TolviSDK::label(art, "Win", o, "", {{180, 0}, {110, 40}}, small);
  item->m_EndingStack = TolviSDK::label(art, "Stack", o, "", {{290, 0}, {110, 40}}, small);
  item->m_ProfitOrLossValue = TolviSDK::label(art, "ProfitOrLoss", o, "", {{400, 0}, {120, 40}}, small);
  // This second label shares the last column but stands 40 lower. Both are 40 high, so they can
  // show together without covering each other.
  item->m_ProfitOrLoss = TolviSDK::label(art, "ProfitOrLossEven", o, "", {{400, -40}, {120, 40}}, small);
  return o;
}

}  // namespace

// The scene art comes as a shared pointer because the row builder below keeps using it after this
// function has returned.
void buildLastHandViews(const std::shared_ptr<TolviSDK::SceneArt>& shared, core::Object* root, core::Object* popups,
                        const TrivellaSceneSettings& settings, TrivellaTable& table) {
  TolviSDK::SceneArt& art = *shared;
  // The last-hand button, top left under the header, in a group for its usable and touch states.
  ui::Button* button = TolviSDK::button(art, "LastHandButton", root, "HeaderButton", {{120, -200}, {200, 90}, {0, 1}}, "Last hand",
                                        {.size = 28});
  button->object().getComponent<ui::Image>()->setColor(kButton);
  auto* group = button->object().addComponent<ui::CanvasGroup>();

  auto* popup = core::Object::create("LastHandPopup", popups)->addComponent<TCP_PopUpAnim>();
  popup->duration = settings.popupFadeDuration;
  core::Object* panel = dressPopup(art, popup, {1000, 1500});
  popup->SetPopUpMessage("Last hand");
  auto* handler = core::Object::create("LastHandViewHandler", popups)->addComponent<LastHandViewHandler>();
  handler->button_LastHand = button;
  handler->button_LastHandGroup = group;
  handler->popup_LastHand = popup;
  handler->m_Text_HandIdAndUserId = TolviSDK::label(art, "HandId", panel, "", {{-220, 600}, {500, 44}}, {.size = 26});
  handler->m_Text_Timer = TolviSDK::label(art, "Time", panel, "", {{250, 600}, {400, 44}}, {.size = 26});
  // The last pair puts the node's pivot on its top edge, so 560 is where the first row begins,
  // just under the line with the hand id, which ends at 578. The node reaches down to -440, above
  // the buttons. Rows of 170 with gaps of 10 mean that five take 890 of its 1000.
  core::Object* list = TolviSDK::node("Rows", panel, {{0, 560}, {kRowWidth, 1000}, {0.5f, 0.5f}, {0.5f, 1}});
  auto* layout = list->addComponent<ui::VerticalLayoutGroup>();
  layout->spacing = 10;
  layout->childAlignment = ui::Alignment::UpperCenter;
  auto* rows = list->addComponent<VerticalLayoutManipulator>();
  rows->m_verticalLayoutGroup = list;
  rows->m_ListItemName = "ProfileItem";
  // The pointer is captured by value to keep the art alive for rows built later. Capturing the
  // `art` reference would tie the function to an object that may be gone by then.
  rows->m_ListItem = [shared](core::Object* parent) { return row(*shared, parent); };
  handler->m_VerticalLayoutScript = rows;

  ui::Button* previous = TolviSDK::button(art, "PreviousButton", panel, "PopupButton", {{-330, -620}, {260, 100}}, "Previous", {.size = 30});
  ui::Button* next = TolviSDK::button(art, "NextButton", panel, "PopupButton", {{330, -620}, {260, 100}}, "Next", {.size = 30});
  ui::Button* close = TolviSDK::button(art, "CloseButton", panel, "PopupButton", {{0, -620}, {260, 100}}, "Close", {.size = 30});
  for (ui::Button* b : {previous, next, close}) b->object().getComponent<ui::Image>()->setColor(kButton);
  // Previous and next cannot be pressed until they are enabled through the handler's refs.
  previous->setInteractable(false);
  next->setInteractable(false);
  handler->button_Previous = previous;
  handler->button_Next = next;
  // The handlers test this ref at the click, so they call nothing once it is empty.
  core::Ref<LastHandViewHandler> h(handler);
  onClick(button, [h] { if (h) h->OnClick_LastHandButton(); });
  onClick(previous, [h] { if (h) h->OnCilck_PreviousBtn(); });
  onClick(next, [h] { if (h) h->OnCilck_NextBtn(); });
  onClick(close, [h] { if (h) h->OnClick_LastHandCloseBtn(); });
  table.lastHand = handler;

  // The hand strength meter beside the own seat, hidden until a strength arrives.
  auto* meter = core::Object::create("TCP_HandStrengthMeter", root)->addComponent<TCP_HandStrengthMeter>();
  // The meter component sits on an object of its own and not on the gauge, so hiding the gauge
  // does not switch off the component that has to show it again.
  core::Object* gauge = TolviSDK::node("HandStrengthMeter", root, {{330, -700}, {260, 80}}, false);
  TolviSDK::label(art, "Caption", gauge, "Hand strength", {{0, 24}, {260, 32}}, {.size = 22});
  core::Object* track = &TolviSDK::picture(art, "Track", gauge, "SliderTrack", {{0, -14}, {240, 24}}, kTrack)->object();
  auto* bar = track->addComponent<ui::Slider>();
  // The bar takes the strength as it comes, with no scaling: 25 fills a quarter of the track, 60
  // of its 240.
  bar->setRange(0, kMeterMax);
  ui::Image* fill = TolviSDK::picture(art, "Fill", track, "SliderFill", {{0, 0}, {240, 24}}, kMeter);
  bar->setFillRect(ui::rectOf(&fill->object()));
  // The slider serves as a display only: it has no handle and takes no input, so a touch cannot
  // change the strength shown.
  bar->setInteractable(false);
  meter->handStrengthMeterObj = gauge;
  meter->slider_Meter = bar;
  table.meter = meter;
}

}  // namespace TeenPatti

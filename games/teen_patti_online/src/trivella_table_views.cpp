/*
 * Builds the whole table in code: the seats, cards, chips, action buttons, raise panel, side show
 * and decorations, all under one 1080 by 1920 root object. Small helpers create single parts,
 * larger ones assemble a seat or a display, and buildTrivellaTable calls them and stores the
 * resulting components in the table's refs. The order matters, because later steps read what
 * earlier ones set: side-show marks come from the seats' positions, the coin targets from the
 * chips' pot object, and side-show sprites go into rows already in the list. Click handlers and
 * factories run after the building is over, so they capture refs or the shared art pointer, not
 * locals. The table is handed to the network last, once its parts exist.
 */
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "big_winner_animation.h"
#include "coin_manager.h"
#include "sideshow_neon_effect.h"
#include "tcp_bet_chips_prefab_info.h"
#include "tcp_game_play_ui.h"
#include "tcp_raise_text_anim_handler.h"
#include "tcp_stack_manager.h"
#include "tcp_winner_text_anim.h"
#include "tolvi/core/object.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/rect_transform.h"
#include "trivella_network.h"
#include "trivella_table.h"
#include "us_names.h"
#include "win_glow_effect.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::Place;

namespace {

// Fallback seat centres relative to the middle of the table, with y growing upwards. Slot 0 is the
// own seat at the bottom, slot 3 faces it at the top, and the slots run clockwise: 1 and 2 on the
// left, 4 and 5 on the right.
const std::array<std::array<float, 2>, 6> kSeatPlaces{{{0, -560}, {-380, -220}, {-380, 240}, {0, 520}, {380, 240}, {380, -220}}};
const core::Color kSeatBack{0.1f, 0.1f, 0.15f, 0.85f};
const core::Color kGold{0.95f, 0.8f, 0.3f, 1};
const core::Color kButton{0.85f, 0.65f, 0.2f, 1};

// For components that need a place in the scene but no rectangle or picture of their own. The new
// object carries the component, and the returned pointer is just a handle to it.
template <class T>
T* make(const char* name, core::Object* parent) {
  return core::Object::create(name, parent)->addComponent<T>();
}

void onClick(ui::Button* button, std::function<void()> fn) { button->onClick().addListener(std::move(fn)); }

// Hides by scaling to zero, so the object stays active. Whoever shows such a part has to restore
// its scale; setting it active changes nothing. Returning the same pointer lets the call wrap a
// creation expression.
core::Object* hiddenPart(core::Object* o) {
  o->transform().setLocalScale({0, 0, 0});
  return o;
}

// The updating component is placed on the text's own object, so hiding or scaling the label's
// object takes the text with it. The text starts empty.
TCP_UpdateUI_Text* amountLabel(TolviSDK::SceneArt& art, const std::string& name, core::Object* parent, const Place& place, int size) {
  ui::Text* text = TolviSDK::label(art, name, parent, "", place, {.size = size, .bold = true});
  auto* label = text->object().addComponent<TCP_UpdateUI_Text>();
  label->text_Score = text;
  return label;
}

// Builds one card place with its image and shadow switched off, so nothing shows until the
// holder's images are enabled. The shadow is a sibling of the card, created ahead of it and
// shifted by 4 right and 4 down, so moving the card's object alone leaves the shadow behind.
TCP_CardHolder* holder(TolviSDK::SceneArt& art, const std::string& name, core::Object* parent, ui::Vec2 at, ui::Vec2 size,
                       const std::shared_ptr<ui::Sprite>& back, bool withOverlays) {
  ui::Image* shadow = TolviSDK::picture(art, name + "Shadow", parent, "CardShadow", {{at.x + 4, at.y - 4}, size}, {0, 0, 0, 0.4f});
  shadow->setEnabled(false);
  ui::Image* image = TolviSDK::picture(art, name, parent, "CardBack", {at, size});
  image->setSprite(back);
  image->setEnabled(false);
  auto* card = image->object().addComponent<TCP_CardHolder>();
  card->cardImage = image;
  card->cardShadow = shadow;
  if (withOverlays) {
    // The overlays are children of the card image and follow it when it moves. The frame is 8
    // larger in each direction, 4 per side: a 110 by 150 card gets a 118 by 158 frame. Both start
    // inactive.
    core::Object* frame = TolviSDK::node("Highlight", &image->object(), {{0, 0}, {size.x + 8, size.y + 8}}, false);
    TolviSDK::picture(art, "Frame", frame, "CardHighlight", {{0, 0}, {size.x + 8, size.y + 8}}, kGold);
    core::Object* dim = TolviSDK::node("Dim", &image->object(), {{0, 0}, size}, false);
    TolviSDK::picture(art, "Shade", dim, "Shade", {{0, 0}, size}, {0, 0, 0, 0.5f});
    card->highlightFrame = frame;
    card->dimOverlay = dim;
  }
  return card;
}

// Assembles one seat and returns its data component, whose fields are the handles other components
// use. Slot 0 is the player's own seat and gets a different last-bet place, card size and card
// layout. Parts start hidden in two ways, by zero scale through hiddenPart or by a disabled image,
// and each has to be shown again in the matching way.
TCP_PlayerProfileData* seatView(TolviSDK::SceneArt& art, core::Object* parent, int slot, ui::Vec2 at,
                                const std::shared_ptr<ui::Sprite>& back) {
  const bool own = slot == 0;
  core::Object* o = TolviSDK::node("Seat" + std::to_string(slot), parent, {at, {300, 300}});
  auto* seat = o->addComponent<TCP_PlayerProfileData>();
  seat->slot = slot;
  seat->isMainPlayer = own;
  seat->cardBack = back;
  // Turn ring behind the picture.
  ui::Image* ring = TolviSDK::picture(art, "TurnRing", o, "Ring", {{0, 40}, {190, 190}}, {0.3f, 0.9f, 0.3f, 1});
  // A radial fill lets the ring be drawn as part of a circle, which a plain image cannot do.
  ring->setType(ui::Image::Type::Filled);
  ring->setFillMethod(ui::Image::FillMethod::Radial360);
  auto* turnRing = ring->object().addComponent<TCP_PlayerTurnRing>();
  turnRing->image_UserTurnRing = ring;
  seat->playerTurnRing = turnRing;
  seat->image_PlayerProfileRingUI = TolviSDK::picture(art, "ProfileRing", o, "Ring", {{0, 40}, {170, 170}}, seat->emptyRing);
  seat->image_PlayerProfileHolderUI = TolviSDK::picture(art, "Holder", o, "SeatHolder", {{0, -70}, {260, 90}}, kSeatBack);
  seat->defaultAvatarImage = TolviSDK::picture(art, "DefaultAvatar", o, "DefaultAvatar", {{0, 40}, {150, 150}}, {0.6f, 0.6f, 0.7f, 1});
  // Lies at the same place and size as the default avatar and starts disabled, so the default one
  // is what shows until a picture is enabled.
  seat->profileImage = TolviSDK::picture(art, "Picture", o, "DefaultAvatar", {{0, 40}, {150, 150}});
  seat->profileImage->setEnabled(false);
  seat->loaderImage = TolviSDK::picture(art, "Loader", o, "Loader", {{0, 40}, {60, 60}});
  seat->loaderImage->setEnabled(false);
  seat->text_PlayerName = TolviSDK::label(art, "Name", o, "", {{0, -50}, {250, 40}}, {.size = 28});
  seat->playerChipsRef = amountLabel(art, "Chips", o, {{0, -90}, {250, 40}}, 28);
  hiddenPart(&seat->playerChipsRef->object());
  // The own last bet beside the picture: above it sit the own cards.
  seat->lastBetAmountRef = amountLabel(art, "LastBet", o, own ? Place{{-210, 40}, {160, 40}} : Place{{0, 160}, {220, 40}}, 26);
  hiddenPart(&seat->lastBetAmountRef->object());
  core::Object* status = hiddenPart(TolviSDK::node("Status", o, {{0, -130}, {200, 44}}));
  TolviSDK::picture(art, "StatusBack", status, "StatusBack", {{0, 0}, {200, 44}}, {0, 0, 0, 0.7f});
  seat->cardStatusObj = status;
  auto* msg = o->addComponent<TCP_PlayerActionMsg>();
  // The message component and the seat refer to each other: this link leads back to the seat, and
  // playerActionPerformMSG below leads from the seat to the messages.
  msg->profileData = seat;
  msg->cardStatusImgObj = status;
  msg->text_CardStatus = TolviSDK::label(art, "StatusText", status, "", {{0, 0}, {190, 40}}, {.size = 26});
  // Each tuple holds the addresses of two fields of msg, so one loop body builds a bubble and
  // stores its object and its text in the right pair. All three bubbles share one place, so two
  // shown together would overlap.
  for (auto [which, text, name] : {std::tuple{&msg->matchUI, &msg->text_MatchMSG, "MatchBubble"},
                                   std::tuple{&msg->raiseUI, &msg->text_RaiseMSG, "RaiseBubble"},
                                   std::tuple{&msg->commonUI, &msg->text_CommonMSG, "CommonBubble"}}) {
    core::Object* bubble = hiddenPart(TolviSDK::node(name, o, {{110, 130}, {160, 56}}));
    TolviSDK::picture(art, "Back", bubble, "Bubble", {{0, 0}, {160, 56}}, {1, 1, 1, 0.9f});
    *which = bubble;
    *text = TolviSDK::label(art, "Text", bubble, "", {{0, 0}, {150, 50}}, {.size = 24, .colour = {0.1f, 0.1f, 0.1f, 1}, .bold = true});
  }
  seat->playerActionPerformMSG = msg;
  seat->dealerIcon = hiddenPart(&TolviSDK::picture(art, "Dealer", o, "DealerIcon", {{-110, 110}, {50, 50}}, kGold)->object());
  seat->playerWinnerIcon = hiddenPart(&TolviSDK::picture(art, "Winner", o, "WinnerIcon", {{0, 140}, {120, 40}}, kGold)->object());
  seat->blackoutImageForWinner = hiddenPart(&TolviSDK::picture(art, "Blackout", o, "WinnerFrame", {{0, 40}, {200, 200}}, {1, 0.85f, 0.2f, 0.4f})->object());
  seat->inActiveTextTransform = hiddenPart(&TolviSDK::label(art, "Inactive", o, "Inactive", {{0, 40}, {160, 40}}, {.size = 26})->object());
  seat->handRankPriorityObj = TolviSDK::label(art, "HandRank", o, "", {{0, -170}, {260, 36}}, {.size = 24, .colour = kGold});
  core::Object* sidePot = hiddenPart(TolviSDK::node("SidePot", o, {{110, -10}, {120, 40}}));
  auto* mark = sidePot->addComponent<TCP_SidepotUIRef>();
  mark->text_sidepotUI = amountLabel(art, "Amount", sidePot, {{0, 0}, {120, 40}}, 22);
  seat->sidePotUiRef = mark;
  seat->sidePotObj = sidePot;
  // Cards: the own seat's larger, above its picture; the others' beside it.
  const ui::Vec2 size = own ? ui::Vec2{110, 150} : ui::Vec2{64, 88};
  // Positions are relative to the seat. Other players' cards go towards the middle of the table:
  // right of a seat with negative x, left otherwise, which includes the top seat at x 0. The test
  // uses the seat's actual position, so a place taken from the settings is respected too.
  const ui::Vec2 origin = own ? ui::Vec2{-125, 230} : ui::Vec2{at.x < 0 ? 150.0f : -150.0f, 60};
  const float step = own ? 125 : 40;
  for (int i = 0; i < 3; ++i) {
    // The own row starts at its origin, giving x -125, 0 and 125; with 110 wide cards that leaves
    // gaps of 15. The other rows are centred on their origin by taking off one step: a left seat
    // gets 110, 150 and 190, where 64 wide cards overlap by 24.
    const ui::Vec2 place{origin.x + step * i - (own ? 0 : step), origin.y};
    // Three holders share each place: the plain back, the target of the deal and the card itself.
    // Just the last has the highlight and dim overlays, so the other two must not be asked for
    // them.
    seat->Default_Cards[i] = holder(art, "Back" + std::to_string(i), o, place, size, back, false);
    seat->dummyAnim_Cards[i] = holder(art, "DealTarget" + std::to_string(i), o, place, size, back, false);
    seat->image_Cards[i] = holder(art, "Card" + std::to_string(i), o, place, size, back, true);
  }
  return seat;
}

// The picture's marks for every slot pair: from a third of the way out of the requester's seat to
// a third of the way short of the asked seat, turned along the line between them.
std::array<PlayersRotation, 6> pictureMarks(const TCP_PlayerInfoList& seats) {
  std::array<PlayersRotation, 6> marks{};
  auto place = [&](int slot) {
    const TCP_PlayerProfileData* seat = seats.playerProfileDatas[slot].get();
    // Seats are all children of the table root, so their local positions can be compared directly.
    // An empty entry counts as the centre, 0, 0.
    const core::Vec3 p = seat ? seat->object().transform().localPosition() : core::Vec3{};
    return ui::Vec2{p.x, p.y};
  };
  for (int f = 0; f < 6; ++f) {
    // Counts the other slots without the requester's own, so the index is not the slot number: a
    // target below f keeps its number and one above f moves down by one. For f = 2, slots 0, 1, 3,
    // 4 and 5 land in entries 0 to 4. Code that reads the marks has to use the same rule.
    int entry = 0;
    for (int s = 0; s < 6; ++s) {
      if (s == f) continue;
      const ui::Vec2 a = place(f), b = place(s);
      // The angle is in degrees, measured from the positive x axis. From slot 0 at (0, -560) to
      // slot 3 at (0, 520) the difference is (0, 1080), so the turn is 90, the start mark is (0,
      // -200) and the end mark is (0, 160). The way back has a turn of -90.
      const float turn = std::atan2(b.y - a.y, b.x - a.x) * 180.0f / 3.14159265f;
      marks[f].playerPosAndRotStartingPoints[entry] = {a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3, turn};
      marks[f].playerPosAndRotEndingPoints[entry] = {b.x - (b.x - a.x) / 3, b.y - (b.y - a.y) / 3, turn};
      ++entry;
    }
  }
  return marks;
}

// The side show's display: the dim layer over the table (the lifted seats draw above it), the
// moving picture, the status popup with its outlines and neon bars, and the asked player's
// confirmation with its accept and reject buttons.
void buildSideShowViews(TolviSDK::SceneArt& art, core::Object* root, TCP_PlayerInfoList* seats, TCP_SideshowAnimation& anim,
                        TCP_SideShow& side) {
  core::Object* dim = TolviSDK::node("SideShowDim", root, {{0, 0}, {1080, 1920}}, false);
  TolviSDK::picture(art, "Shade", dim, "Shade", {{0, 0}, {1080, 1920}}, {0, 0, 0, 0.6f});
  anim.sideshowDarkBG = dim;
  core::Object* frame = TolviSDK::node("SideShowPicture", root, {{0, 0}, {200, 90}}, false);
  anim.image_Sideshow = TolviSDK::picture(art, "Picture", frame, "SideShowBar", {{0, 0}, {200, 90}}, kGold);
  anim.sideshowImgObj = frame;
  // The marks are worked out once from where the seats stand now. Moving a seat afterwards does
  // not move them, so they would have to be computed again.
  if (seats) anim.allPlayersSideshowImgPositionAndRotationData = pictureMarks(*seats);

  core::Object* status = TolviSDK::node("SideShowStatus", root, {{0, 60}, {620, 120}}, false);
  TolviSDK::picture(art, "Popup", status, "SideShowPopup", {{0, 0}, {620, 120}}, {0.08f, 0.12f, 0.22f, 0.95f});
  anim.image_SideShowBarOutSideLine[0] = TolviSDK::picture(art, "OutlineTop", status, "SideShowOutline", {{0, 56}, {600, 8}}, kGold);
  anim.image_SideShowBarOutSideLine[1] = TolviSDK::picture(art, "OutlineBottom", status, "SideShowOutline", {{0, -56}, {600, 8}}, kGold);
  anim.text_SideShowStatus = TolviSDK::label(art, "Text", status, "", {{0, 0}, {580, 60}}, {.size = 34, .bold = true});
  core::Object* bar1 = &TolviSDK::picture(art, "Neon1", status, "NeonBar", {{-280, 56}, {60, 8}}, {1, 1, 1, 0.9f})->object();
  core::Object* bar2 = &TolviSDK::picture(art, "Neon2", status, "NeonBar", {{280, -56}, {60, 8}}, {1, 1, 1, 0.9f})->object();
  // The marks are bare positions without a picture. Each sits at the far end of its bar's edge:
  // bar 1 starts at the top left with its mark at the top right, and bar 2 starts at the bottom
  // right with its mark at the bottom left.
  core::Object* right = TolviSDK::node("NeonRight", status, {{280, 56}, {1, 1}});
  core::Object* left = TolviSDK::node("NeonLeft", status, {{-280, -56}, {1, 1}});
  auto* neon = status->addComponent<SideshowNeonEffect>();
  neon->mBar1 = bar1;
  neon->mBar2 = bar2;
  neon->mR1 = right;
  neon->mL1 = left;
  // Called after both bars and both marks are assigned, so it runs with the complete set in place.
  neon->Remember();
  anim.m_SideShowPopupImage = status;
  // Gives the outline sprite to the rows that are in the list at this moment. The caller therefore
  // has to fill m_SideShowDataList first; a row added later would not get its sprite here.
  for (TCP_SideshowAnimation::SideShowData& row : anim.m_SideShowDataList) row.sprite_SideShowBarOutSideLine = art.sprite("SideShowOutline");

  core::Object* ask = hiddenPart(TolviSDK::node("SideShowConfirmation", root, {{0, -360}, {760, 300}}));
  TolviSDK::picture(art, "Back", ask, "PopupPanel", {{0, 0}, {760, 300}}, {0.08f, 0.12f, 0.22f, 0.95f}, true);
  side.label_PlayerAskingSideShowMSG = TolviSDK::label(art, "Message", ask, "", {{0, 60}, {700, 120}}, {.size = 32});
  ui::Button* accept = TolviSDK::button(art, "AcceptButton", ask, "PopupButton", {{-170, -90}, {280, 90}}, "Accept", {.size = 30});
  ui::Button* reject = TolviSDK::button(art, "RejectButton", ask, "PopupButton", {{170, -90}, {280, 90}}, "Reject", {.size = 30});
  // The handlers hold a ref and test it at each click, so a click after the component is gone does
  // nothing.
  core::Ref<TCP_SideShow> ref(&side);
  onClick(accept, [ref] { if (ref) ref->OnClick_SideShowAccepted(); });
  onClick(reject, [ref] { if (ref) ref->OnClick_SideShowRejected(); });
  side.popup_SideShowConfirmation = ask;
  // The same panel is known to both components under different names, so a change of its scale by
  // one is seen by the other.
  anim.sideshowRequestedPanel = ask;
  // Shares its centre with the confirmation panel, so the two would cover each other if both were
  // shown.
  core::Object* message = hiddenPart(TolviSDK::node("SideShowMessage", root, {{0, -360}, {700, 120}}));
  TolviSDK::picture(art, "Back", message, "PopupPanel", {{0, 0}, {700, 120}}, {0.08f, 0.12f, 0.22f, 0.95f});
  side.label_PlayerSideShowMSG = TolviSDK::label(art, "Text", message, "", {{0, 0}, {660, 100}}, {.size = 30});
  side.popup_SideShowMSG = message;
}

// The buttons' second side-show presentation (nothing in the table starts it): its bar between two
// marks, its popup, two side cards, a winner picture and two text views per status.
void buildSecondPresentation(TolviSDK::SceneArt& art, core::Object* root, Animations& anim, const TrivellaTableSettings& values) {
  core::Object* panel = TolviSDK::node("SideShowPresentation", root, {{0, 300}, {700, 300}});
  anim.m_SideShowPopupImage = TolviSDK::picture(art, "Popup", panel, "SideShowPopup", {{0, 0}, {620, 120}}, {0.08f, 0.12f, 0.22f, 0.95f});
  // Disables just the image and leaves its object active, while the bar, the winner sequence and
  // the texts below are inactive objects. Despite the equal field name, this is an image here and
  // a whole object in TCP_SideshowAnimation.
  anim.m_SideShowPopupImage->setEnabled(false);
  anim.m_MoveFrom = TolviSDK::node("MoveFrom", panel, {{-300, 0}, {1, 1}});
  anim.m_MoveTowards = TolviSDK::node("MoveTowards", panel, {{300, 0}, {1, 1}});
  ui::Image* bar = TolviSDK::picture(art, "Bar", panel, "SideShowBar", {{-300, 0}, {200, 90}}, kGold);
  bar->object().setActive(false);
  anim.m_SideShowBar = bar;
  anim.mSideCard1 = TolviSDK::node("SideCard1", panel, {{-120, -100}, {64, 88}});
  anim.mSideCard2 = TolviSDK::node("SideCard2", panel, {{120, -100}, {64, 88}});
  ui::Image* sequence = TolviSDK::picture(art, "WinnerSequence", panel, "BigWin0", {{0, 0}, {320, 150}});
  sequence->object().setActive(false);
  anim.mSequenceImage = sequence;
  for (int i = 0; i < 8; ++i) anim.m_WinnerImageSequence.push_back(art.sprite("BigWin" + std::to_string(i)));
  anim.m_MoveBy = values.presentationMoveBy;
  using S = Animations::SideShowStatus;
  // The position in this list ties a status to its text, so presentationTexts must be given in the
  // same order. With fewer texts than statuses the remaining rows keep their default m_Status;
  // extra texts are ignored.
  const S order[] = {S::eSideShowRequested, S::eSideShowAccepted, S::eSideShowRejected, S::eSideShowResult};
  for (std::size_t k = 0; k < std::size(order); ++k) {
    Animations::SideShowData row;
    row.m_SideShowStatus = order[k];
    if (k < values.presentationTexts.size()) row.m_Status = values.presentationTexts[k];
    for (int i = 0; i < 2; ++i) {
      // Two lines per status, at y 30 and -30. The views of all four statuses lie on top of each
      // other, so they start inactive.
      ui::Text* view = TolviSDK::label(art, "Text" + std::to_string(k) + "_" + std::to_string(i), panel, "",
                                       {{0, 30.0f - 60 * i}, {560, 50}}, {.size = 34, .bold = true});
      view->object().setActive(false);
      row.m_StatusTexts.emplace_back(view);
    }
    anim.m_SideShowDataList.push_back(std::move(row));
  }
  // Comes after the loop, when every row and its text views are in the list.
  anim.RememberTextPlaces();
}

// The decorations: the all-in coin burst to the pot, the rising raise amount, and the own win's
// big-winner frames and winner text with its glow.
void buildDecorations(const std::shared_ptr<TolviSDK::SceneArt>& artPtr, core::Object* root, TCP_ChipThrow_Anim& chips) {
  TolviSDK::SceneArt& art = *artPtr;
  auto* coins = make<CoinManager>("CoinManager", root);
  coins->m_CoinPrefab = [artPtr](core::Object* parent) { return TolviSDK::picture(*artPtr, "Coin", parent, "Coin", {{0, 0}, {44, 44}}); };
  coins->m_RedCoinImage = art.sprite("ChipRed");
  coins->m_BlueCoinImage = art.sprite("ChipBlue");
  // Both colours fly to the same pot object. It is read once here, so chips.PotAmountUI has to be
  // set before this function is called; without a HUD pot the targets are left as unset as it is.
  coins->m_RedCoinTarget = coins->m_BlueCoinTarget = chips.PotAmountUI;
  // Runs last, so the factory, the sprites and the targets are already in place when the pool is
  // filled.
  coins->FillPool();

  auto* rising = make<TCP_RaiseTextAnimHandler>("TCP_RaiseTextAnimHandler", root);
  rising->raiseTextPrefab = [artPtr](core::Object* parent) {
    // This inner reference hides the outer one on purpose of lifetime: it comes from the captured
    // pointer, so the factory does not depend on the enclosing function's locals.
    TolviSDK::SceneArt& art = *artPtr;
    core::Object* o = TolviSDK::node("RaisingText", parent, {{0, 0}, {220, 50}});
    auto* text = o->addComponent<TCP_RaisingText>();
    text->rectTransform = o->getComponent<ui::RectTransform>();
    text->canvasgroup = o->addComponent<ui::CanvasGroup>();
    text->raisingText = TolviSDK::label(art, "Amount", o, "", {{0, 0}, {220, 50}}, {.size = 36, .colour = kGold, .bold = true});
    return text;
  };

  ui::Image* big = TolviSDK::picture(art, "BigWinner", root, "BigWin0", {{0, 200}, {640, 300}});
  big->setEnabled(false);
  auto* frames = big->object().addComponent<BigWinnerAnimation>();
  frames->imageToUpdate = big;
  for (int i = 0; i < 8; ++i) frames->m_ImageSequences.push_back(art.sprite("BigWin" + std::to_string(i)));
  // The glow has the same centre as the winner text and is created ahead of it. It starts
  // inactive, and the text component receives it below.
  core::Object* glow = TolviSDK::node("WinnerGlow", root, {{0, -40}, {360, 360}}, false);
  TolviSDK::picture(art, "Glow", glow, "WinnerGlow", {{0, 0}, {360, 360}}, {1, 0.85f, 0.3f, 0.6f});
  glow->addComponent<WinGlowEffect>()->rectRansform = glow;
  ui::Image* winnerText = TolviSDK::picture(art, "WinnerText", root, "WinnerText", {{0, -40}, {420, 120}});
  winnerText->setEnabled(false);
  auto* text = winnerText->object().addComponent<TCP_WinnerTextAnim>();
  text->mSequenceImage = winnerText;
  text->glow = glow;
}

}  // namespace

// Creates the table under parent and returns the component, which lives on the new root object.
// The HUD and the stack manager are optional and tested before use, while the buy-in and sit-out
// refs are copied as they are. Calling it twice would build a second full table.
TrivellaTable* buildTrivellaTable(const std::shared_ptr<TolviSDK::SceneArt>& artPtr, core::Object* parent,
                                  const TrivellaSceneSettings& settings, const TrivellaNetwork& network) {
  TolviSDK::SceneArt& art = *artPtr;
  const TrivellaTableSettings& values = settings.table;
  core::Object* root = TolviSDK::node("Table", parent, {{0, 0}, {1080, 1920}});
  auto* table = root->addComponent<TrivellaTable>();
  std::shared_ptr<ui::Sprite> back = art.sprite("CardBack");

  auto* seats = make<TCP_PlayerInfoList>("TCP_PlayerInfoList", root);
  table->seats = seats;
  for (int k = 0; k < TCP_PlayerInfoList::kSeats; ++k) {
    ui::Vec2 at{kSeatPlaces[k][0], kSeatPlaces[k][1]};
    // A place from the settings replaces the fallback for its slot if it has at least two numbers.
    // With three entries in the list, slots 0 to 2 use them and slots 3 to 5 keep kSeatPlaces.
    if (static_cast<std::size_t>(k) < values.seatPositions.size() && values.seatPositions[k].size() >= 2) {
      at = {values.seatPositions[k][0], values.seatPositions[k][1]};
    }
    seats->playerProfileDatas[k] = seatView(art, root, k, at, back);
  }

  // Cards and chips.
  auto* cards = make<TCP_CardsDealing>("TCP_CardsDealing", root);
  cards->sprite_cardBack = back;
  for (const char* suit : {"S", "H", "C", "D"}) {
    for (int rank = 1; rank <= 13; ++rank) {
      // Names run from "S-1" to "D-13" without leading zeros, and the same name fetches the sprite
      // and keys the entry. The 52 entries are in suit order S, H, C, D, so "H-1" is at index 13.
      const std::string name = std::string(suit) + "-" + std::to_string(rank);
      cards->cardsList.emplace_back(name, art.sprite(name));
    }
  }
  table->cards = cards;
  core::Object* deck = TolviSDK::node("Deck", root, {{0, 20}, {64, 88}});
  auto* deal = make<TCP_CardsAnim>("TCP_CardsAnim", root);
  deal->FakeCardSprite = back;
  deal->cardDistributionPoint = deck;
  deal->animSpeed = values.animSpeed;
  deal->intervalBetweenCardDistrubtionAnim = values.intervalBetweenCardDistrubtionAnim;
  // The count comes from the settings, while seatView lays out places for three cards per seat
  // whatever this value is.
  deal->perPlayerCards = values.perPlayerCards;
  cards->script_CardDealAnim = deal;
  table->deal = deal;
  core::Object* chipLayer = TolviSDK::node("Chips", root, {{0, 0}, {1080, 1920}});
  auto* chips = make<TCP_ChipThrow_Anim>("TCP_ChipThrow_Anim", root);
  chips->chipLayer = chipLayer;
  chips->AnimDuration = values.AnimDuration;
  chips->winChipsAnimSpeed = values.winChipsAnimSpeed;
  // Without a HUD the pot refs stay unset, and buildDecorations then passes that unset object on
  // as the coins' target.
  if (auto* hud = network.hud.get()) {
    chips->potAmountRef = hud->mainPotRef;
    if (auto* pot = hud->mainPotRef.get()) chips->PotAmountUI = &pot->object();
  }
  // Each call makes a fresh chip with its own amount label. The captured copy of the pointer keeps
  // the art available after this function has returned.
  chips->makeChip = [artRef = artPtr](core::Object* parent) {
    ui::Image* chip = TolviSDK::picture(*artRef, "Chip", parent, "Chip", {{0, 0}, {56, 56}}, {0.9f, 0.2f, 0.2f, 1});
    auto* info = chip->object().addComponent<TCP_Bet_Chips_PrefabInfo>();
    info->text_BetAmount = TolviSDK::label(*artRef, "Amount", &chip->object(), "", {{0, 0}, {90, 30}}, {.size = 18, .bold = true});
    return &chip->object();
  };
  table->chips = chips;

  // The own turn's buttons, the raise panel and the SEE button.
  core::Object* panel = TolviSDK::node("ActionButtons", root, {{0, -860}, {1080, 120}});
  auto* turns = make<TCP_UserTurnManagement>("TCP_UserTurnManagement", root);
  auto* anim = panel->addComponent<Animations>();
  // The buttons are created at y -200 inside the panel, the first of these two values. The panel
  // is at -860, so they start at -1060, below the table's bottom edge at -960; at 0 they would sit
  // at -860.
  anim->positionOfActionBtnAnimation[0] = -200;
  anim->positionOfActionBtnAnimation[1] = 0;
  const char* captions[] = {"Raise", "Chaal", "All-in", "Side show", "Confirm"};
  for (int i = 0; i < 5; ++i) {
    ui::Button* b = TolviSDK::button(art, std::string("Action") + std::to_string(i), panel, "ActionButton",
                                     {{-200.0f + 200 * (i == 4 ? 0 : i), -200}, {180, 90}}, captions[i], {.size = 28});
    b->object().getComponent<ui::Image>()->setColor(kButton);
    b->object().setActive(false);
    turns->actionButton[i] = b;
    anim->actionsButtons.emplace_back(&b->object());
  }
  turns->text_SideShow = turns->actionButton[3]->object().getComponentInChildren<ui::Text>(true);
  ui::Button* fold = TolviSDK::button(art, "FoldButton", panel, "ActionButton", {{-400, -200}, {180, 90}}, "Pack", {.size = 28});
  fold->object().getComponent<ui::Image>()->setColor({0.8f, 0.3f, 0.3f, 1});
  fold->object().setActive(false);
  // Pack goes to the front, so this list is one ahead of turns->actionButton: Pack is 0, Raise 1
  // and Confirm 5 here, while Raise is 0 and Confirm 4 there. An index from one must not be used
  // in the other.
  anim->actionsButtons.insert(anim->actionsButtons.begin(), core::Ref<core::Object>(&fold->object()));
  anim->HidePanelImage = TolviSDK::node("Cover", panel, {{0, 0}, {1080, 120}}, false);
  if (settings.usVariant) {
    // Only the Pack and Chaal captions are swapped for this variant; the others keep the text
    // given above. Apply() follows once the kind and the text view are set.
    for (auto [button, kind] : {std::pair{fold, USNames::UIType::ePack}, std::pair{turns->actionButton[1].get(), USNames::UIType::eChaal}}) {
      auto* names = button->object().addComponent<USNames>();
      names->m_UIType = kind;
      names->mUIText = button->object().getComponentInChildren<ui::Text>(true);
      names->Apply();
    }
  }
  turns->buttonAnimations = anim;
  table->turns = turns;
  table->buttonAnimations = anim;
  // A child of the root, not of the action panel, and in neither button list, so code that walks
  // those lists does not reach it.
  ui::Button* see = TolviSDK::button(art, "SeeButton", root, "ActionButton", {{250, -700}, {160, 70}}, "See", {.size = 28});
  see->object().getComponent<ui::Image>()->setColor(kButton);
  see->object().setActive(false);
  // Without a stack manager both buttons still exist and still get their click handlers below;
  // they are just not known to it.
  if (auto* stack = network.stack.get()) {
    stack->button_FOLD = fold;
    stack->button_SEE = see;
  }
  auto* buttons = make<TCP_ActionPokerBTN>("TCP_ActionPokerBTN", root);
  table->buttons = buttons;
  core::Object* raisePanel = TolviSDK::node("RaisePanel", root, {{0, -620}, {700, 160}});
  raisePanel->transform().setLocalScale({0, 0, 0});
  TolviSDK::picture(art, "Back", raisePanel, "PopupPanel", {{0, 0}, {700, 160}}, {0.08f, 0.12f, 0.22f, 0.95f});
  auto* slider = raisePanel->addComponent<TCP_Slider>();
  for (int i = 0; i < TCP_Slider::kPositions; ++i) {
    // Object names count from 1 but the array counts from 0, so labels[0] is "Step1" at x -300,
    // with each next label 100 further right.
    slider->labels[i] = TolviSDK::label(art, "Step" + std::to_string(i + 1), raisePanel, "", {{-300.0f + 100 * i, 40}, {96, 36}}, {.size = 20});
  }
  slider->inputText = TolviSDK::label(art, "Amount", raisePanel, "", {{0, -40}, {300, 44}}, {.size = 30, .bold = true});
  auto* raise = make<TCP_RaiseManager>("TCP_RaiseManager", root);
  raise->sliderRaisePanel = raisePanel;
  raise->script_RaiseSlider = slider;
  table->raise = raise;
  table->slider = slider;
  // The handlers capture these refs and test them when clicked, not when they are added. Button 3
  // gets its handler further down, because the side-show component does not exist yet.
  core::Ref<TCP_ActionPokerBTN> b(buttons);
  core::Ref<TCP_RaiseManager> r(raise);
  onClick(turns->actionButton[0].get(), [r] { if (r) r->OnClick_RaiseToShowSlider(true); });
  onClick(turns->actionButton[1].get(), [b] { if (b) b->OnClick_MatchButton(); });
  onClick(turns->actionButton[2].get(), [b] { if (b) b->OnClick_AllInButton(); });
  onClick(turns->actionButton[4].get(), [r] { if (r) r->OnClick_SelectedRaiseAmount(); });
  onClick(fold, [b] { if (b) b->OnClick_FoldButton(); });
  onClick(see, [b] { if (b) b->OnClick_SeeCardsButton(); });

  // Winners, side pots and the side show.
  table->winners = make<TCP_WinnerInfo_Model>("TCP_WinnerInfo_Model", root);
  table->sidePots = make<TCP_SidepotManager>("TCP_SidepotManager", root);
  auto* sideAnim = make<TCP_SideshowAnimation>("TCP_SideshowAnimation", root);
  using S = TCP_SideshowAnimation::SideShowStatus;
  const S order[] = {S::eSideShowRequested, S::eSideShowAccepted, S::eSideShowRejected, S::eSideShowResult, S::eSideShowResultAgain, S::eShowDown};
  // Pairs each text with the status at the same index and stops at the shorter of the two lists,
  // so at most six rows are made and a short list leaves the later statuses without one. This has
  // to come before buildSideShowViews, which puts sprites into the rows.
  for (std::size_t i = 0; i < values.sideShowStatusTexts.size() && i < std::size(order); ++i) {
    sideAnim->m_SideShowDataList.push_back({order[i], values.sideShowStatusTexts[i]});
  }
  table->sideShowAnimation = sideAnim;
  auto* side = make<TCP_SideShow>("TCP_SideShow", root);
  table->sideShow = side;
  core::Ref<TCP_SideShow> sideRef(side);
  onClick(turns->actionButton[3].get(), [sideRef] { if (sideRef) sideRef->OnClick_SideShowButton(); });
  buildSideShowViews(art, root, seats, *sideAnim, *side);

  // Needs the chips' pot object from above, and the seats already exist, so these decorations come
  // after them among the root's children.
  buildDecorations(artPtr, root, *chips);
  buildCommunityCardViews(art, root, values, *table);
  buildSecondPresentation(art, root, *anim, values);

  // selectChips is a plain member of the table and not a scene component, so it is handed the
  // table info here directly.
  table->selectChips.tableInfo = network.tableInfo;
  table->buyIn = network.buyIn;
  table->sitInOrOut = network.sitInOrOut;
  // Left until the end so that a call routed through the table finds the components built above.
  network.attachTable(*table);
  return table;
}

}  // namespace TeenPatti

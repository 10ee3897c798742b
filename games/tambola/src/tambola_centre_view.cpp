// The centre of the play screen: the drawn ball and the strip, the ticket pager with its
// arrows and the ticket template, the claim arrow and the claim panel with its buttons.
#include "tambola_ball_generate.h"
#include "tambola_claim_ticket_details.h"
#include "tambola_game_manager.h"
#include "tambola_number_ticket_prefeb.h"
#include "tambola_res_hendler.h"
#include "tambola_scene_views.h"
#include "tambola_ticket_details.h"
#include "tolvi/ui/mask.h"
#include "tolvi/ui/scroll_view.h"

namespace Tambola::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr float kPage = 1000;
constexpr float kCell = 100;
// The pitch is 4 more than the cell size, which leaves a gap of 4 between neighbouring cells.
constexpr float kCellPitch = 104;

// The returned function keeps a share of the builder and of both pictures, so it stays usable
// after buildCentre has returned.
core::Template ballTemplate(const std::shared_ptr<SceneBuilder>& shared) {
  // A ball is made for every draw: its pictures are looked up once.
  auto picture = shared->sprite("BallTemplate");
  auto ringPicture = shared->sprite("BallRing");
  return [shared, picture, ringPicture](core::Object* parent) {
    SceneBuilder& kit = *shared;
    core::Object* root = kit.node("Ball", parent, {{0, 0}, {150, 150}});
    auto* ball = root->addComponent<BallPrefab>();
    ball->ballPicture = kit.paint(root, picture);
    // The ring is 30 larger than the 150 ball, so it reaches 15 beyond it on each side.
    ui::Image* ring = kit.paint(kit.node("Ring", root, {{0, 0}, {180, 180}}), ringPicture);
    ring->setType(ui::Image::Type::Filled);
    ring->setFillMethod(ui::Image::FillMethod::Radial360);
    ring->setFillOrigin(2);
    // Hidden until StartFillAmountAnimation switches it on; EmptyRing switches it off again.
    ring->object().setActive(false);
    ball->ballFillImage = ring;
    ball->ballNumText = kit.text("Number", root, "", {{0, 0}, {84, 70}}, {52, kInk, ui::Alignment::MiddleCenter, true});
    return root;
  };
}

// Makes the function that builds one ticket. The column count is fixed when the template is made,
// so tickets from one template all have the same width and the same number of cells per row.
core::Template ticketTemplate(const std::shared_ptr<SceneBuilder>& shared, int columns) {
  return [shared, columns](core::Object* parent) {
    SceneBuilder& kit = *shared;
    // Nine columns give a width of 960, and the left offset (1000 - 960) / 2 = 20 centres the
    // ticket in its page. Five columns give 544 and an offset of 228.
    const float width = static_cast<float>(columns) * kCellPitch + 24;
    core::Object* root = kit.node("Ticket", parent, {{(kPage - width) / 2, 0}, {width, 380}, kLeft, kLeft});
    kit.paint(root, "Ticket");
    auto* ticket = root->addComponent<TicketDetails>();
    ticket->ticketNumberText = kit.text("Label", root, "", {{0, -30}, {width - 40, 44}, kTop}, {30, kInk, ui::Alignment::MiddleCenter, true});
    for (int row = 0; row < TicketDetails::kRows; ++row) {
      // Rows step down by one pitch, all shifted by 30 to make room for the label above: row 0 is
      // at 74 and row 1 at -30.
      core::Object* line = kit.node("Row" + std::to_string(row), root, {{0, 104 - row * kCellPitch - 30}, {width, kCell}});
      for (int column = 0; column < columns; ++column) {
        // Columns are placed around the middle of the row: with nine, column 0 is at -416, column
        // 4 at 0 and column 8 at 416.
        const float x = (static_cast<float>(column) - (static_cast<float>(columns) - 1) / 2) * kCellPitch;
        // The back is a sibling of the cell rather than its parent, so scaling or fading the cell
        // leaves it unchanged.
        kit.image("Back" + std::to_string(column), line, "CellBack", {{x, 0}, {kCell, kCell}});
        core::Object* cell = kit.node("Cell" + std::to_string(column), line, {{x, 0}, {kCell, kCell}});
        ui::Image* mark = kit.paint(cell, "CellMark", kWhite, true);
        // Transparent means unmarked, the same value NumberDataResponseReceived fades a cell to
        // when a number is not selected.
        mark->setAlpha(0);
        ui::Text* number = kit.text("Number", cell, "", {{0, 0}, {kCell, kCell}}, {44, kInk, ui::Alignment::MiddleCenter, true});
        cell->addComponent<NumberTicketPrefeb>();
        // Mark and number are appended together in column order, so one index means the same cell
        // in both lists of a row.
        ticket->rowButtons(row).emplace_back(mark);
        ticket->rowNumberTexts(row).emplace_back(number);
      }
    }
    core::Object* invalid = kit.node("Invalid", root, {{0, 0}, {600, 80}}, false);
    kit.paint(invalid, "InvalidBadge");
    ticket->errorText = kit.text("Message", invalid, "", {{0, 0}, {560, 70}}, {30, kWhite, ui::Alignment::MiddleCenter, true});
    ticket->errorImage = invalid;
    core::Object* banner = kit.node("Banner", root, {{0, 0}, {500, 80}}, false);
    kit.paint(banner, "Banner");
    ticket->claimPatternText = kit.text("Text", banner, "", {{0, 0}, {460, 70}}, {36, kInk, ui::Alignment::MiddleCenter, true});
    ticket->claimPatternBgOb = banner;
    return root;
  };
}

// A claim button's parts on `root`; the button's own object name is its pattern type.
ClaimTicketDetails* claimParts(SceneBuilder& kit, core::Object* root) {
  // The button field stays unset here and buildClaims fills it for the six panel buttons. On a
  // slot without one, SetPressable does nothing and pressable() is false.
  auto* slot = root->addComponent<ClaimTicketDetails>();
  slot->claimTicketBG = kit.paint(root, "ClaimButton", kWhite, true);
  slot->type = kit.text("Type", root, "", {{0, 36}, {330, 50}}, {32, kWhite, ui::Alignment::MiddleCenter, true});
  slot->chips = kit.prize("Prize", root, {{0, -12}, {330, 46}}, {32, kGold, ui::Alignment::MiddleCenter, true});
  slot->countText = kit.text("Count", root, "", {{0, -52}, {330, 36}}, {24, kCream});
  core::Object* claimed = kit.node("Claimed", root, {{0, 0}, {360, 150}}, false);
  kit.paint(claimed, "ClaimedMark");
  kit.text("Caption", claimed, "CLAIMED", {{0, 0}, {320, 60}}, {40, kWhite, ui::Alignment::MiddleCenter, true});
  slot->claimedBG = claimed;
  return slot;
}

void buildClaims(SceneParts& parts, core::Object* centre) {
  SceneBuilder& kit = parts.kit;
  GameManager& gm = parts.manager;
  TambolaResHendler* screen = &parts.screen;

  core::Object* area = kit.node("ClaimArrowArea", centre, {{0, 150}, {200, 120}, kBottom, kBottom});
  // Movement and visibility are split between two objects: the bounce moves this holder, while the
  // button inside it is switched on and off. Hiding the arrow therefore does not disturb the
  // holder's position.
  core::Object* holder = kit.node("ArrowHolder", area, {{0, GameManager::kArrowParkedY}, {200, 120}});
  GameManager* manager = &gm;
  // The handler holds a plain pointer, so the manager has to outlive the button.
  ui::Button* arrow = kit.button("ArrowButton", holder, "ClaimArrow", {{0, 0}, {120, 100}}, "", [manager] { manager->OnClickClaim(); });
  arrow->object().transform().setLocalEulerAngles({0, 0, 90});
  arrow->object().setActive(false);
  gm.arrowAnimation = ui::rectOf(holder);
  gm.arrowClickOb = &arrow->object();

  // The panel starts at the hidden position, whose distance of 500 is more than its height of 440.
  // OnClickClaim slides it to 0 and the close button sends it back.
  core::Object* panel = kit.node("ClaimPanel", centre, {{0, GameManager::kPanelHiddenY}, {1200, 440}, kBottom, kBottom});
  kit.paint(panel, "ClaimPanel", kWhite, true);
  kit.text("Title", panel, "CLAIM A PATTERN", {{0, -36}, {800, 50}, kTop}, {34, kGold, ui::Alignment::MiddleCenter, true});
  kit.button("Close", panel, "IconClose", {{-44, -40}, {64, 64}, kTopRight}, "", [manager] { manager->PatternAnimation(false); });
  for (int i = 0; i < 6; ++i) {
    // Two rows of three: indices 0 to 2 go in the upper row at x -380, 0 and 380, and 3 to 5
    // repeat these below. Index 4 lands at (0, -120).
    const float x = static_cast<float>(i % 3 - 1) * 380;
    const float y = i < 3 ? 50 : -120;
    // The object's name is the pattern type from the start, before ClaimTicketDetails::Fill
    // replaces it with the type in the message. kPatternTypes needs at least six entries for this
    // loop.
    core::Object* root = kit.node(kPatternTypes[i], panel, {{x, y}, {360, 150}});
    ClaimTicketDetails* slot = claimParts(kit, root);
    auto* press = root->addComponent<ui::Button>();
    slot->button = press;
    // The handler keeps a Ref and tests it at press time, so a press after the slot is gone does
    // nothing.
    core::Ref<ClaimTicketDetails> held = slot;
    press->onClick().addSceneHandler("OnClickClaimTicket", [screen, held] {
      if (held) screen->OnClickClaimTicket(*held.get());
    });
    parts.screen.allClaimButtons.emplace_back(slot);
  }
  gm.claimPatternPanel = ui::rectOf(panel);
  // Copies get the same parts as a panel button but no ui::Button and no handler, so they only
  // display. The function keeps its own share of the builder, as the ball and ticket templates do.
  parts.screen.claimPatternPrefeb = [shared = parts.shared](core::Object* parent) {
    core::Object* root = shared->node("ClaimCopy", parent, {{0, 0}, {360, 150}});
    claimParts(*shared, root);
    return root;
  };
}

}  // namespace

// Fills the centre of the canvas and hands its parts to the screen controller, the ball strip and
// the manager. GamePlay/Center and its CountDownAnimation child are looked up, not made, so they
// must exist before this runs.
void buildCentre(SceneParts& parts) {
  SceneBuilder& kit = parts.kit;
  TambolaResHendler& screen = parts.screen;
  core::Object* centre = parts.canvas->find("GamePlay/Center");
  screen.gamePlayCenterPanel = ui::rectOf(centre);
  screen.gamePlayCanvas = ui::rectOf(parts.canvas);

  // The balls: the new one at the centre holder, the recent ones on the strip to its left.
  BallGenerate& balls = parts.balls;
  balls.ballInstantiateParent = kit.node("BallHolder", centre, {{40, 300}, {200, 200}});
  balls.ballParent = kit.node("Strip", centre, {{-560, 300}, {10, 10}});
  balls.ballPrefab = ballTemplate(parts.shared);
  for (const char* colour : kBallColours) {
    // A picture that is not found is skipped, which moves the later ones down an index. Positions
    // in ballSprites match kBallColours only when every picture loads.
    if (auto picture = kit.sprite(colour)) balls.ballSprites.push_back(picture);
  }
  for (int i = 0; i < kCenterBallFrames; ++i) {
    // Frames are added in numeric order, with missing ones left out, so the list may be shorter
    // than kCenterBallFrames.
    if (auto picture = kit.sprite("CenterBall" + std::to_string(i))) balls.centerBallSprites.push_back(picture);
  }
  core::Object* animation = centre->findChild("CountDownAnimation");
  ui::rectOf(animation)->setAnchoredPosition({330, 300});
  balls.centerBall = kit.image("CenterBall", animation, "CenterBall0", {{0, 0}, {200, 200}});
  balls.rejoinBallPositions = parts.settings.rejoinBallPositions;
  // Without configured positions, four evenly spaced ones with a step of 118 are used.
  if (balls.rejoinBallPositions.empty()) balls.rejoinBallPositions = {0, 118, 236, 354};

  // The ticket pager: a page per ticket.
  core::Object* pager = kit.node("Tickets", centre, {{0, -40}, {kPage, 400}}, false);
  kit.paint(pager, "", core::Color::clear(), true);
  pager->addComponent<ui::Mask>()->setShowGraphic(false);
  core::Object* content = kit.node("Content", pager, {{0, 0}, {kPage, 400}, kLeft, kLeft});
  auto* scroll = pager->addComponent<ui::PagedScrollView>();
  scroll->setContent(ui::rectOf(content));
  scroll->setViewport(ui::rectOf(pager));
  // The page, pager and board handlers below capture this plain pointer, so the controller must
  // outlive them.
  TambolaResHendler* controller = &screen;
  scroll->onPageChanged().addSceneHandler("OnPageChanged", [controller](int page) { controller->OnPageChanged(page); });
  screen.ticketScrollSnap = scroll;
  screen.ticketGenParent = content;
  // This must stay the width ticketTemplate centres its tickets in, which is why both use kPage.
  screen.ticketPageWidth = kPage;
  // An absent setting gives nine columns and a setting of 0 or less gives one, so a row always has
  // a cell.
  screen.ticketPrefeb = ticketTemplate(parts.shared, std::max(1, parts.settings.ticketColumns.value_or(9)));
  // The object names and the words passed on do not follow the side of the screen: "LEFT" belongs
  // to the arrow on the right at x 580, "RIGHT" to the one at -580.
  ui::Button* forward = kit.button("TicketLeftArrow", centre, "PagerArrow", {{580, -40}, {90, 120}}, "",
                                   [controller] { controller->TicketLeftRightArrow("LEFT"); });
  ui::Button* back = kit.button("TicketRightArrow", centre, "PagerArrow", {{-580, -40}, {90, 120}}, "",
                                [controller] { controller->TicketLeftRightArrow("RIGHT"); });
  // A negative x scale mirrors the shared arrow picture, so no second picture is needed.
  back->object().transform().setLocalScale({-1, 1, 1});
  forward->object().setActive(false);
  back->object().setActive(false);
  screen.ticketLeftArrow = &forward->object();
  screen.ticketRightArrow = &back->object();

  ui::Button* boardArrow = kit.button("BoardArrow", centre, "BoardArrow", {{-36, 300}, {60, 120}, kRight, kCentre}, "",
                                      [controller] { controller->OnClickDigitArrow(); });
  boardArrow->object().transform().setLocalScale({-1, 1, 1});
  screen.allDigitArrow = &boardArrow->object();

  buildClaims(parts, centre);
}

}  // namespace Tambola::scene

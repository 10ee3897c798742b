// The bid popup with its thirteen bid buttons, the side menu with the sound, music and vibration
// switches, and the table information and help panels.

#include "callbreak_bid_select_handle.h"
#include "callbreak_scene_views.h"
#include "callbreak_show.h"
#include "callbreak_ui_manager.h"
#include "tolvi/ui/mask.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/scroll_view.h"

namespace MarloGamesCallBreak::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// For a screen centred at x 0 and one world unit per layout unit, a 1920 wide panel centred here
// starts at x 1240, beyond the right edge at 960.
constexpr core::Vec3 kParked{2200, 0, 0};

void buildBidPopup(TableScene& s) {
  SceneArt& art = *s.art;
  CallBreak_UIManager* table = s.table;
  ui::Canvas* popup = layer("BidSelectPopup", s.root, kBidLayer, true, false);
  table->BidSelectPopup = popup;
  core::Object* content = node("Content", &popup->object(), {{0, 60}, {900, 420}});
  picture(art, content, "PopupBG");
  setScaled(content, false);
  table->BidSelectPopupContent = content;
  label(art, "Title", content, "Call your bid", {{0, 160}, {600, 50}}, {34, kGold, ui::Alignment::MiddleCenter, true});
  // Starts empty; the table controller reaches the prompt through this field to give it its words.
  table->bidSelectionText = label(art, "Prompt", content, "", {{0, 110}, {800, 44}}, {28, core::Color::white()});
  auto* handle = content->addComponent<CallBreak_BidSelectHandle>();
  core::Object* grid = bidGrid(content, -60);
  // The buttons are appended in bid order, so bid n sits at index n - 1 of `bidBtn`: bid 1 at 0
  // and bid 13 at 12. Changing the loop's order would break that match.
  for (int bid = 1; bid <= CallBreak_BidSelectHandle::kBids; ++bid) {
    ui::Button* b = button(art, "Bid" + std::to_string(bid), grid, "NormalBidButton", {{0, 0}, {110, 110}},
                           std::to_string(bid), {40, core::Color::white(), ui::Alignment::MiddleCenter, true});
    // Both the handle pointer and the bid are captured by value, because the loop variable is gone
    // by the time a button is tapped.
    b->onClick().addSceneHandler("SelectBid", [handle, bid] { handle->SelectBid(bid); });
    handle->bidBtn.emplace_back(b);
  }
}

// One row of the side menu: an icon, a caption and either a switch or a button.
core::Object* menuRow(SceneArt& art, core::Object* panel, const std::string& name, const char* icon,
                      const std::string& caption, float y) {
  core::Object* row = node(name, panel, {{0, y}, {420, 64}});
  picture(art, "Icon", row, icon, {{-170, 0}, {56, 56}});
  label(art, "Caption", row, caption, {{-10, 0}, {220, 56}}, {28, core::Color::white(), ui::Alignment::MiddleLeft});
  return row;
}

void buildSideMenu(TableScene& s) {
  SceneArt& art = *s.art;
  CallBreak_UIManager* table = s.table;
  ui::Canvas* menu = layer("SideMenu", s.root, kSideMenuLayer, true, false);
  table->SideMenu = menu;
  // A button over the whole screen, tinted to a quarter-opaque black, whose tap closes the menu;
  // it gives the player a way out beside the panel without a close button of its own.
  ui::Button* away = button(art, "Backdrop", &menu->object(), "PopupBackdrop", {{0, 0}, {1920, 1080}});
  fill(&away->object());
  if (auto* image = away->getComponent<ui::Image>()) image->setColor(core::Color::black().withAlpha(0.25f));
  onClick(away, table, "CloseSideMenu");
  core::Object* panel = node("Panel", &menu->object(), {{-240, 260}, {481, 520}, kTopRight});
  picture(art, panel, "SideMenuBG", core::Color::white(), true);

  // The last two members point at the table controller's own fields, so the loop below can build a
  // row and store its toggle and picture without a case for each switch.
  struct Switch {
    const char* name;
    const char* icon;
    const char* caption;
    const char* button;
    core::Ref<ui::Toggle>* toggle;
    core::Ref<ui::Image>* image;
  };
  const Switch switches[3] = {
      {"Sound", "SoundIcon", "Sound", "SoundToggle", &table->soundToggle, &table->soundSelectImage},
      {"Music", "MusicIcon", "Music", "MusicToggle", &table->musicToggle, &table->musicSelectImage},
      {"Vibrate", "VibrateIcon", "Vibrate", "VibrateToggle", &table->vibrateToggle, &table->vibrationSelectImage},
  };
  // One running height serves both loops: the switches land at 190, 110 and 30, the buttons at
  // -50, -130 and -210. The last row is 64 high and ends at -242, just inside the 520 high panel's
  // lower edge at -260, so a seventh row needs a taller panel.
  float y = 190;
  for (const Switch& sw : switches) {
    core::Object* row = menuRow(art, panel, sw.name, sw.icon, sw.caption, y);
    core::Object* knob = node("Toggle", row, {{140, 0}, {110, 56}});
    // Each switch is built with the deselected picture, whatever the player's setting is. The
    // controller gets this image and both sprites, which is what it needs to show the real state.
    ui::Image* select = picture(art, knob, "deselectSprite", core::Color::white(), true);
    auto* toggle = knob->addComponent<ui::Toggle>();
    // The toggle's new value is dropped and only the switch's name is passed on, so `OnClickBtn`
    // has to find out by itself whether the switch is now on or off.
    toggle->onValueChanged().addSceneHandler("OnClickBtn", [table, name = std::string(sw.button)](bool) { table->OnClickBtn(name); });
    *sw.toggle = toggle;
    *sw.image = select;
    y -= 80;
  }
  table->selectSprite = art.sprite("selectSprite");
  table->deselectSprite = art.sprite("deselectSprite");
  const struct {
    const char* name;
    const char* icon;
    const char* caption;
    const char* click;
  } buttons[3] = {{"Info", "InfoIcon", "Table info", "OpenInfo"},
                  {"Help", "HelpIcon", "How to play", "OpenHelp"},
                  {"Exit", "ExitIcon", "Leave table", "Exit"}};
  for (const auto& b : buttons) {
    core::Object* row = menuRow(art, panel, b.name, b.icon, b.caption, y);
    // The button covers the full 420 by 64 row, so a tap on the icon or the caption counts too.
    // Its picture is made clear to let both show through.
    ui::Button* press = button(art, "Button", row, "PopupBackdrop", {{0, 0}, {420, 64}});
    if (auto* image = press->getComponent<ui::Image>()) image->setColor(core::Color::clear());
    onClick(press, table, b.click);
    y -= 80;
  }
}

// A panel parked off screen (world x 2200) until it is opened, with a title and a close button.
core::Object* parkedPanel(TableScene& s, const std::string& name, const std::string& title, const char* close) {
  SceneArt& art = *s.art;
  ui::Canvas* canvas = layer(name, s.root, kInfoLayer, true);
  core::Object* panel = &canvas->object();
  ui::rectOf(panel)->setGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1920, 1080});
  backdrop(art, panel);
  core::Object* body = node("Body", panel, {{0, 0}, {760, 560}});
  picture(art, body, "PopupBG", core::Color::white(), true);
  label(art, "Title", body, title, {{0, 230}, {600, 56}}, {36, kGold, ui::Alignment::MiddleCenter, true});
  ui::Button* shut = button(art, "CloseBtn", body, "CloseBtn", {{330, 230}, {80, 80}});
  onClick(shut, s.table, close);
  // The panel is hidden in two ways, inactive and parked, so opening it takes both switching it on
  // and moving it back into view.
  panel->setActive(false);
  panel->transform().setPosition(kParked);
  return panel;
}

void buildInfoPanel(TableScene& s) {
  SceneArt& art = *s.art;
  CallBreak_UIManager* table = s.table;
  core::Object* panel = parkedPanel(s, "InfoPanel", "Table information", "CloseInfo");
  table->infoPanel = panel;
  // Found by the name `parkedPanel` gives it; renaming the child there breaks this lookup and the
  // one in the help panel.
  core::Object* body = panel->findChild("Body");
  const struct {
    const char* name;
    const char* caption;
    core::Ref<ui::Text>* field;
  } rows[5] = {{"entryFee", "Entry fee", &table->entryFee},
               {"Rake", "Rake", &table->Rake},
               {"no_Of_Rounds", "Rounds", &table->no_Of_Rounds},
               {"no_Of_Players", "Players", &table->no_Of_Players},
               {"no_Of_Cards", "Cards", &table->no_Of_Cards}};
  // Five rows 70 apart run from 130 down to -150, within the 560 high body and below its title at
  // 230.
  float y = 130;
  for (const auto& row : rows) {
    // The caption object takes the row's name with "Label" added, which leaves the plain name to
    // the value object. The value starts empty and is reached through the controller's field.
    label(art, std::string(row.name) + "Label", body, row.caption, {{-140, y}, {300, 50}}, {30, kPaleText, ui::Alignment::MiddleLeft});
    *row.field = label(art, row.name, body, "", {{170, y}, {260, 50}}, {30, core::Color::white(), ui::Alignment::MiddleLeft, true});
    y -= 70;
  }
}

void buildHelpPanel(TableScene& s) {
  SceneArt& art = *s.art;
  CallBreak_UIManager* table = s.table;
  core::Object* panel = parkedPanel(s, "HelpPanel", "How to play", "CloseHelp");
  table->helpInfoPanel = panel;
  core::Object* body = panel->findChild("Body");
  core::Object* view = node("Scroll", body, {{0, -30}, {680, 420}});
  auto* scroll = view->addComponent<ui::ScrollView>();
  core::Object* viewport = filler("Viewport", view);
  // The mask needs a graphic to give it its shape; this one is clear and also not shown, so only
  // the clipping is visible.
  picture(art, viewport, "", core::Color::clear(), true);
  viewport->addComponent<ui::Mask>()->setShowGraphic(false);
  // Anchored at the top middle, so the text begins at its first line. The content is 900 high in a
  // 420 high view, which leaves 480 units to scroll.
  core::Object* content = node("Content", viewport, {{0, 0}, {680, 900}, {0.5f, 1}, {0.5f, 1}});
  label(art, "Rules", content, s.settings.helpText, {{0, 0}, {660, 900}}, {24, core::Color::white(), ui::Alignment::UpperLeft});
  scroll->setContent(ui::rectOf(content));
  scroll->setViewport(ui::rectOf(viewport));
  scroll->setHorizontal(false);
  table->helpInfoScrollContent = ui::rectOf(content);
}

}  // namespace

// The scene's art, table and root must be set before this call, as the builders use them unchecked
// and store what they make in the table's fields.
void buildMenus(TableScene& s) {
  buildBidPopup(s);
  buildSideMenu(s);
  buildInfoPanel(s);
  buildHelpPanel(s);
}

}  // namespace MarloGamesCallBreak::scene

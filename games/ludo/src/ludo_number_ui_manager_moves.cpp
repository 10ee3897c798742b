// The move-number list of NUMBER mode: an entry per preset number in each of two lists, the
// current one highlighted, the played ones greyed, and the strip that scrolls 115 a turn.

#include "ludo_number_ui_manager.h"
#include "ludo_table_rules.h"
#include "socket_number_evnet_receiver.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr float kEntry = 110;
constexpr float kStripStep = -115;

// Without a receiver the count is 0, so no entry counts as played.
int turnCount() {
  auto* r = SocketNumberEvnetReceiver::instance();
  return r != nullptr ? r->userTurnCount : 0;
}

LudoNumberUiManager::MoveEntry makeEntry(core::Object* parent, int i, int number, core::Color colour) {
  LudoNumberUiManager::MoveEntry entry;
  core::Object* object = core::Object::create(std::to_string(i), parent);
  ui::RectTransform* rect = ui::rectOf(object);
  rect->setGeometry({0, 1}, {0, 1}, {0, 1}, {kEntry - 10, kEntry - 10});
  // Eight entries to a row, with rows running downwards: i = 10 is column 2 of row 1, at x 225 and
  // y -115. Entries of size 100 at a pitch of 110 leave gaps of 10.
  rect->setAnchoredPosition({static_cast<float>(i % 8) * kEntry + 5, -static_cast<float>(i / 8) * kEntry - 5});
  entry.image = object->addComponent<ui::Image>();
  entry.image->setColor(colour);
  entry.image->setTouchTarget(false);
  core::Object* label = core::Object::create("Text", object);
  ui::rectOf(label)->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  entry.text = label->addComponent<ui::Text>();
  entry.text->setFontSize(48);
  entry.text->setAlignment(ui::Alignment::MiddleCenter);
  entry.text->setTouchTarget(false);
  entry.text->setText(std::to_string(number));
  return entry;
}

// A time of zero or less sets the alpha at once; otherwise it fades. A null graphic is skipped.
void setAlpha(ui::Graphic* graphic, float alpha, double seconds) {
  if (graphic == nullptr) return;
  if (seconds <= 0) {
    graphic->setColor(graphic->color().withAlpha(alpha));
  } else {
    ui::fade(*graphic, alpha, seconds);
  }
}

// Keeps the text's alpha, so an entry already dimmed stays dimmed.
void black(ui::Text* text) {
  if (text != nullptr) text->setColor(core::Color::black().withAlpha(text->color().a));
}

bool inList(const std::vector<LudoNumberUiManager::MoveEntry>& list, int t) { return t >= 0 && t < static_cast<int>(list.size()); }

}  // namespace

// Old entries are destroyed before the containers are checked, so a missing container leaves both
// lists empty. Both lists are filled in step and keep equal length, which later indexing relies
// on.
void LudoNumberUiManager::NumberGeneration(const std::vector<int>& numbers) {
  for (auto* list : {&numberListObjects, &viewMoreListObjects}) {
    for (MoveEntry& entry : *list) {
      if (entry.image != nullptr) core::destroy(&entry.image->object());
    }
    list->clear();
  }
  if (perFabParent == nullptr || perFabParents == nullptr) return;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    numberListObjects.push_back(makeEntry(perFabParent, static_cast<int>(i), numbers[i], normalEntry));
    viewMoreListObjects.push_back(makeEntry(perFabParents, static_cast<int>(i), numbers[i], normalEntry));
  }
  const int t = turnCount();
  // The bound is checked on the second list only, which covers the first because their lengths
  // match. Played entries dim in the second list; in the first only the text turns black.
  for (int i = 0; i < t && inList(viewMoreListObjects, i); ++i) {
    MoveEntry& second = viewMoreListObjects[static_cast<std::size_t>(i)];
    setAlpha(second.image, 0.3f, 0);
    black(second.text);
    setAlpha(second.text, 0.3f, 0.2);
    black(numberListObjects[static_cast<std::size_t>(i)].text);
  }
  if (!numbers.empty()) {
    ui::RectTransform* rect = ui::rectOf(perFabParent);
    rect->setSizeDelta({rect->sizeDelta().x, moveListHeight(static_cast<int>(numbers.size()))});
  }
}

void LudoNumberUiManager::HighlightCurrentMoveNumber() {
  const int t = turnCount();
  auto mark = [this](std::vector<MoveEntry>& list, int i, bool on) {
    if (!inList(list, i)) return;
    MoveEntry& entry = list[static_cast<std::size_t>(i)];
    entry.highlighted = on;
    // The image keeps its alpha, so highlighting changes the colour but does not undo dimming.
    if (entry.image != nullptr) entry.image->setColor((on ? highlightEntry : normalEntry).withAlpha(entry.image->color().a));
    black(entry.text);
  };
  // A turn count past the last number is logged and leaves the existing highlights as they were.
  if (!inList(numberListObjects, t)) {
    core::logError("LudoNumberUiManager || HighlightCurrentMoveNumber || turn " + std::to_string(t) + " has no move number");
    return;
  }
  mark(numberListObjects, t, true);
  if (t > 0) mark(viewMoreListObjects, t - 1, false);
  mark(viewMoreListObjects, t, true);
}

// Works on the entry at the turn count, so it has to run before the count moves past the played
// move. With a count of 3 the strip goes to x -460 and entry 3 is dimmed.
void LudoNumberUiManager::NumberAnimation() {
  const int t = turnCount();
  if (viewPort != nullptr) ui::tweenAnchoredX(*ui::rectOf(viewPort), static_cast<float>(t + 1) * kStripStep, 0.5);
  for (auto* list : {&numberListObjects, &viewMoreListObjects}) {
    if (!inList(*list, t)) continue;
    MoveEntry& entry = (*list)[static_cast<std::size_t>(t)];
    entry.highlighted = false;
    if (entry.image != nullptr) entry.image->setColor(normalEntry.withAlpha(0.3f));
    black(entry.text);
    setAlpha(entry.text, 0.3f, list == &numberListObjects ? 1.0 : 0);
  }
}

void LudoNumberUiManager::DisablePreviousNumbersWhenReconnect() {
  const int t = turnCount();
  for (auto* list : {&numberListObjects, &viewMoreListObjects}) {
    for (int i = 0; i < t && inList(*list, i); ++i) {
      MoveEntry& entry = (*list)[static_cast<std::size_t>(i)];
      entry.highlighted = false;
      // The colour is reset at the current alpha first, so the fade to 0.3 starts from what is on
      // screen.
      if (entry.image != nullptr) entry.image->setColor(normalEntry.withAlpha(entry.image->color().a));
      setAlpha(entry.image, 0.3f, 0.2);
      black(entry.text);
      setAlpha(entry.text, 0.3f, 0.2);
    }
  }
}

// Clears every highlight but leaves alpha alone, so played entries stay dim.
void LudoNumberUiManager::DisableMyBox() {
  for (auto* list : {&numberListObjects, &viewMoreListObjects}) {
    for (MoveEntry& entry : *list) {
      entry.highlighted = false;
      if (entry.image != nullptr) entry.image->setColor(normalEntry.withAlpha(entry.image->color().a));
    }
  }
}

// Takes the number of turns passed, not an entry index: 4 gives x -460, where NumberAnimation
// leaves the strip after entry 3.
void LudoNumberUiManager::ScrollStripTo(int turns) {
  if (viewPort != nullptr) ui::tweenAnchoredX(*ui::rectOf(viewPort), static_cast<float>(turns) * kStripStep, 0.5);
}

}  // namespace LudoClassic

/*
 * Implements a text box fed from the frame's typed characters and a dropdown that builds its
 * option list as child objects when opened. A click makes the text box the selected object, and
 * from then on lateUpdate edits the text until Return is pressed or the selection moves elsewhere.
 * The dropdown keeps an index into its options, and a click on a list item closes the list before
 * the new index is stored. In both, refresh() copies the state to the visible components.
 */
#include "tolvi/ui/input_field.h"

#include "tolvi/core/engine.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rich_text.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/ui_system.h"

namespace tolvi::ui {
namespace {
// Characters from U+10000 up take a surrogate pair in UTF-16 and count as two, so "a" plus one
// emoji gives 3.
int utf16Length(std::string_view s) {
  int n = 0;
  for (char32_t c : decodeUtf8(s)) n += c >= 0x10000 ? 2 : 1;
  return n;
}

// Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so a whole code point goes
// at once: for 61 C3 A9, i moves from 2 to 1 and only 61 stays.
void popLastCharacter(std::string& s) {
  if (s.empty()) return;
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  s.erase(i);
}
}  // namespace

void InputField::setText(std::string text) {
  text_ = std::move(text);
  refresh();
}

void InputField::refresh() {
  if (Text* t = textComponent_.get()) t->setText(text_, true);
  if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

bool InputField::focused() const {
  UiSystem* ui = UiSystem::currentOrNull();
  return editing_ && ui != nullptr && ui->events().selected() == &object();
}

void InputField::activate() {
  if (!isInteractable()) return;
  editing_ = true;
  if (UiSystem* ui = UiSystem::currentOrNull()) ui->events().setSelected(&object());
}

// editing_ is cleared first, so a repeated call returns early and endEdit_ fires once per edit.
// The selection is dropped only if it is still this object; otherwise the newly selected one would
// lose it.
void InputField::deactivate() {
  if (!editing_) return;
  editing_ = false;
  if (UiSystem* ui = UiSystem::currentOrNull(); ui != nullptr && ui->events().selected() == &object()) {
    ui->events().setSelected(nullptr);
  }
  endEdit_.invoke(text_);
}

void InputField::onPointerClick(PointerEvent&) { activate(); }

void InputField::lateUpdate(double, double) {
  if (!editing_) return;
  UiSystem* ui = UiSystem::currentOrNull();
  if (ui == nullptr) return;
  if (ui->events().selected() != &object()) {
    deactivate();
    return;
  }
  Input& in = ui->input();
  std::string before = text_;
  for (char32_t c : decodeUtf8(in.typedText())) {
    // Control characters never enter the text; Backspace and Return are handled as keys below.
    if (c < 0x20) continue;
    int units = c >= 0x10000 ? 2 : 1;
    // With limit_ 3 and the text "ab", an emoji would make 4 units, so it and the rest of this
    // frame's input are dropped. A limit of 0 or less means no limit.
    if (limit_ > 0 && utf16Length(text_) + units > limit_) break;
    appendUtf8(text_, c);
  }
  if (in.keyDownThisFrame(Key::Backspace)) popLastCharacter(text_);
  if (text_ != before) {
    refresh();
    changed_.invoke(text_);
  }
  // Comes after the edit, so endEdit_ receives the characters typed in the same frame.
  if (in.keyDownThisFrame(Key::Return)) deactivate();
}

void Dropdown::setOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // Without options the upper bound is max(0, -1) = 0, so the index rests at 0 and refresh() shows
  // an empty caption.
  value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  refresh();
}

void Dropdown::addOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  refresh();
}

void Dropdown::clearOptions() {
  options_.clear();
  value_ = 0;
  refresh();
}

void Dropdown::setValue(int index) {
  value_ = std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  refresh();
}

void Dropdown::refresh() {
  if (Text* t = caption_.get()) {
    t->setText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)], true);
  }
}

void Dropdown::pick(int index) {
  hide();
  // The buttons keep the index they got in show(), while the options may have been replaced since,
  // so it is checked against the current list.
  if (index < 0 || index >= static_cast<int>(options_.size())) return;
  bool changed = index != value_;
  setValue(index);
  if (changed) changed_.invoke(value_);
}

void Dropdown::show() {
  if (expanded() || !isInteractable()) return;
  core::Object* list = core::Object::create("Dropdown List", &object());
  RectTransform* lr = rectOf(list);
  float h = itemHeight * static_cast<float>(options_.size());
  // Anchored to the bottom edge with the pivot at its own top, the list hangs below the dropdown
  // at full width. Items stack downwards: with itemHeight 30, item 2 sits at -60.
  lr->setGeometry({0, 0}, {1, 0}, {0.5f, 1}, {0, h});
  lr->setAnchoredPosition({0, 0});
  auto* canvas = list->addComponent<Canvas>();
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(30000);
  list->addComponent<TouchReceiver>();
  list->addComponent<Image>()->setColor(Color::rgb8(40, 40, 40));
  for (std::size_t i = 0; i < options_.size(); ++i) {
    core::Object* item = core::Object::create("Item " + std::to_string(i) + ": " + options_[i], list);
    RectTransform* ir = rectOf(item);
    ir->setGeometry({0, 1}, {1, 1}, {0.5f, 1}, {0, itemHeight});
    ir->setAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
    item->addComponent<Image>()->setColor(i == static_cast<std::size_t>(value_) ? Color::rgb8(80, 80, 80)
                                                                               : Color::rgb8(55, 55, 55));
    auto* button = item->addComponent<Button>();
    int index = static_cast<int>(i);
    button->onClick().addListener([this, index] { pick(index); });
    core::Object* label = core::Object::create("Label", item);
    rectOf(label)->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, 0});
    auto* t = label->addComponent<Text>();
    t->setText(options_[i], true);
    t->setFontSize(static_cast<int>(itemHeight * 0.5f));
    t->setAlignment(Alignment::MiddleLeft);
    t->setTouchTarget(false);
  }
  list_ = list;
}

void Dropdown::hide() {
  if (core::Object* list = list_.get()) core::destroyImmediate(list);
  list_ = nullptr;
}

void Dropdown::onDisable() {
  Selectable::onDisable();
  hide();
}

void Dropdown::onPointerClick(PointerEvent&) {
  if (!isInteractable()) return;
  if (expanded()) {
    hide();
  } else {
    show();
  }
}

}  // namespace tolvi::ui

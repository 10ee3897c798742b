#pragma once
// Input fields and dropdowns.
//
// An input field is selected by a click; while selected, typed text is appended (up to the
// character limit, in UTF-16 units; 0 is no limit) and Backspace removes the last character, each
// user edit firing value-changed; Return or a press elsewhere ends the edit (end-edit fires).
// The shown text is its text component's, escaped (what the user typed is never markup); the
// placeholder shows while the text is empty.
//
// A dropdown shows its selected option in its caption; a click opens a list of the options under
// it (one button each, named "Item <i>: <text>"), a click on one selects it and closes the list.
// Value-changed fires when the user picks another option.

#include <string>
#include <vector>

#include "tolvi/ui/drawable.h"
#include "tolvi/ui/widgets.h"

namespace tolvi::ui {

class Text;

class InputField : public Selectable, public PointerClickHandler, public LateUpdatable {
 public:
  std::string typeName() const override { return "InputField"; }

  const std::string& text() const { return text_; }
  void setText(std::string text);
  void setTextComponent(Text* t) { textComponent_ = t; refresh(); }
  void setPlaceholder(Graphic* g) { placeholder_ = g; refresh(); }
  int characterLimit() const { return limit_; }
  void setCharacterLimit(int n) { limit_ = std::max(0, n); }
  bool focused() const;
  void activate();
  void deactivate();

  UiEvent<std::string>& onValueChanged() { return changed_; }
  UiEvent<std::string>& onEndEdit() { return endEdit_; }

  void onPointerClick(PointerEvent&) override;
  void lateUpdate(double, double) override;
  core::Component& asComponent() override { return *this; }
  int lateGroup() const override { return 0; }

 private:
  void refresh();
  std::string text_;
  int limit_ = 0;
  bool editing_ = false;
  core::Ref<Text> textComponent_;
  core::Ref<Graphic> placeholder_;
  UiEvent<std::string> changed_;
  UiEvent<std::string> endEdit_;
};

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  std::string typeName() const override { return "Dropdown"; }

  const std::vector<std::string>& options() const { return options_; }
  void setOptions(std::vector<std::string> options);
  void addOptions(const std::vector<std::string>& options);
  void clearOptions();
  int value() const { return value_; }
  // Clamped to the options; silent.
  void setValue(int index);
  void setCaption(Text* t) { caption_ = t; refresh(); }
  bool expanded() const { return list_.get() != nullptr; }
  void show();
  void hide();
  // Height of one option row in the list.
  float itemHeight = 60;

  UiEvent<int>& onValueChanged() { return changed_; }
  void onPointerClick(PointerEvent&) override;

 protected:
  void onDisable() override;

 private:
  void refresh();
  void pick(int index);
  std::vector<std::string> options_;
  int value_ = 0;
  core::Ref<Text> caption_;
  core::Ref<core::Object> list_;
  UiEvent<int> changed_;
};

}  // namespace tolvi::ui

#pragma once
// Buttons, toggles and sliders.
//
// Rule for every value widget: values set from code never fire value-changed (`setIsOn`,
// `setValue` are the "without notify" setters); only the user's input fires it.

#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/selectable.h"
#include "tolvi/ui/ui_event.h"

namespace tolvi::ui {

class Image;

class Button : public Selectable, public PointerClickHandler {
 public:
  std::string typeName() const override { return "Button"; }
  UiEvent<>& onClick() { return onClick_; }
  // What a user click does (also the test driver's entry).
  void click();
  void onPointerClick(PointerEvent&) override { click(); }

 private:
  UiEvent<> onClick_;
};

class Toggle : public Selectable, public PointerClickHandler {
 public:
  std::string typeName() const override { return "Toggle"; }
  bool isOn() const { return on_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on) { setIsOn(on); }
  // The graphic shown while on (a check mark).
  void setCheckGraphic(Graphic* g);
  UiEvent<bool>& onValueChanged() { return changed_; }
  void onPointerClick(PointerEvent&) override;

 private:
  void refreshCheck();
  bool on_ = false;
  core::Ref<Graphic> check_;
  UiEvent<bool> changed_;
};

class Slider : public Selectable, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  std::string typeName() const override { return "Slider"; }

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setRange(float min, float max);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool on);
  Direction direction() const { return direction_; }
  void setDirection(Direction d) { direction_ = d; refreshVisuals(); }
  float value() const { return value_; }
  // Clamped (and rounded with whole numbers); silent.
  void setValue(float v);
  void setValueWithoutNotify(float v) { setValue(v); }
  float normalizedValue() const;
  void setNormalizedValue(float n);

  // The fill rect is stretched from the start to the value; the handle sits at the value.
  void setFillRect(RectTransform* rt) { fill_ = rt; refreshVisuals(); }
  void setHandleRect(RectTransform* rt) { handle_ = rt; refreshVisuals(); }
  // The area the pointer maps onto (the slider's own rect by default).
  void setTrackRect(RectTransform* rt) { track_ = rt; }

  UiEvent<float>& onValueChanged() { return changed_; }
  UiEvent<>& onEndDrag() { return endDrag_; }

  void onPointerDown(PointerEvent& e) override;
  void onBeginDrag(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;
  void onEndDrag(PointerEvent& e) override;

 private:
  float clampValue(float v) const;
  void setFromPointer(Vec2 screen);
  void refreshVisuals();
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  Direction direction_ = Direction::LeftToRight;
  core::Ref<RectTransform> fill_, handle_, track_;
  UiEvent<float> changed_;
  UiEvent<> endDrag_;
};

}  // namespace tolvi::ui

#pragma once
// Tween shortcuts for UI elements, on the generic value tweens. The element (component) is the
// target, so its destruction ends its tweens and killTarget(element) finds them.

#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/graphic.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/scroll_view.h"
#include "tolvi/ui/widgets.h"

namespace tolvi::ui {

tween::Tween fade(Graphic& graphic, float alpha, double duration);
tween::Tween fade(CanvasGroup& group, float alpha, double duration);
tween::Tween tweenColor(Graphic& graphic, Color end, double duration);
tween::Tween tweenFill(Image& image, float fillAmount, double duration);
tween::Tween tweenAnchoredPosition(RectTransform& rect, Vec2 end, double duration);
tween::Tween tweenAnchoredX(RectTransform& rect, float x, double duration);
tween::Tween tweenAnchoredY(RectTransform& rect, float y, double duration);
tween::Tween tweenSizeDelta(RectTransform& rect, Vec2 end, double duration);
tween::Tween tweenValue(Slider& slider, float value, double duration);
tween::Tween tweenNormalizedPosition(ScrollView& view, Vec2 end, double duration);

}  // namespace tolvi::ui

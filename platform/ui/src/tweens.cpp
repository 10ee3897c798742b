/*
 * Builds tweens for UI properties, each from a getter, a setter, an end value and a duration, with
 * the animated object as the last argument. Getter and setter capture that object by reference, so
 * it has to be alive whenever they are called.
 */
#include "tolvi/ui/tweens.h"

namespace tolvi::ui {

tween::Tween fade(Graphic& g, float alpha, double duration) {
  // Getter and setter carry the whole colour although only an alpha is given as the target;
  // tweenColor takes all four channels as its target.
  return tween::fade([&g] { return g.color(); }, [&g](const Color& c) { g.setColor(c); }, alpha,
                     duration, g);
}

tween::Tween fade(CanvasGroup& group, float alpha, double duration) {
  return tween::to<float>([&group] { return group.alpha(); }, [&group](const float& a) { group.setAlpha(a); },
                          alpha, duration, group);
}

tween::Tween tweenColor(Graphic& g, Color end, double duration) {
  return tween::to<Color>([&g] { return g.color(); }, [&g](const Color& c) { g.setColor(c); }, end,
                          duration, g);
}

tween::Tween tweenFill(Image& image, float fillAmount, double duration) {
  return tween::to<float>([&image] { return image.fillAmount(); },
                          [&image](const float& f) { image.setFillAmount(f); }, fillAmount, duration, image);
}

tween::Tween tweenAnchoredPosition(RectTransform& rect, Vec2 end, double duration) {
  // The setter writes both axes, so a tween of x or y alone on the same rect would compete with
  // this one.
  return tween::to<Vec2>([&rect] { return rect.anchoredPosition(); },
                         [&rect](const Vec2& p) { rect.setAnchoredPosition(p); }, end, duration, rect);
}

tween::Tween tweenAnchoredX(RectTransform& rect, float x, double duration) {
  return tween::to<float>([&rect] { return rect.anchoredPosition().x; },
                          [&rect](const float& v) { rect.setAnchoredX(v); }, x, duration, rect);
}

tween::Tween tweenAnchoredY(RectTransform& rect, float y, double duration) {
  return tween::to<float>([&rect] { return rect.anchoredPosition().y; },
                          [&rect](const float& v) { rect.setAnchoredY(v); }, y, duration, rect);
}

tween::Tween tweenSizeDelta(RectTransform& rect, Vec2 end, double duration) {
  return tween::to<Vec2>([&rect] { return rect.sizeDelta(); }, [&rect](const Vec2& s) { rect.setSizeDelta(s); },
                         end, duration, rect);
}

tween::Tween tweenValue(Slider& slider, float value, double duration) {
  // Steps go through the slider's ordinary setter, so each has the effects of a direct setValue
  // call.
  return tween::to<float>([&slider] { return slider.value(); },
                          [&slider](const float& v) { slider.setValue(v); }, value, duration, slider);
}

tween::Tween tweenNormalizedPosition(ScrollView& view, Vec2 end, double duration) {
  // Both axes move; to scroll along one, pass the current value of the other in `end`.
  return tween::to<Vec2>([&view] { return view.normalizedPosition(); },
                         [&view](const Vec2& n) { view.setNormalizedPosition(n); }, end, duration, view);
}

}  // namespace tolvi::ui

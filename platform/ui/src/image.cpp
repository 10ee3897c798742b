/*
 * Draws sprites into the rect of their object and answers hit and size queries for them. `draw`
 * first fits the rect with `drawRect`, then picks the partly filled, nine-part or plain path; all
 * three take texture, uv and grey flag from `lookOf`. Rect y grows upwards while texture v grows
 * downwards, so the paths that cut up the uv rect flip it.
 */
#include "tolvi/ui/image.h"

#include <cmath>

#include "tolvi/ui/layout.h"

namespace tolvi::ui {

// Looks the component up on first use and again whenever the held reference yields null. The
// result can still be null if the object has no rect transform.
RectTransform* Graphic::rectTransform() const {
  if (RectTransform* rt = rt_.get()) return rt;
  rt_ = object().getComponent<RectTransform>();
  return rt_.get();
}

bool Graphic::hitLocal(Vec2 local) const {
  RectTransform* rt = rectTransform();
  return rt != nullptr && rt->rect().contains(local);
}

void Image::setSprite(std::shared_ptr<Sprite> s) {
  // Setting the same sprite again must not report a content change to the layout.
  if (s == sprite_) return;
  sprite_ = std::move(s);
  LayoutGroup::contentChanged();
}

Vec2 Image::preferredSize() const {
  const auto& s = activeSprite();
  return s ? s->size() : Vec2{0, 0};
}

void Image::setNativeSize() {
  if (RectTransform* rt = rectTransform(); rt != nullptr && activeSprite()) rt->setSize(activeSprite()->size());
}

Rect Image::drawRect() const {
  RectTransform* rt = rectTransform();
  if (rt == nullptr) return {};
  Rect r = rt->rect();
  const auto& s = activeSprite();
  // Besides the plain case, this keeps the divisions below away from an empty sprite and a rect of
  // zero height.
  if (!preserveAspect_ || !s || s->size().x <= 0 || s->size().y <= 0 || r.height == 0) return r;
  float spriteAspect = s->size().x / s->size().y;
  float rectAspect = r.width / r.height;
  Vec2 pivot = rt->pivot();
  // The pivot decides where the spare room goes. A 200 by 100 sprite in a 100 by 100 rect has
  // aspect 2 against 1, so it becomes 50 high and, with pivot 0.5, moves up by 25.
  if (spriteAspect > rectAspect) {
    float h = r.width / spriteAspect;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteAspect;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

namespace {
struct Look {
  std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};
  bool grey = false;
  bool wrap = false;
};

// The material's texture takes precedence over the sprite's and is shown whole, because the
// sprite's uv rect belongs to the sprite's own texture. A texture offset is added on top and turns
// wrapping on.
Look lookOf(const std::shared_ptr<Sprite>& sprite, const std::shared_ptr<Material>& material) {
  Look look;
  if (sprite) {
    look.texture = sprite->texture();
    look.uv = sprite->uv();
  }
  if (material) {
    if (material->mainTexture) {
      look.texture = material->mainTexture;
      look.uv = {0, 0, 1, 1};
    }
    look.grey = material->grey;
    if (material->textureOffset.x != 0 || material->textureOffset.y != 0) {
      look.uv.x += material->textureOffset.x;
      look.uv.y -= material->textureOffset.y;
      look.wrap = true;
    }
  }
  return look;
}
}  // namespace

void Image::draw(DrawContext& ctx) const {
  Rect r = drawRect();
  Color c = drawColor();
  // A full fill falls through to the plain path, so `drawFilled` only sees amounts below 1.
  if (type_ == Type::Filled && fillAmount_ < 1) {
    drawFilled(ctx, r, c);
    return;
  }
  if (type_ == Type::Sliced && activeSprite() && activeSprite()->border().any()) {
    drawSliced(ctx, r, c);
    return;
  }
  Look look = lookOf(activeSprite(), material());
  ctx.rect(r, look.uv, c, look.texture, look.grey, look.wrap);
}

void Image::drawSliced(DrawContext& ctx, const Rect& r, Color c) const {
  const auto& s = activeSprite();
  Look look = lookOf(s, material());
  Border b = s->border();
  // Borders are in texture pixels; at 50 pixels per unit a border of 10 is drawn 20 wide.
  float unit = 100.0f / s->pixelsPerUnit();
  float l = b.left * unit, rt = b.right * unit, bt = b.bottom * unit, tp = b.top * unit;
  // Borders too wide for the rect shrink in proportion: 20 and 40 in a width of 30 become 10 and
  // 20. The uv cuts below keep their full size, so the corners are squeezed and not cropped.
  if (l + rt > r.width && l + rt > 0) {
    float k = r.width / (l + rt);
    l *= k;
    rt *= k;
  }
  if (bt + tp > r.height && bt + tp > 0) {
    float k = r.height / (bt + tp);
    bt *= k;
    tp *= k;
  }
  float tw = s->texture() ? static_cast<float>(s->texture()->width()) : 1;
  float th = s->texture() ? static_cast<float>(s->texture()->height()) : 1;
  float xs[4] = {r.x, r.x + l, r.xMax() - rt, r.xMax()};
  float ys[4] = {r.y, r.y + bt, r.yMax() - tp, r.yMax()};
  float us[4] = {look.uv.x, look.uv.x + b.left / tw, look.uv.xMax() - b.right / tw, look.uv.xMax()};
  // Runs from the largest v to the smallest, since the lowest row of the rect shows the bottom of
  // the texture. That is why the height below is `vs[j] - vs[j + 1]`.
  float vs[4] = {look.uv.yMax(), look.uv.yMax() - b.bottom / th, look.uv.y + b.top / th, look.uv.y};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      Rect uv{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
      ctx.rect(part, uv, c, look.texture, look.grey, look.wrap);
    }
  }
}

void Image::drawFilled(DrawContext& ctx, const Rect& r, Color c) const {
  float a = fillAmount_;
  if (a <= 0) return;
  Look look = lookOf(activeSprite(), material());
  Rect uv = look.uv;
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    Rect part = r;
    Rect puv = uv;
    if (fillMethod_ == FillMethod::Horizontal) {
      part.width = r.width * a;
      puv.width = uv.width * a;
      if (fillOrigin_ == 1) {
        part.x = r.xMax() - part.width;
        puv.x = uv.xMax() - puv.width;
      }
    } else {
      part.height = r.height * a;
      puv.height = uv.height * a;
      if (fillOrigin_ == 1) {
        part.y = r.yMax() - part.height;
      } else {
        // Filling from the bottom needs the lower end of the texture, which is at the high v.
        puv.y = uv.yMax() - puv.height;
      }
    }
    ctx.rect(part, puv, c, look.texture, look.grey, look.wrap);
    return;
  }
  // Radial: angles in the unit square around the centre, mapped onto the rect.
  static constexpr float kStart[4] = {-90, 0, 90, 180};
  // The double modulo brings a negative origin into 0 to 3 as well: -1 becomes 3.
  float start = kStart[((fillOrigin_ % 4) + 4) % 4];
  float sign = clockwise_ ? -1.0f : 1.0f;
  float end = start + sign * a * 360;
  std::vector<float> angles{start};
  float lo = std::min(start, end), hi = std::max(start, end);
  std::vector<float> corners;
  // The fan needs a point at each corner it sweeps past, or its edge would cut straight across.
  // Clockwise from -90 with amount 0.5 ends at -270, giving -90, -135, -225, -270. The loop covers
  // -675 to 765, wider than any sweep from these starts.
  for (int k = -8; k <= 8; ++k) {
    float cAngle = 45.0f + 90.0f * static_cast<float>(k);
    if (cAngle > lo && cAngle < hi) corners.push_back(cAngle);
  }
  if (sign < 0) std::reverse(corners.begin(), corners.end());
  angles.insert(angles.end(), corners.begin(), corners.end());
  angles.push_back(end);
  std::vector<Vec2> points, uvs;
  for (float deg : angles) {
    float rad = deg * core::kDegToRad;
    Vec2 d{std::cos(rad), std::sin(rad)};
    // Dividing by the larger component pushes the direction out to the square's edge: at -135
    // degrees it becomes (-1, -1), the lower left corner.
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    Vec2 n = d / m;  // on the unit square's edge
    Vec2 f{(n.x + 1) / 2, (n.y + 1) / 2};
    points.push_back({r.x + f.x * r.width, r.y + f.y * r.height});
    uvs.push_back({uv.x + f.x * uv.width, uv.yMax() - f.y * uv.height});
  }
  ctx.fan(r.center(), {uv.x + uv.width / 2, uv.y + uv.height / 2}, points, uvs, c, look.texture, look.grey);
}

}  // namespace tolvi::ui

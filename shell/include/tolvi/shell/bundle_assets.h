#pragma once
// What the UI draws with, made from a bundle's assets: sprites (a PNG with its pivot, pixels per
// unit and nine-slice border), fonts and materials (a tint, grey or not, and the texture of a
// sprite of the same bundle). Each answers nothing when the bundle has no asset of that name and
// type (the caller tells of it as it needs) or when the bytes are not a picture (logged).
// Pictures decode when first drawn or read; `loadSprite` shares one texture per bundle file and
// asset among all its sprites (texture_cache.h).

#include <memory>
#include <string_view>

#include "tolvi/bundle/bundle.h"
#include "tolvi/ui/font.h"
#include "tolvi/ui/material.h"
#include "tolvi/ui/sprite.h"

namespace TolviSDK {

std::shared_ptr<tolvi::ui::Sprite> loadSprite(const tolvi::bundle::Bundle& bundle, std::string_view name);
// The sprite of a sprite asset already read from its bundle (not shared); `what` names it in a
// log line.
std::shared_ptr<tolvi::ui::Sprite> spriteFromAsset(tolvi::bundle::Asset asset, std::string_view what);
std::shared_ptr<tolvi::ui::Font> loadFont(const tolvi::bundle::Bundle& bundle, std::string_view name);
std::shared_ptr<tolvi::ui::Material> loadMaterial(const tolvi::bundle::Bundle& bundle, std::string_view name);

}  // namespace TolviSDK

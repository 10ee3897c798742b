#pragma once
// What the UI draws with, made from a bundle's assets: sprites (a PNG with its pivot, pixels per
// unit and nine-slice border), fonts and materials (a tint, grey or not, and the texture of a
// sprite of the same bundle). Each answers nothing when the bundle has no asset of that name and
// type (the caller tells of it as it needs) or when the bytes are not a picture (logged).
// Pictures decode when first drawn or read; `loadSprite` shares one texture per bundle file and
// asset among all its sprites (texture_cache.h).

#include <initializer_list>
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
// The fonts a scene's art takes from its bundle (scene_parts.h).
inline constexpr std::string_view kSceneFont = "Main";
inline constexpr std::string_view kSceneBoldFont = "MainBold";
// Reads the bundle's fonts of those names now (the shell does it for the game's scene bundle while
// its splash shows), so that the next `loadFont` of each takes the font read then instead of
// reading it; one not taken is dropped with the bundle's release.
void readFontsAhead(const tolvi::bundle::Bundle& bundle, std::initializer_list<std::string_view> names);
std::shared_ptr<tolvi::ui::Material> loadMaterial(const tolvi::bundle::Bundle& bundle, std::string_view name);

}  // namespace TolviSDK

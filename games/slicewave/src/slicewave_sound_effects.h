/*
 * Names the game's sound effects and pairs each value with its text for logging. The numbers
 * double as positions in the sound player's `audioClips`, so renumbering a value changes which
 * clip it plays.
 */
#pragma once
// The effects the sound player knows, by the value its clip list is indexed with.

#include <span>

#include "tolvi/json/enum_names.h"

namespace Slicewave {

enum class SoundEffects {
  ThrowFruit = 0,
  ThrowBomb = 1,
  BombExplode = 2,
  // `PlaySoundEffect` takes this one from `bladeSounds`, yet the number keeps its place so that
  // BombFuse stays at 4.
  Blade = 3,
  BombFuse = 4,
  MissFruit = 5,
  GameStart = 6,
  Combo = 7,
  GameOver = 8,
  Splatter = 9,
  CounDown = 10,
};

inline constexpr tolvi::json::EnumName<SoundEffects> kSoundEffectsNames[] = {
    {"ThrowFruit", SoundEffects::ThrowFruit}, {"ThrowBomb", SoundEffects::ThrowBomb},
    {"BombExplode", SoundEffects::BombExplode}, {"Blade", SoundEffects::Blade},
    {"BombFuse", SoundEffects::BombFuse},     {"MissFruit", SoundEffects::MissFruit},
    {"GameStart", SoundEffects::GameStart},   {"Combo", SoundEffects::Combo},
    {"GameOver", SoundEffects::GameOver},     {"Splatter", SoundEffects::Splatter},
    {"CounDown", SoundEffects::CounDown}};
constexpr std::span<const tolvi::json::EnumName<SoundEffects>> enumNames(SoundEffects) { return kSoundEffectsNames; }

}  // namespace Slicewave

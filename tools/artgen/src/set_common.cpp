/*
 * Builds and registers the "common" set: avatars, chips, panels, buttons, toggles, icons and
 * signal bars that belong to no single game. commonSet does no drawing itself but wraps shared
 * painters in lambdas under fixed names. Families that differ in one value come from small local
 * tables, so a new variant is usually one more table row.
 */
#include "avatar.h"
#include "buttons.h"
#include "chips.h"
#include "icons.h"
#include "panels.h"
#include "pointer.h"
#include "sets.h"

namespace tolvi::artgen {
ArtSet commonSet(Fonts& fonts) {
  ArtSet set("common");
  set.add("Avatar", [=] { return avatar(128, palette::blue); });
  set.add("AvatarEmpty", [=] { return emptyAvatar(128); });
  set.add("AvatarFrame", [=] { return frameRing(144, palette::gold, 6); });
  const std::pair<const char*, Color> chips[] = {{"ChipRed", palette::red},     {"ChipBlue", palette::blue},
                                                 {"ChipGreen", palette::green}, {"ChipBlack", palette::ink},
                                                 {"ChipPurple", palette::purple}, {"ChipOrange", palette::orange}};
  // The table is local and gone once the function returns, so the lambda must own its colour. The
  // explicit colour = colour makes that copy and also works before C++20, where a structured
  // binding cannot be captured by name.
  for (const auto& [name, colour] : chips) set.add(name, [colour = colour] { return chip(96, colour); });
  set.add("Coin", [=, &fonts] { return coin(fonts, 64); });

  set.addSliced("Panel", [=] { return panel(320, 240, {}); });
  set.addSliced("PanelLight", [=] { return panel(320, 240, {palette::cardFace, palette::cardFace.darker(0.08f), palette::gold, 24, 3, true}); });
  set.addSliced("Popup", [=] { return panel(720, 480, {palette::navyLight, palette::night, palette::gold, 36, 4, true}); });
  set.addSliced("Toast", [=] { return pill(640, 72, palette::night.withAlpha(230), palette::gold); });
  set.addSliced("Backdrop", [=] { return backdrop(160); });
  set.addSliced("Row", [=] { return row(400, 64, palette::white.withAlpha(28)); });
  const std::pair<const char*, Color> buttons[] = {{"ButtonGreen", palette::green}, {"ButtonRed", palette::red},
                                                   {"ButtonBlue", palette::blue},   {"ButtonGold", palette::gold},
                                                   {"ButtonGrey", palette::grey}};
  for (const auto& [name, colour] : buttons) set.addSliced(name, [colour = colour] { return button(260, 88, colour); });
  set.add("ToggleOn", [=] { return toggleSwitch(true); });
  set.add("ToggleOff", [=] { return toggleSwitch(false); });

  const std::pair<const char*, Icon> icons[] = {
      {"IconMenu", Icon::Menu},         {"IconBack", Icon::Back},     {"IconClose", Icon::Close},
      {"IconSound", Icon::Sound},       {"IconSoundOff", Icon::SoundOff}, {"IconMusic", Icon::Music},
      {"IconMusicOff", Icon::MusicOff}, {"IconVibrate", Icon::Vibrate}, {"IconInfo", Icon::Info},
      {"IconHelp", Icon::Help},         {"IconExit", Icon::Exit},     {"IconScoreBoard", Icon::ScoreBoard},
      {"IconSettings", Icon::Settings}, {"IconCheck", Icon::Check},   {"IconWifi", Icon::Wifi},
      {"IconNoWifi", Icon::NoWifi},
  };
  // which is copied for the same reason as the colours above, while fonts stays a reference and
  // must outlive the lambda.
  for (const auto& [name, which] : icons) set.add(name, [which = which, &fonts] { return icon(fonts, which, 64, palette::white); });
  for (int level = 0; level <= 4; ++level) {
    // Levels 0 and 1 are red and 2 to 4 green; the last argument is true for level 0 alone, which
    // sets it apart from level 1.
    set.add("Signal" + std::to_string(level), [=] { return signalBars(level, level <= 1 ? palette::timerRed : palette::timerGreen, level == 0); });
  }
  set.add("Loader", [=] { return spinner(96, palette::white); });
  set.add("Crown", [=] { return crown(72, 56); });
  set.add("HandPointer", [=] { return pointingHand(100, 130); }, {std::nullopt, std::array<double, 2>{0.44, 0.97}});
  return set;
}

// The name here repeats the one given to ArtSet in commonSet; keep the two equal when renaming.
const SetRegistration kRegistration{"common", commonSet};

}  // namespace tolvi::artgen

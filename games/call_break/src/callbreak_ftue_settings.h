#pragma once
// The tutorial's values set in the scene, read from the scene's settings document beside the
// table's: the popup grow time and the typing interval (seconds), the popup texts, the player's
// tutorial hand in dealing order (card codes; it must hold "S-1") and the names on the tutorial's
// four panels, the player first. A key that is missing keeps the default below.
//
// The throw popup's text is written for the colouring rule of callbreak_ftue_manager.h: its words
// are joined by no-break spaces and it ends in two blanks and "HAND", so the typed text shows as
// its first part + the coloured "HAND" + the empty second part.

#include <optional>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace MarloGamesCallBreak {

struct CallBreakTutorialSettings {
  float popupShowSpeed = 0.5f;
  float textWriteAnimationSpeed = 0.04f;
  std::string step1Text = "Welcome to Call Break!";
  std::string step2Text = "Each round you call a bid: the number of hands you will win. Spades beat every other suit.";
  std::string startCardDealText = "Here come your 13 cards.";
  std::string bidHintText = "Tap a number to call your bid";
  std::string throwCardText =
      "Drag\u00a0the\u00a0Ace\u00a0of\u00a0Spades\u00a0up\nto\u00a0win\u00a0this\u00a0  HAND";
  std::string winHandText = "Well played! You won the hand.";
  std::string letsPlayText = "You are ready to play Call Break.";
  std::vector<std::string> ftueCards{"S-1", "S-12", "S-9", "S-4", "H-11", "H-8", "H-3",
                                     "C-10", "C-6", "C-2", "D-12", "D-7", "D-5"};
  std::vector<std::string> ftuePlayerNames{"You", "Rohan", "Meera", "Kabir"};
  TOLVI_JSON_FIELDS(CallBreakTutorialSettings, popupShowSpeed, textWriteAnimationSpeed, step1Text, step2Text,
                    startCardDealText, bidHintText, throwCardText, winHandText, letsPlayText, ftueCards,
                    ftuePlayerNames)

  // A document that does not read is logged and the defaults apply; a missing one gives the
  // defaults silently (the network's settings log that once).
  static CallBreakTutorialSettings read(const std::optional<std::string>& document);
};

}  // namespace MarloGamesCallBreak

// The playable-card rule of the table controller: at every turn start each own card is painted in
// the playable or the disabled colour; a card in the disabled colour cannot move. The rule keeps
// Call Break's obligations: follow the led suit and beat its highest card when possible; without
// the led suit trump with a spade; over a spade already played, over-trump when possible.

#include <exception>

#include "callbreak_gs.h"
#include "callbreak_my_card.h"
#include "callbreak_ui_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/image.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;

namespace {

// Splits `group` against the table power: higher and lower lists, each card logged; a card of
// equal power joins neither.
void splitByPower(const CallBreak_UIManager::CardList& group, int power, CallBreak_UIManager::CardList& higher,
                  CallBreak_UIManager::CardList& lower) {
  // Both comparisons are strict. With power 10, a card of 12 goes to `higher`, one of 7 to `lower`
  // and one of 10 to neither.
  for (CallBreak_MyCard* card : group) {
    if (card->cardValue > power) {
      core::logError("Card added to more power Card List:- " + card->cardName + " ||  With card Power ===> " +
                     std::to_string(card->cardValue));
      higher.push_back(card);
    } else if (card->cardValue < power) {
      core::logError("Card added to less power Card List:- " + card->cardName + " ||  With card Power ===> " +
                     std::to_string(card->cardValue));
      lower.push_back(card);
    }
  }
}

CallBreak_UIManager::CardList cardsOfSuit(const std::string& suit) {
  CallBreak_UIManager::CardList out;
  for (CallBreak_MyCard* card : CallBreak_UIManager::MyCards()) {
    if (card->type == suit) out.push_back(card);
  }
  return out;
}

}  // namespace

void CallBreak_UIManager::SetCardColor(CallBreak_MyCard& card, core::Color color) {
  if (tolvi::ui::Image* image = card.picture()) image->setColor(color);
}

// "N" opens the whole hand. For one of the four suit letters EnableOtherSuit judges the hand first
// and sets NotAnyCardWithSuit; for any other text no colour changes.
void CallBreak_UIManager::HighlightCurrentSuitGroup(const std::string& Suit, int CardPower) {
  core::logInfo("<color=yellow>HighlightCurrentSuitGroup Suit " + Suit + " Power " + std::to_string(CardPower) + "</color>");
  if (Suit == "N") {
    EnableAllSuit();
    return;
  }
  static const struct {
    const char* led;
    const char* others[3];
  } kOthers[] = {{"C", {"D", "H", "S"}}, {"D", {"C", "H", "S"}}, {"H", {"C", "D", "S"}}, {"S", {"C", "D", "H"}}};
  for (const auto& entry : kOthers) {
    if (Suit != entry.led) continue;
    EnableOtherSuit(Suit, CardPower);
    auto* gs = CallBreak_GS::Inst();
    // Must follow EnableOtherSuit, which has just set the flag. False means that the hand holds
    // the led suit, so the other three suits are disabled; true means that EnableOtherSuit has
    // already dealt with them.
    if (gs != nullptr && !gs->NotAnyCardWithSuit) FindSuitGroup(entry.others[0], entry.others[1], entry.others[2]);
    return;
  }
}

// Four cases: isSpeacialCase with and without the led suit in hand, then the normal turn with and
// without it. Some branches only disable cards and never enable any, so they rely on the colours
// the hand had before the call.
void CallBreak_UIManager::EnableOtherSuit(const std::string& Suit, int CardPower) {
  core::logError("Card Thrown Power" + std::to_string(CardPower));
  auto* gs = CallBreak_GS::Inst();
  if (gs == nullptr) return;
  const CardList suitGroup = cardsOfSuit(Suit);
  CardList higher, lower;
  splitByPower(suitGroup, CardPower, higher, lower);

  // Here the led suit need not beat CardPower: all its cards are enabled, whatever their value.
  if (isSpeacialCase && !suitGroup.empty()) {
    gs->NotAnyCardWithSuit = false;
    for (CallBreak_MyCard* card : suitGroup) {
      SetCardColor(*card, EnableCardColor);
      core::logInfo("Speacial Case found and highlight same suit cards " + card->cardName + " Value " +
                    std::to_string(card->cardValue));
    }
    core::logInfo(" Speacial case Dose not change in  boolen");
    return;
  }
  if (isSpeacialCase) {
    gs->NotAnyCardWithSuit = true;
    CardList higherSpades, lowerSpades;
    const CardList spades = cardsOfSuit("S");
    splitByPower(spades, CardPower, higherSpades, lowerSpades);
    // With CardPower 9 and spades of 12 and 5, the 5 is disabled, then C, D and H, which leaves
    // the 12. If there are spades but none is higher, nothing is painted and the hand keeps its
    // colours.
    if (spades.empty()) {
      EnableAllSuit();
    } else if (!higherSpades.empty()) {
      for (CallBreak_MyCard* card : lowerSpades) {
        core::logError("Card disabled with less power " + card->cardName + " Power " + std::to_string(card->cardValue));
        SetCardColor(*card, DisableCardColor);
      }
      // Called here because NotAnyCardWithSuit is now true, so HighlightCurrentSuitGroup will skip
      // its own call.
      FindSuitGroup("C", "D", "H");
    }
    core::logInfo(" Speacial case Dose not change in  boolen");
    return;
  }
  if (!suitGroup.empty()) {
    core::logInfo(" Its  Normal case Highlight same suit high card Only ");
    Highlight_Same_Suit_Card(lower, higher, suitGroup);
    gs->NotAnyCardWithSuit = false;
    return;
  }
  core::logInfo("Normal case " + std::string("False") + "not any card with Current Suit");
  gs->NotAnyCardWithSuit = true;
  CardList spades, others;
  for (CallBreak_MyCard* card : MyCards()) {
    // Spades are found by the first letter of cardName here but by `type` in cardsOfSuit, so the
    // two fields must agree.
    if (card->cardName.rfind("S", 0) == 0) {
      core::logInfo("My Card list has card Spade || Card Seq ==> " + card->type);
      spades.push_back(card);
    } else {
      core::logInfo("My Card list has card other than spade || Card Seq ==> " + card->type);
      others.push_back(card);
    }
  }
  if (spades.empty()) {
    EnableAllSuit();
    return;
  }
  // Any spade will do as trump in this case, so the spades keep their colour whatever their value.
  for (CallBreak_MyCard* card : others) SetCardColor(*card, DisableCardColor);
}

void CallBreak_UIManager::FindSuitGroup(const std::string& Suit1, const std::string& Suit2, const std::string& Suit3) {
  DisableSuit(Suit1);
  DisableSuit(Suit2);
  DisableSuit(Suit3);
}

void CallBreak_UIManager::DisableSuit(const std::string& suit) {
  for (CallBreak_MyCard* card : cardsOfSuit(suit)) SetCardColor(*card, DisableCardColor);
}

void CallBreak_UIManager::EnableAllSuit() {
  for (CallBreak_MyCard* card : MyCards()) {
    // The try sits inside the loop so that a failing card is logged and the rest still get their
    // colour.
    try {
      SetCardColor(*card, EnableCardColor);
    } catch (const std::exception& e) {
      core::logError(std::string("CallBreak_UIManager || EnableAllSuit || ") + e.what());
    }
  }
}

void CallBreak_UIManager::Highlight_Same_Suit_Card(const CardList& cardwithLowPower, const CardList& cardwithHighPower,
                                                   const CardList&) {
  // Lower cards are disabled only when a higher one can be played instead. Against power 10, a
  // hand of 12 and 7 loses the 7, while a hand of 7 and 5 keeps both.
  if (cardwithHighPower.empty() || cardwithLowPower.empty()) return;
  for (CallBreak_MyCard* card : cardwithLowPower) {
    core::logError("Card disabled with less power " + card->cardName + " Power " + std::to_string(card->cardValue));
    SetCardColor(*card, DisableCardColor);
  }
}

}  // namespace MarloGamesCallBreak

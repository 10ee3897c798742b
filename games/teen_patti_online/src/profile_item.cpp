/*
 * Fills one last-hand row through small helpers that skip an unset text, tag or card, so a row
 * with missing parts still takes the rest. The amount setters share one money prefix, and own and
 * community cards share one show and one fill routine. Because each enable resets the row, a
 * caller has to activate it first and fill it afterwards; names, ranks and amounts set earlier are
 * overwritten.
 */
#include "profile_item.h"

#include <cmath>

#include "tcp_cards_dealing.h"
#include "tcp_generic_strings.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

namespace {
void setText(const tolvi::core::Ref<tolvi::ui::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->setText(value);
}
void show(const tolvi::core::Ref<tolvi::core::Object>& o, bool on) {
  if (auto* obj = o.get()) obj->setActive(on);
}
std::string money(const std::string& amount) { return TCP_GenericStrings::InOrUsMoneySign + " " + amount; }
}  // namespace

void ProfileItem::SetProfilename(const std::string& name) { setText(m_ProfileName, name); }
void ProfileItem::SetCardHandRank(const std::string& rank) { setText(m_CardHandRank, rank); }
void ProfileItem::SetWinAmountValue(const std::string& amount) { setText(m_WinAmountValue, money(amount)); }
void ProfileItem::SetBetAmountValue(const std::string& amount) { setText(m_BetAmountValue, money(amount)); }
void ProfileItem::SetEndingStack(const std::string& amount) { setText(m_EndingStack, money(amount)); }

void ProfileItem::SetShowProfitOrLoss(double inWinAmount, double inBetAmount) {
  const double d = inWinAmount - inBetAmount;
  auto* value = m_ProfitOrLossValue.get();
  if (d > 0) {
    // The sign is written by hand in front of the money sign, so the number itself is formatted
    // without one: win 40 and bet 100 give d = -60, which the loss branch prints from 60.
    setText(m_ProfitOrLossValue, "+" + money(tolvi::core::formatGrouped(std::abs(d), 2)));
    if (value) value->setColor(color_Profit);
  } else if (d < 0) {
    setText(m_ProfitOrLossValue, "-" + money(tolvi::core::formatGrouped(std::abs(d), 2)));
    if (value) value->setColor(color_Loss);
  } else {
    setText(m_ProfitOrLoss, "-");
    if (auto* t = m_ProfitOrLoss.get()) t->setAlignment(tolvi::ui::Alignment::MiddleCenter);
  }
}

void ProfileItem::SetDealerTag() {
  // The flag is set even when no tag object is assigned, so it tells the row's state by itself.
  dealerShown = true;
  show(m_DealerTag, true);
}

void ProfileItem::SetWinnerTag() {
  winnerShown = true;
  show(m_WinnerTag, true);
}

void ProfileItem::showCards(std::array<tolvi::core::Ref<Card>, kCards>& cards, int n) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // n counts from the first place: 2 shows places 0 and 1 and hides place 2. The cast keeps the
    // comparison signed, so a negative n hides all cards; compared as unsigned it would show them
    // all.
    if (auto* c = cards[i].get()) c->SetShown(static_cast<int>(i) < n);
  }
}

void ProfileItem::ShowUsersCardNumberConfig(int n) { showCards(playerSelfCards, n); }
void ProfileItem::ShowCommunityCardNumberConfig(int n) { showCards(communityCards, n); }

void ProfileItem::fillCards(std::array<tolvi::core::Ref<Card>, kCards>& cards, const std::vector<std::string>& texts,
                            const std::vector<std::string>& highlighted, const char* what) {
  if (texts.size() > cards.size()) {
    tolvi::core::logError("ProfileItem || " + std::to_string(texts.size()) + " " + what + " for three places: the rest left out");
  }
  auto* dealing = TCP_CardsDealing::instance();
  // Two bounds apply: with fewer texts than places the later cards keep what they had, and with
  // more the loop stops at the last place.
  for (std::size_t i = 0; i < texts.size() && i < cards.size(); ++i) {
    Card* card = cards[i].get();
    if (!card) continue;
    if (dealing) dealing->CardShowFunction(texts[i], *card);
    else card->ShowFace(nullptr, texts[i]);
    card->CanHighlightCard(highlighted);
  }
}

void ProfileItem::SetSelfPlayerCardImage(const PlayerList& player) {
  fillCards(playerSelfCards, player.card, player.highLightPlayerCard, "own cards");
}

void ProfileItem::SetCommunityCardImage(const PlayerList& player, const std::vector<std::string>& communityCard) {
  fillCards(communityCards, communityCard, player.highLightCommunityCard, "community cards");
}

void ProfileItem::ResetlastHandUIData() {
  setText(m_ProfileName, "");
  setText(m_EndingStack, "");
  setText(m_CardHandRank, "-");
  setText(m_WinAmountValue, "-");
  setText(m_BetAmountValue, "-");
  dealerShown = winnerShown = false;
  show(m_DealerTag, false);
  show(m_WinnerTag, false);
}

}  // namespace TeenPatti

#pragma once
// One row of the last-hand view: a player's name, hand rank, bet, win, ending stack, profit or
// loss, the dealer and winner tags, three own cards and three community cards.
//
// Rules:
// - A row that becomes active is fresh (`ResetlastHandUIData`): name and ending stack empty, hand
//   rank, win and bet "-", both tags hidden.
// - The amount setters take a formatted number and put the money sign and a blank in front.
// - Profit or loss from win - bet: above 0 "+₹ 60.00" in the profit colour, below 0 "-₹ 40.00"
//   in the loss colour; equal: the second text reads "-" and the first is left as it was.
// - Cards beyond the three places are logged and left out.

#include <array>
#include <string>
#include <vector>

#include "card.h"
#include "tcp_message_records.h"
#include "tolvi/core/math.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace tolvi::ui {
class Text;
}

namespace TeenPatti {

class ProfileItem : public tolvi::core::Component {
 public:
  static constexpr std::size_t kCards = 3;

  tolvi::core::Ref<tolvi::ui::Text> m_ProfileName, m_CardHandRank, m_WinAmountValue, m_BetAmountValue,
      m_ProfitOrLossValue, m_ProfitOrLoss, m_EndingStack;
  tolvi::core::Ref<tolvi::core::Object> m_DealerTag, m_WinnerTag;
  std::array<tolvi::core::Ref<Card>, kCards> playerSelfCards, communityCards;
  tolvi::core::Color color_Profit{0.2f, 0.8f, 0.3f, 1}, color_Loss{0.9f, 0.25f, 0.2f, 1};

  std::string m_PlayerId;
  int m_seatIndex = -1;
  bool dealerShown = false, winnerShown = false;

  void SetProfilename(const std::string& name);
  void SetProfileId(const std::string& id) { m_PlayerId = id; }
  void SetPlayerSeatIndex(int seat) { m_seatIndex = seat; }
  void SetCardHandRank(const std::string& rank);
  void SetWinAmountValue(const std::string& amount);
  void SetBetAmountValue(const std::string& amount);
  void SetEndingStack(const std::string& amount);
  void SetShowProfitOrLoss(double inWinAmount, double inBetAmount);
  void SetDealerTag();
  void SetWinnerTag();
  void ShowUsersCardNumberConfig(int n);
  void ShowCommunityCardNumberConfig(int n);
  void SetSelfPlayerCardImage(const PlayerList& player);
  void SetCommunityCardImage(const PlayerList& player, const std::vector<std::string>& communityCard);
  void ResetlastHandUIData();

 protected:
  void onEnable() override { ResetlastHandUIData(); }

 private:
  static void showCards(std::array<tolvi::core::Ref<Card>, kCards>& cards, int n);
  static void fillCards(std::array<tolvi::core::Ref<Card>, kCards>& cards, const std::vector<std::string>& texts,
                        const std::vector<std::string>& highlighted, const char* what);
};

}  // namespace TeenPatti

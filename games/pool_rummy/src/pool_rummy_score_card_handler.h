#pragma once
// The score card: every round played at the table so far, a column per player, with a header line
// and a totals line. The server sends the cells as text; the card lays them out.
//
// Rules:
// - The background is n × textWidth + Spacing × (n − 1) + leftRightPadding + backGroundSpacing
//   wide for n header cells, and 1030 high.
// - Row views past the scene's are made once and kept for later answers; rows past those the
//   answer holds, and cells past the columns a row view has, are logged and not laid out.
// - A cell longer than 5 characters shows its first 5 and "...".

#include <string>
#include <vector>

#include "pool_rummy_message_records.h"
#include "pool_rummy_scene_settings.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TolviSDK {
class SceneArt;
}

namespace PoolRummy {


// A line of the card: its cells.
struct PoolRummy_ScoreCardPlayerDetailsHolder {
  tolvi::core::Object* object = nullptr;
  std::vector<tolvi::ui::Text*> userScore;
};

class PoolRummy_ScoreCardHandler
    : public tolvi::core::SingleComponent<PoolRummy_ScoreCardHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr float kHeight = 1030;
  static constexpr std::size_t kCellRoom = 5;

  static PoolRummy_ScoreCardHandler* Inst() { return current(); }
  static std::string Cell(const std::string& text);

  void build(TolviSDK::SceneArt& art, const ScoreCardSettings& settings);
  bool Showing() const;

  void clickOnScoreCardButton();
  void GetResponseScoreCard(const ScoreCardDataRecieved& record);
  void SetWidthOfScoreCard(int columns);
  void clickOnScoreCardClosedButton();
  void CloseAndResetScoreCard();
  void ResetAllGame();

  PoolRummy_ScoreCardPlayerDetailsHolder headerData, footerData;
  std::vector<PoolRummy_ScoreCardPlayerDetailsHolder> scoreboardUserDetailsList;
  tolvi::core::Object* panel = nullptr;
  tolvi::core::Object* scoreCardContent = nullptr;
  tolvi::ui::Canvas* scoreCardCanvas = nullptr;
  tolvi::ui::Image* scoreCardBackGround = nullptr;
  tolvi::ui::Button* closeButton = nullptr;
  ScoreCardSettings settings;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  PoolRummy_ScoreCardPlayerDetailsHolder Line(const std::string& name, tolvi::core::Object* parent, float y, bool active);
  void Fill(PoolRummy_ScoreCardPlayerDetailsHolder& line, const std::vector<std::string>& cells, const char* what);

  TolviSDK::SceneArt* art_ = nullptr;
};

}  // namespace PoolRummy

#pragma once
// The tutorial drawn: a panel over the whole scene with a demo table of its own (six seats with
// their cards, dealer and blind marks and bet places, the mode text and the own chips), each
// screen's popups, board cards and lines, the next, previous, skip and play buttons. It draws
// what the tutorial holds each frame and its buttons call it; the explanation texts are the
// scene's.
//
// Rules:
// - While a screen is on, the demo table is dimmed but for what the tutorial lifts.
// - A popup shows once it has grown; a screen shows at the scale the tutorial gives it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "poker_ftue_manager.h"
#include "tolvi/core/component.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Merge_Poker {

namespace views {

struct TutorialSeat {
  tolvi::core::Object* root = nullptr;
  tolvi::ui::Image* avatar = nullptr;
  tolvi::ui::Image* plate = nullptr;
  tolvi::ui::Text* name = nullptr;
  tolvi::ui::Text* chips = nullptr;
  std::array<tolvi::ui::Image*, 5> cards{};
  tolvi::ui::Image* dealer = nullptr;
  tolvi::ui::Image* blind = nullptr;
  tolvi::core::Object* bet = nullptr;
};

struct TutorialScreen {
  tolvi::core::Object* root = nullptr;
  std::vector<std::pair<std::string, tolvi::core::Object*>> popups;  // by the tutorial's popup names
  tolvi::core::Object* footerBG = nullptr;                           // the fifth screen's
  tolvi::core::Object *footerButtons = nullptr, *aifButtons = nullptr;  // the sixth screen's
};

}  // namespace views

class Poker_TutorialView : public tolvi::core::Component {
 public:
  // Builds the tutorial's panel under `root` (the scene's 1920 x 1080 canvas); call it after the
  // table's views so that it covers them.
  static Poker_TutorialView* build(tolvi::core::Object* root, std::shared_ptr<TolviSDK::SceneArt> art);

  void sync();

  tolvi::core::Object* panel() const { return panel_; }
  const std::array<views::TutorialSeat, FTUEManager::kDemoSeats>& seats() const { return seats_; }
  const std::vector<views::TutorialScreen>& screens() const { return screens_; }
  // The popup of that name on the screens built, or null.
  tolvi::core::Object* popup(const std::string& name) const;
  tolvi::ui::Button* next() const { return next_; }
  tolvi::ui::Button* previous() const { return previous_; }
  tolvi::ui::Button* skip() const { return skip_; }
  tolvi::ui::Button* play() const { return play_; }
  tolvi::ui::Text* modeText() const { return modeText_; }

 protected:
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  void buildSeats();
  void buildScreens(const FTUEManager& tutorial);
  void syncSeats(const FTUEManager& tutorial);

  std::shared_ptr<TolviSDK::SceneArt> art_;
  tolvi::core::Object* panel_ = nullptr;
  tolvi::core::Object* table_ = nullptr;
  tolvi::ui::Image* felt_ = nullptr;
  std::array<views::TutorialSeat, FTUEManager::kDemoSeats> seats_{};
  std::vector<views::TutorialScreen> screens_;
  bool screensBuilt_ = false;
  bool shown_ = true;  // the panel's children as last set
  tolvi::ui::Text* modeText_ = nullptr;
  tolvi::ui::Text* aifLogo_ = nullptr;
  tolvi::ui::Image* player1Timer_ = nullptr;
  tolvi::core::Object* footerObject_ = nullptr;
  tolvi::ui::Button *next_ = nullptr, *previous_ = nullptr, *skip_ = nullptr, *play_ = nullptr;
};

}  // namespace Merge_Poker

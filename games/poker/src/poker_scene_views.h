#pragma once
// The Poker table's views, built in code for the 1920 x 1080 canvas from the scene bundle's
// pictures: the oval table, six seats round it (position 0, the local player, at the bottom,
// then clockwise), the board and the pots in the middle, the action bar and the raise popup, and
// the fixed furniture (preloader, countdown, toasts, the server popup, side panels, the exit
// confirmation, the hand history). `Poker_TableView` draws what the table holds each frame and
// wires the buttons to it; the table's rules stay in the table, so a headless table is the same.
//
// Rules:
// - Texts from the server (names, popup and toast texts, history names) are shown as plain text;
//   only the pot's own colour markup is rich text.
// - A card shows the face picture of exactly its text (rank then suit: "AS", "TD"); any other
//   text shows no face and is never looked up in the bundle.
// - Slides and scales run on the tween manager when one runs; without one a view goes to its end
//   at once.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "poker_img_loader.h"
#include "poker_table_state.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Merge_Poker {

namespace views {

inline constexpr float kWidth = 1920, kHeight = 1080;
inline constexpr float kBoardStep = 124;  // the board slots' spacing
// The seats on the table, position 0 (the local player) at the bottom, then clockwise round the oval.
inline constexpr std::array<tolvi::ui::Vec2, Poker_TableState::kSeats> kSeatPlace = {
    {{0, -265}, {-700, -170}, {-700, 230}, {0, 385}, {700, 230}, {700, -170}}};
inline constexpr tolvi::ui::Vec2 kTableCentre{0, 40};

// True for the 52 card texts the server deals.
bool isCardText(const std::string& text);

struct SeatView {
  tolvi::core::Object* root = nullptr;
  tolvi::ui::Image* avatar = nullptr;
  Poker_IMGLoader* picture = nullptr;
  tolvi::ui::Image* ring = nullptr;
  tolvi::core::Object* dotPivot = nullptr;
  tolvi::ui::Text* timeText = nullptr;
  tolvi::ui::Text* name = nullptr;
  tolvi::ui::Text* chips = nullptr;
  tolvi::ui::Text* status = nullptr;
  tolvi::ui::Image* dealer = nullptr;
  tolvi::ui::Image* blind = nullptr;
  tolvi::core::Object* bet = nullptr;
  tolvi::ui::Text* betText = nullptr;
  tolvi::ui::Image* lastAction = nullptr;
  tolvi::ui::Text* lastActionText = nullptr;
  tolvi::ui::Image* glow = nullptr;
  tolvi::ui::Image* star = nullptr;
  tolvi::ui::Image* banner = nullptr;
  std::array<tolvi::ui::Image*, Poker_Users::kCards> cards{};
  std::string loadedPicture;
  bool showedDefault = false;
  // Table talk: the emoji button, the message bubble, the emoji over the picture, the sticker thrown.
  tolvi::ui::Button* emojiButton = nullptr;
  tolvi::core::Object* bubble = nullptr;
  tolvi::ui::Text* bubbleText = nullptr;
  tolvi::ui::Image* bubbleIcon = nullptr;
  tolvi::ui::Text* profileEmoji = nullptr;  // the animator flag set
  tolvi::ui::Image* profileEmojiImage = nullptr;
  tolvi::ui::Image* sticker = nullptr;
};

// One sprite of the movement pool: what it draws now (the table's motion it follows, 0 for none).
struct MotionSprite {
  tolvi::ui::Image* image = nullptr;
  tolvi::ui::Text* amount = nullptr;  // the chip's amount, shown above it while it flies
  std::uint64_t motion = 0;
};

struct FooterView {
  tolvi::core::Object* bar = nullptr;
  tolvi::ui::Button *fold = nullptr, *check = nullptr, *call = nullptr, *raise = nullptr, *allIn = nullptr;
  tolvi::ui::Text* callText = nullptr;
  tolvi::core::Object* raisePopup = nullptr;
  tolvi::core::Object* raiseOutside = nullptr;
  tolvi::ui::Button *ok = nullptr, *pot = nullptr, *threeQuarter = nullptr, *half = nullptr, *plus = nullptr,
                    *minus = nullptr;
  tolvi::ui::Slider* slider = nullptr;
  tolvi::ui::Text* amount = nullptr;
  bool barInView = false;
  int barSlides = 0;
  tolvi::core::Object* autoHolder = nullptr;
  std::array<tolvi::ui::Button*, 4> autoButtons{};
  std::array<tolvi::core::Object*, 4> ticks{};
  tolvi::ui::Text* autoCallText = nullptr;
  tolvi::tween::TweenHandle slide;
};

// The emoji panel: its opener at the own seat, the two tabs (messages and animated emojis;
// stickers), the two lines an all-in-or-fold table hides, and the ground behind it that takes a
// press outside.
struct EmojiPanelView {
  tolvi::ui::Button* open = nullptr;
  tolvi::core::Object* behind = nullptr;
  tolvi::core::Object* panel = nullptr;
  tolvi::core::Object* messageTab = nullptr;  // "emojiAndMEssageContent"
  tolvi::core::Object* stickerTab = nullptr;  // "stickerContent"
  tolvi::core::Object *line1 = nullptr, *line2 = nullptr;
  std::array<tolvi::ui::Button*, 2> tabButtons{};
  std::array<tolvi::ui::Button*, EmojiController::kMessages> messages{};
  std::array<tolvi::ui::Button*, EmojiController::kEmojis> emojis{};
  std::array<tolvi::ui::Button*, EmojiController::kStickers> stickers{};
};

struct PanelView {
  enum class Motion { Appear, SlideRight, SlideLeft, Grow };
  tolvi::core::Object* object = nullptr;
  Motion motion = Motion::Appear;
  // Grow: the scale tweens in and out (an out time of 0 hides at once).
  double inTime = 0.5, outTime = 0.5;
  tolvi::tween::Ease inEase = tolvi::tween::Ease::OutQuad, outEase = tolvi::tween::Ease::OutQuad;
  bool shown = false;
  tolvi::tween::TweenHandle tween;
};

struct FurnitureView {
  tolvi::core::Object* preloader = nullptr;
  tolvi::ui::Text* preloaderText = nullptr;
  tolvi::ui::Text* tableId = nullptr;
  tolvi::ui::Text* version = nullptr;
  tolvi::ui::Text* tableModeInfo = nullptr;
  tolvi::ui::Text* aifLogo = nullptr;
  tolvi::core::Object* startTime = nullptr;
  tolvi::ui::Text* startTimeText = nullptr;
  tolvi::core::Object* countDown = nullptr;
  tolvi::ui::Text* countDownText = nullptr;
  tolvi::core::Object* bestHand = nullptr;
  std::array<tolvi::ui::Image*, 5> bestCards{};
  tolvi::ui::Text* bestType = nullptr;
  tolvi::ui::Button* back = nullptr;
  tolvi::ui::Button* switchTable = nullptr;
  tolvi::ui::Image* network = nullptr;
  tolvi::core::Object* topToast = nullptr;
  tolvi::ui::Text* topToastText = nullptr;
  tolvi::core::Object* centerToast = nullptr;
  tolvi::ui::Text* centerToastText = nullptr;
  tolvi::core::Object* popup = nullptr;
  tolvi::ui::Text *popupTitle = nullptr, *popupMessage = nullptr;
  std::array<tolvi::ui::Button*, 2> popupButtons{};
  std::string popupShownFor;  // the title and message the buttons were laid out for
  PanelView cardValue, tableInfo, setting, howToPlay, exit, history;
  PanelView topToastView, centerToastView, dialog;
  tolvi::core::Object* behindPanels = nullptr;
  std::array<tolvi::ui::Image*, 3> tabs{};
  std::array<tolvi::core::Object*, 3> tabPages{};
  // How to play: each tab's label, its page's normal and all-in-or-fold rules, the all-in-or-fold
  // lines (0 to 2 Hold'em, 3 on Omaha) and the lines an all-in-or-fold table hides.
  std::array<tolvi::ui::Text*, 3> tabLabels{};
  std::array<tolvi::core::Object*, 3> normalRules{}, aifRules{};
  std::array<std::vector<tolvi::core::Object*>, 3> aifLines;
  std::vector<tolvi::core::Object*> removedLineForAOF;
  std::vector<tolvi::ui::Text*> historyRows;
};

}  // namespace views

class Poker_TableView : public tolvi::core::Component {
 public:
  // Builds the table's views under `root` (a canvas of 1920 x 1080) and the view component that
  // draws `table` on them.
  static Poker_TableView* build(tolvi::core::Object* root, Poker_TableState& table,
                                std::shared_ptr<TolviSDK::SceneArt> art);

  // Draws the table's state on the views (every frame; tests call it after changing the state).
  void sync();

  const std::array<views::SeatView, Poker_TableState::kSeats>& seats() const { return seats_; }
  const views::FooterView& footer() const { return footer_; }
  const views::FurnitureView& furniture() const { return furniture_; }
  const views::EmojiPanelView& emojiPanel() const { return emojiPanel_; }
  const std::array<tolvi::ui::Image*, 5>& board() const { return board_; }
  tolvi::ui::Text* potText() const { return potText_; }
  const tolvi::ui::Image* pile() const { return pile_; }
  const tolvi::core::Object* potHolder() const { return potHolder_; }
  // The pot markers' texts (each marker is its text's parent), in the table's order.
  const std::array<tolvi::ui::Text*, 6>& sidePotTexts() const { return sidePots_; }
  // The movement pool: card backs and chips tweened along the table's motions.
  static constexpr int kMotionSprites = 16;
  const std::array<views::MotionSprite, kMotionSprites>& motionSprites() const { return motionSprites_; }
  // Where an object stands on the table (the centre-anchored canvas), its parents' places added.
  tolvi::ui::Vec2 tablePlace(const tolvi::core::Object* object) const;

 protected:
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  std::shared_ptr<tolvi::ui::Sprite> face(const std::string& text);
  void buildSeats(tolvi::core::Object* table);
  void buildBoard(tolvi::core::Object* table);
  void buildFooter(tolvi::core::Object* root);
  void buildFurniture(tolvi::core::Object* root);
  void buildPanels(tolvi::core::Object* root);
  void buildMotions(tolvi::core::Object* table);
  void buildTalk(tolvi::core::Object* table);
  void buildEmojiPanel(tolvi::core::Object* root);
  void syncTalk();
  void syncEmojiPanel();
  void syncMotions();
  void syncSeat(int position);
  void syncBoard();
  void syncFooter();
  void syncFurniture();
  void syncPanel(views::PanelView& view, bool shown);
  void showCard(tolvi::ui::Image* image, const std::string& text, bool faceUp);
  // The bundle's picture of that name, set only when it changes.
  void setPicture(tolvi::ui::Image* image, const std::string& name);

  tolvi::core::Ref<Poker_TableState> table_;
  std::shared_ptr<TolviSDK::SceneArt> art_;
  std::shared_ptr<tolvi::ui::Sprite> back_, defaultAvatar_;
  std::array<views::SeatView, Poker_TableState::kSeats> seats_;
  std::array<tolvi::ui::Image*, 5> board_{};
  tolvi::ui::Image* pile_ = nullptr;
  tolvi::core::Object* tableRoot_ = nullptr;
  std::array<views::MotionSprite, kMotionSprites> motionSprites_{};
  tolvi::core::Object* potHolder_ = nullptr;
  tolvi::ui::Text* potText_ = nullptr;
  std::array<tolvi::ui::Text*, 6> sidePots_{};
  views::FooterView footer_;
  views::FurnitureView furniture_;
  views::EmojiPanelView emojiPanel_;
  float countDownAngle_ = 0;
};

}  // namespace Merge_Poker

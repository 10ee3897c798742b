// The tutorial's panel in code: the text box and the Next button, the two scores, the
// demonstration board of the squares the settings name, the step objects, the tutorial's dice
// and tokens, the tie-breaker's lines, its sounds and bursts.

#include "ludo_scene_tutorial.h"

#include <map>
#include <utility>

#include "dice_animation_for_ftue_panel.h"
#include "ftue_manager.h"
#include "ludo_number_ui_manager.h"
#include "ludo_scene_table.h"
#include "tolvi/audio/source.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/rect_transform.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using core::Color;
using TolviSDK::SceneArt;

namespace {

// Colours the learner's score and tokens; kOpponent does the same for the other player's score and
// the one token of theirs shown in step 5.
const Color kOwn = Color::rgb8(46, 170, 96);
// The board's offset inside the panel. Tokens hang from holders on the panel, not from the board,
// so place() has to add this again; both must use the same value or tokens miss their squares.
constexpr float kBoardY = 60;
const Color kOpponent = Color::rgb8(52, 120, 220);

// Gives back the text component rather than its object, so callers can recolour it straight away
// or go on to its object.
ui::Text* label(SceneArt& art, const std::string& name, core::Object* parent, const std::string& text, ui::Vec2 at, ui::Vec2 size,
                int textSize) {
  return TolviSDK::label(art, name, parent, text, {at, size}, {.size = textSize, .bold = true});
}

// A bare holder at its parent's origin. Because it adds no offset, children placed under it use
// the same coordinates as children of the panel, which place() relies on. Hidden unless asked
// otherwise, so a step's parts stay out of sight until the step is shown.
core::Object* node(const std::string& name, core::Object* parent, bool active = false) {
  return TolviSDK::node(name, parent, {{0, 0}, {10, 10}}, active);
}

// The arrow is a text glyph, not a sprite. This helper never hides it: a caller whose arrow has no
// hidden holder above it must switch it off itself.
core::Object* arrow(SceneArt& art, const std::string& name, core::Object* parent, ui::Vec2 at) {
  return &label(art, name, parent, "\u25BC", at, {80, 80}, 56)->object();
}

// Fills the FTUEManager's fields with the objects it creates, in one pass. It is needed only while
// build() runs: the click handlers capture the manager or a component, never the Builder, so it
// may be destroyed straight afterwards.
class Builder {
 public:
  Builder(SceneArt& art, core::Object* panel, const LudoTutorialLook& look, float cell, FTUEManager& ftue)
      : art_(art), panel_(panel), look_(look), cell_(cell), ftue_(ftue) {}

  // The order matters at the start: squares() parents what it creates to board_, so the board has
  // to exist before the first path is turned into squares. The messages are copied into the
  // manager, so later steps don't read them from the settings.
  void build(LudoNumberUiManager& screens) {
    FTUEManager& f = ftue_;
    f.TutorialMessages = look_.TutorialMessages;
    f.TutorialMessagesForNumberMode = look_.TutorialMessagesForNumberMode;
    screens.FTUECount = look_.FTUECount;
    screens.isTieBreaker = look_.isTieBreaker;

    // The board's side is 15 cells, so board, squares and tokens all scale together with the cell
    // size.
    board_ = TolviSDK::node("Board", panel_, {{0, kBoardY}, {15 * cell_, 15 * cell_}});
    TolviSDK::picture(art_, board_, "", Color::rgb8(236, 236, 240));
    // These lists may share squares: a cell named by two paths gives the same object in both, so
    // whatever changes on it through one path shows in the other.
    f.step2.wayPoints = squares(look_.step2Path);
    f.step5.wayPoints = squares(look_.step5Path);
    f.Step5_Opponent_Way_Points = squares(look_.step5OpponentPath);
    f.step6.wayPoints = squares(look_.step6Path);
    f.redPath = squares(look_.redPath);
    f.yellowPath = squares(look_.yellowPath);

    f.Score_Txt = label(art_, "Score", panel_, "0", {-300, 600}, {300, 80}, 48);
    f.OpponentScore_Txt = label(art_, "OpponentScore", panel_, "0", {300, 600}, {300, 80}, 48);
    f.Score_Txt->setColor(kOwn);
    f.OpponentScore_Txt->setColor(kOpponent);
    f.tutorialTextDisplay = TolviSDK::node("TextDisplay", panel_, {{0, 780}, {980, 220}});
    TolviSDK::picture(art_, f.tutorialTextDisplay, "", Color::rgb8(34, 40, 66).withAlpha(0.95f));
    // Starts with the first message; an empty list gives an empty text instead of reading past its
    // end.
    f.TutorialTextMessage = label(art_, "Text", f.tutorialTextDisplay, look_.TutorialMessages.empty() ? "" : look_.TutorialMessages[0],
                                  {0, 0}, {940, 200}, 36);
    f.NextButton = TolviSDK::button(art_, "NextButton", panel_, "ButtonGreen", {{300, -820}, {300, 110}}, "Next", {.size = 44, .bold = true});
    // Captures the manager by reference, so it must live as long as this button can be pressed.
    // The token and tie-breaker handlers carry the same condition.
    f.NextButton->onClick().addSceneHandler("Next", [&f] { f.Next_FTUE(); });
    f.NextArrow = arrow(art_, "NextArrow", &f.NextButton->object(), {0, 110});

    buildSteps();
    buildTokens();
    buildTieBreaker();
    buildEffects();
  }

 private:
  // Turns settings cells into squares in path order, creating each cell's square on first use and
  // reusing it from made_ afterwards. A cell repeated in the path is repeated in the result.
  std::vector<LudoNumbersBoxProperty*> squares(const std::vector<std::vector<int>>& cells) {
    std::vector<LudoNumbersBoxProperty*> out;
    for (const auto& c : cells) {
      // An entry that isn't a column and row pair is left out, so the result can be shorter than
      // the settings list.
      if (c.size() != 2) continue;
      const std::pair<int, int> key{c[0], c[1]};
      auto it = made_.find(key);
      if (it == made_.end()) {
        // Settings count columns from the left and rows from the top, while the grid is centred on
        // 7,7 with y upwards. So {6, 13} becomes cell (-1, -6), and {7, 7} becomes (0, 0).
        const Cell at{static_cast<float>(c[0] - 7), static_cast<float>(7 - c[1])};
        it = made_.emplace(key, buildLudoSquare(art_, board_, "Square" + std::to_string(c[0]) + "_" + std::to_string(c[1]), at, cell_)).first;
      }
      out.push_back(it->second);
    }
    return out;
  }

  // Builds a dice that can be pressed and returns its component; callers store the object it sits
  // on. The face is settled here, from the settings, and not drawn at random by this code.
  DiceAnimationForFTUEPanel* dice(const std::string& name, core::Object* parent, ui::Vec2 at, int face) {
    ui::Image* image = TolviSDK::picture(art_, name, parent, "Dice1", {at, {110, 110}}, Color::white(), true);
    auto* d = image->object().addComponent<DiceAnimationForFTUEPanel>();
    d->dice = image;
    d->diceNumber = face;
    d->ftueManager = &ftue_;
    // Faces are stored from index 0, so the sprite for face n is at n - 1.
    for (int i = 1; i <= 6; ++i) d->diceList.push_back(art_.sprite("Dice" + std::to_string(i)));
    // The bound is inclusive, giving kLastFrame + 1 entries. Six roll sprites are reused in turn:
    // frame 6 shows DiceRoll0 again, frame 7 DiceRoll1.
    for (int i = 0; i <= DiceAnimationForFTUEPanel::kLastFrame; ++i) d->diceAnimtion.push_back(art_.sprite("DiceRoll" + std::to_string(i % 6)));
    d->arrowFirstStep = arrow(art_, "Arrow", &image->object(), {0, 110});
    auto* press = image->object().addComponent<ui::PointerEvents>();
    press->click = [d](ui::PointerEvent&) { d->OnClick(); };
    return d;
  }

  // The index counts the dice that can be pressed, not the tutorial's steps: 0 is for step 1, 1
  // for step 4, 2 for step 5 and 3 for step 6. A missing entry falls back to face 1.
  int face(std::size_t step) const { return step < look_.diceFaces.size() ? look_.diceFaces[step] : 1; }

  // A hidden tile of the same size as a dice. Steps put it at the dice's position, so only one of
  // the two should be visible at a time.
  core::Object* number(const std::string& name, core::Object* parent, int value, ui::Vec2 at) {
    core::Object* o = TolviSDK::node(name, parent, {at, {110, 110}}, false);
    TolviSDK::picture(art_, o, "", Color::white());
    label(art_, "Text", o, std::to_string(value), {0, 0}, {110, 110}, 56)->setColor(Color::black());
    return o;
  }

  core::Object* numbersPanel(const std::string& name, core::Object* parent) {
    core::Object* o = TolviSDK::node(name, parent, {{0, -640}, {900, 100}}, false);
    TolviSDK::picture(art_, o, "", Color::rgb8(34, 40, 66).withAlpha(0.9f));
    label(art_, "Text", o, "5  3  6  2  4  1  ...", {0, 0}, {880, 90}, 40);
    return o;
  }

  // Each step's holder is created before its parts, since they are parented to it. Parts placed
  // directly on the panel don't follow a step's holder and need switching on and off by
  // themselves.
  void buildSteps() {
    FTUEManager& f = ftue_;
    const ui::Vec2 diceAt{0, -560};
    f.Step1UI = node("Step1UI", panel_);
    f.dice = &dice("Dice", f.Step1UI, diceAt, face(0))->object();
    f.num = number("Num", f.Step1UI, 5, diceAt);
    f.numnerviewPanal = numbersPanel("NumberView", panel_);
    f.step1Arrow = arrow(art_, "Step1Arrow", f.Step1UI, {0, -450});
    f.Step2UI = node("Step2UI", panel_);
    // A plain picture without a dice component or press handler, so step 2's dice can't be rolled.
    f.dice2 = &TolviSDK::picture(art_, "Dice2", f.Step2UI, "Dice3", {diceAt, {110, 110}})->object();
    f.num2 = number("Num2", f.Step2UI, 3, diceAt);
    // The two move counters share one position, one for each mode, and both start hidden.
    f.Moves_Left_BG = TolviSDK::node("MovesLeft", panel_, {{0, 470}, {500, 90}}, false);
    TolviSDK::picture(art_, f.Moves_Left_BG, "", Color::rgb8(34, 40, 66));
    label(art_, "Text", f.Moves_Left_BG, "Moves left: 23", {0, 0}, {480, 80}, 40);
    f.Moves_Left_BG_ForNumberMode = TolviSDK::node("MovesLeftNumber", panel_, {{0, 470}, {500, 90}}, false);
    TolviSDK::picture(art_, f.Moves_Left_BG_ForNumberMode, "", Color::rgb8(34, 40, 66));
    label(art_, "Text", f.Moves_Left_BG_ForNumberMode, "Moves left: 23 / 24", {0, 0}, {480, 80}, 40);
    // Unlike the other steps' holders this one is active from the start, which is why everything
    // under it is hidden piece by piece below.
    f.CaptureStep = node("CaptureStep", panel_, true);
    f.CaptureStepHighLight = TolviSDK::node("HighLight", f.CaptureStep, {{0, 600}, {900, 110}}, false);
    TolviSDK::picture(art_, f.CaptureStepHighLight, "", Color::rgb8(240, 196, 40).withAlpha(0.35f));
    f.CaptureStepHighLightSecond = TolviSDK::node("HighLightSecond", f.CaptureStep, {{0, 600}, {900, 110}}, false);
    TolviSDK::picture(art_, f.CaptureStepHighLightSecond, "", Color::rgb8(240, 196, 40).withAlpha(0.35f));
    f.arrowOnHighLightScoreOnFTUE = arrow(art_, "ScoreArrow", f.CaptureStep, {-300, 680});
    f.arrowOnHighLightScoreOnFTUE->setActive(false);
    f.arrowStep4 = arrow(art_, "Step4Arrow", f.CaptureStep, {0, -450});
    f.arrowStep4->setActive(false);
    f.logoStpe4 = &dice("Step4Dice", f.CaptureStep, diceAt, face(1))->object();
    f.logoStpe4->setActive(false);
    f.scoreStep4 = &label(art_, "Step4Score", f.CaptureStep, "+ the captured token's squares", {0, -480}, {900, 70}, 36)->object();
    f.scoreStep4->setActive(false);
    f.score2Step4 = &label(art_, "Step4Score2", f.CaptureStep, "- for the captured player", {0, -540}, {900, 70}, 36)->object();
    f.score2Step4->setActive(false);
    f.Step5UI = node("Step5UI", panel_);
    f.dice5 = &dice("Dice5", f.Step5UI, diceAt, face(2))->object();
    f.num5 = number("Num5", f.Step5UI, face(2), diceAt);
    f.numberViewPanalStep5 = numbersPanel("NumberViewStep5", f.Step5UI);
    f.Step6UI = node("Step6UI", panel_);
    f.dice6 = &dice("Dice6", f.Step6UI, diceAt, face(3))->object();
    f.num6 = number("Num6", f.Step6UI, face(3), diceAt);
    f.arrow6 = arrow(art_, "Arrow6", f.Step6UI, {0, -450});
    f.numberViewPanalStep6 = numbersPanel("NumberViewStep6", f.Step6UI);
    f.Step8UI = node("Step8UI", panel_);
    // Sits on the panel, not in a step's holder, so it has to be hidden explicitly.
    f.Plus56PointsMessage = &TolviSDK::picture(art_, "Plus56", panel_, "", {{0, 300}, {420, 140}}, Color::rgb8(240, 196, 40))->object();
    label(art_, "Text", f.Plus56PointsMessage, "+56", {0, 0}, {400, 130}, 80)->setColor(Color::black());
    f.Plus56PointsMessage->setActive(false);
  }

  // Builds a token and, when `tapped` is given, records the token, its ring and its arrow there
  // for the step's move. With null, as for the opponent's token, it gets neither ring nor arrow.
  core::Object* token(const std::string& name, core::Object* parent, Color colour, TutorialToken* tapped, std::function<void()> onTap) {
    ui::Image* image = TolviSDK::picture(art_, name, parent, "Token", {{0, 0}, {cell_ * 0.8f, cell_ * 0.8f}}, colour, true);
    core::Object* o = &image->object();
    if (tapped != nullptr) {
      tapped->token = o;
      ui::Image* ring = TolviSDK::picture(art_, "Ring", o, "TokenRing", {{0, 0}, {cell_, cell_}}, Color::white());
      tapped->rings.push_back(&ring->object());
      // The arrow hangs from the panel, not the token, so it doesn't move along with it.
      tapped->arrow = arrow(art_, name + "Arrow", panel_, {0, 0});
      tapped->arrow->setActive(false);
    }
    auto* press = o->addComponent<ui::PointerEvents>();
    press->click = [onTap = std::move(onTap)](ui::PointerEvent&) {
      // The opponent's token passes an empty function, and calling one would throw.
      if (onTap) onTap();
    };
    return o;
  }

  // A token starts over its way's first square, in its step's holder (shown with the step); its
  // move then takes it onto the squares.
  void place(core::Object* t, const std::vector<std::vector<int>>& way) {
    // Without a usable first cell the token stays at its holder's origin.
    if (way.empty() || way.front().size() != 2) return;
    // Same conversion as in squares(), in panel units. With a cell size of 60, {6, 13} gives x =
    // -60 and y = -360 + 60 = -300.
    const float x = static_cast<float>(way.front()[0] - 7) * cell_;
    const float y = static_cast<float>(7 - way.front()[1]) * cell_ + kBoardY;
    tolvi::ui::rectOf(t)->setAnchoredPosition({x, y});
  }

  // Each token gets its own hidden holder, so showing a step's holder brings up its token already
  // in place.
  void buildTokens() {
    FTUEManager& f = ftue_;
    f.tokens = node("Tokens", panel_);
    f.tokenParent = node("TokenParent", panel_);
    f.TokenForStep2 = TolviSDK::node("TokenForStep2", f.tokens, {{0, 0}, {10, 10}}, false);
    core::Object* step2 = token("Step_2_Token", f.TokenForStep2, kOwn, &f.step2, [&f] { f.Step2TokenClick(); });
    place(step2, look_.step2Path);
    f.greenKillType = node("GreenKillType", panel_);
    core::Object* step5 = token("Step_5_Token", f.greenKillType, kOwn, &f.step5, [&f] { f.Step5TokenClick(); });
    place(step5, look_.step5Path);
    f.blueKillToken = node("BlueKillToken", panel_);
    f.Step_5_OpponentToken = token("Step_5_OpponentToken", f.blueKillToken, kOpponent, nullptr, {});
    place(f.Step_5_OpponentToken, look_.step5OpponentPath);
    f.greenInHome = node("GreenInHome", panel_);
    core::Object* step6 = token("Step_6_Token", f.greenInHome, kOwn, &f.step6, [&f] { f.Step6TokenClick(); });
    place(step6, look_.step6Path);
  }

  // Only the title and text belong to the tie-breaker's holder. The lines, buttons and arrow are
  // on the panel and start hidden, so showing the holder alone doesn't bring them up.
  void buildTieBreaker() {
    FTUEManager& f = ftue_;
    f.tieBreakerUI = node("TieBreakerUI", panel_);
    label(art_, "Title", f.tieBreakerUI, "TIE BREAKER", {0, 780}, {900, 100}, 64);
    label(art_, "Text", f.tieBreakerUI, "Level scores: the token that got furthest wins +5 points.", {0, 680}, {980, 90}, 34);
    // Sets only width and colour; the line's points are not given here.
    auto line = [&](const std::string& name, Color colour) {
      core::Object* o = TolviSDK::node(name, panel_, {{0, 0}, {10, 10}}, false);
      auto* l = o->addComponent<ui::LineRenderer>();
      l->startWidth = l->endWidth = 8;
      l->startColor = l->endColor = colour;
      return l;
    };
    f.line1 = line("Line1", Color::rgb8(214, 69, 69));
    f.line2 = line("Line2", Color::rgb8(240, 196, 40));
    // Occupies the same spot as the Next button, so the two should not be shown together. It ends
    // the tutorial, as the "Let's play" button does.
    ui::Button* tieNext = TolviSDK::button(art_, "TieNextButton", panel_, "ButtonGreen", {{300, -820}, {300, 110}}, "Next", {.size = 44, .bold = true});
    tieNext->onClick().addSceneHandler("EndTutorial", [&f] { f.EndTutorial(); });
    f.tieNextButton = &tieNext->object();
    f.tieNextButton->setActive(false);
    f.tieArrow = arrow(art_, "TieArrow", panel_, {300, -710});
    f.tieArrow->setActive(false);
    ui::Button* play = TolviSDK::button(art_, "Step7LetsPlayBtn", panel_, "ButtonGreen", {{-300, -820}, {300, 110}}, "Let's play",
                                        {.size = 40, .bold = true});
    play->onClick().addSceneHandler("EndTutorial", [&f] { f.EndTutorial(); });
    f.Step7LetsPlayBtn = &play->object();
    f.Step7LetsPlayBtn->setActive(false);
  }

  // Every sound and burst gets an object of its own on the panel, so hiding a step's holder
  // doesn't cut it off.
  void buildEffects() {
    FTUEManager& f = ftue_;
    auto source = [&](const std::string& name, const char* clip) {
      auto* s = core::Object::create(name, panel_)->addComponent<tolvi::audio::AudioSource>();
      s->setClip(art_.clip(clip));
      return s;
    };
    f.tokenMoveSound = source("TokenMoveSound", "tokenMoveAudio");
    f.tokenKillSound = source("TokenKillSound", "killAudio");
    f.tokenAtHomeSound = source("TokenAtHomeSound", "tokenEnterHomeAudio");
    f.nextBtnSound = source("NextButtonSound", "trunAudio");
    auto burst = [&](const std::string& name, Color colour) {
      // The node is active, so playing on awake is turned off to keep the burst from firing as the
      // panel appears. With no steady rate, all 30 particles come at time 0; at 260 units a second
      // for 0.6 seconds each travels about 156 units.
      auto* p = node(name, panel_, true)->addComponent<ui::ParticleSystem>();
      p->main.playOnAwake = false;
      p->main.loop = false;
      p->main.duration = 0.6f;
      p->main.startLifetime = 0.6f;
      p->main.startSpeed = 260;
      p->main.startSize = 16;
      p->main.startColor = colour;
      p->emission.rateOverTime = 0;
      p->emission.bursts = {{0, 30}};
      return p;
    };
    f.killPartical = burst("KillPartical", Color::rgb8(240, 196, 40));
    f.tokenAtHomePartical = burst("HomePartical", Color::rgb8(255, 240, 170));
  }

  SceneArt& art_;
  core::Object* panel_;
  const LudoTutorialLook& look_;
  float cell_;
  FTUEManager& ftue_;
  // Null until build() creates it; squares() must not run before that.
  core::Object* board_ = nullptr;
  // Squares by column and row as the settings write them, before centring. It keeps one square per
  // cell across all paths.
  std::map<std::pair<int, int>, LudoNumbersBoxProperty*> made_;
};

}  // namespace

// The Builder is a temporary that ends with this statement, while `ftue` stays referenced by the
// handlers and must outlive the panel's controls.
void buildLudoTutorial(SceneArt& art, core::Object* panel, const LudoSceneSettings& settings, FTUEManager& ftue,
                       LudoNumberUiManager& screens) {
  Builder(art, panel, settings.tutorial, settings.table.cellSize, ftue).build(screens);
}

}  // namespace LudoClassic

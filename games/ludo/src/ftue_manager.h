#pragma once
// The offline first-time tutorial, shown instead of the table before any connection (host mode,
// `IsFTUE`, a mode other than "CLASSIC"): seven steps on a demonstration board and, when the
// screens' `isTieBreaker` is set, the tie-breaker's demonstration; its end opens the connection.
//
// Rules:
// - `Next_FTUE` takes step k = `TutorialIndex` and counts on; each step shows its text (hiding
//   every step's objects first) and its objects. The number mode ("NUMBER") shows move numbers
//   where the dice modes show a dice to tap, and keeps Next usable where they wait for the roll.
// - Steps 3, 6 and 7 are reached by the end of a token move. Each token moves once; the taps of
//   steps 5 and 6, and the end, are ignored while the device has no network.
// - Scores, moves and captures are fixed demonstration values, not rules.
// - `EndTutorial`: the table display back, the music (when "isMusic" is "On"), "FTUECount" stored
//   one lower; developer mode then shows the sign-up popup and leaves `IsFTUE` alone, host mode
//   clears `IsFTUE` and opens the connection once.

#include <string>
#include <vector>

#include "ludo_numbers_box_property.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/object.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace LudoClassic {

// A token the player taps, with the squares it walks and its highlight rings.
struct TutorialToken {
  tolvi::core::Object* token = nullptr;
  std::vector<LudoNumbersBoxProperty*> wayPoints;
  std::vector<tolvi::core::Object*> rings;
  tolvi::core::Object* arrow = nullptr;
  bool moved = false;
};

class FTUEManager : public tolvi::core::SingleComponent<FTUEManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static FTUEManager* instance() { return current(); }

  static constexpr double kSlideTime = 0.2;
  static constexpr double kStepWait = 0.21;
  static constexpr double kCaptureStep = 0.01;
  static constexpr double kLineStep = 0.03;
  static constexpr double kClosingButtonDelay = 0.5;

  // ---- Panels ----
  tolvi::core::Object* display = nullptr;
  tolvi::core::Object* FTUE_Panel = nullptr;
  tolvi::core::Object* FTUEReconnationPanel = nullptr;
  tolvi::core::Object* tutorialTextDisplay = nullptr;
  tolvi::ui::Text* TutorialTextMessage = nullptr;
  tolvi::ui::Button* NextButton = nullptr;
  tolvi::core::Object* NextArrow = nullptr;
  std::vector<std::string> TutorialMessages, TutorialMessagesForNumberMode;
  tolvi::ui::Text *Score_Txt = nullptr, *OpponentScore_Txt = nullptr;

  // ---- Step objects ----
  tolvi::core::Object *Step1UI = nullptr, *Step2UI = nullptr, *Step5UI = nullptr, *Step6UI = nullptr, *Step8UI = nullptr,
                      *tieBreakerUI = nullptr;
  tolvi::core::Object *tokens = nullptr, *tokenParent = nullptr, *TokenForStep2 = nullptr;
  tolvi::core::Object *dice = nullptr, *num = nullptr, *numnerviewPanal = nullptr, *step1Arrow = nullptr;
  tolvi::core::Object *dice2 = nullptr, *num2 = nullptr;
  tolvi::core::Object *dice5 = nullptr, *num5 = nullptr, *numberViewPanalStep5 = nullptr;
  tolvi::core::Object *dice6 = nullptr, *num6 = nullptr, *arrow6 = nullptr, *numberViewPanalStep6 = nullptr;
  tolvi::core::Object *arrowStep4 = nullptr, *logoStpe4 = nullptr, *scoreStep4 = nullptr, *score2Step4 = nullptr;
  tolvi::core::Object *CaptureStep = nullptr, *CaptureStepHighLight = nullptr, *CaptureStepHighLightSecond = nullptr;
  tolvi::core::Object *Moves_Left_BG = nullptr, *Moves_Left_BG_ForNumberMode = nullptr, *arrowOnHighLightScoreOnFTUE = nullptr;
  tolvi::core::Object *greenKillType = nullptr, *blueKillToken = nullptr, *greenInHome = nullptr;
  tolvi::core::Object* Plus56PointsMessage = nullptr;
  tolvi::core::Object *tieNextButton = nullptr, *tieArrow = nullptr, *Step7LetsPlayBtn = nullptr;
  tolvi::ui::LineRenderer *line1 = nullptr, *line2 = nullptr;
  std::vector<LudoNumbersBoxProperty*> redPath, yellowPath;

  // ---- Tokens ----
  TutorialToken step2, step5, step6;
  tolvi::core::Object* Step_5_OpponentToken = nullptr;
  std::vector<LudoNumbersBoxProperty*> Step5_Opponent_Way_Points;
  int TutorialIndex = 0;

  // ---- Effects ----
  tolvi::ui::ParticleSystem *killPartical = nullptr, *tokenAtHomePartical = nullptr;
  tolvi::audio::AudioSource *tokenMoveSound = nullptr, *tokenKillSound = nullptr, *tokenAtHomeSound = nullptr,
                            *nextBtnSound = nullptr;
  tolvi::core::Color greenColor = tolvi::core::Color::rgb8(46, 170, 96);

  bool panelShowing() const { return FTUE_Panel != nullptr && FTUE_Panel->activeInHierarchy(); }
  bool numberMode() const;
  void ShowTutorial();
  void Next_FTUE();
  void Step2TokenClick();
  void Step5TokenClick();
  void Step6TokenClick();
  void EndTutorial();
  // A tutorial dice's roll ended on its face: the step showing reacts (`arrow` points at the dice).
  void DiceRolled(tolvi::core::Object* arrow);
  bool tieBreakerRunning() const { return tieBreakerShown_; }

 private:
  void ShowText(int index);
  void HideStepObjects();
  void SetScores(const std::string& own, const std::string& opponent);
  void SetNextUsable(bool usable);
  void ShowMovesLeftPanel();
  bool online() const;
  tolvi::core::Routine Step2Move();
  tolvi::core::Routine Step5Move();
  tolvi::core::Routine Step6Move();
  tolvi::core::Routine TokenMove(tolvi::core::Object* token, std::vector<LudoNumbersBoxProperty*> squares, bool vertical);
  tolvi::core::Routine CaptureMove(tolvi::core::Object* token, std::vector<LudoNumbersBoxProperty*> squares);
  tolvi::core::Routine ShowTieBreaker();
  tolvi::core::Routine DrawLine(tolvi::ui::LineRenderer* line, std::vector<LudoNumbersBoxProperty*> path);

  bool tieBreakerShown_ = false;
  bool ended_ = false;
};

}  // namespace LudoClassic

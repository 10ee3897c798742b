#pragma once
// The scene's table: the board of cells and pieces the network side drives, with the grid's
// layout, builds that reuse the previous cells, the lock, the rejoin canvas and the board's part
// of the reset and of the exit.
//
// Rules:
// - A build reuses the previous grid's cells in order (so a rebuild makes no object) and gives
//   each cell " Box (r , c)" and its piece the server's value and picture; it locks the board
//   after every row. A value without a picture is logged and shows none.
// - A piece belongs to its cell by being its child; a new piece fades in to the turn's alpha in
//   0.2 s and a refill piece starts 117 units above its cell.
// - The lock is the last child of its parent, shown to lock.
// - A removal clears exactly the answer's cells with their effects; arrows send two rockets to
//   the ends of their line, sparks one to each target, bombs burst. Cleared pieces shrink in 0.5 s
//   and are destroyed; sparks and rockets are destroyed when they land. Booster pieces of the
//   answer go in their cleared cells. 0.5 s later the refill lets the pieces fall top-down and
//   drops new ones with the server's values; the check then gives any differing cell the
//   server's value. Positions off the board and missing values are logged and skipped.
// - An answer that arrives while a removal and its refill run waits for them (its swap, removal
//   and booster pieces, in order), so each answer works on the board the previous one left.
// - A turn start gives the drag permission and locks; the own continued or rejoined turn unlocks
//   at once, a fresh turn (its whole time) opens the toast and shakes the rows 0.2 s apart after
//   1.5 s, unlocking at the end on the own turn.
// - The reset clears every cell and piece, empties the panels (2 move marks, booster 0 of 0),
//   shows round 1 and 5 hints, stops the timers and the bar (full), the board's timed work and
//   every effect, hides the move animations, the turn text and the reshuffle cover, and unlocks.
// - The turn start also starts the timer of the panel whose turn it is, highlights it, shows the
//   turn text and fills the shared bar from time / total to 0 (pink left to right on the own turn,
//   blue right to left on the opponent's). A seat the table has not is logged: nothing starts.
// - A drag to a neighbour swaps the two pieces on screen at once (0.1 s, linear), locks the board
//   and sends MOVE 500 ms later; a drag off the board does nothing and gives the permission back.
//   The pending MOVE is cancelled by the reset and by every new connection, so it never reaches
//   another table.
// - The answer side: an own refused move returns in 0.1 s with an invalid-move burst in both
//   cells; the opponent's move replays in 0.5 s with the hand. Cells off the board are logged.
// - Tools: each button writes its line and sends one request without acknowledgement. The hammer
//   button flips the arming (PRE_HAMMER_CLICK with the new state); while armed the first tap on
//   a cell sends HAMMER, later taps nothing until the strike or a disarm. The strike (scale to
//   the wind-up, then the blow, each with its turn and place; the hammer destroyed) disarms.
//   Turn starts and resets keep the arming; turn starts hide the covers, prompt and marks.
// - Hint marks go after 5 s, at every turn start and after every own swap; cells off the board
//   get none. The hint button is off once no hint is left.
// - Play booster: a rocket flies per target (the first five) through its fixed waypoint to the
//   target's piece (the cell when it waits for its refill), 0.5 s a leg, turned to face each;
//   a rocket without a target on the board stays at rest. When the last lands the group hides
//   and every rocket is back at rest; a new activation or the reset starts them afresh.
// - Reshuffle: the scatter, the rebuild and the gather reuse every cell and piece; a removal
//   under way finishes first. The reset also hides the covers and removes the hint marks.

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "swapfire_box_manager.h"
#include "swapfire_drag_direction.h"
#include "swapfire_null_table.h"
#include "swapfire_partical_controller.h"
#include "swapfire_player_controller.h"
#include "swapfire_cell_item.h"
#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/core/math.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Swapfire {

class Swapfire_Board : public tolvi::core::SingleComponent<Swapfire_Board, tolvi::core::InstancePolicy::LastWins>,
                       public NullTable {
 public:
  static Swapfire_Board* Inst() { return current(); }

  std::vector<std::vector<tolvi::core::Ref<Swapfire_BoxManager>>> allBoardBoxList;
  std::vector<tolvi::core::Ref<Swapfire_BoxManager>> tempAllboardBoxList;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> allPieceSpriteList;
  tolvi::core::Template boxPrefab, piecePrefab;
  tolvi::core::Ref<tolvi::core::Object> allBoxHolder, allBoxHolderBg, boardHeader, diseblePieceHolder, nonClickbleBoard;
  tolvi::core::Ref<tolvi::ui::Text> tableId, scoreBordTableId;
  tolvi::core::Ref<tolvi::ui::Canvas> mainGameCanvas;
  tolvi::core::Ref<tolvi::core::Object> SignUpCanvas, matchMakingCanvas, splashCanvas, winnerCanvas;

  // The table the network side drives.
  void SetUpGameBoard(const Board& board) override;
  void MakeBoardClickeble(bool isClickeble) override;
  void TurnChangeDoFadeAnimation() override;
  void SetCanvasAtRejoin() override;
  void ExitToSignUp() override;

  void SetUpGridLayout();
  void GenerateBox(const Board& boardArray);
  void ClearAllBoxReGenerateBoard();
  void ClearAllBox();
  Swapfire_PieceDataHolder* GetNewPiece(Swapfire_BoxManager& boxDataHolder, bool changePosition);
  void ResetGame();

  // The cell at (row, column), or none off the grid.
  Swapfire_BoxManager* CellAt(int row, int column) const;

  // Moves.
  tolvi::core::Ref<Swapfire_BoxManager> selectedObject, movebleObject;
  tolvi::core::Template hand, inValidMoveParticalPrefab;

  void MovePiece(const MoveData& fromMoveData, const MoveData& toMoveData, bool isOpponent) override;
  void CancelMoveRequest() override;
  void SwapAutoMove(const MoveData& from, const MoveData& to) override;
  void GetSelectedObject(int row, int column);
  void GetDraggedObject(DraggedDirection dragDir, int dragRow, int dragColumn);
  void MovePiece(Swapfire_PieceDataHolder& selected, Swapfire_PieceDataHolder& moveble, bool send, bool IsAnimation, bool isValid);
  void MovePieceAnimation(Swapfire_PieceDataHolder& piece);
  void WaitMovePeiceEvent();
  bool MoveRequestPending() const;
  // A removal or its refill is running; answers wait for it.
  bool Removing() const { return removing_; }

  // Removal, booster effects and the refill.
  tolvi::core::Template particalPrefab, rocketParticalPrefab, pieceParticalPrefab, rocketPieceParticalPrefab,
      arrowRocketParticalPrefab, bombParticalPrefab, sparkParticalPrefab;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> arrowRocketSpriteList;
  tolvi::core::Ref<tolvi::core::Object> selfPlayerScorePosition, oppPlayerScorePosition, selfPlayerBoosterPosition,
      oppPlayerBoosterPosition;
  std::vector<BoardCell> arrowPositionList;
  std::vector<int> arrowPieceValue;
  std::vector<tolvi::core::Ref<Swapfire_ParticalController>> arrowRocketList, sparkRocketList;
  Board newBoardArray;

  void RemoveMatchingPieces(const Board& updatedBoard, const std::vector<CellPosition>& validPiecesArray,
                            const std::vector<int>& pieceValue, std::string_view userId,
                            const std::vector<CellPosition>& validSparkPosition, double wait) override;
  void GetANewPieceForBooster(const ArrowData& data, double wait) override;
  void GetANewPieceForBomb(const BombData& data, double wait) override;
  void GetANewPieceForSpark(const SparkData& data, double wait) override;
  void FindValidArrowPosition(const std::vector<BoardCell>& cleared, const std::vector<int>& values,
                              const std::vector<BoardCell>& sparkTargets);
  void MoveArrowRocket();
  void Destroyarrowrocket();
  void MoveSparkRocket(const std::vector<BoardCell>& position);
  void ReGenerateBoardAfterMove(const Board& boardArray);
  void CheckGameBoard(const Board& boardArray);

  // Turns: whose turn, the panels' timers, the shared turn bar and the turn text.
  tolvi::core::Ref<Swapfire_PlayerController> selfPlayer, opponentPlayer;
  tolvi::core::Ref<tolvi::ui::Slider> commanTurnSlider;
  tolvi::core::Ref<tolvi::ui::Image> sliderImage;
  std::shared_ptr<tolvi::ui::Sprite> pink, blue;
  tolvi::tween::Tween commanTimerTween;
  tolvi::core::Ref<tolvi::ui::Text> userTurnText;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> movesAnimationList;

  void StartUserTurn(int seatIndex, double seconds, int round, int moves, bool isNewRound) override;
  tolvi::core::Routine ShakeAllPiece(bool isTurn);
  void StartCommanTimer(double timer);
  void StopAllUserTimer() override;
  void StopUserTurn() override;
  void MovesAnimationHandle();
  void StopMoveAnimation();
  bool IsLocked() const;

  // Rounds, moves, scores, seats and tools on the panels.
  std::vector<tolvi::core::Ref<tolvi::ui::Image>> roundImageList;
  std::vector<tolvi::core::Ref<tolvi::ui::Text>> roundTextList;
  std::shared_ptr<tolvi::ui::Sprite> enableRoundSprite, disableRoundSprite;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> boosterList;
  tolvi::core::Ref<tolvi::ui::Text> hintCount;
  tolvi::core::Ref<tolvi::ui::Button> hintButton;
  tolvi::core::Ref<tolvi::core::Object> reShuffleBG;
  // The hammer that struck last, while it still shows.
  tolvi::core::Ref<tolvi::core::Object> aniObj;

  void SetCurrentRound(int cutRound) override;
  void SetRemainMoves(const std::vector<PlayerDetails>& playerData) override;
  void SetPlayerMoves(int seatIndex, int remainingMoves, int totalPoints, int previousPoints) override;
  void SetPlayerDeatails(const std::vector<PlayerDetails>& playerData) override;
  void SetPlayerBoosterDeatails(const std::vector<PlayerDetails>& playerData) override;
  void SetPlayBoosterDetails(bool own, int current, int total) override;
  void SetBoosterButton(bool own, bool active) override;
  void HideReShuffleBG() override;
  void StopHammerAnimation();
  // Tools (the game manager's): the hammer, the hint, the reshuffle and the play booster.
  static constexpr int kRockets = 5;
  static constexpr double kHintLife = 5, kRocketLeg = 0.5;
  // The hammer is armed here: the next tap on a cell strikes it. Only a press or a strike
  // changes it (turn starts and resets do not).
  bool isClickOnHammer = false;
  int hummerPositionRow = 0, hummerPositionColum = 0;
  tolvi::core::Template hammerAnimationObject;
  double hammerScaleDuration = 0.05, hammerRotateDuration = 0.05, hammerPosDuration = 0.05;
  tolvi::core::Vec3 hammerScaleStart{6, 6, 6}, hammerScaleEnd{2, 2, 2};
  tolvi::core::Vec3 hammerRotateStart{0, 30, 30}, hammerRotateEnd{0, 0, 0};
  tolvi::core::Vec3 hammerPosStart{-150, -75, 0}, hammerPosEnd{-50, 0, 0};
  tolvi::core::Ref<tolvi::core::Object> hideTopPanal, hideBottomPanal, selectAPieceText;
  tolvi::core::Template hintParticalPrefab;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> hintParticalList;
  // The hint line: kept hidden, its points cleared when a hint is asked.
  tolvi::core::Ref<tolvi::ui::LineRenderer> line;
  tolvi::core::Ref<tolvi::core::Object> rocketBoosterAnimationObject;
  std::vector<tolvi::core::Ref<tolvi::ui::RectTransform>> rocket;
  // Each rocket's route: its fixed waypoint, then the target of the last activation.
  std::array<std::vector<tolvi::core::Ref<tolvi::ui::RectTransform>>, kRockets> waypoints;

  void ClickOnHammerButton();
  void ClickOnHintButton();
  void ClickOnReShuffleButton();
  void ClickOnBoosetrActivetButton();
  void SetHidePanal(bool isActive, bool isMsg) override;
  void StartHammerAnimation(bool own, bool shown) override;
  void SetHummerButton(bool own, bool isUse) override;
  void SetReshuffleButton(bool own, bool isUse) override;
  void ScoreAnimation(bool own, int totalPoints, int previousPoints) override;
  void HandleHammerAnimation(const HammerPosition& cell) override;
  void HandleHintAnimation(int remainingHints, const CellPosition& from, const CellPosition& to) override;
  void DestroyHintPartical();
  void HideHintLine() override;
  void BoosterAnimationHandle(const std::vector<CellPosition>& targets) override;
  void ResetRocketPosition();
  void RemoveOldPiece(tolvi::tween::Ease ease) override;
  void GatherAfterShuffle(tolvi::tween::Ease ease) override;
  // A HAMMER request went out for this arming; later taps wait for the answer or a disarm.
  bool HammerSent() const { return hammerSent_; }
  int RocketsFlying() const { return rocketsFlying_; }

  // The panel of a seat (the own seat's or the opponent's), null for a seat the table has not.
  Swapfire_PlayerController* PanelOfSeat(int seatIndex, const char* what) const;
  Swapfire_PlayerController* PanelOfUser(std::string_view userId) const;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void SendMovePieceRequest();
  tolvi::core::Routine Removal(Board board, std::vector<BoardCell> cleared, std::vector<int> values, bool own,
                              std::vector<BoardCell> sparkTargets, double wait);
  tolvi::core::Routine PlaceBoosterPieces(std::vector<BoardCell> cells, std::vector<int> values, double wait);
  tolvi::core::Routine FlyTo(tolvi::core::Ref<Swapfire_ParticalController> spark, tolvi::core::Ref<tolvi::core::Object> target);
  Swapfire_ParticalController* MakeEffect(const tolvi::core::Template& effect, Swapfire_BoxManager& cell);
  std::vector<BoardCell> CellsOnBoard(const std::vector<CellPosition>& positions, const char* what) const;
  void StartBoosterPieces(const PiecePlacement& data, double wait, const char* what);
  // Work of answers that came while a removal ran, a group per answer part.
  void Later(std::function<void()> work);
  void RunWaitingAnswers();
  std::deque<std::vector<std::function<void()>>> waiting_;
  bool removing_ = false;
  bool removalWaits_ = false;
  MoveData pendingFrom_, pendingTo_;
  tolvi::core::RoutineHandle shake_;
  tolvi::core::Routine HammerStrike();
  tolvi::core::Routine Animation(int no, tolvi::core::Ref<tolvi::ui::RectTransform> target);
  void EndRockets();
  void ResetTools();
  bool hammerSent_ = false;
  int rocketsFlying_ = 0;
  std::array<tolvi::core::RoutineHandle, kRockets> rocketRoutines_;
};

}  // namespace Swapfire

#pragma once
// The Chess game manager: the one board and game-flow component of the scene. It holds the
// table's state that the event handling writes (who the local player is, the table, the mode, the
// colours and the turn), sends the game's requests, runs the board (squares, pieces, selection,
// moves, captures, marks, promotion, the reset and the rejoin) and holds the references to the
// scene's panels.
//
// Rules:
// - The state fields are written by the event receiver in its handlers' order; the board reads
//   them.
// - Every request goes through `SocketConnection::SendToSocket` with an acknowledgement that is
//   only logged.
// - MOVE replies carry no id: the manager counts the MOVE requests sent since the last sign-up
//   and the replies, and only the reply to the newest request marks targets and is kept for
//   CHECK_MOVE. The server answers every MOVE, in order.
// - Squares, colours, types and ids from the server are checked before they index anything: an
//   entry that names no square or no piece is logged and skipped, the rest of the message is used.
// - Only pieces of the local colour catch taps; a target square with a piece on it passes the tap
//   to the square.
// - A castle of the local player is committed by one ACTION per CHECK_MOVE reply, 0.5 s after the
//   reply's last castle slide of the local colour starts, with that slide's squares and piece.
// - The reset gives every piece back its original type, id, colour and pictures (a promotion is
//   undone), so a later board or snapshot finds every piece by its identity; a snapshot entry of
//   a promoted piece finds it by its unique id and gives it its new kind.
// - Every text from outside (names, chat) is set escaped, never read as markup.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chess_message_records.h"
#include "chess_table.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Quick_Classic {

class AlertPanel;
class BoardBoxController;
class ChatPopUpScript;
class ChessBoxProperties;
class ChessPlayerController;
class CommonPopUpController;
class DrawPanelClassicHandler;
class EmojiAnimate;
class EmojiHandler;
class ExitPanel;
class GamePanel;
class GameStartPanel;
class HowToPlayOnePanel;
class HowToPlayTwoPanel;
class KillPlayerTeamColorName;
class MatchFinishedPanel;
class MatchMakingPanel;
class MissTurnPopUpSelfUser;
class MissTurnPopUp_2;
class NoChipsPanel;
class NoInterNetPanel;
class PlayerInfoController;
class PreloaderPanel;
class PromotionPanel;
class RetryPanel;
class SettingPanelHandler;
class TurnPanel;
class WinningPanelClassic;
class WinningPanelQuick;

using tolvi::core::Ref;

class ChessGameManager
    : public tolvi::core::SingleComponent<ChessGameManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static ChessGameManager* instance() { return current(); }

  // ---- the table's state ----
  std::string selfUserId;
  std::string selfUserNameText;
  std::string tableId;
  std::string selectedMode;  // "quick" or "classic"
  int selfUserColor = kWhite;
  int selfSeatIndex = -1;
  int movesCount = 0;
  std::string turnInfoId;         // whose turn the last TURN_INFO gave
  std::string rejoinCurrentTurn;  // whose turn it is
  int currentTeamColor = kWhite;  // the colour to move
  std::string moveId;
  int castlingCount = 0;
  std::vector<LastCastle> lastCastles;

  ChessTable* table = &ChessTable::none();

  bool quickMode() const { return selectedMode != "classic"; }

  // ---- the board ----
  Ref<BoardBoxController> boardBoxController;
  std::vector<ChessBoxProperties*> boardBoxControllers;  // the 64 squares in board order
  std::vector<ChessPlayerController*> allPlayer;          // the live pieces
  std::vector<ChessPlayerController*> allPlayerListNew;   // every piece, as the scene made them
  std::vector<ChessPlayerController*> whitePlayer, blackPlayer;
  std::vector<ChessPlayerController*> killAllPlayer;  // captured, in capture order
  std::vector<ChessPlayerController*> rejoinPlayerList;
  std::vector<ChessPlayerController*> rematchPlayerList;  // placed by the latest SELECT_TABLE
  std::vector<ChessBoxProperties*> showPosition;
  ChessPlayerController* currentPlayer = nullptr;  // the selected piece
  ChessPlayerController* currentPromotion = nullptr;
  Ref<tolvi::core::Object> killPlayerParent;
  Ref<tolvi::core::Object> noTurnToolTip;

  // Pictures: the piece pictures and outlines by colour and type, the marks.
  std::array<std::array<std::shared_ptr<tolvi::ui::Sprite>, 6>, 2> pieceSprites;
  std::array<std::array<std::shared_ptr<tolvi::ui::Sprite>, 6>, 2> outlineSprites;
  std::shared_ptr<tolvi::ui::Sprite> greenDot, yellowSprite, redImage, promotionLeft, promotionRight, userProfile;

  // ---- captures ----
  std::array<Ref<tolvi::ui::Text>, 5> whiteKillTexts, blackKillTexts;  // pawn, knight, bishop, queen, rook
  std::vector<Ref<tolvi::ui::Image>> selfKillList, opponentKillList;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> yellowPlayer, blackPlayerSprites;  // the rows' icons
  std::vector<KillPlayerTeamColorName*> killPlayerTeamColorNames, selfBgList, opponentBgList;

  // ---- the panel's holders and texts ----
  Ref<tolvi::core::Object> selfScoreParent, opponentScoreParent, selfMovesLeftParent, oppoMovesLeftParent;
  Ref<tolvi::core::Object> selfMissTurnButton, oppoMissTurnButton, selfTimerParentClassic, oppoTimerParentClassic;
  Ref<tolvi::ui::Image> selfFillImage, opponentFillImage;
  Ref<tolvi::ui::Text> selfGreenFillImageMiddleText, oppoGreenFillImageMiddleText;
  Ref<tolvi::ui::Text> selfMovesCountText, oppoMovesLeftText, selfUserTotalScoreText, opponentUserTotalScoreText;
  Ref<tolvi::ui::Text> tableIdText, matchMakingEntryFeeText;
  tolvi::core::Template scoreAnimationObj;
  Ref<tolvi::core::Object> scoreObj;
  std::array<PlayerInfoController*, 2> playerInfoControllers{};
  // Pictures downloaded so far, by address.
  std::map<std::string, std::shared_ptr<tolvi::ui::Sprite>, std::less<>> downloadSprites;

  // ---- panels ----
  Ref<GamePanel> gamePanel;
  Ref<GameStartPanel> gameStartPanel;
  Ref<TurnPanel> turnPanel;
  Ref<MatchMakingPanel> matchMakingPanel;
  Ref<WinningPanelQuick> winningPanelQuick;
  Ref<WinningPanelClassic> winningPanelClassic;
  Ref<DrawPanelClassicHandler> drawPanel;
  Ref<MatchFinishedPanel> matchFinishedPanel;
  Ref<AlertPanel> alertPanel;
  Ref<NoChipsPanel> noChipsPanel;
  Ref<RetryPanel> retryPanel;
  Ref<ExitPanel> exitPanel;
  Ref<NoInterNetPanel> noInterNetPanel;
  Ref<PreloaderPanel> preloaderPanel;
  Ref<CommonPopUpController> commonPopUp;
  Ref<PromotionPanel> promotionPanel;
  Ref<MissTurnPopUpSelfUser> missTurnPopUpSelf;
  Ref<MissTurnPopUp_2> missTurnPopUpOppo;
  Ref<EmojiAnimate> emojiAnimate;
  Ref<EmojiHandler> emojiHandler;
  Ref<ChatPopUpScript> chatPopUp;
  Ref<SettingPanelHandler> settingPanel;
  Ref<HowToPlayOnePanel> howToPlayOne;
  Ref<HowToPlayTwoPanel> howToPlayTwo;
  Ref<tolvi::core::Object> ftuePanelParent, chatAndEmojiPopUp;
  Ref<tolvi::core::Object> chatParentSelf, chatParentOppo, emojiParent, emojiParentOppo;

  // ---- requests ----
  void MoveCall(PositionXY position, int teamColor, int pieceType, int pieceId);
  // CHECK_MOVE for the selected piece and the square; nothing without a selected piece.
  bool CheckMove(PositionXY positionXY);
  void ActionCall(PositionXY playerPositionXY, PositionXY targetPositionXY, int colorTeam, int pieceId, int pieceType);
  void RematchCall(bool isRematch);
  void RetryCall(bool isRetry, bool isDifferentPot);
  void WinnersCall();
  void Exit();
  // A MOVE reply arrived: true when it answers the newest MOVE request.
  bool TakeMoveReply();
  // A new sign-up: no MOVE is pending.
  void ForgetMoveRequests();

  // ---- board (selection and targets) ----
  ChessBoxProperties* squareAt(int x, int y) const;
  // The first live piece of that identity, or none.
  ChessPlayerController* livePiece(int colour, int type, int id) const;
  void StopAllPiecesCatchingTaps();
  void ColourPiecesCatchTaps(int colour);
  void PlaceSelectTableBoard(const std::vector<Boards>& board);
  void ShowPossiblePosition(const MoveResponse& moveResponse);
  void RemoveSelectionOnClick();
  void AllPlayerHighlightImageAndSize();
  void HideOutlinesAndGreenImages();
  // The piece picture of a colour and type from the sprite table (null outside the table).
  std::shared_ptr<tolvi::ui::Sprite> pieceSprite(int colour, int type) const;
  std::shared_ptr<tolvi::ui::Sprite> outlineSprite(int colour, int type) const;

  // ---- moves, captures, marks and promotion ----
  void MovePiece(const CheakMoveResponse& reply);
  void CastlingMove(const CheakMoveResponse& reply);
  // A castle slide of the local colour started: the reply's one commit waits 0.5 s after the last.
  void CastleAnimationComplete(PositionXY playerPositionXY, PositionXY targetPositionXY, int teamColor, int pieceId,
                               int pieceType);
  void KillPlayer(const CheakMoveResponse& reply);
  void ResetKillParent();
  void UpdateKillCount(const KillCount& white, const KillCount& black);
  void ShowKillPlayerHighLight(const CheakMoveResponse& reply);
  void KillListFun();
  void ShowOldAndNewPosition(const TurnInfoResponse& turn);
  void KingInCheck(const TurnInfoResponse& turn);
  void RemoveYellowPosition();
  void ChangeSpriteOnExchangeEvent(int x, int y, int pieceColor, int pieceType, int pieceId);
  std::shared_ptr<tolvi::ui::Sprite> ReturnExchangeEvent(int pieceColor, int pieceType, int pieceId) const;
  void PlayerPromotionExchange(int x, int y, int teamColor, int pieceType, int pieceId,
                               const std::shared_ptr<tolvi::ui::Sprite>& picture,
                               const std::shared_ptr<tolvi::ui::Sprite>& outline);
  // The capture-score popup of a capturing slide in quick mode.
  void ShowScorePopup(const CheakMoveResponse& reply);

  // ---- reset and rejoin ----
  void ResetGame();
  void RematchReset();
  void Rejoin(const RejoinResponse& reply);
  void UpdateBothUserTime_Classic(const RejoinResponse& reply);

  // ---- panels ----
  void QuickModeObjectOnAndOff();
  void ClassicModeObjectOnAndOff();
  void MissTurnPopUpHandler(const std::string& userId, int missTurnNum);
  void CancelAllInvoke();
  void CloseAllPanel();
  void OpenNoInternetPopUp();
  void CloseNoInternetPopup();
  void ChatButtonClick();
  void CloseChatAndEmojiPopUpClick();
  // The device's back key (Escape).
  void BackKey();

 protected:
  void onWake() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  void placeOnSquare(ChessPlayerController* piece, bool keepPlace);
  ChessPlayerController* promotedPiece(const Board& entry);
  void commitCastle();
  struct CastleCommit {
    PositionXY from, to;
    int colour = 0, id = 0, type = 0;
  };
  CastleCommit castleCommit_;
  int moveRequestsSent_ = 0;
  int moveRepliesReceived_ = 0;
};

// Shows or hides an object (nothing without one).
void SetShown(const Ref<tolvi::core::Object>& object, bool shown);
void SetShown(tolvi::core::Object* object, bool shown);
bool IsShown(const tolvi::core::Object* object);
// Sets a text, escaped (outside texts) or not (the scene's own).
void SetText(const Ref<tolvi::ui::Text>& text, const std::string& value, bool escape = false);

}  // namespace Quick_Classic

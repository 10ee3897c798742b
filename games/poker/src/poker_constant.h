/*
 * Gives names to fixed texts so that code can share one spelling of them. They are plain character
 * pointers: comparing one with a std::string or string_view compares the text, but comparing two
 * of them with == compares addresses.
 */
#pragma once
// The module's text constants: each is its own name, but the four status words the seats and
// records use.

namespace Merge_Poker::Poker_Constant {

inline constexpr const char* Multiplayer = "Multiplayer";
inline constexpr const char* Practice = "Practice";
inline constexpr const char* ClosePracticeMode = "ClosePracticeMode";
inline constexpr const char* Select2Player = "Select2Player";
inline constexpr const char* Select4Player = "Select4Player";
inline constexpr const char* Profile = "Profile";
inline constexpr const char* Help = "Help";
inline constexpr const char* CloseHelp = "CloseHelp";
inline constexpr const char* CloseProfile = "CloseProfile";
inline constexpr const char* BackButton = "BackButton";
inline constexpr const char* topToastPopup = "topToastPopup";
inline constexpr const char* toastPopup = "toastPopup";
inline constexpr const char* commonPopup = "commonPopup";
inline constexpr const char* SideMenu = "SideMenu";
inline constexpr const char* CloseSideMenu = "CloseSideMenu";
inline constexpr const char* ScoreBoard = "ScoreBoard";
inline constexpr const char* CloseScoreBoard = "CloseScoreBoard";
inline constexpr const char* Exit = "Exit";
inline constexpr const char* ExitNo = "ExitNo";
inline constexpr const char* ExitYes = "ExitYes";
inline constexpr const char* ExitGameNo = "ExitGameNo";
inline constexpr const char* SoundToggle = "SoundToggle";
inline constexpr const char* VibrateToggle = "VibrateToggle";
inline constexpr const char* NoInternet = "NoInternet";
inline constexpr const char* NoStableInternet = "NoStableInternet";
inline constexpr const char* DisconnectOnWaitingState = "DisconnectOnWaitingState";
inline constexpr const char* LeaveTable = "LeaveTable";
inline constexpr const char* SocketError = "SocketError";
inline constexpr const char* Retry = "Retry";
// REJOIN and SIGNUP are spelled like two of the event names in kPokerEventNames but are defined
// separately, so a change to one does not carry over to the other.
inline constexpr const char* REJOIN = "REJOIN";
inline constexpr const char* SIGNUP = "SIGNUP";
inline constexpr const char* ON = "ON";
inline constexpr const char* OFF = "OFF";
// Differs from capitalLeftText in letter case alone, and an exact comparison treats the two as
// different words.
inline constexpr const char* smallLeftText = "left";
// EmojiController tests a seat's status against its own literal "LEFT", so this text cannot be
// changed here alone.
inline constexpr const char* capitalLeftText = "LEFT";
// The automatic buttons likewise compare the local seat's status with a literal "FOLD".
inline constexpr const char* foldText = "FOLD";
inline constexpr const char* watchingText = "watching";

}  // namespace Merge_Poker::Poker_Constant

#pragma once
// What the player tests share: a game's sample configuration pointed at its scripted server, and
// the result line of a game that ends in the host quit.

#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tolvi::player::testing {

// The shell's result line for a game's end that hands control back to the host.
inline constexpr const char* kGameEndResult =
    R"({"resultCode":-1,"extras":{"callBackFromUnityToRN":"{'data':'game End.', 'score':'0','isLowInternet':False}"}})";
// The same, as the line the player prints.
inline const std::string kGameEndLine = std::string(kGameEndResult) + "\n";

// config/<sample> with the socket's port set to the scripted server's.
inline nlohmann::json sampleConfiguration(std::string_view sample, int port) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/config/" + std::string(sample));
  nlohmann::json config = nlohmann::json::parse(in);
  config["data"]["socketDetails"]["portNumber"] = std::to_string(port);
  return config;
}

}  // namespace tolvi::player::testing

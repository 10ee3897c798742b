#pragma once
// Redaction of secrets from text that is about to be logged or stored.
//
// Rule: the value of every JSON member and every URL query parameter whose name is one of
// "token", "accessToken", "acessToken", "authToken" (compared regardless of letter case) becomes
// "***". JSON that is itself carried inside a JSON string (escaped quotes, any depth of
// escaping) is covered, so a message whose "data" is a JSON text is redacted too. Every
// occurrence of a secret in `secrets` is replaced as well.

#include <string>
#include <string_view>
#include <vector>

namespace tolvi::core {

std::string redactSecrets(std::string_view text, const std::vector<std::string>& secrets = {});
// The same into `out`, which is replaced (its buffer kept for the next line).
void redactSecrets(std::string_view text, const std::vector<std::string>& secrets, std::string& out);

}  // namespace tolvi::core

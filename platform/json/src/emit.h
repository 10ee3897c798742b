#pragma once
// Text forms shared by the record writer and the dynamic value.

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvi::json::detail {

void appendQuoted(std::string& out, std::string_view text);
void appendInt(std::string& out, std::int64_t v);
void appendUnsigned(std::string& out, std::uint64_t v);
void appendDouble(std::string& out, double v, bool alwaysPoint);
void appendFloat(std::string& out, float v, bool alwaysPoint);

}  // namespace tolvi::json::detail

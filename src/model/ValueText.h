#pragma once
// Conversions between the values of a board file and the types of the board records.
// Locale-free, so a board reads the same under every user setting.

#include <optional>
#include <string>
#include <string_view>

#include "model/Table.h"

namespace orvane {

// The text form of a number as the board format's tools print it: up to 15 significant
// digits, trailing zeros dropped, scientific form ("1.5E+20", "1E-05") below 1E-4 and
// from 1E+15 on; zero is "0" whatever its sign.
std::string NumberText(double value);

// The number a text reads as: optional blanks, an optional sign, decimal digits with an
// optional fraction and exponent. Anything else (empty text, hex, inf, nan) is nullopt.
std::optional<double> ParseNumber(std::string_view text);

// A value as text: NULL is empty text, a number its NumberText, a text itself.
std::string TextOf(const Value& value);

// A value as a number: a number itself, a text that reads as one that number; NULL and
// other texts are nullopt.
std::optional<double> NumberOf(const Value& value);

// Jet's case-insensitive view of a text: ASCII and Latin-1 letters folded to lower case.
std::string FoldCase(std::string_view text);

// Whether a and b are equal ignoring case, as Jet compares texts.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace orvane

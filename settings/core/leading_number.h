// Numbers at the start of a line of the program's own text files, read the way
// the C conversions read them but with '.' whatever the locale and with every
// value range checked.
#pragma once
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace settingsfile {

// Leading white space, an optional sign and decimal digits; 0 when there are
// none. Values past the int32 range stop at its ends, as a 32-bit long does.
int32_t LeadingInteger(std::string_view text);

// Leading white space, then a decimal real (sign, digits, point, exponent); 0
// when there is none, or when it is too large to be held (never infinite).
double LeadingReal(std::string_view text);

// True when the text starts (after white space) with what LeadingInteger
// reads: an optional sign and at least one digit.
bool HasLeadingInteger(std::string_view text);
// True when the text starts (after white space) with a decimal real that
// LeadingReal reads as itself: one that is there and can be held.
bool HasLeadingReal(std::string_view text);

// Reads at most `maxLines` lines. A line ends at LF, a CR before it is dropped,
// and only its first `maxChars` characters are kept: the rest of an over-long
// line is skipped, so it never shifts the lines that follow.
std::vector<std::string> ReadTextLines(std::istream& in, int maxLines, std::size_t maxChars);

}  // namespace settingsfile

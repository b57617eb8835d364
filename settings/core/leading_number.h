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

// A number at the start of a line, as a check of what the line holds sees it.
struct LeadingScan {
  bool Number = false;  // what LeadingInteger or LeadingReal reads is there
  bool Fits = false;    // and can be held: within the int32 range, or a finite double
  double Value = 0;     // the number (an integer past the int32 range: just past its end)
  // After the number only blanks and tabs, then nothing or a comment ("//").
  bool OnlyCommentAfter = false;
};
LeadingScan ScanLeadingInteger(std::string_view text);
LeadingScan ScanLeadingReal(std::string_view text);

// Why a value of a settings or price file cannot be used.
enum class ValueFault {
  None,
  NoNumber,  // no number where the value should stand
  Unusable,  // a number that cannot be held, outside what its setting can take, or followed by more than a comment
};

// Reads at most `maxLines` lines. A line ends at CR LF, at LF or at CR alone,
// as the editors of each system write them; a UTF-8 byte-order mark at the
// start is passed over. Only a line's first `maxChars` characters are kept:
// the rest of an over-long line is skipped, so it never shifts the lines that
// follow.
std::vector<std::string> ReadTextLines(std::istream& in, int maxLines, std::size_t maxChars);

}  // namespace settingsfile

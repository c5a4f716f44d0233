#pragma once
// What the CAD readers share: the file cut into lines, a line cut into words, numbers
// read without a locale, names made valid UTF-8, the limits on lengths and counts, and the
// fault that names the line and column of what is wrong.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::cad {

// The limits of a CAD file, as those of a board file keep a damaged one in bounds.
inline constexpr size_t kMaxLineBytes = 64 * 1024;
inline constexpr size_t kMaxNameBytes = 255;  // the longest text a board file holds
inline constexpr size_t kMaxPins = 4'000'000;
inline constexpr size_t kMaxNails = 2'000'000;
inline constexpr size_t kMaxOutlinePoints = 1'000'000;
inline constexpr size_t kMaxDefinitions = 4'000'000;  // pads, shapes, components, nodes

// What is wrong at a line and column (both from 1) of the file being read.
struct CadFault {
  size_t line = 0, column = 0;
  std::string what;
};

[[noreturn]] void Fail(size_t line, size_t column, std::string what);

// The lines of a file, without their ends (LF, CR LF or CR).
class LineReader {
 public:
  explicit LineReader(std::string_view bytes);
  // The next line, or nullopt at the end. A line longer than kMaxLineBytes is a fault.
  std::optional<std::string_view> Next();
  size_t Number() const { return number_; }  // of the line Next gave last

 private:
  std::string_view rest_;
  size_t number_ = 0;
  bool hasCr_ = true;  // whether a CR is left to look for
};

struct Word {
  std::string_view text;  // without its quotes
  size_t column = 0;      // from 1
};

// The words of a line: runs of characters other than blanks and tabs, or with quotes texts
// in double quotes (where \" is a quote; an open quote is a fault).
void SplitWords(std::string_view line, size_t lineNumber, std::vector<Word>& words,
                bool quotes = true);

// A decimal number such as -1.25, +3 or 4e-3; nullopt for anything else or a value
// that is not finite.
std::optional<double> ParseDecimal(std::string_view text);

// The word as a number, or a fault naming what was expected.
double NumberAt(const Word& word, size_t line, const char* what);

// The text as a name of at most kMaxNameBytes bytes, made valid UTF-8: a text that is not
// is read as Latin-1. A longer one is a fault.
std::string NameAt(std::string_view text, size_t line, size_t column);

// The text in capitals (ASCII).
std::string Upper(std::string_view text);

}  // namespace orvane::cad

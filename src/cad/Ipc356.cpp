#include "cad/Ipc356.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "cad/CadOutline.h"
#include "cad/CadText.h"

namespace orvane::cad {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Columns from..to (from 1, inclusive) of the line, without blanks around them.
std::string_view Columns(std::string_view line, size_t from, size_t to) {
  if (line.size() < from) return {};
  std::string_view f = line.substr(from - 1, to - from + 1);
  while (!f.empty() && (f.front() == ' ' || f.front() == '\t')) f.remove_prefix(1);
  while (!f.empty() && (f.back() == ' ' || f.back() == '\t')) f.remove_suffix(1);
  return f;
}

// A field of the coded part of a record: a letter, then a sign and digits where it has
// a value (X+012345, A01, D0320, S3), or the letter alone (M, P, U).
struct Code {
  char letter = 0;
  int64_t value = 0;
  bool hasValue = false;
  size_t column = 0;
};

// The codes of line from column `from` on; a character that starts none is a fault.
void ReadCodes(std::string_view line, size_t from, size_t lineNumber, std::vector<Code>& codes) {
  codes.clear();
  size_t i = from - 1;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      ++i;
      continue;
    }
    Code code{c, 0, false, i + 1};
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
      Fail(lineNumber, i + 1,
           std::string("unexpected character '") + (c > ' ' ? c : '?') +
               "' where a field letter belongs");
    ++i;
    const bool negative = i < line.size() && line[i] == '-';
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
    size_t digits = 0;
    while (i < line.size() && IsDigit(line[i])) {
      if (++digits > 12) Fail(lineNumber, i + 1, "the number has too many digits");
      code.value = code.value * 10 + (line[i++] - '0');
    }
    if (digits == 0 && i > code.column)
      Fail(lineNumber, i + 1, std::string("the field ") + c + " has a sign but no digits");
    code.hasValue = digits > 0;
    if (negative) code.value = -code.value;
    codes.push_back(code);
  }
}

struct TestPoint {
  double x = 0, y = 0;
  std::string net, part, pin;
  int access = 0, mask = 0;
  bool via = false, tooling = false, through = false;
};

class Ipc356Parser {
 public:
  CadBoard Read(std::string_view bytes);

 private:
  void Parameter(std::string_view line, bool comment);
  void Units(const std::vector<Word>& w);
  void Test(std::string_view line);
  void Outline(std::string_view line, size_t from);
  void Build();

  size_t line_ = 0;
  double perUnit_ = 10000;  // coordinate steps per file unit
  std::unordered_map<std::string, std::string> aliases_;
  std::vector<TestPoint> points_;
  std::vector<Code> codes_;
  std::vector<Word> words_;
  bool inEdge_ = false, haveLast_ = false;
  CadPoint last_;
  CadBoard board_;
};

CadBoard Ipc356Parser::Read(std::string_view bytes) {
  board_.format = CadFormat::Ipc356;
  board_.unit = {Units::Inch, 1};
  LineReader lines(bytes);
  bool ended = false;
  while (auto text = lines.Next()) {
    line_ = lines.Number();
    const std::string_view line = *text;
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    const std::string_view op = line.substr(0, 3);
    if (line[0] == 'C') {  // a comment, or an alias as some writers give it: C  NNAMEm0001 NAME
      Parameter(line, true);
      continue;
    }
    if (line[0] == 'P') {
      Parameter(line, false);
    } else if (op == "999") {
      ended = true;
      break;
    } else if (op == "317" || op == "327" || op == "367") {
      Test(line);
    } else if (op == "389") {
      inEdge_ = Columns(line, 4, 17) == "BOARD_EDGE", haveLast_ = false;
      if (inEdge_) Outline(line, 18);
    } else if (op == "089") {
      if (inEdge_) Outline(line, 4);
    } else if (!IsDigit(line[0])) {
      Fail(line_, 1,
           "a record begins with C, P or an operation code such as 317, not '" +
               NameAt(line.substr(0, 1), line_, 1) + "'");
    } else {
      inEdge_ = inEdge_ && op[0] == '0';  // other records and their continuations
    }
  }
  if (!ended) Fail(line_ + 1, 1, "the file ends without its 999 record");
  Build();
  if (board_.pins.empty() && board_.nails.empty() && board_.outline.empty())
    Fail(line_, 1, "the file holds no test records or board outline");
  return std::move(board_);
}

// A parameter: the unit, or NNAMEn and the long net name records name by it. A comment may
// give an alias as well.
void Ipc356Parser::Parameter(std::string_view line, bool comment) {
  SplitWords(line.substr(1), line_, words_, false);
  for (Word& w : words_) ++w.column;
  if (words_.empty()) return;
  const std::string key = Upper(words_[0].text);
  if (key == "UNITS" && !comment) return Units(words_);
  if (key.rfind("NNAME", 0) != 0 || key.size() <= 5) return;
  if (aliases_.size() >= kMaxDefinitions) Fail(line_, 1, "too many net names");
  const size_t start = words_[0].column + words_[0].text.size() - 1;
  const std::string name = NameAt(Columns(line, start + 1, line.size()), line_, start + 1);
  // Records name the net by NNAMEn or by n alone, as writers differ; a comment's only by n.
  if (!comment) aliases_[std::string(words_[0].text)] = name;
  aliases_.try_emplace(std::string(words_[0].text.substr(5)), name);
}

void Ipc356Parser::Units(const std::vector<Word>& w) {
  const std::string kind = w.size() > 1 ? Upper(w[1].text) : "";
  const std::string number = w.size() > 2 ? std::string(w[2].text) : "";
  if ((kind == "CUST" && (number == "0" || number == "2")) || kind == "ENG" || kind == "ENGLISH") {
    board_.unit = {Units::Inch, 1}, perUnit_ = 10000;
  } else if ((kind == "CUST" && number == "1") || kind == "SI" || kind == "METRIC") {
    board_.unit = {Units::Millimetre, 1}, perUnit_ = 1000;
  } else {
    const size_t column = w.size() > 1 ? w[1].column : w[0].column + 5;
    Fail(line_, column, "unknown UNITS: expected CUST 0, CUST 1, CUST 2 or SI");
  }
}

void Ipc356Parser::Test(std::string_view line) {
  TestPoint p;
  const std::string_view net = Columns(line, 4, 17);
  if (auto alias = aliases_.find(std::string(net)); alias != aliases_.end())
    p.net = alias->second;
  else if (net != "N/C")
    p.net = NameAt(net, line_, 4);
  p.part = NameAt(Columns(line, 21, 26), line_, 21);
  p.pin = NameAt(Columns(line, 28, 31), line_, 28);
  p.via = p.part.empty() || Upper(p.part) == "VIA";
  p.tooling = line.substr(0, 3) == "367";
  p.through = line.substr(0, 3) != "327";
  ReadCodes(line, 32, line_, codes_);
  bool haveX = false, haveY = false;
  for (const Code& c : codes_) {
    const char letter = static_cast<char>(c.letter & ~0x20);  // upper case
    if (!c.hasValue) continue;
    if (letter == 'X' && !haveX) p.x = double(c.value) / perUnit_, haveX = true;
    if (letter == 'Y' && !haveY) p.y = double(c.value) / perUnit_, haveY = true;
    if (letter == 'A') p.access = static_cast<int>(std::clamp<int64_t>(c.value, -1, 99));
    if (letter == 'S') p.mask = static_cast<int>(c.value & 3);
  }
  if (!haveX || !haveY)
    Fail(line_, std::min<size_t>(line.size() + 1, 42),
         std::string("the test record has no ") + (haveX ? "Y" : "X") + " coordinate");
  if (points_.size() >= kMaxPins) Fail(line_, 1, "too many test records");
  points_.push_back(std::move(p));
}

void Ipc356Parser::Outline(std::string_view line, size_t from) {
  ReadCodes(line, from, line_, codes_);
  OutlineBuilder outline(board_.outline);
  double x = 0;
  bool haveX = false;
  for (const Code& c : codes_) {
    const char letter = static_cast<char>(c.letter & ~0x20);
    if (letter == 'X' && c.hasValue) x = double(c.value) / perUnit_, haveX = true;
    if (letter != 'Y' || !c.hasValue || !haveX) continue;
    const CadPoint p{x, double(c.value) / perUnit_};
    if (haveLast_) outline.Line(last_, p, line_);
    last_ = p, haveLast_ = true, haveX = false;
  }
}

void Ipc356Parser::Build() {
  int bottom = 0;
  for (const TestPoint& p : points_) bottom = std::max(bottom, p.access);
  std::unordered_map<std::string, bool> reachable;  // net -> a probe reaches it
  std::unordered_map<std::string, bool> partOnBottom;
  for (TestPoint& p : points_) {
    const bool top = p.access == 0 || p.access == 1;
    const bool bot = p.access == 0 || (p.access == bottom && bottom >= 2);
    if (p.tooling || (!top && !bot)) continue;
    const bool openTop = top && !(p.mask & 1), openBottom = bot && !(p.mask & 2);
    if (!p.net.empty()) {
      bool& r = reachable[p.net];
      r = r || openTop || openBottom;
      if (board_.nails.size() >= kMaxNails) Fail(line_, 1, "too many test points");
      const bool nailOnTop = !bot || (!openBottom && openTop);
      const char* type = p.via ? "Via" : p.through ? "Through" : "Surface";
      board_.nails.push_back(
          {p.x, p.y, std::to_string(board_.nails.size() + 1), type, p.net, nailOnTop});
    }
    if (p.via) continue;
    const CadSide side = top && bot ? CadSide::Both : top ? CadSide::Top : CadSide::Bottom;
    auto [at, fresh] = partOnBottom.try_emplace(p.part, side == CadSide::Bottom);
    if (side != CadSide::Bottom) at->second = false;
    board_.pins.push_back(
        {p.x, p.y, std::move(p.pin), std::move(p.part), std::move(p.net), side, true});
  }
  for (CadPin& pin : board_.pins) pin.partOnTop = !partOnBottom[pin.part];
  PotentialAccess access{reachable.size(), 0};
  for (const auto& [net, r] : reachable) access.netsWithAccess += r ? 1 : 0;
  board_.access = access;
}

}  // namespace

bool LooksLikeIpc356(std::string_view head) {
  LineReader lines(head);
  try {
    for (int n = 0; n < 200; ++n) {
      auto text = lines.Next();
      if (!text) return false;
      const std::string_view line = *text;
      if (line.find_first_not_of(" \t") == std::string_view::npos || line[0] == 'C') continue;
      const std::string_view op = line.substr(0, 3);
      if (op == "317" || op == "327" || op == "367") return true;
      if (line[0] != 'P') return false;
      const std::string key = Upper(Columns(line, 2, std::min<size_t>(line.size(), 10)));
      if (key.rfind("JOB", 0) == 0 || key.rfind("UNITS", 0) == 0 || key.rfind("CODE", 0) == 0)
        return true;
    }
  } catch (const CadFault&) {
    // A head whose lines cannot even be read is no IPC-D-356 file: the answer is no.
  }
  return false;
}

CadBoard ReadIpc356(std::string_view bytes) {
  return Ipc356Parser().Read(bytes);
}

}  // namespace orvane::cad

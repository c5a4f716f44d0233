// Fuzz target: the viewer's decoding of the reader's stream, on any bytes. Besides never
// crashing, a stream that decodes must be exactly the stream of what it decoded to: the
// encoding is canonical, so nothing is accepted that the reader could not have written.
// The bytes handed over in pieces of a few bytes, as a pipe may bring them, must decode as
// the whole does. And the one-pass reading of the stream into a board must give exactly
// what ReadBoard gives for the decoded tables.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "model/ReadBoard.h"
#include "reader/ReaderStream.h"
#include "reader/StreamBoard.h"

namespace {

// The bytes in pieces of 7, the last perhaps shorter.
class InPieces : public orvane::ByteSource {
 public:
  explicit InPieces(std::string_view bytes) : rest_(bytes) {}
  bool Next(std::string_view& piece) override {
    if (rest_.empty()) return false;
    piece = rest_.substr(0, 7);
    rest_.remove_prefix(piece.size());
    return true;
  }
  uint64_t Bound() const override { return rest_.size(); }

 private:
  std::string_view rest_;
};

// The rows of every table, one after another, each value as the stream's encoder writes it.
struct AllRows : orvane::StreamRowSink {
  std::string rows;
  void BeginTable(const orvane::Table& header, uint64_t count) override {
    rows += header.name + ":" + std::to_string(count) + ";";
  }
  bool Row(std::vector<orvane::Value>& row) override {
    orvane::Table t{
        "t", std::vector<orvane::Column>(row.size(), {"c", orvane::ColumnType::Text}), {row}};
    rows += orvane::EncodeTables({t});
    return true;
  }
};

// What a decoding for a sink gave: its rows, and its error or "ok".
std::string SinkDecoding(const orvane::Result<orvane::Tables>& got, const AllRows& sink) {
  return (got.ok() ? std::string("ok") : got.error().message) + "|" + sink.rows;
}

// Every number of a reading bit for bit, every text and message as it is.
std::string Described(const orvane::BoardReading& r) {
  std::string out;
  auto number = [&](double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%a ", v);
    out += text;
  };
  auto text = [&](const std::string& t) { out += std::to_string(t.size()) + ":" + t + " "; };
  for (const auto& n : r.notices) text(n);
  if (!r.board) {
    text(r.board.error().message);
    return out;
  }
  const orvane::LoadedBoard& l = *r.board;
  for (double v :
       {double(l.fit.BoardScale), l.fit.CentreX, l.fit.CentreY, l.fit.ExtentX, l.fit.ExtentY})
    number(v);
  const orvane::Board& b = l.board;
  for (const auto& p : b.Outline) number(p.X), number(p.Y), number(p.R);
  for (const auto* pins : {&b.TopPins, &b.BottomPins})
    for (const auto& p : *pins)
      number(p.X), number(p.Y), number(p.Pin), text(p.Name), text(p.Part), number(p.Layer),
          text(p.Net), number(p.Colour);
  for (const auto* parts : {&b.TopParts, &b.BottomParts})
    for (const auto& p : *parts)
      number(p.X1), number(p.Y1), number(p.X2), number(p.Y2), text(p.Name), number(p.Colour);
  for (const auto* nails : {&b.TopNails, &b.BottomNails})
    for (const auto& n : *nails)
      number(n.X), number(n.Y), text(n.Nail), text(n.Type), text(n.Grid), text(n.NetName),
          number(n.Colour);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Small caps as well, so that the fuzzer reaches every one of them.
  orvane::StreamLimits small;
  small.maxTables = 3;
  small.maxColumns = 4;
  small.maxNameBytes = 8;
  small.maxTextBytes = 16;
  small.maxRows = 20;
  small.maxValues = 40;
  (void)orvane::DecodeReaderStream(bytes, small);

  orvane::Result<orvane::Tables> tables = orvane::DecodeReaderStream(bytes);
  if (tables.ok() && orvane::EncodeTables(*tables) != bytes) {
    std::fputs("a decoded stream does not encode back to its bytes\n", stderr);
    std::abort();
  }
  orvane::StreamLimits oneThread;
  oneThread.decodeThreads = 1;
  AllRows whole, pieces;
  InPieces source(bytes);
  const std::string wholeDecoding =
      SinkDecoding(orvane::DecodeReaderStream(bytes, whole, oneThread), whole);
  if (wholeDecoding !=
      SinkDecoding(orvane::DecodeReaderStream(source, pieces, oneThread), pieces)) {
    std::fputs("the stream in pieces decodes otherwise than whole\n", stderr);
    std::abort();
  }
  if (wholeDecoding.starts_with("ok") != tables.ok()) {
    std::fputs("a decoding for a sink differs from the tables' decoding\n", stderr);
    std::abort();
  }
  const orvane::ReadSettings settings{8895, 6135};
  const std::string read =
      Described(orvane::StreamBoardSource(std::string(bytes))->Read("board.ovd", settings));
  const std::string expected =
      tables.ok()
          ? Described(orvane::ReadBoard(*tables, "board.ovd", settings))
          : Described(
                {{}, orvane::Error{orvane::CantLoadMessage("board.ovd", tables.error().message)}});
  if (read != expected) {
    std::fputs("the one-pass reading differs from ReadBoard's\n", stderr);
    std::abort();
  }
  return 0;
}

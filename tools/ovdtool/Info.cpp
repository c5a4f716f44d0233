// ovdtool info FILE.ovd [--canvas W,H] [--records]: loads a board as the viewer does and
// prints what the load did as one JSON object.

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "CadFacts.h"
#include "JsonWriter.h"
#include "Output.h"
#include "Subcommands.h"
#include "ToolBoard.h"
#include "model/ValueText.h"

namespace orvane::ovdtool {

namespace {

constexpr const char* kInfoUsage = "usage: ovdtool info FILE.ovd [--canvas W,H] [--records]\n";

struct InfoOptions {
  std::string file;
  float width = kCanvasWidth, height = kCanvasHeight;
  bool records = false;
};

// "W,H": two positive numbers of twips.
bool ParseCanvas(const std::string& text, InfoOptions& o) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  const auto w = ParseNumber(std::string_view(text).substr(0, comma));
  const auto h = ParseNumber(std::string_view(text).substr(comma + 1));
  if (!w || !h || !(*w > 0 && *w < 1e9) || !(*h > 0 && *h < 1e9)) return false;
  o.width = static_cast<float>(*w), o.height = static_cast<float>(*h);
  return true;
}

std::optional<InfoOptions> ParseInfoArgs(const Args& args) {
  InfoOptions o;
  bool haveFile = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--records") {
      o.records = true;
    } else if (args[i] == "--canvas") {
      if (++i == args.size() || !ParseCanvas(args[i], o)) return std::nullopt;
    } else if (args[i].rfind("--", 0) == 0 || haveFile) {
      return std::nullopt;
    } else {
      o.file = args[i], haveFile = true;
    }
  }
  if (!haveFile) return std::nullopt;
  return o;
}

void WriteState(JsonWriter& j, const Viewer& v) {
  j.Key("state");
  j.BeginObject();
  j.Key("ShowTop"), j.Bool(v.view.ShowTop);
  j.Key("BoardScale"), j.Number(v.view.BoardScale);
  j.Key("CentreX"), j.Number(v.view.CentreX);
  j.Key("CentreY"), j.Number(v.view.CentreY);
  j.Key("ExtentX"), j.Number(v.view.ExtentX);
  j.Key("ExtentY"), j.Number(v.view.ExtentY);
  j.EndObject();
}

void WriteCounts(JsonWriter& j, const Board& b) {
  j.Key("counts");
  j.BeginObject();
  j.Key("Outline"), j.Number(double(b.Outline.size()));
  j.Key("TopPins"), j.Number(double(b.TopPins.size()));
  j.Key("BottomPins"), j.Number(double(b.BottomPins.size()));
  j.Key("TopParts"), j.Number(double(b.TopParts.size()));
  j.Key("BottomParts"), j.Number(double(b.BottomParts.size()));
  j.Key("TopNails"), j.Number(double(b.TopNails.size()));
  j.Key("BottomNails"), j.Number(double(b.BottomNails.size()));
  j.EndObject();
}

void Field(JsonWriter& j, const char* name, double value) {
  j.Key(name), j.Number(value);
}
void Field(JsonWriter& j, const char* name, const std::string& text) {
  j.Key(name), j.String(text);
}

void WriteRecord(JsonWriter& j, const OutlinePoint& p) {
  Field(j, "X", p.X), Field(j, "Y", p.Y), Field(j, "R", p.R);
}
void WriteRecord(JsonWriter& j, const PinRecord& p) {
  Field(j, "X", p.X), Field(j, "Y", p.Y), Field(j, "Pin", p.Pin), Field(j, "Name", p.Name);
  Field(j, "Part", p.Part), Field(j, "Layer", p.Layer), Field(j, "Net", p.Net);
  Field(j, "Colour", p.Colour);
}
void WriteRecord(JsonWriter& j, const PartBox& p) {
  Field(j, "X1", p.X1), Field(j, "Y1", p.Y1), Field(j, "X2", p.X2), Field(j, "Y2", p.Y2);
  Field(j, "Name", p.Name), Field(j, "Colour", p.Colour);
}
void WriteRecord(JsonWriter& j, const NailRecord& n) {
  Field(j, "X", n.X), Field(j, "Y", n.Y), Field(j, "Nail", n.Nail), Field(j, "Type", n.Type);
  Field(j, "Grid", n.Grid), Field(j, "NetName", n.NetName), Field(j, "Colour", n.Colour);
}

template <class Record>
void WriteArray(JsonWriter& j, const char* name, const std::vector<Record>& records) {
  j.Key(name);
  j.BeginArray();
  for (const auto& r : records) {
    j.BeginObject();
    WriteRecord(j, r);
    j.EndObject();
  }
  j.EndArray();
}

void WriteRecords(JsonWriter& j, const Board& b) {
  j.Key("records");
  j.BeginObject();
  WriteArray(j, "Outline", b.Outline);
  WriteArray(j, "TopPins", b.TopPins);
  WriteArray(j, "BottomPins", b.BottomPins);
  WriteArray(j, "TopParts", b.TopParts);
  WriteArray(j, "BottomParts", b.BottomParts);
  WriteArray(j, "TopNails", b.TopNails);
  WriteArray(j, "BottomNails", b.BottomNails);
  j.EndObject();
}

}  // namespace

std::string LoadInfoJson(const std::string& file, const ToolBoard& board, const LoadResult& result,
                         bool records) {
  const Viewer& v = board.v;
  JsonWriter j;
  j.BeginObject();
  j.Key("file"), j.String(file);
  j.Key("loaded"), j.Bool(result.loaded);
  j.Key("error");
  if (result.loaded)
    j.Null();
  else
    j.String(result.error);
  j.Key("messages");
  j.BeginArray();
  for (const auto& m : board.shell.Messages()) j.String(m);
  j.EndArray();
  WriteState(j, v);
  WriteCounts(j, v.board);
  if (records) WriteRecords(j, v.board);
  if (result.loaded) WriteCadFacts(j, file);
  j.EndObject();
  return j.Text() + "\n";
}

int Info(const Args& args) {
  const auto options = ParseInfoArgs(args);
  if (!options || AsksForHelp(args)) return PrintUsage(kInfoUsage, AsksForHelp(args));
  ToolBoard board(options->width, options->height);
  const LoadResult result = board.Load(options->file);
  const std::string json = LoadInfoJson(options->file, board, result, options->records);
  Print(json);
  const bool written = OutputWritten("info");
  // The program ends with this subcommand: the board is not freed record by record first.
  std::fflush(nullptr);
  std::_Exit(result.loaded && written ? kOk : kFailed);
}

}  // namespace orvane::ovdtool

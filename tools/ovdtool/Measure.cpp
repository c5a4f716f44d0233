// ovdtool measure FILE FROM TO [--unit file|inch|mil|mm]: the distance between two points of
// the board as the viewer's measure gives it, as one JSON object. FROM and TO are each a
// nail's name, PART.PIN, or X,Y in file units. --unit says what one file unit is; without it
// the numbers are file units and nothing is converted.

#include <cstdio>
#include <optional>
#include <string>

#include "JsonWriter.h"
#include "Subcommands.h"
#include "ToolBoard.h"
#include "probe/Measure.h"

namespace orvane::ovdtool {

namespace {

constexpr const char* kMeasureUsage =
    "usage: ovdtool measure FILE FROM TO [--unit file|inch|mil|mm]\n"
    "       FROM and TO: a nail's name, PART.PIN, or X,Y in file units\n";

struct MeasureArgs {
  std::string file, from, to;
  LengthUnit unit = LengthUnit::File;
};

std::optional<MeasureArgs> ParseArgs(const Args& args) {
  MeasureArgs m;
  std::vector<std::string> words;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--unit") {
      const auto unit = i + 1 < args.size() ? UnitNamed(args[i + 1]) : std::nullopt;
      if (!unit) return std::nullopt;
      m.unit = *unit;
      ++i;
    } else if (args[i].rfind("--", 0) == 0) {
      return std::nullopt;
    } else {
      words.push_back(args[i]);
    }
  }
  if (words.size() != 3) return std::nullopt;
  m.file = words[0], m.from = words[1], m.to = words[2];
  return m;
}

const char* KindName(EndKind kind) {
  switch (kind) {
    case EndKind::Pin: return "pin";
    case EndKind::Nail: return "nail";
    case EndKind::PartCorner: return "partCorner";
    case EndKind::Point: break;
  }
  return "point";
}

void WriteEnd(JsonWriter& json, const MeasureEnd& end) {
  json.BeginObject();
  json.Key("kind");
  json.String(KindName(end.kind));
  if (end.kind != EndKind::Point) {
    json.Key("name");
    json.String(end.name);
    json.Key("side");
    json.String(end.top ? "top" : "bottom");
  }
  json.Key("x");
  json.Number(end.at.x);
  json.Key("y");
  json.Number(end.at.y);
  json.EndObject();
}

std::string MeasureJson(const Measurement& m, LengthUnit unit) {
  JsonWriter json;
  json.BeginObject();
  json.Key("from");
  WriteEnd(json, m.from);
  json.Key("to");
  WriteEnd(json, m.to);
  for (const auto& [name, value] :
       {std::pair{"dx", m.dx}, std::pair{"dy", m.dy}, std::pair{"distance", m.distance},
        std::pair{"angle", m.angle}}) {
    json.Key(name);
    json.Number(value);
  }
  json.Key("unit");
  json.String(UnitName(unit));
  if (m.from.kind == EndKind::Nail && m.to.kind == EndKind::Nail) {
    // The pitch in mils; null when the file's unit is not known, 0 closer than the narrowest.
    json.Key("probeClass");
    if (const auto pitch = ProbePitch(m.distance, unit))
      json.Number(*pitch);
    else
      json.Null();
  }
  json.EndObject();
  return json.Text() + "\n";
}

}  // namespace

int MeasureBetween(const Args& args) {
  const std::optional<MeasureArgs> m = ParseArgs(args);
  if (!m) {
    std::fputs(kMeasureUsage, stderr);
    return kUsage;
  }
  ToolBoard board;
  const LoadResult result = board.Load(m->file);
  if (!result.loaded) {
    const std::string json = LoadInfoJson(m->file, board, result, false);
    std::fwrite(json.data(), 1, json.size(), stdout);
    return kFailed;
  }
  const std::optional<MeasureEnd> from = EndNamed(board.v, m->from);
  const std::optional<MeasureEnd> to = EndNamed(board.v, m->to);
  for (const auto& [end, text] : {std::pair{&from, &m->from}, std::pair{&to, &m->to}}) {
    if (!*end) {
      std::fprintf(stderr, "ovdtool measure: the board holds no nail or pin named %s\n",
                   text->c_str());
      return kFailed;
    }
  }
  const std::string json = MeasureJson(Measure(*from, *to), m->unit);
  std::fwrite(json.data(), 1, json.size(), stdout);
  return kOk;
}

}  // namespace orvane::ovdtool

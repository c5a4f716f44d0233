#include "LargeGenCad.h"

#include <map>
#include <vector>

#include "largeboard/LargeBoard.h"
#include "model/ValueText.h"

namespace orvane::bench {

namespace {

std::string Text(const Value& v) {
  return TextOf(v);
}

double Number(const Value& v) {
  return std::get<double>(v);
}

struct Writer {
  GenCadText out;
  void Line(const std::string& line) {
    out.text += line;
    out.text += '\n';
    ++out.records;
  }
};

std::string N(double v) {
  return NumberText(v);
}

}  // namespace

GenCadText LargeGenCad(int scale) {
  const Tables tables = LargeBoardTables(scale);
  const Table &layout = tables[0], &pins = tables[1], &nails = tables[2];
  Writer w;
  for (const char* l : {"$HEADER", "GENCAD 1.4", "UNITS MM", "$ENDHEADER", "$BOARD"}) w.Line(l);
  for (size_t i = 1; i < layout.rows.size(); ++i)
    w.Line("LINE " + N(Number(layout.rows[i - 1][0])) + " " + N(Number(layout.rows[i - 1][1])) +
           " " + N(Number(layout.rows[i][0])) + " " + N(Number(layout.rows[i][1])));
  for (const char* l : {"$ENDBOARD", "$PADS", "PAD P1 ROUND 0", "$ENDPADS", "$SHAPES"}) w.Line(l);
  std::map<std::string, std::vector<size_t>> parts;  // part -> its pins' rows
  std::map<std::string, std::vector<size_t>> nets;
  for (size_t i = 0; i < pins.rows.size(); ++i) {
    parts[Text(pins.rows[i][4])].push_back(i);
    nets[Text(pins.rows[i][6])].push_back(i);
  }
  for (const auto& [part, rows] : parts) {
    const auto& first = pins.rows[rows[0]];
    w.Line("SHAPE S_" + part);
    for (size_t r : rows) {
      const auto& p = pins.rows[r];
      const bool through = Number(p[5]) == 0;
      w.Line("PIN " + Text(p[3]) + " P1 " + N(Number(p[0]) - Number(first[0])) + " " +
             N(Number(p[1]) - Number(first[1])) + (through ? " ALL 0 0" : " TOP 0 0"));
    }
  }
  w.Line("$ENDSHAPES");
  w.Line("$COMPONENTS");
  for (const auto& [part, rows] : parts) {
    const auto& first = pins.rows[rows[0]];
    w.Line("COMPONENT " + part);
    w.Line("PLACE " + N(Number(first[0])) + " " + N(Number(first[1])));
    w.Line(Text(first[7]) == "(B)" ? "LAYER BOTTOM" : "LAYER TOP");
    w.Line("ROTATION 0");
    w.Line("SHAPE S_" + part + " 0 0");
  }
  w.Line("$ENDCOMPONENTS");
  w.Line("$SIGNALS");
  for (const auto& [net, rows] : nets) {
    if (net.empty()) continue;  // pins on no net
    w.Line("SIGNAL " + net);
    for (size_t r : rows) w.Line("NODE " + Text(pins.rows[r][4]) + " " + Text(pins.rows[r][3]));
  }
  w.Line("$ENDSIGNALS");
  w.Line("$TESTPINS");
  for (const auto& n : nails.rows)
    w.Line("TESTPIN " + Text(n[2]) + " " + N(Number(n[0])) + " " + N(Number(n[1])) + " P1 " +
           (Text(n[6]) == "(T)" ? "TOP " : "BOTTOM ") + Text(n[5]));
  w.Line("$ENDTESTPINS");
  return std::move(w.out);
}

}  // namespace orvane::bench

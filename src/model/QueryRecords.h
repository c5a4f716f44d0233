#pragma once
// Board records from the rows of the board queries, at a load's fitted scale. Every
// failure is an Error naming table, column and row (or part, for a part box); a
// coordinate that is NaN or infinite is one.

#include <cstdint>
#include <string>
#include <vector>

#include "model/BoardQueries.h"
#include "model/Records.h"
#include "model/Result.h"

namespace orvane {

// What the records of one load take from the viewer, read once.
struct RecordSettings {
  int32_t scale;      // BoardScale
  double partMargin;  // the part margin in canvas twips
  int16_t pinNailColour, partColour;
};

// Outline points from the rows of "select * from layout": X = x * scale, Y = -y * scale,
// R = r passed through its text form.
Result<std::vector<OutlinePoint>> ReadOutline(const QueryResult& r, int32_t scale);

// Pins from the rows of a pin query: positions scaled with y negated, Pin and Layer
// rounded half to even to 16 bits (outside that range is an Error), texts as text.
Result<std::vector<PinRecord>> ReadPins(const QueryResult& r, const RecordSettings& s);

// Part boxes from the rows of a part-box query (Y1, Y2 already over -y), each edge scaled
// and widened by the part margin: PartBoxesAt of ReadPartEdges.
Result<std::vector<PartBox>> ReadParts(const QueryResult& r, const RecordSettings& s);

// A part's box as its query gives it, in file units, before scale and margin.
struct PartEdges {
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
  std::string name;
};

// The edges of the rows of a part-box query, each a finite number.
Result<std::vector<PartEdges>> ReadPartEdges(const QueryResult& r);

// The boxes of edges at the scale, widened by the part margin, in the part colour.
std::vector<PartBox> PartBoxesAt(std::vector<PartEdges>&& edges, const RecordSettings& s);

// Nails from the rows of a nail query: positions scaled with y negated, texts as text.
Result<std::vector<NailRecord>> ReadNails(const QueryResult& r, const RecordSettings& s);

}  // namespace orvane

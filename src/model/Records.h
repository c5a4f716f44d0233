#pragma once
// The records of a loaded board, held in canvas twips (X right, Y down).

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// One vertex of the board outline.
struct OutlinePoint {
  double X = 0;
  double Y = 0;
  double R = 0;  // the row's r value as read; nothing else reads it
};

// One component pin.
struct PinRecord {
  double X = 0;
  double Y = 0;
  int16_t Pin = 0;
  std::string Name;
  std::string Part;
  int16_t Layer = 0;  // 1 top, 2 bottom, 0 both sides
  std::string Net;
  int16_t Colour = 0;  // palette index
};

// The rectangle drawn round one component on one side.
struct PartBox {
  double X1 = 0;
  double Y1 = 0;
  double X2 = 0;
  double Y2 = 0;
  std::string Name;
  int16_t Colour = 0;
};

// One test nail.
struct NailRecord {
  double X = 0;
  double Y = 0;
  std::string Nail;
  std::string Type;
  std::string Grid;
  std::string NetName;
  int16_t Colour = 0;
};

// The seven arrays of one board, replaced whole by each successful load.
struct Board {
  std::vector<OutlinePoint> Outline;
  std::vector<PinRecord> TopPins;
  std::vector<PinRecord> BottomPins;
  std::vector<PartBox> TopParts;
  std::vector<PartBox> BottomParts;
  std::vector<NailRecord> TopNails;
  std::vector<NailRecord> BottomNails;
};

}  // namespace orvane

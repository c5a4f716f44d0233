#pragma once
// The pure step of a load: a board file's tables, read through the eight board queries,
// become a board fitted to the canvas. No window and no shell take part.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Records.h"
#include "model/Result.h"
#include "model/Table.h"

namespace orvane {

// The view state a load computes before it takes effect.
struct BoardFit {
  int32_t BoardScale = 0;
  double CentreX = 0, CentreY = 0, ExtentX = 0, ExtentY = 0;
};

// A board read completely, ready to replace the one shown.
struct LoadedBoard {
  Board board;
  BoardFit fit;
};

// What a read needs of the window: the canvas size in twips and the settings that shape
// the records.
struct ReadSettings {
  float canvasWidth = 0;
  float canvasHeight = 0;
  float PartMargin = 1.1f;
  int16_t MarkSizeDivisor = 130;
  int16_t PinNailColour = 7;
  int16_t PartColour = 7;
};

struct BoardReading {
  // The messages of the queries that found nothing (each array then holds one all-zero
  // placeholder record), in the order they arose; shown before the failure, if any.
  std::vector<std::string> notices;
  Result<LoadedBoard> board;
};

// Reads the outline, fits it into the canvas, and fills the seven arrays in query order.
// A failure names the file and the cause; "No fond the out line" stands alone.
BoardReading ReadBoard(const Tables& tables, const std::string& path, const ReadSettings& s);

// "Can't load the board file PATH: CAUSE", the text of every failed load.
std::string CantLoadMessage(const std::string& path, const std::string& cause);

}  // namespace orvane

#pragma once
// The pure step of a load: a board file's tables, read through the eight board queries,
// become a board fitted to the canvas. No window and no shell take part.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/QueryRecords.h"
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

// The settings that shape the records, at the values the main window loads with.
inline constexpr float kPartMargin = 1.1f;
inline constexpr int16_t kMarkSizeDivisor = 130;
inline constexpr int16_t kPinNailColour = 7;
inline constexpr int16_t kPartColour = 7;

// What a read needs of the window: the canvas size in twips and the settings that shape
// the records.
struct ReadSettings {
  float canvasWidth = 0;
  float canvasHeight = 0;
  float PartMargin = kPartMargin;
  int16_t MarkSizeDivisor = kMarkSizeDivisor;
  int16_t PinNailColour = kPinNailColour;
  int16_t PartColour = kPartColour;
};

struct BoardReading {
  // The messages of the queries that found nothing (each array then holds one all-zero
  // placeholder record), in the order they arose; a load shows them only when the board
  // is read, for a failure is shown alone.
  std::vector<std::string> notices;
  Result<LoadedBoard> board;
};

// Reads the outline, fits it into the canvas, and fills the seven arrays in query order.
// A failure names the file and the cause; "No fond the out line" stands alone.
BoardReading ReadBoard(const Tables& tables, const std::string& path, const ReadSettings& s);

// The scale that fits the outline's extents (Xmax, Xmin, Ymax, Ymin in file units, y
// negated) into a canvas of width x height twips, and the centre at that scale.
Result<BoardFit> FitBoard(const std::array<double, 4>& extents, float width, float height);

// The first steps of ReadBoard: the outline's extents, the fit and the outline points,
// from the tables' layout table. The board holds only its Outline.
Result<LoadedBoard> ReadOutlineAndFit(const Tables& tables, const std::string& path,
                                      const ReadSettings& s);

// What the records of a load at the fitted scale take from the settings.
RecordSettings RecordSettingsAt(const ReadSettings& s, int32_t scale);

// A board file's contents as its reader hands them over, read into a board at a load.
class BoardSource {
 public:
  virtual ~BoardSource() = default;
  // Gives what ReadBoard gives for the file's tables. It may hand over what it holds, so a
  // second call may take longer than the first.
  virtual BoardReading Read(const std::string& path, const ReadSettings& s) = 0;
};

// What a board reader gives for a file: its tables, or a source that reads them its own way.
struct BoardFile {
  BoardFile(Tables t) : tables(std::move(t)) {}
  explicit BoardFile(std::unique_ptr<BoardSource> s) : source(std::move(s)) {}

  // ReadBoard of the tables, or what the source reads.
  BoardReading Read(const std::string& path, const ReadSettings& s) {
    return source ? source->Read(path, s) : ReadBoard(tables, path, s);
  }

  Tables tables;
  std::unique_ptr<BoardSource> source;
};

// "Can't load the board file PATH: CAUSE", the text of every failed load.
std::string CantLoadMessage(const std::string& path, const std::string& cause);

}  // namespace orvane

#include "reader/StreamBoard.h"

#include <optional>

#include "model/BoardQueries.h"
#include "model/QueryRecords.h"
#include "model/ValueText.h"

namespace orvane {

namespace {

// The rows kept by a query of whole rows, a chunk at a time, read into records by the
// same function that reads a whole query's result.
template <class Record>
class RecordChunks {
 public:
  using ReadRows = Result<std::vector<Record>> (*)(const QueryResult&, const RecordSettings&);

  RecordChunks(const Table& header, ReadRows read, size_t reserve) : read_(read) {
    chunk_.table = header.name;
    for (const Column& c : header.columns) chunk_.columns.push_back(c.name);
    chunk_.computed.resize(kChunk);
    records_.reserve(reserve);
  }

  // Takes a kept row (index from 0 in its table). False when the records cannot be read.
  bool Add(const std::vector<Value>& row, size_t index, const RecordSettings& s) {
    chunk_.computed[chunk_.rows.size()] = row;  // the room of the row before is used again
    chunk_.rows.push_back(&chunk_.computed[chunk_.rows.size()]);
    chunk_.tableRows.push_back(index + 1);
    return chunk_.rows.size() < kChunk || Flush(s);
  }

  // The records of every row added; nullopt when they cannot be read.
  std::optional<std::vector<Record>> Take(const RecordSettings& s) {
    if (!Flush(s)) return std::nullopt;
    return std::move(records_);
  }

 private:
  static constexpr size_t kChunk = 1024;

  bool Flush(const RecordSettings& s) {
    if (chunk_.rows.empty()) return true;
    auto records = read_(chunk_, s);
    chunk_.rows.clear();
    chunk_.tableRows.clear();
    if (!records) return false;
    records_.insert(records_.end(), std::make_move_iterator(records->begin()),
                    std::make_move_iterator(records->end()));
    return true;
  }

  ReadRows read_;
  QueryResult chunk_;
  std::vector<Record> records_;
};

// One query over the rows of the table it reads, with where its kept rows go.
template <class Record>
struct WholeRows {
  RowQuery query;
  RecordChunks<Record> records;
};

// The part boxes of one side.
struct PartBoxes {
  RowQuery query;
};

// Reads the board from the rows as the stream hands them over. Gives up at the first thing
// that is not the plain case; the board is then read the long way.
class OnePass : public StreamRowSink {
 public:
  OnePass(const std::string& path, const ReadSettings& settings)
      : path_(path), settings_(settings) {}

  bool gaveUp = false;

  void BeginTable(const Table& header, uint64_t rows) override {
    if (gaveUp) return;
    const size_t index = tables_++;
    row_ = 0;
    if (index == 0) {
      gaveUp = !EqualsIgnoringCase(header.name, "layout");
      layout_.push_back({header.name, header.columns, {}});
    } else if (index == 1) {
      gaveUp = !EqualsIgnoringCase(header.name, "pin") || !BeginPins(header, rows);
    } else if (index == 2) {
      gaveUp = !EqualsIgnoringCase(header.name, "Nail") || !BeginNails(header, rows);
    }
  }

  bool Row(std::vector<Value>& row) override {
    if (gaveUp) return false;
    const size_t index = row_++;
    if (tables_ == 1) {
      layout_[0].rows.push_back(std::move(row));
    } else if (tables_ == 2) {
      gaveUp = !PinRow(row, index);
    } else if (tables_ == 3) {
      gaveUp = !NailRow(row, index);
    }
    return !gaveUp;
  }

  // The board read, once every row was taken; nullopt when the long way must read it.
  std::optional<BoardReading> Finish() {
    if (gaveUp || tables_ < 3) return std::nullopt;
    BoardReading reading{{}, Error{}};
    Board& b = loaded_->board;
    if (!Take(reading, *topPins_, b.TopPins, "No fond the Top pin") ||
        !Take(reading, *bottomPins_, b.BottomPins, "No fond the  Bottom Pin  ") ||
        !TakeParts(reading, *topParts_, b.TopParts, "No fond the Top Part ") ||
        !TakeParts(reading, *bottomParts_, b.BottomParts, "No fond the Bottom Part!") ||
        !Take(reading, *bottomNails_, b.BottomNails, "No fond the Bottom nail") ||
        !Take(reading, *topNails_, b.TopNails, "No fond the Top Nail"))
      return std::nullopt;
    reading.board = std::move(*loaded_);
    return reading;
  }

 private:
  // The layout is read whole first: the fit gives the scale of every record after it.
  bool BeginPins(const Table& header, uint64_t rows) {
    auto loaded = ReadOutlineAndFit(layout_, path_, settings_);
    if (!loaded) return false;
    loaded_ = std::move(*loaded);
    records_ = RecordSettingsAt(settings_, loaded_->fit.BoardScale);
    layout_.clear();
    pinHeader_ = std::make_unique<Table>(Table{header.name, header.columns, {}});
    auto top = RowQuery::Over(*pinHeader_, kTopPinsQuery);
    auto bottom = RowQuery::Over(*pinHeader_, kBottomPinsQuery);
    auto topParts = RowQuery::Over(*pinHeader_, kTopPartsQuery);
    auto bottomParts = RowQuery::Over(*pinHeader_, kBottomPartsQuery);
    if (!top || !bottom || !topParts || !bottomParts) return false;
    topPins_.emplace(std::move(*top), RecordChunks<PinRecord>(*pinHeader_, ReadPins, rows));
    bottomPins_.emplace(std::move(*bottom), RecordChunks<PinRecord>(*pinHeader_, ReadPins, rows));
    topParts_.emplace(std::move(*topParts));
    bottomParts_.emplace(std::move(*bottomParts));
    return true;
  }

  bool BeginNails(const Table& header, uint64_t rows) {
    nailHeader_ = std::make_unique<Table>(Table{header.name, header.columns, {}});
    auto bottom = RowQuery::Over(*nailHeader_, kBottomNailsQuery);
    auto top = RowQuery::Over(*nailHeader_, kTopNailsQuery);
    if (!bottom || !top) return false;
    const auto read = ReadNails;
    bottomNails_.emplace(std::move(*bottom), RecordChunks<NailRecord>(*nailHeader_, read, rows));
    topNails_.emplace(std::move(*top), RecordChunks<NailRecord>(*nailHeader_, read, rows));
    return true;
  }

  template <class Record>
  bool Keep(WholeRows<Record>& w, const std::vector<Value>& row, size_t index) {
    auto keep = w.query.Keeps(row, index);
    return keep && (!*keep || w.records.Add(row, index, records_));
  }

  static bool Group(PartBoxes& p, const std::vector<Value>& row, size_t index) {
    auto keep = p.query.Keeps(row, index);
    return keep && (!*keep || !p.query.Group(row, index));
  }

  bool PinRow(const std::vector<Value>& row, size_t index) {
    return Keep(*topPins_, row, index) && Keep(*bottomPins_, row, index) &&
           Group(*topParts_, row, index) && Group(*bottomParts_, row, index);
  }

  bool NailRow(const std::vector<Value>& row, size_t index) {
    return Keep(*bottomNails_, row, index) && Keep(*topNails_, row, index);
  }

  // The records of one query into array; an empty result adds its notice and leaves one
  // all-zero placeholder record, as ReadBoard does.
  template <class Record>
  bool Take(BoardReading& reading, WholeRows<Record>& w, std::vector<Record>& array,
            const char* emptyMessage) {
    auto records = w.records.Take(records_);
    if (!records) return false;
    array = std::move(*records);
    if (!array.empty()) return true;
    reading.notices.push_back(emptyMessage);
    array.resize(1);
    return true;
  }

  bool TakeParts(BoardReading& reading, PartBoxes& p, std::vector<PartBox>& array,
                 const char* emptyMessage) {
    const QueryResult result = p.query.GroupedResult();
    if (result.rows.empty()) {
      reading.notices.push_back(emptyMessage);
      array.resize(1);
      return true;
    }
    auto parts = ReadParts(result, records_);
    if (parts) array = std::move(*parts);
    return parts.ok();
  }

  const std::string& path_;
  const ReadSettings& settings_;
  size_t tables_ = 0, row_ = 0;
  Tables layout_;
  std::optional<LoadedBoard> loaded_;
  RecordSettings records_{};
  std::unique_ptr<Table> pinHeader_, nailHeader_;
  std::optional<WholeRows<PinRecord>> topPins_, bottomPins_;
  std::optional<PartBoxes> topParts_, bottomParts_;
  std::optional<WholeRows<NailRecord>> bottomNails_, topNails_;
};

class StreamSource : public BoardSource {
 public:
  StreamSource(std::string stream, const StreamLimits& limits)
      : stream_(std::move(stream)), limits_(limits) {}

  BoardReading Read(const std::string& path, const ReadSettings& s) const override {
    OnePass pass(path, s);
    auto decoded = DecodeReaderStream(stream_, pass, limits_);
    if (!pass.gaveUp) {
      if (!decoded) return {{}, Error{CantLoadMessage(path, decoded.error().message)}};
      if (auto reading = pass.Finish()) return std::move(*reading);
    }
    auto tables = DecodeReaderStream(stream_, limits_);
    if (!tables) return {{}, Error{CantLoadMessage(path, tables.error().message)}};
    return ReadBoard(*tables, path, s);
  }

 private:
  std::string stream_;
  StreamLimits limits_;
};

}  // namespace

std::unique_ptr<BoardSource> StreamBoardSource(std::string stream, const StreamLimits& limits) {
  return std::make_unique<StreamSource>(std::move(stream), limits);
}

}  // namespace orvane

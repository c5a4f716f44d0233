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

  // Takes a kept row (index from 0 in its table), its values moved when take, else
  // copied. False when the records cannot be read.
  bool Add(std::vector<Value>& row, size_t index, const RecordSettings& s, bool take) {
    std::vector<Value>& kept = chunk_.computed[chunk_.rows.size()];
    if (take)
      kept.swap(row);  // row gets the room of an earlier row, to decode into
    else
      kept = row;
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
  static constexpr size_t kChunk = 64;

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
  WholeRows(RowQuery q, RecordChunks<Record> r) : query(std::move(q)), records(std::move(r)) {}
  RowQuery query;
  RecordChunks<Record> records;
};

// The part boxes of one side.
struct PartBoxes {
  explicit PartBoxes(RowQuery q) : query(std::move(q)) {}
  RowQuery query;
};

// What the one pass reads before the canvas is known: the layout table whole, the pins and
// nails at scale 1 (x and -y as read, which a multiplication by the scale later makes
// exactly what a read at that scale gives), the part groups, and the notices of the
// queries that found nothing. An empty array there is a query that found nothing.
struct UnscaledBoard {
  Tables layout;
  std::vector<PinRecord> topPins, bottomPins;
  QueryResult topParts, bottomParts;
  std::vector<NailRecord> bottomNails, topNails;
  std::vector<std::string> notices;
};

// Reads the board from the rows as the stream hands them over. Gives up at the first thing
// that is not the plain case; the board is then read the long way.
class OnePass : public StreamRowSink {
 public:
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

  // What was read, once every row was taken; nullopt when the long way must read it.
  std::optional<UnscaledBoard> Finish() {
    if (gaveUp || tables_ < 3) return std::nullopt;
    UnscaledBoard b;
    b.layout = std::move(layout_);
    if (!Take(b, *topPins_, b.topPins, "No fond the Top pin") ||
        !Take(b, *bottomPins_, b.bottomPins, "No fond the  Bottom Pin  ") ||
        !TakeParts(b, *topParts_, b.topParts, "No fond the Top Part ") ||
        !TakeParts(b, *bottomParts_, b.bottomParts, "No fond the Bottom Part!") ||
        !Take(b, *bottomNails_, b.bottomNails, "No fond the Bottom nail") ||
        !Take(b, *topNails_, b.topNails, "No fond the Top Nail"))
      return std::nullopt;
    return b;
  }

 private:
  bool BeginPins(const Table& header, uint64_t rows) {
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

  // Hands the row to the two queries of whole rows of its table: the last that keeps it
  // takes its values.
  template <class Record>
  bool Keep(WholeRows<Record>& first, WholeRows<Record>& second, std::vector<Value>& row,
            size_t index) {
    auto one = first.query.Keeps(row, index), two = second.query.Keeps(row, index);
    if (!one || !two) return false;
    if (*one && !first.records.Add(row, index, records_, !*two)) return false;
    return !*two || second.records.Add(row, index, records_, true);
  }

  static bool Group(PartBoxes& p, const std::vector<Value>& row, size_t index) {
    auto keep = p.query.Keeps(row, index);
    // A failing row gives up the one pass; the long way reads the board again and reports it.
    return keep && (!*keep || p.query.Group(row, index).ok());
  }

  // The part groups read the row before the pins take its values.
  bool PinRow(std::vector<Value>& row, size_t index) {
    return Group(*topParts_, row, index) && Group(*bottomParts_, row, index) &&
           Keep(*topPins_, *bottomPins_, row, index);
  }

  bool NailRow(std::vector<Value>& row, size_t index) {
    return Keep(*bottomNails_, *topNails_, row, index);
  }

  // The records of one query into array; an empty result adds its notice.
  template <class Record>
  bool Take(UnscaledBoard& b, WholeRows<Record>& w, std::vector<Record>& array,
            const char* emptyMessage) {
    auto records = w.records.Take(records_);
    if (!records) return false;
    array = std::move(*records);
    if (array.empty()) b.notices.push_back(emptyMessage);
    return true;
  }

  // The groups of a part-box query; they become boxes once the scale is known. Boxes that
  // cannot be made (a part with no number among its x) are read the long way.
  bool TakeParts(UnscaledBoard& b, PartBoxes& p, QueryResult& result, const char* emptyMessage) {
    result = p.query.GroupedResult();
    if (result.rows.empty()) b.notices.push_back(emptyMessage);
    return ReadParts(result, records_).ok();
  }

  size_t tables_ = 0, row_ = 0;
  Tables layout_;
  const RecordSettings records_{1, 0.0, 0, 0};  // at scale 1, texts and numbers as read
  std::unique_ptr<Table> pinHeader_, nailHeader_;
  std::optional<WholeRows<PinRecord>> topPins_, bottomPins_;
  std::optional<PartBoxes> topParts_, bottomParts_;
  std::optional<WholeRows<NailRecord>> bottomNails_, topNails_;
};

// The records of a query at the load's scale and colour; an empty array becomes the one
// all-zero placeholder record, as ReadBoard makes it.
template <class Record>
std::vector<Record> Scaled(std::vector<Record>&& records, int32_t scale, int16_t colour) {
  if (records.empty()) return std::vector<Record>(1);
  const double by = scale;
  for (Record& r : records) r.X *= by, r.Y *= by, r.Colour = colour;
  return std::move(records);
}

// Reads the stream in one pass as its bytes come (on the thread that reads the file); a
// load then only fits the outline and scales the records.
class StreamSource : public BoardSource {
 public:
  StreamSource(ByteSource& input, const StreamLimits& limits, LongWayTables longWay)
      : longWay_(std::move(longWay)) {
    OnePass pass;
    auto decoded = DecodeReaderStream(input, pass, limits);
    if (pass.gaveUp) return;
    if (!decoded) {
      problem_ = decoded.error().message;
      return;
    }
    read_ = pass.Finish();
  }

  // Why the stream is not valid, or the reader's own error; "" when neither.
  const std::string& Problem() const { return problem_; }

  BoardReading Read(const std::string& path, const ReadSettings& s) override {
    if (!problem_.empty()) return {{}, Error{CantLoadMessage(path, problem_)}};
    if (!read_) return LongWay(path, s);
    UnscaledBoard& u = *read_;
    auto loaded = ReadOutlineAndFit(u.layout, path, s);
    if (!loaded) return {{}, loaded.error()};
    const int32_t scale = loaded->fit.BoardScale;
    const RecordSettings records = RecordSettingsAt(s, scale);
    auto topParts = ReadParts(u.topParts, records), bottomParts = ReadParts(u.bottomParts, records);
    if (!topParts || !bottomParts) return LongWay(path, s);
    Board& b = loaded->board;
    b.TopPins = Scaled(std::move(u.topPins), scale, s.PinNailColour);
    b.BottomPins = Scaled(std::move(u.bottomPins), scale, s.PinNailColour);
    b.TopParts = topParts->empty() ? std::vector<PartBox>(1) : std::move(*topParts);
    b.BottomParts = bottomParts->empty() ? std::vector<PartBox>(1) : std::move(*bottomParts);
    b.BottomNails = Scaled(std::move(u.bottomNails), scale, s.PinNailColour);
    b.TopNails = Scaled(std::move(u.topNails), scale, s.PinNailColour);
    BoardReading reading{std::move(u.notices), std::move(*loaded)};
    read_.reset();  // taken: a later read goes the long way
    return reading;
  }

 private:
  BoardReading LongWay(const std::string& path, const ReadSettings& s) const {
    auto tables = longWay_();
    if (!tables) return {{}, Error{CantLoadMessage(path, tables.error().message)}};
    return ReadBoard(*tables, path, s);
  }

  LongWayTables longWay_;
  std::string problem_;  // why the stream is not valid
  std::optional<UnscaledBoard> read_;
};

}  // namespace

std::unique_ptr<BoardSource> StreamBoardSource(std::string stream, const StreamLimits& limits) {
  auto held = std::make_shared<const std::string>(std::move(stream));
  WholeStream whole(*held);
  return std::make_unique<StreamSource>(
      whole, limits, [held, limits] { return DecodeReaderStream(*held, limits); });
}

Result<std::unique_ptr<BoardSource>> ReadStreamBoard(ByteSource& input, const StreamLimits& limits,
                                                     LongWayTables longWay) {
  auto source = std::make_unique<StreamSource>(input, limits, std::move(longWay));
  if (!source->Problem().empty()) return Error{source->Problem()};
  return std::unique_ptr<BoardSource>(std::move(source));
}

}  // namespace orvane

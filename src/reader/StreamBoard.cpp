#include "reader/StreamBoard.h"

#include <optional>

#include "model/BoardQueries.h"
#include "model/QueryRecords.h"
#include "model/Transform.h"
#include "model/ValueText.h"

namespace orvane {

namespace {

// What the one pass reads before the canvas is known: the layout table whole, the pins and
// nails at scale 1 (x and -y as read, which a multiplication by the scale later makes
// exactly what a read at that scale gives), the part groups, and the notices of the
// queries that found nothing. An empty array there is a query that found nothing.
struct UnscaledBoard {
  Tables layout;
  std::vector<PinRecord> topPins, bottomPins;
  std::vector<PartEdges> topParts, bottomParts;
  std::vector<NailRecord> bottomNails, topNails;
  std::vector<std::string> notices;
};

// The queries of one table, with the records or groups of the rows kept so far.
template <class Record>
struct TableQueries {
  std::vector<RowQuery> groups;  // the part-box queries, for the pin table
  RowQuery first, second;        // the two queries of whole rows
  std::vector<Record> firstRecords, secondRecords;
};

// What a decoding thread makes of one block: the records of the rows each query of whole
// rows keeps, and the block's own part groups. Its rows are gone.
template <class Record>
struct BlockRecords : BlockWork {
  std::vector<RowQuery> groups;
  std::vector<Record> first, second;
};

// A query's result of the kept rows of a block, in the form the records are read from.
QueryResult KeptRows(const Table& header) {
  QueryResult r;
  r.table = header.name;
  for (const Column& c : header.columns) r.columns.push_back(c.name);
  return r;
}

void Keep(QueryResult& r, const std::vector<Value>& row, uint64_t index) {
  r.rows.push_back(&row);
  r.tableRows.push_back(static_cast<size_t>(index + 1));
}

// Reads the board from the rows as the stream hands them over. Gives up at the first thing
// that is not the plain case; the board is then read the long way. The rows of the pin and
// nail tables become records on the decoding threads, a block at a time (Prepare), and the
// blocks' records are joined in the stream's order (Block).
class OnePass : public StreamRowSink {
 public:
  bool gaveUp = false;

  void BeginTable(const Table& header, uint64_t rows) override {
    if (gaveUp) return;
    const size_t index = tables_++;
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
    if (tables_ == 1) layout_[0].rows.push_back(std::move(row));
    return true;  // the rows of a table after the three are not read
  }

  void Prepare(RowBlock& block) const override {
    if (tables_ == 2 && pins_) block.work = Records(*pins_, *pinHeader_, block, ReadPins);
    if (tables_ == 3 && nails_) block.work = Records(*nails_, *nailHeader_, block, ReadNails);
  }

  bool Block(RowBlock& block) override {
    if (gaveUp) return false;
    if (tables_ == 2)
      gaveUp = !Join(*pins_, block);
    else if (tables_ == 3)
      gaveUp = !Join(*nails_, block);
    else
      return StreamRowSink::Block(block);
    return !gaveUp;
  }

  // The part groups become their edges as soon as the pins are all read, while the nail
  // table is still on its way.
  void EndTable() override {
    if (gaveUp || tables_ != 2) return;
    gaveUp = !Edges(pins_->groups[0], topParts_) || !Edges(pins_->groups[1], bottomParts_);
    pins_->groups.clear();
  }

  // What was read, once every row was taken; nullopt when the long way must read it.
  std::optional<UnscaledBoard> Finish() {
    if (gaveUp || tables_ < 3) return std::nullopt;
    UnscaledBoard b;
    b.layout = std::move(layout_);
    Take(b, pins_->firstRecords, b.topPins, "No fond the Top pin");
    Take(b, pins_->secondRecords, b.bottomPins, "No fond the  Bottom Pin  ");
    Take(b, topParts_, b.topParts, "No fond the Top Part ");
    Take(b, bottomParts_, b.bottomParts, "No fond the Bottom Part!");
    Take(b, nails_->firstRecords, b.bottomNails, "No fond the Bottom nail");
    Take(b, nails_->secondRecords, b.topNails, "No fond the Top Nail");
    return b;
  }

 private:
  using ReadPinRows = decltype(&ReadPins);
  using ReadNailRows = decltype(&ReadNails);

  bool BeginPins(const Table& header, uint64_t rows) {
    pinHeader_ = std::make_unique<Table>(Table{header.name, header.columns, {}});
    auto top = RowQuery::Over(*pinHeader_, kTopPinsQuery);
    auto bottom = RowQuery::Over(*pinHeader_, kBottomPinsQuery);
    auto topParts = RowQuery::Over(*pinHeader_, kTopPartsQuery);
    auto bottomParts = RowQuery::Over(*pinHeader_, kBottomPartsQuery);
    if (!top || !bottom || !topParts || !bottomParts) return false;
    pins_.reset(new TableQueries<PinRecord>{{}, std::move(*top), std::move(*bottom), {}, {}});
    pins_->groups.push_back(std::move(*topParts));
    pins_->groups.push_back(std::move(*bottomParts));
    Reserve(*pins_, rows);
    return true;
  }

  bool BeginNails(const Table& header, uint64_t rows) {
    nailHeader_ = std::make_unique<Table>(Table{header.name, header.columns, {}});
    auto bottom = RowQuery::Over(*nailHeader_, kBottomNailsQuery);
    auto top = RowQuery::Over(*nailHeader_, kTopNailsQuery);
    if (!bottom || !top) return false;
    nails_.reset(new TableQueries<NailRecord>{{}, std::move(*bottom), std::move(*top), {}, {}});
    Reserve(*nails_, rows);
    return true;
  }

  template <class Record>
  static void Reserve(TableQueries<Record>& q, uint64_t rows) {
    q.firstRecords.reserve(static_cast<size_t>(rows));
    q.secondRecords.reserve(static_cast<size_t>(rows));
  }

  // The records of a block's rows, read by the same function that reads a whole query's
  // result, and its part groups; nullptr when a row or a record cannot be read.
  template <class Record, class ReadRows>
  std::unique_ptr<BlockWork> Records(const TableQueries<Record>& q, const Table& header,
                                     RowBlock& block, ReadRows read) const {
    auto work = std::make_unique<BlockRecords<Record>>();
    for (const RowQuery& g : q.groups) work->groups.push_back(g.Empty());
    QueryResult first = KeptRows(header), second = KeptRows(header);
    for (size_t i = 0; i < block.rows.size(); ++i) {
      const std::vector<Value>& row = block.rows[i];
      const uint64_t index = block.first + i;
      for (RowQuery& g : work->groups) {
        auto keep = g.Keeps(row, index);
        if (!keep || (*keep && !g.Group(row, index).ok())) return nullptr;
      }
      auto one = q.first.Keeps(row, index), two = q.second.Keeps(row, index);
      if (!one || !two) return nullptr;
      if (*one) Keep(first, row, index);
      if (*two) Keep(second, row, index);
    }
    auto firstRecords = read(first, records_), secondRecords = read(second, records_);
    if (!firstRecords || !secondRecords) return nullptr;
    work->first = std::move(*firstRecords);
    work->second = std::move(*secondRecords);
    block.rows.clear();  // freed here, on the decoding thread
    return work;
  }

  // Joins a block's records and groups to those of the blocks before it.
  template <class Record>
  static bool Join(TableQueries<Record>& q, RowBlock& block) {
    auto* work = dynamic_cast<BlockRecords<Record>*>(block.work.get());
    if (work == nullptr) return false;  // a row that is not the plain case
    Append(q.firstRecords, work->first);
    Append(q.secondRecords, work->second);
    for (size_t k = 0; k < q.groups.size(); ++k)
      if (!q.groups[k].Merge(work->groups[k]).ok()) return false;
    return true;
  }

  template <class Record>
  static void Append(std::vector<Record>& to, std::vector<Record>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
  }

  // The records of one query into array; an empty result adds its notice.
  template <class Record>
  static void Take(UnscaledBoard& b, std::vector<Record>& records, std::vector<Record>& array,
                   const char* emptyMessage) {
    array = std::move(records);
    if (array.empty()) b.notices.push_back(emptyMessage);
  }

  // The edges of the groups of a part-box query; they become boxes once the scale is
  // known. Boxes that cannot be made (a part with no number among its x) are read the long
  // way.
  static bool Edges(RowQuery& q, std::vector<PartEdges>& edges) {
    auto read = ReadPartEdges(q.GroupedResult());
    if (!read) return false;
    edges = std::move(*read);
    return true;
  }

  size_t tables_ = 0;
  Tables layout_;
  const RecordSettings records_{1, 0.0, 0, 0};  // at scale 1, texts and numbers as read
  std::unique_ptr<Table> pinHeader_, nailHeader_;
  std::unique_ptr<TableQueries<PinRecord>> pins_;
  std::unique_ptr<TableQueries<NailRecord>> nails_;
  std::vector<PartEdges> topParts_, bottomParts_;
};

// The pins and nails at the load's scale and colour, the arrays rewritten in runs on
// several threads at once, as a pan rewrites them.
void ScaleRecords(UnscaledBoard& u, int32_t scale, int16_t colour) {
  const double by = scale;
  const auto scaled = [&](auto& r) { r.X *= by, r.Y *= by, r.Colour = colour; };
  const auto rewritePart = [&](unsigned part, unsigned parts) {
    using transform_detail::RewriteRun;
    RewriteRun(u.topPins, part, parts, scaled);
    RewriteRun(u.bottomPins, part, parts, scaled);
    RewriteRun(u.bottomNails, part, parts, scaled);
    RewriteRun(u.topNails, part, parts, scaled);
  };
  transform_detail::RunInParts(
      u.topPins.size() + u.bottomPins.size() + u.bottomNails.size() + u.topNails.size(),
      rewritePart);
}

// The records of a query; an empty array becomes the one all-zero placeholder record, as
// ReadBoard makes it.
template <class Record>
std::vector<Record> OrPlaceholder(std::vector<Record>&& records) {
  if (records.empty()) return std::vector<Record>(1);
  return std::move(records);
}

// The part boxes of a query at the load's scale; none becomes the one all-zero placeholder.
std::vector<PartBox> Boxes(std::vector<PartEdges>&& edges, const RecordSettings& s) {
  if (edges.empty()) return std::vector<PartBox>(1);
  return PartBoxesAt(std::move(edges), s);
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
    Board& b = loaded->board;
    ScaleRecords(u, scale, s.PinNailColour);
    b.TopPins = OrPlaceholder(std::move(u.topPins));
    b.BottomPins = OrPlaceholder(std::move(u.bottomPins));
    b.TopParts = Boxes(std::move(u.topParts), records);
    b.BottomParts = Boxes(std::move(u.bottomParts), records);
    b.BottomNails = OrPlaceholder(std::move(u.bottomNails));
    b.TopNails = OrPlaceholder(std::move(u.topNails));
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

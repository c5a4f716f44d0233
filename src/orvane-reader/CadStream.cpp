#include "orvane-reader/CadStream.h"

#include "cad/CadFile.h"
#include "cad/CadTables.h"
#include "reader/ReaderStream.h"

namespace orvane {

namespace {

class StreamSink : public CadRowSink {
 public:
  bool BeginTable(const Table& header) override {
    return encoder.BeginTable(header.name, header.columns);
  }
  bool Row(const std::vector<Value>& row) override { return encoder.AddRow(row); }
  void EndTable() override { encoder.EndTable(); }

  StreamEncoder encoder;
};

}  // namespace

std::optional<std::string> CadReaderStream(const std::string& path) {
  if (!CadFormatOfFile(path)) return std::nullopt;
  Result<CadBoard> board = ReadCadFile(path);
  if (!board) return EncodeError(board.error().message);
  StreamSink sink;
  sink.encoder.Reserve(64 * (board->pins.size() + board->nails.size() + board->outline.size()));
  (void)EmitCadTables(*board, sink);  // a row the stream cannot take ends it in an error
  return sink.encoder.Finish();
}

}  // namespace orvane

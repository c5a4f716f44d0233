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

std::optional<std::string> CadReaderStream(std::string_view bytes, const std::string& name) {
  if (!CadFormatOf(bytes.substr(0, kCadHeadBytes))) return std::nullopt;
  Result<CadBoard> board = ReadCadBytes(bytes, name);
  if (!board) return EncodeError(board.error().message);
  StreamSink sink;
  sink.encoder.Reserve(64 * (board->pins.size() + board->nails.size() + board->outline.size()));
  (void)EmitCadTables(*board, sink);  // a row the stream cannot take ends it in an error
  return sink.encoder.Finish();
}

}  // namespace orvane

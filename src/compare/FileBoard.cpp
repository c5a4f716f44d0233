#include "compare/FileBoard.h"

#include <filesystem>

namespace orvane {

FileBoard FileBoardOf(LoadedBoard loaded, std::vector<std::string> notices) {
  FileBoard b;
  b.board = std::move(loaded.board);
  b.canvasPerFileUnit = loaded.fit.BoardScale;
  b.notices = std::move(notices);
  return b;
}

Result<FileBoard> ReadFileBoard(const BoardFileReader& reader, const std::string& path,
                                const ReadSettings& settings) {
  std::error_code ignored;
  if (path.empty() || !std::filesystem::is_regular_file(path, ignored))
    return Error{"Can't find the file " + path};
  Result<BoardFile> file = reader(path);
  if (!file) return Error{CantLoadMessage(path, file.error().message)};
  BoardReading reading = file->Read(path, settings);
  if (!reading.board) return reading.board.error();
  return FileBoardOf(std::move(*reading.board), std::move(reading.notices));
}

}  // namespace orvane

#include "commands/LoadBoard.h"

#include <filesystem>

#include "model/ReadBoard.h"
#include "platform/Paths.h"
#include "render/Renderer.h"
#include "view/NavigatorPan.h"
#include "view/Pan.h"

namespace orvane {

namespace {

LoadResult Fail(Viewer& v, const std::string& message) {
  v.shell.ShowMessage(message, MessageIcon::Critical);
  return {false, message};
}

ReadSettings ReadSettingsOf(const Viewer& v) {
  return {v.Picture1.Width(), v.Picture1.Height(), v.PartMargin,
          v.MarkSizeDivisor,  v.PinNailColour,     v.PartColour};
}

// Makes a board read completely the one shown: its top side, fitted and centred.
void ShowLoaded(Viewer& v, const std::string& path, LoadedBoard loaded) {
  v.board = std::move(loaded.board);
  v.ShowTop = true;
  v.BoardScale = loaded.fit.BoardScale;
  v.CentreX = loaded.fit.CentreX;
  v.CentreY = loaded.fit.CentreY;
  v.ExtentX = loaded.fit.ExtentX;
  v.ExtentY = loaded.fit.ExtentY;
  v.Frame = FileFrame::AtLoad(loaded.fit.BoardScale);
  v.Measuring = {};  // a ruler stood on the board before
  v.shell.SetSideCaption("TOP");
  v.shell.SetWindowCaption(path);
  v.shell.SetStatusText("");  // the readout named a pin or nail of the board before
  const float W = v.Picture1.Width(), H = v.Picture1.Height();
  PanBy(v, static_cast<float>(W / 2 - v.CentreX), static_cast<float>(H / 2 - v.CentreY));
  DrawNavigatorThumbnail(v);
  v.ThumbnailFrame = ThumbnailFrameOf(v);
  v.shell.EnableAllControls();
  v.shell.FocusCanvas();
}

LoadResult LoadAndShow(Viewer& v, const std::string& path) {
  std::error_code ignored;
  if (path.empty() || !std::filesystem::is_regular_file(platform::PathOf(path), ignored))
    return Fail(v, "Can't find the file " + path);
  BoardReading reading = [&] {
    // The file's contents go before the board is shown: only the records stay.
    Result<BoardFile> file = v.readBoardFile(path);
    if (!file) return BoardReading{{}, Error{CantLoadMessage(path, file.error().message)}};
    return file->Read(path, ReadSettingsOf(v));
  }();
  // A failure is shown alone: the empty results before it would only mislead, for no
  // board with their placeholders follows.
  if (!reading.board) return Fail(v, reading.board.error().message);
  for (const std::string& notice : reading.notices)
    v.shell.ShowMessage(notice, MessageIcon::Critical);
  ShowLoaded(v, path, std::move(*reading.board));
  return {true, ""};
}

}  // namespace

LoadResult LoadBoard(Viewer& v, const std::string& path) {
  v.shell.SetBusyPointer(true);
  LoadResult result = LoadAndShow(v, path);
  v.shell.SetBusyPointer(false);
  return result;
}

}  // namespace orvane

#include "commands/LoadBoard.h"

#include <filesystem>

#include "model/ReadBoard.h"
#include "platform/Paths.h"
#include "render/Renderer.h"
#include "render/SidePanes.h"
#include "view/NavigatorPan.h"
#include "view/Pan.h"

namespace orvane {

namespace {

LoadResult Fail(Viewer& v, const std::string& message) {
  v.shell.ShowMessage(message, MessageIcon::Critical);
  return {false, message};
}

// A board is fitted to the whole canvas: it opens on one side.
ReadSettings ReadSettingsOf(const Viewer& v) {
  const DrawingSurface& canvas = v.sides.canvas.Target();
  return {canvas.Width(),           canvas.Height(),
          v.settings.PartMargin,    v.settings.MarkSizeDivisor,
          v.settings.PinNailColour, v.settings.PartColour};
}

// Makes a board read completely the one shown: its top side alone, fitted and centred.
void ShowLoaded(Viewer& v, const std::string& path, LoadedBoard loaded) {
  v.board = std::move(loaded.board);
  v.view.ShowTop = true;
  v.sides.view = SideView::OneSide;
  ShowShownSide(v);
  v.view.BoardScale = loaded.fit.BoardScale;
  v.view.CentreX = loaded.fit.CentreX;
  v.view.CentreY = loaded.fit.CentreY;
  v.view.ExtentX = loaded.fit.ExtentX;
  v.view.ExtentY = loaded.fit.ExtentY;
  v.view.Frame = FileFrame::AtLoad(loaded.fit.BoardScale);
  v.marks.Measuring = {};  // a ruler stood on the board before
  v.shell.SetSideCaption("TOP");
  v.shell.SetWindowCaption(path);
  ShowStatus(v, "");  // the readout named a pin or nail of the board before
  const float W = v.Picture1.Width(), H = v.Picture1.Height();
  PanBy(v, static_cast<float>(W / 2 - v.view.CentreX), static_cast<float>(H / 2 - v.view.CentreY));
  DrawNavigatorThumbnail(v);
  v.view.ThumbnailFrame = ThumbnailFrameOf(v);
  EnableAllControls(v);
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

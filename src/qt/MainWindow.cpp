#include "qt/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <new>
#include <stdexcept>

#include "cad/CadFile.h"
#include "commands/LoadBoard.h"
#include "compare/CompareView.h"
#include "qt/AboutBox.h"
#include "qt/BoardCanvas.h"
#include "qt/BoardPrefetch.h"
#include "qt/FileExists.h"
#include "qt/FileNameText.h"
#include "qt/HelpWindow.h"
#include "qt/InputHold.h"
#include "qt/KeyPreview.h"
#include "qt/NavigatorView.h"
#include "qt/OpenFileDialog.h"
#include "qt/QtShell.h"
#include "qt/Twips.h"
#include "qt/WindowManagerClose.h"
#include "qt/lists/ListsWindow.h"
#include "reader/BoardFileReader.h"
#include "reader/LargePageHeap.h"
#include "render/WindowLayout.h"

// The banner is a resource of a static library, which the linker keeps only when asked.
static void InitResources() {
  Q_INIT_RESOURCE(orvane_app);
}

namespace orvane {

namespace {

// The board file among dropped URLs: the first local file named *.ovd or whose content
// is that of a GenCAD or IPC-D-356 file.
std::optional<std::string> DroppedBoard(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return std::nullopt;
  for (const QUrl& url : data->urls()) {
    const QString path = url.toLocalFile();
    const std::string name = FileNameText(path);
    if (path.endsWith(QLatin1String(".ovd"), Qt::CaseInsensitive)) return name;
    if (!path.isEmpty() && CadFormatOfFile(name)) return name;
  }
  return std::nullopt;
}

// Takes a drop as a copy (or else a link), whatever the source proposes: a source told
// that its file was moved may delete it. False when the source offers neither.
bool AcceptAsCopy(QDropEvent& event) {
  for (const Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
    if (!(event.possibleActions() & action)) continue;
    event.setDropAction(action);
    event.accept();
    return true;
  }
  event.ignore();
  return false;
}

}  // namespace

MainWindow::MainWindow(std::string commandFile, std::unique_ptr<BoardPrefetch> prefetch)
    : prefetch_(std::move(prefetch)) {
  InitResources();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("No Image"));
  setAcceptDrops(true);
  BuildControls();
  BuildMenuBar();
  BuildStatusBar();
  openDialog_ = new OpenFileDialog(*this);
  shell_ = std::make_unique<QtShell>(*this);
  BoardFileReader reader = [this](const std::string& path) -> Result<BoardFile> {
    // Once the window has closed, a read under way is given up and its reader stopped, so
    // that the program ends at once rather than when the read is done.
    const auto keepResponsive = [this] {
      shell_->KeepResponsive();
      if (closing_) throw ReadAbandoned();
    };
    Result<BoardFile> file = [&] {
      if (prefetch_) {
        if (std::optional<Result<BoardFile>> ahead = prefetch_->Take(path, keepResponsive))
          return std::move(*ahead);
      }
      ReaderOptions options;
      options.readerPath = DefaultReaderPath();
      options.keepResponsive = keepResponsive;
      return ReadBoardFileForLoad(path, options);
    }();
    // What the decoding threads freed (the rows, the blocks' records) stays in their own
    // heaps: given back before the board is shown, it adds nothing to its first frame.
    ReturnFreedMemory();
    return file;
  };
  // The viewer starts with the initial values of the board model's settings.
  viewer_ = std::make_unique<Viewer>(canvas_->Surface(), navigator_->Surface(), *shell_,
                                     std::move(reader));
  viewer_->CommandFile = std::move(commandFile);
  SupplyActions();
  ShowCommandStates();
  shell_->SuggestNamesOf(viewer_->board);
  canvas_->Attach(*viewer_, gate_);
  navigator_->Attach(*viewer_, gate_);
  gate_.SetOnIdle([this] { OnIdle(); });
  ConnectCheckBoxes();
  keyPreview_ = new KeyPreview(*this, [this](int keyCode) { OnKeyDown(keyCode); });
  // Esc ends a measure first, a comparison after.
  keyPreview_->claimsShortcut = [this](int keyCode) {
    return keyCode == vk::kEscape &&
           (viewer_->marks.Measuring.active || viewer_->marks.Measuring.from);
  };
  const auto runCore = [this](const std::function<void()>& call) {
    CoreGate::Scope scope(gate_);
    call();
  };
  lists_ = std::make_unique<ListsWindow>(nullptr, *viewer_, runCore, canvas_);
  // A close from the window manager behind a modal window closes as File > Exit does.
  wmClose_ = std::make_unique<WindowManagerClose>(*this, [this] { close(); });
  QCoreApplication::instance()->installNativeEventFilter(wmClose_.get());
}

MainWindow::~MainWindow() = default;

// The window takes the available screen area before it is shown, so that its first
// layout, which sizes the navigator once, already sees the maximized canvas.
void MainWindow::ShowMaximized() {
  if (const QScreen* screen = this->screen()) setGeometry(screen->availableGeometry());
  showMaximized();
}

// Activation runs at every activation, and once right after the first show: without a
// window manager a shown window may never become active, and the board named on the
// command line must open all the same. (Its second run finds the command file emptied.)
bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) OnActivated();
  if (event->type() == QEvent::Show && !shown_) {
    shown_ = true;
    QMetaObject::invokeMethod(
        this, [this] { OnActivated(); }, Qt::QueuedConnection);
  }
  return QMainWindow::event(event);
}

// At an activation a command-line board that exists is opened, once. A name of no file
// is kept and tried again at every later activation, silently. An activation while a
// core call runs (a message box of a load closing) waits for that call to end.
void MainWindow::OnActivated() {
  if (gate_.Busy()) {
    activationPending_ = true;
    return;
  }
  Viewer& v = *viewer_;
  if (!FileExists(v.CommandFile)) return;
  CoreGate::Scope scope(gate_);
  const std::string path = v.CommandFile;
  try {
    if (LoadShown(path)) BoardShown(path);
  } catch (const ReadAbandoned&) {
    return;  // the window closed during the read: the program is ending
  } catch (const std::exception& error) {
    ShowFailure("Can't load the board file " + path, error);
  }
  ReturnFreedMemory();
  v.CommandFile.clear();
  shell_->SetBusyPointer(false);
}

// After every core call: lay out and activate as held back meanwhile, and show what the
// call drew.
void MainWindow::OnIdle() {
  if (layoutPending_) {
    layoutPending_ = false;
    LayOut();
  }
  canvas_->RequestRepaint();
  navigator_->update();
  if (activationPending_) {
    activationPending_ = false;
    OnActivated();
  }
}

void MainWindow::OnKeyDown(int keyCode) {
  CoreGate::Scope scope(gate_);
  HandleKeyDown(*viewer_, keyCode, actions_);
}

void MainWindow::RunBoardCommand(const CommandRecord& command) {
  CoreGate::Scope scope(gate_);
  RunCommand(*viewer_, command, actions_);
}

bool MainWindow::RunCommandNamed(std::string_view name) {
  const CommandRecord* command = CommandNamed(name);
  if (command == nullptr) return false;
  CoreGate::Scope scope(gate_);
  return RunCommand(*viewer_, *command, actions_);
}

void MainWindow::FileOpen() {
  CoreGate::Scope scope(gate_);
  try {
    if (const std::optional<std::string> path = openDialog_->Choose()) OpenChosenFile(*path);
  } catch (const ReadAbandoned&) {
    // The window closed during the read: the program is ending, there is no one to tell.
  } catch (const std::exception& error) {
    ShowFailure("Can't open the board file", error);
  }
  shell_->SetBusyPointer(false);
}

void MainWindow::OpenFile(const std::string& path) {
  CoreGate::Scope scope(gate_);
  try {
    OpenChosenFile(path);
  } catch (const ReadAbandoned&) {
    // The window closed during the read: the program is ending, there is no one to tell.
  } catch (const std::exception& error) {
    ShowFailure("Can't load the board file " + path, error);
  }
  shell_->SetBusyPointer(false);
}

void MainWindow::OpenChosenFile(const std::string& path) {
  if (!FileExists(path)) {
    shell_->ShowMessage("Can't find the File", MessageIcon::Critical);
    return;
  }
  if (LoadShown(path)) BoardShown(path);
  // The tables and the board before are freed by now; a large one leaves hundreds of MiB
  // in the heap, which go back to the system rather than stay resident.
  ReturnFreedMemory();
}

void MainWindow::BoardShown(const std::string& path) {
  boardPath_ = path;
  openDialog_->SetBoardPath(path);
  lists_->SetBoardPath(path);
  lists_->Report().SetBoardFile(path);
  lists_->BoardLoaded();
  RestoreBoardMemory(path);
}

void MainWindow::FileExit() {
  close();
}

// Closing the main window in any way ends the program: every event loop stops, those of
// open dialogs included, and no further dialog opens: a key or click the user gave before
// the close, still waiting to be handled, is dropped rather than run.
void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (!closing_) QCoreApplication::instance()->installEventFilter(new InputHold(this));
  RememberBoardView();
  closing_ = true;
  QCoreApplication::exit(0);
}

void MainWindow::ShowHelp() {
  CoreGate::Scope scope(gate_);
  try {
    ShowHelpWindow(this);
  } catch (const std::exception& error) {
    shell_->ShowMessage(error.what(), MessageIcon::None);
  }
}

// A command that failed by an exception (the memory ran out, the dialog failed) says so as
// its own failures are said: what could not be done, and why. The board shown stays as it
// was, a load swapping its board in only on success. Once the window closes, nothing is said.
void MainWindow::ShowFailure(const std::string& what, const std::exception& error) {
  if (closing_) return;
  const bool memory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
  shell_->ShowMessage(what + ": " + (memory ? "there is not enough memory" : error.what()),
                      MessageIcon::Critical);
}

void MainWindow::ShowLists() {
  if (viewer_->controls.commandsEnabled) lists_->Open();
}

void MainWindow::ShowAbout() {
  CoreGate::Scope scope(gate_);
  ShowAboutBox(this);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedBoard(event->mimeData())) AcceptAsCopy(*event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (DroppedBoard(event->mimeData())) AcceptAsCopy(*event);
}

void MainWindow::dropEvent(QDropEvent* event) {
  const std::optional<std::string> path = DroppedBoard(event->mimeData());
  if (!path || !AcceptAsCopy(*event)) return;
  OpenFile(*path);
}

// A resize while a core call runs (a load waiting for its reader) is laid out when the
// call ends, so that the call sees one canvas size from start to end.
void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (gate_.Busy())
    layoutPending_ = true;
  else
    LayOut();
}

// The resize handler: the canvas fills the window between the controls and the status
// bar; the first run also places the navigator and paints the banner. A canvas height
// that would be negative is left as it was. The board is not redrawn.
void MainWindow::LayOut() {
  const TwipScale scale = TwipScale::Of(*this);
  const CanvasPlacement canvas = PlaceCanvas(
      static_cast<float>(scale.TwipsX(width())), static_cast<float>(scale.TwipsY(height())),
      static_cast<float>(scale.TwipsY(statusBar()->height())));
  QRect geometry = canvas_->geometry();
  geometry.moveLeft(scale.PixelsX(canvas.left));
  geometry.setWidth(scale.PixelsX(canvas.width));
  if (canvas.height) geometry.setHeight(scale.PixelsY(*canvas.height));
  canvas_->setGeometry(geometry);
  canvas_->SyncSurfaceSize();
  if (NavigatorPlaced(static_cast<float>(navigatorLeft_))) return;
  PlaceNavigatorOnce();
  PaintBanner();
}

void MainWindow::PlaceNavigatorOnce() {
  const TwipScale scale = TwipScale::Of(*this);
  const TwipBox place = FirstNavigatorBox(static_cast<float>(scale.TwipsY(canvas_->y())),
                                          static_cast<float>(scale.TwipsX(canvas_->width())),
                                          static_cast<float>(scale.TwipsY(canvas_->height())));
  navigator_->setGeometry(scale.PixelsX(place.left), scale.PixelsY(place.top),
                          scale.PixelsX(place.width), scale.PixelsY(place.height));
  navigator_->SyncSurfaceSize();
  navigatorLeft_ = place.left;
}

// The banner at its own size, centred on the canvas; the first redraw clears it.
void MainWindow::PaintBanner() {
  QImageSurface& surface = canvas_->Surface();
  const QImage banner(QStringLiteral(":/orvane/banner.png"));
  if (banner.isNull()) return;
  // The picture's own size: its pixels on this screen, in hundredths of a millimetre.
  const double himetricX = banner.width() * 2540.0 / logicalDpiX();
  const double himetricY = banner.height() * 2540.0 / logicalDpiY();
  const MillimetrePoint origin =
      BannerOrigin(TwipsToMillimetres(surface.Width()), TwipsToMillimetres(surface.Height()),
                   himetricX, himetricY);
  const QSize devicePixels = (QSizeF(banner.size()) * devicePixelRatioF()).toSize();
  const auto picture = std::make_shared<QImagePicture>(
      banner.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_RGB32));
  const double pictureWidth = devicePixels.width() * surface.TwipsPerPixel();
  const double pictureHeight = devicePixels.height() * surface.TwipsPerPixel();
  surface.PaintPicture(picture, static_cast<float>(MillimetresToTwips(origin.x)),
                       static_cast<float>(MillimetresToTwips(origin.y)),
                       static_cast<float>(MillimetresToTwips(himetricX / 100)),
                       static_cast<float>(MillimetresToTwips(himetricY / 100)), 0, 0,
                       static_cast<float>(pictureWidth), static_cast<float>(pictureHeight));
  canvas_->RequestRepaint();
}

}  // namespace orvane

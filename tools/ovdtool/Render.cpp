// ovdtool render: the viewer without a window. Loads a board on a canvas of the given
// size as the main window does, runs keys, mouse gestures and check-box clicks through
// the same code as the window, and writes the canvas (with the navigator over its
// corner while shown) as PNG, SVG or PDF by the output's extension.

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Output.h"
#include "RenderCommands.h"
#include "ScriptShell.h"
#include "Subcommands.h"
#include "commands/Commands.h"
#include "commands/Gestures.h"
#include "commands/LoadBoard.h"
#include "commands/MeasureMode.h"
#include "qt/FontFolder.h"
#include "qt/QImageSurface.h"
#include "qt/ViewPicture.h"
#include "reader/BoardFileReader.h"
#include "render/Renderer.h"
#include "render/WindowLayout.h"
#include "view/SideViewChange.h"

namespace orvane::ovdtool {
namespace {

constexpr const char* kRenderUsage =
    "usage: ovdtool render FILE.ovd OUT.png|OUT.svg|OUT.pdf [--size W,H] [commands...]\n"
    "  --size W,H                   canvas in pixels (default 1200,800)\n"
    "  --view one|see-through|both  one side (default), the other side faint under it,\n"
    "                               or both sides side by side\n"
    "  --key NAME                   Left Up Right Down PageUp PageDown = - Space F3 Esc\n"
    "                               or a letter\n"
    "  --do NAME                    runs the command of that name (--list-commands)\n"
    "  --move X,Y                   the pointer arrives there, as the wheel's commands\n"
    "                               zoom about it\n"
    "  --click X,Y  --right-click X,Y  --double-click X,Y   (pixels)\n"
    "  --drag X1,Y1,X2,Y2  --right-drag X1,Y1,X2,Y2\n"
    "  --measure X1,Y1,X2,Y2        measures between two points (pixels), as the M key\n"
    "                               and two clicks do\n"
    "  --check right-mouse|part-names   clicks that check box\n"
    "  --answer TEXT                answers the next prompt (fields split at |)\n"
    "Commands run in order; each is followed by the status-bar text. The answers are\n"
    "queued before the first command, in their order, for the prompts to come;\n"
    "--do save-picture takes the next as the file to write.\n"
    "ovdtool render --list-commands prints every command: name, key, menu entry, help.\n";

constexpr double kDpi = 96;
constexpr int kLargestSide = 16384;

// What the commands work on.
struct Context {
  Viewer& v;
  ScriptShell& shell;
  const HostActions& host;
  double twipsPerPixel;
  float Twips(double pixels) const { return static_cast<float>(pixels * twipsPerPixel); }
};

struct CommandEntry;

// One command of the command line, parsed.
struct Step {
  const CommandEntry* command = nullptr;
  std::vector<double> numbers;  // pixels, or the key code
  std::string text;
};

// A command: its option, how its argument parses, and what it does. run is empty for
// the answers, which are queued before the commands run.
struct CommandEntry {
  const char* option;
  bool (*parse)(const std::string& argument, Step& step);
  void (*run)(Context& s, const Step& step);
};

// "a,b,..." of exactly count numbers.
bool ParseNumbers(const std::string& text, size_t count, std::vector<double>& out) {
  out.clear();
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const std::string part = text.substr(start, comma == std::string::npos ? comma : comma - start);
    char* end = nullptr;
    const double value = std::strtod(part.c_str(), &end);
    if (part.empty() || *end != '\0' || !std::isfinite(value)) return false;
    out.push_back(value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out.size() == count;
}

bool ParseKey(const std::string& argument, Step& step) {
  const auto code = KeyOfName(argument);
  if (code) step.numbers = {static_cast<double>(*code)};
  return code.has_value();
}

// A command name the table does not have is said with every name it has.
bool ParseCommandName(const std::string& argument, Step& step) {
  step.text = argument;
  if (const CommandRecord* record = CommandNamed(argument)) {
    if (ToolRuns(*record)) return true;
    std::fprintf(stderr, "ovdtool render: the command %s needs the window\n", argument.c_str());
    return false;
  }
  std::string known;
  for (const CommandRecord& record : CommandTable()) known += " " + std::string(record.name);
  std::fprintf(stderr, "ovdtool render: no command %s; the commands are:%s\n", argument.c_str(),
               known.c_str());
  return false;
}
bool ParsePoint(const std::string& a, Step& step) {
  return ParseNumbers(a, 2, step.numbers);
}
bool ParseTwoPoints(const std::string& a, Step& step) {
  return ParseNumbers(a, 4, step.numbers);
}
bool ParseCheckBox(const std::string& a, Step& step) {
  step.text = a;
  return a == "right-mouse" || a == "part-names";
}
bool ParseText(const std::string& a, Step& step) {
  step.text = a;
  return true;
}

void RunKey(Context& s, const Step& step) {
  HandleKeyDown(s.v, static_cast<int>(step.numbers[0]), s.host);
}

void RunDo(Context& s, const Step& step) {
  RunCommand(s.v, *CommandNamed(step.text), s.host);
}

void RunMove(Context& s, const Step& step) {
  MouseMove(s.v, 0, s.Twips(step.numbers[0]), s.Twips(step.numbers[1]));
}

// A click as a mouse gives it: the pointer arrives, then press and release in place.
void Click(Context& s, int button, const Step& step) {
  const float x = s.Twips(step.numbers[0]), y = s.Twips(step.numbers[1]);
  MouseMove(s.v, 0, x, y);
  MousePress(s.v, button, x, y);
  MouseRelease(s.v, button, x, y);
}
void RunClick(Context& s, const Step& step) {
  Click(s, 1, step);
}
void RunRightClick(Context& s, const Step& step) {
  Click(s, 2, step);
}

// The toolkit's order of a double click: press, release, double click, release.
void RunDoubleClick(Context& s, const Step& step) {
  Click(s, 1, step);
  MouseDoubleClick(s.v);
  MouseRelease(s.v, 1, s.Twips(step.numbers[0]), s.Twips(step.numbers[1]));
}

// Press at the first point, a few moves on whole pixels along the way, release at the
// second point.
void Drag(Context& s, int button, const Step& step) {
  constexpr int kMoves = 4;
  const double x1 = step.numbers[0], y1 = step.numbers[1];
  const double x2 = step.numbers[2], y2 = step.numbers[3];
  MouseMove(s.v, 0, s.Twips(x1), s.Twips(y1));
  MousePress(s.v, button, s.Twips(x1), s.Twips(y1));
  for (int i = 1; i <= kMoves; ++i) {
    const double x = std::nearbyint(x1 + (x2 - x1) * i / kMoves);
    const double y = std::nearbyint(y1 + (y2 - y1) * i / kMoves);
    MouseMove(s.v, button, s.Twips(i == kMoves ? x2 : x), s.Twips(i == kMoves ? y2 : y));
  }
  MouseRelease(s.v, button, s.Twips(x2), s.Twips(y2));
}
void RunDrag(Context& s, const Step& step) {
  Drag(s, 1, step);
}
void RunRightDrag(Context& s, const Step& step) {
  Drag(s, 2, step);
}

// The measure mode, and a click at each end: the status text is the measure's.
// The ends snap as far as the window's do: the toolkit's drag distance of 10 pixels.
void RunMeasure(Context& s, const Step& step) {
  constexpr double kSnapPixels = 10;
  const float clickDistance = s.v.gesture.ClickDistance;
  s.v.gesture.ClickDistance = s.Twips(kSnapPixels);
  StartMeasure(s.v);
  for (const size_t end : {0u, 2u}) {
    Step click;
    click.numbers = {step.numbers[end], step.numbers[end + 1]};
    RunClick(s, click);
  }
  s.v.gesture.ClickDistance = clickDistance;
}

// A click on a check box: it changes state, then does what the window's click does.
void RunCheck(Context& s, const Step& step) {
  if (step.text == "part-names") {
    CheckBoxClicked(s.v, CheckBox::ShowPartName, !s.v.controls.chkShowPartName);
  } else {
    CheckBoxClicked(s.v, CheckBox::EnableRightMouse, !s.v.controls.chkEnableRightMouse);
  }
}

constexpr CommandEntry kCommands[] = {
    {"--key", ParseKey, RunKey},
    {"--do", ParseCommandName, RunDo},
    {"--move", ParsePoint, RunMove},
    {"--click", ParsePoint, RunClick},
    {"--right-click", ParsePoint, RunRightClick},
    {"--double-click", ParsePoint, RunDoubleClick},
    {"--drag", ParseTwoPoints, RunDrag},
    {"--right-drag", ParseTwoPoints, RunRightDrag},
    {"--measure", ParseTwoPoints, RunMeasure},
    {"--check", ParseCheckBox, RunCheck},
    {"--answer", ParseText, nullptr},
};

struct Job {
  std::string file, out;
  int width = 1200, height = 800;
  SideView view = SideView::OneSide;
  std::vector<Step> steps;
};

const CommandEntry* FindCommand(const std::string& option) {
  for (const CommandEntry& entry : kCommands)
    if (option == entry.option) return &entry;
  return nullptr;
}

bool ParseSize(const std::string& text, Job& job) {
  std::vector<double> size;
  if (!ParseNumbers(text, 2, size)) return false;
  for (double side : size)
    if (side < 1 || side > kLargestSide || side != std::floor(side)) return false;
  job.width = static_cast<int>(size[0]), job.height = static_cast<int>(size[1]);
  return true;
}

bool ParseView(const std::string& text, Job& job) {
  const std::optional<SideView> view = SideViewNamed(text);
  if (view) job.view = *view;
  return view.has_value();
}

bool KnownOption(const std::string& option) {
  return option == "--size" || option == "--view" || FindCommand(option) != nullptr;
}

// An option the program does not have is named as such, wherever it stands.
bool Unknown(const std::string& option) {
  if (option.rfind("--", 0) != 0 || KnownOption(option)) return false;
  std::fprintf(stderr, "ovdtool render: unknown command %s\n", option.c_str());
  return true;
}

// The job of the command line, or nothing for bad usage (reported on stderr).
std::optional<Job> ParseJob(const Args& args) {
  for (size_t i = 0; i < std::min<size_t>(args.size(), 2); ++i)
    if (Unknown(args[i]) || args[i].rfind("--", 0) == 0) return std::nullopt;
  if (args.size() < 2) return std::nullopt;
  Job job;
  job.file = args[0], job.out = args[1];
  for (size_t i = 2; i < args.size(); i += 2) {
    const std::string& option = args[i];
    if (Unknown(option)) return std::nullopt;
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "ovdtool render: %s needs an argument\n", option.c_str());
      return std::nullopt;
    }
    const std::string& argument = args[i + 1];
    if (option == "--size") {
      if (ParseSize(argument, job)) continue;
    } else if (option == "--view") {
      if (ParseView(argument, job)) continue;
    } else if (const CommandEntry* entry = FindCommand(option)) {
      Step step;
      step.command = entry;
      if (entry->parse(argument, step)) {
        job.steps.push_back(std::move(step));
        continue;
      }
    }
    std::fprintf(stderr, "ovdtool render: bad option %s %s\n", option.c_str(), argument.c_str());
    return std::nullopt;
  }
  return job;
}

// The navigator as the window's first layout places it: its top-left pixel.
QPoint PlaceNavigatorOn(const QImageSurface& canvas, QImageSurface& navigator) {
  const TwipBox place = FirstNavigatorBox(0, canvas.Width(), canvas.Height());
  const double perPixel = navigator.TwipsPerPixel();
  navigator.Resize(QSize(static_cast<int>(std::nearbyint(place.width / perPixel)),
                         static_cast<int>(std::nearbyint(place.height / perPixel))));
  return QPoint(static_cast<int>(std::nearbyint(place.left / perPixel)),
                static_cast<int>(std::nearbyint(place.top / perPixel)));
}

int RunJob(const Job& job) {
  QImageSurface canvas(QSize(job.width, job.height), kDpi);
  QImageSurface navigator(QSize(), kDpi);
  navigator.SetForeColour({255, 255, 255});
  const QPoint navigatorAt = PlaceNavigatorOn(canvas, navigator);
  ScriptShell shell(stdout);
  Viewer v(canvas, navigator, shell, [](const std::string& path) {
    ReaderOptions options;
    options.readerPath = DefaultReaderPath();
    return ReadBoardFile(path, options);
  });
  for (const Step& step : job.steps)
    if (step.command->run == nullptr) shell.AddAnswer(step.text);
  const LoadResult loaded = LoadBoard(v, job.file);
  if (!loaded.loaded) {
    std::fprintf(stderr, "ovdtool render: %s\n", loaded.error.c_str());
    return kFailed;
  }
  // The sides are shown as the window shows them after its View menu's entry.
  if (job.view != SideView::OneSide) SetSideView(v, job.view);
  const HostActions host = ToolActions(v, shell, [&] {
    return ScreenView{v, canvas, navigator, navigatorAt, v.controls.navigatorVisible};
  });
  Context context{v, shell, host, canvas.TwipsPerPixel()};
  for (const Step& step : job.steps) {
    if (step.command->run == nullptr) continue;
    step.command->run(context, step);
    Print("status: " + v.controls.StatusText + "\n");
  }
  if (!OutputWritten("render")) return kFailed;
  // The picture's format by the output's extension; PNG for any other name.
  const PictureFormat format = FormatOfFileName(job.out).value_or(PictureFormat::Png);
  const ScreenView view{v, canvas, navigator, navigatorAt, v.controls.navigatorVisible};
  const SaveOutcome saved = SaveView(view, job.out, format, Colours::AsOnScreen);
  if (!saved) {
    std::fprintf(stderr, "ovdtool render: cannot write %s: %s\n", job.out.c_str(),
                 saved.reason.c_str());
    return kFailed;
  }
  return kOk;
}

}  // namespace

int Render(const Args& args) {
#if defined(__GLIBC__)
  // Large images allocated after a freed one otherwise come from the heap, where copying
  // between them runs many times slower.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  if (AsksForHelp(args)) return PrintUsage(kRenderUsage, true);
  if (args.size() == 1 && args[0] == "--list-commands") {
    Print(CommandListing());
    return OutputWritten("render") ? kOk : kFailed;
  }
  const std::optional<Job> job = ParseJob(args);
  if (!job) return PrintUsage(kRenderUsage, false);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "ovdtool";
  static char* argv[] = {name, nullptr};
  UseFontsBesideProgram();
  QGuiApplication app(argc, argv);
  UseOffscreenFontAsOnLinux();
  return RunJob(*job);
}

}  // namespace orvane::ovdtool

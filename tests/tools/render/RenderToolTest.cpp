// ovdtool render on the small board at 600 x 400 pixels (9000 x 6000 twips, 15 a pixel).
// The fit gives BoardScale 81 and a centring pan of (450, 5025) twips, so file point (x, y)
// lands on pixel ((81 x + 450) / 15, (5025 - 81 y) / 15): the outline runs from pixel
// (30, 335) to (570, 65). The navigator is a quarter of the canvas (k = 4), 150 x 100
// pixels at pixel (1, 0).

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/BoardFiles.h"
#include "support/FullDisk.h"
#include "support/PictureFiles.h"
#include "support/ToolProcess.h"

namespace orvane::test {
namespace {

const QRgb kRed = qRgb(255, 0, 0), kGrey = qRgb(192, 192, 192), kGreen = qRgb(0, 255, 0),
           kWhite = qRgb(255, 255, 255), kBlack = qRgb(0, 0, 0);

class RenderToolTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string board = WriteBoard(dir, SmallBoard());
  std::string png = dir.File("out.png");

  ToolOutcome Render(const std::string& arguments, const std::string& file = "") {
    return RenderTo(png, arguments, file);
  }
  ToolOutcome RenderTo(const std::string& out, const std::string& arguments,
                       const std::string& file = "") {
    return RunShellCommand(ShellQuoted(OVDTOOL_PATH) + " render " +
                           ShellQuoted(file.empty() ? board : file) + " " + ShellQuoted(out) + " " +
                           arguments + " 2>" + ShellQuoted(dir.File("stderr.txt")));
  }
  QImage Picture() const { return QImage(QString::fromStdString(png)); }
};

TEST_F(RenderToolTest, DrawsTheFittedBoardWithTheNavigatorOverItsCorner) {
  const ToolOutcome run = Render("--size 600,400");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const QImage image = Picture();
  ASSERT_EQ(image.size(), QSize(600, 400));
  EXPECT_EQ(image.pixel(300, 335), kRed);  // bottom edge
  EXPECT_EQ(image.pixel(300, 65), kRed);   // top edge
  EXPECT_EQ(image.pixel(570, 200), kRed);  // right edge
  EXPECT_EQ(image.pixel(300, 200), kBlack);
  EXPECT_EQ(image.pixel(110, 226), kGrey);  // top edge of the U1 box
  EXPECT_EQ(image.pixel(84, 281), kGrey);   // pin U1.1, under a pixel across
  EXPECT_EQ(image.pixel(84, 270), kGrey);   // nail 1
  // The navigator hides the canvas below it and shows the thumbnail, without a box yet.
  EXPECT_EQ(image.pixel(30, 200), kRed);
  EXPECT_EQ(image.pixel(30, 90), kBlack);
  EXPECT_EQ(image.pixel(1 + 75, 83), kRed);  // thumbnail bottom edge: 5025 / 4 twips
  EXPECT_EQ(image.pixel(1, 50), kBlack);
}

TEST_F(RenderToolTest, CommandsRunInOrderEachFollowedByTheStatusText) {
  // Nail 2 stands at file (30, 20): pixel (192, 227) exactly.
  const ToolOutcome run = Render("--size 600,400 --check part-names --click 192,227");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const QImage image = Picture();
  EXPECT_EQ(image.pixel(1, 50), kWhite);     // the view box, round the whole navigator
  EXPECT_EQ(image.pixel(192, 227), kGreen);  // the nail clicked
  // Its label, and the name of part U1 at the box's corner (83, 226), in yellow.
  const auto yellowIn = [&image](QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == qRgb(255, 255, 0);
    return n;
  };
  EXPECT_GT(yellowIn(QRect(193, 228, 12, 18)), 3);
  EXPECT_GT(yellowIn(QRect(84, 227, 30, 18)), 10);
  EXPECT_GT(yellowIn(QRect(516, 119, 20, 18)), 10);  // part J1, a single pin
  EXPECT_EQ(yellowIn(QRect(0, 0, 500, 220)), 0);
  EXPECT_EQ(run.out, "status: \nstatus: Nail:2  Type:Power  Grid:B2  Net:+3V3\n");
}

TEST_F(RenderToolTest, AnswersReplyToThePromptsOfLaterCommands) {
  const ToolOutcome run = Render("--size 600,400 --key N --answer GND");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("prompt: Find Net"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("status: Net:GND | 2 found on the side not shown: nail 3, pin R1.1\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(Picture().pixel(84, 270), kGreen);  // nail 1, on net GND
}

TEST_F(RenderToolTest, RightClickOnANailWithTheFunctionOnListsItsNet) {
  const ToolOutcome run = Render("--size 600,400 --check right-mouse --right-click 192,227");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("nail detail: Nail:2 Net:+3V3\n"), std::string::npos) << run.out;
  EXPECT_EQ(Picture().pixel(192, 227), kGreen);
}

TEST_F(RenderToolTest, KeysAndGesturesMoveTheView) {
  struct Case {
    const char* commands;
    QPoint red, notRed;
  };
  const Case cases[] = {
      // A left drag of 100 pixels to the right pans the board with it.
      {"--drag 300,200,400,200", {130, 200}, {30, 200}},
      // A right drag from the canvas centre to its corner zooms that quarter by 2.
      {"--right-drag 300,200,600,400", {400, 270}, {300, 335}},
      // A double click zooms in by 2 about the pointer: the top edge 35 pixels up.
      {"--double-click 500,100", {450, 30}, {450, 65}},
      // Space turns the board: the bottom side, mirrored, with pin R1.1 at pixel (246, 173).
      {"--key Space --key Right", {300, 335}, {30, 200}},
  };
  for (const Case& c : cases) {
    const ToolOutcome run = Render(std::string("--size 600,400 ") + c.commands);
    ASSERT_EQ(run.exitCode, 0) << c.commands << "\n" << run.out;
    const QImage image = Picture();
    EXPECT_EQ(image.pixel(c.red), kRed) << c.commands;
    EXPECT_NE(image.pixel(c.notRed), kRed) << c.commands;
  }
  ASSERT_EQ(Render("--size 600,400 --key space").exitCode, 0);
  EXPECT_EQ(Picture().pixel(246, 173), kGrey);
}

TEST_F(RenderToolTest, ExitCodesForBadUsageAndUnreadableFiles) {
  EXPECT_EQ(Render("--key Home").exitCode, 2);
  EXPECT_EQ(Render("--click 10").exitCode, 2);
  EXPECT_EQ(Render("--size 0,100").exitCode, 2);
  EXPECT_EQ(Render("--check nothing").exitCode, 2);
  EXPECT_EQ(Render("--drag").exitCode, 2);
  const ToolOutcome missing = Render("", dir.File("missing.ovd"));
  EXPECT_EQ(missing.exitCode, 1);
  std::ifstream err(dir.File("stderr.txt"));
  const std::string errors((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(errors.find("Can't find the file " + dir.File("missing.ovd")), std::string::npos)
      << errors;
}

// The numbers of an SVG points list "x1,y1 x2,y2 ".
std::vector<double> Points(const std::string& text) {
  std::vector<double> numbers;
  std::istringstream in(text);
  for (double n; in >> n;) {
    numbers.push_back(n);
    if (in.peek() == ',') in.get();
  }
  return numbers;
}

// After a click on nail 2 with part names shown: outline, pins, part boxes, nails and the
// three labels as figures, where the PNG has them.
TEST_F(RenderToolTest, SvgHoldsTheFiguresOfTheViewAtTheirPixels) {
  const std::string svg = dir.File("out.svg");
  const ToolOutcome run = RenderTo(svg, "--size 600,400 --check part-names --click 192,227");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.out, "status: \nstatus: Nail:2  Type:Power  Grid:B2  Net:+3V3\n");
  const std::vector<SvgElement> all = ReadSvg(svg);
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front().attributes.at("viewBox"), "0 0 600 400");

  // Four outline segments in red, then two nails of four lines each, then the clicked nail
  // once more over everything.
  const std::vector<SvgElement> lines = SvgElementsNamed(all, "polyline");
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[12].attributes.at("stroke"), "#00ff00");
  const std::vector<std::vector<double>> outline = {
      {30, 335, 570, 335}, {570, 335, 570, 65}, {570, 65, 30, 65}, {30, 65, 30, 335}};
  for (size_t i = 0; i < outline.size(); ++i) {
    const std::vector<double> points = Points(lines[i].attributes.at("points"));
    ASSERT_EQ(points.size(), 4u) << i;
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(points[k], outline[i][k], 1e-3) << i;
    EXPECT_EQ(lines[i].attributes.at("stroke"), "#ff0000") << i;
  }
  // Nail 1 in light grey; nail 2, clicked, in green, its top corner at (192, 227).
  EXPECT_EQ(lines[4].attributes.at("stroke"), "#c0c0c0");
  EXPECT_EQ(lines[8].attributes.at("stroke"), "#00ff00");
  EXPECT_NEAR(Points(lines[8].attributes.at("points"))[0], 192, 0.5);

  // The four pins of the top side; U1.1 at (84, 281).
  const std::vector<SvgElement> circles = SvgElementsNamed(all, "circle");
  ASSERT_EQ(circles.size(), 4u);
  EXPECT_NEAR(std::stod(circles[0].attributes.at("cx")), 84, 0.5);
  EXPECT_NEAR(std::stod(circles[0].attributes.at("cy")), 281, 0.5);
  EXPECT_EQ(circles[0].attributes.at("stroke"), "#c0c0c0");

  // The background, then the boxes of U1 and J1.
  const std::vector<SvgElement> rects = SvgElementsNamed(all, "rect");
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0].attributes.at("width"), "600");
  EXPECT_EQ(rects[1].attributes.at("stroke"), "#c0c0c0");

  // Labels in yellow, in the order of the parts, then the nail: U1 at its box's corner
  // (83, 226).
  const std::vector<SvgElement> texts = SvgElementsNamed(all, "text");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "J1");
  EXPECT_EQ(texts[1].text, "U1");
  EXPECT_EQ(texts[2].text, "2");
  EXPECT_EQ(texts[1].attributes.at("x"), "83");
  const double baseline = std::stod(texts[1].attributes.at("y"));
  EXPECT_GT(baseline, 226 + 8);
  EXPECT_LT(baseline, 226 + 20);
  EXPECT_EQ(texts[1].attributes.at("fill"), "#ffff00");
  // The navigator, as the screen shows it.
  EXPECT_EQ(SvgElementsNamed(all, "image").size(), 1u);
}

// The PDF, read back at the canvas's DPI, has red where the PNG has the outline and the
// thumbnail's outline, and nowhere else.
TEST_F(RenderToolTest, PdfShowsTheOutlineWhereThePngHasIt) {
  const std::string pdf = dir.File("out.pdf");
  ASSERT_EQ(Render("--size 600,400 --key Left").exitCode, 0);
  ASSERT_EQ(RenderTo(pdf, "--size 600,400 --key Left").exitCode, 0);
  const QImage screen = Picture();
  ORVANE_SKIP_WITHOUT_PDF_READER();
  const QImage page = PdfPageImage(pdf, dir.path().string());
  ASSERT_EQ(page.size(), QSize(600, 400));
  const auto reddish = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110; };
  const auto red = [](QRgb p) { return p == qRgb(255, 0, 0); };
  int outline = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 600; ++x) {
      if (red(screen.pixel(x, y))) {
        ++outline;
        EXPECT_TRUE(NearPixel(page, x, y, 1, reddish)) << x << "," << y;
      } else if (reddish(page.pixel(x, y))) {
        EXPECT_TRUE(NearPixel(screen, x, y, 1, red)) << x << "," << y;
      }
    }
  EXPECT_GT(outline, 1500);
  EXPECT_EQ(page.pixel(300, 200), qRgb(0, 0, 0));
}

std::string ErrorsOf(const TempDir& dir) {
  std::ifstream err(dir.File("stderr.txt"));
  return {std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>()};
}

TEST_F(RenderToolTest, AnUnwritableOutputFails) {
  for (const char* name : {"no/such/folder/out.svg", "no/such/folder/out.pdf"}) {
    EXPECT_EQ(RenderTo(dir.File(name), "--size 600,400").exitCode, 1) << name;
    // The reason in the system's own words, which are Windows's own there.
    EXPECT_NE(ErrorsOf(dir).find("cannot write " + dir.File(name) + ": "), std::string::npos)
        << ErrorsOf(dir);
#ifndef _WIN32
    EXPECT_NE(ErrorsOf(dir).find("No such file or directory"), std::string::npos);
#endif
  }
}

// A full disk, for the picture of each format and for the status text, fails with the
// reason.
TEST_F(RenderToolTest, AFullDiskFailsWithTheReason) {
  ORVANE_SKIP_WITHOUT_FULL_DEVICE();
  EXPECT_EQ(RenderTo(png, "--size 600,400 --key Z >" + kFullDevice).exitCode, 1);
  EXPECT_NE(ErrorsOf(dir).find("cannot write the output: No space left on device"),
            std::string::npos)
      << ErrorsOf(dir);
  ORVANE_SKIP_WITHOUT_FULL_DISK_LINKS();
  for (const char* name : {"full.png", "full.svg", "full.pdf"}) {
    std::filesystem::create_symlink(kFullDevice, dir.File(name));
    EXPECT_EQ(RenderTo(dir.File(name), "--size 600,400").exitCode, 1) << name;
    EXPECT_NE(ErrorsOf(dir).find("cannot write " + dir.File(name) + ": No space left on device"),
              std::string::npos)
        << ErrorsOf(dir);
  }
}

}  // namespace
}  // namespace orvane::test

namespace orvane::test {
namespace {

// Nails 1 (10, 12) and 2 (30, 20) at pixels (84, 270) and (192, 227): clicks beside them
// snap to them, the measure is the status text and the ruler stands between them.
TEST_F(RenderToolTest, MeasureSnapsToTheNailsAndDrawsTheRuler) {
  const ToolOutcome run = Render("--size 600,400 --measure 86,272,189,229");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.out,
            "status: Measure  dX 20 file units  dY 8 file units  distance 21.540659 file units  "
            "angle 21.80\u00b0  probe pitch: set View > Units\n");
  const QImage image = Picture();
  int cyan = 0;
  for (int y = 244; y <= 254; ++y)
    for (int x = 133; x <= 143; ++x) cyan += image.pixel(x, y) == qRgb(0, 255, 255);
  EXPECT_GT(cyan, 3);
  // Esc takes the ruler away.
  ASSERT_EQ(Render("--size 600,400 --measure 86,272,189,229 --key Esc").exitCode, 0);
  EXPECT_NE(Picture().pixel(138, 249), qRgb(0, 255, 255));
}

}  // namespace
}  // namespace orvane::test

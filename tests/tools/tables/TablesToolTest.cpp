// ovdtool tables and dump as a program: any table of a file, every column, every row in
// stored order, with NULL, Yes/No and numbers exact; what it says of files it cannot read.

#include <gtest/gtest.h>

#include "jetwriter/JetWriter.h"
#include "support/BoardFiles.h"
#include "support/ToolProcess.h"

namespace orvane {
namespace {

using Outcome = test::ToolOutcome;

// Merges standard error into out, so one comparison covers both the data and the messages, and a
// stray warning breaks the tests that compare the whole output.
Outcome Ovdtool(const std::string& subcommand, const std::vector<std::string>& args) {
  std::string command = test::ShellQuoted(OVDTOOL_PATH) + " " + subcommand;
  for (const auto& a : args) command += " " + test::ShellQuoted(a);
  return test::RunShellCommand(command + " 2>&1");
}

// A table of every kind the writer stores, a column once deleted between its columns and
// a row count out of date, beside a second table.
std::string WriteParts(const test::TempDir& dir) {
  // The rows hold the values that are easily lost: the limits 32767 and -2147483648, a negative
  // zero, 1e300, text with quotes and a comma, and NULL beside empty text. Numbers are given as
  // doubles whatever the column type; a Boolean of -1.0 reads back as true and 0.0 as false.
  Tables tables{
      {"Parts",
       {{"Name", ColumnType::Text},
        {"Count", ColumnType::Long},
        {"Small", ColumnType::Integer},
        {"Size", ColumnType::Double},
        {"Fitted", ColumnType::Boolean}},
       {{std::string("R1"), 7.0, -3.0, 0.1, -1.0},
        {std::string("say \"hi\", then"), Null{}, 32767.0, 1e300, 0.0},
        {Null{}, -2147483648.0, Null{}, -0.0, -1.0},
        {std::string(""), 0.0, 0.0, Null{}, 0.0}}},
      {"Empty", {{"A", ColumnType::Text}}, {}},
  };
  const std::string path = dir.File("parts.mdb");
  WriteOptions options;
  // The deleted columns must leave no trace: the tests below expect exactly the five live columns,
  // with every value still under its own name.
  options.deleted = {{"Parts", 2, false}, {"Parts", 3, true}};
  // Parts states 9 rows while 4 are stored, which lets the tables test tell a counted figure from
  // a stated one.
  options.statedRows = {{"Parts", 9}};
  // EXPECT is used because a function that returns a value cannot use ASSERT; after a failed write
  // the path still goes back to the caller.
  EXPECT_TRUE(WriteJetFile(path, tables, options));
  return path;
}

TEST(OvdtoolTables, ListsEveryUserTableWithItsColumnsAndRows) {
  test::TempDir dir;
  const std::string path = WriteParts(dir);
  const Outcome run = Ovdtool("tables", {path});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  // For Parts rows is the 4 found and definitionRows the 9 stated. Empty, where nothing was
  // misstated, has no definitionRows at all. The path goes through JsonText because it may hold
  // characters that JSON escapes.
  EXPECT_EQ(run.out, "{\"file\":\"" + test::JsonText(path) +
                         "\",\"tables\":[{\"name\":\"Parts\",\"rows\":4,\"definitionRows\":9,"
                         "\"columns\":[{\"name\":\"Name\",\"type\":\"text\"},"
                         "{\"name\":\"Count\",\"type\":\"long\"},"
                         "{\"name\":\"Small\",\"type\":\"integer\"},"
                         "{\"name\":\"Size\",\"type\":\"double\"},"
                         "{\"name\":\"Fitted\",\"type\":\"boolean\"}]},"
                         "{\"name\":\"Empty\",\"rows\":0,\"columns\":"
                         "[{\"name\":\"A\",\"type\":\"text\"}]}]}\n");
}

TEST(OvdtoolDump, GivesEveryRowAsCsvOrJson) {
  test::TempDir dir;
  const std::string path = WriteParts(dir);
  // The table is stored as Parts and asked for as parts, so names are matched without regard to
  // case.
  const Outcome csv = Ovdtool("dump", {path, "parts"});
  ASSERT_EQ(csv.exitCode, 0) << csv.out;
  // NULL is a cell with nothing in it and empty text is a pair of quotes, which keeps the two
  // apart. Quotes inside a text are doubled, and -0 keeps its sign.
  EXPECT_EQ(csv.out,
            "Name,Count,Small,Size,Fitted\n"
            "R1,7,-3,0.1,true\n"
            "\"say \"\"hi\"\", then\",,32767,1e+300,false\n"
            ",-2147483648,,-0,true\n"
            "\"\",0,0,,false\n");
  const Outcome json = Ovdtool("dump", {path, "Parts", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.out;
  // Each row is a JSON array on a line of its own, without column names and without an array
  // around them all.
  EXPECT_EQ(json.out,
            "[\"R1\",7,-3,0.1,true]\n"
            "[\"say \\\"hi\\\", then\",null,32767,1e+300,false]\n"
            "[null,-2147483648,null,-0,true]\n"
            "[\"\",0,0,null,false]\n");
  const Outcome none = Ovdtool("dump", {path, "Empty", "--json"});
  EXPECT_EQ(none.exitCode, 0);
  // With no header line in the JSON form, a table without rows prints nothing and still succeeds.
  EXPECT_EQ(none.out, "");
}

TEST(OvdtoolDump, SaysWhatItCannotRead) {
  test::TempDir dir;
  const std::string path = WriteParts(dir);
  const Outcome missing = Ovdtool("dump", {path, "Nails"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "ovdtool dump: " + path + ": the file has no table Nails\n");
  const Outcome usage = Ovdtool("dump", {path});
  // Leaving out the table name is a usage error, 2, while a name the file lacks is a failed read,
  // 1.
  EXPECT_EQ(usage.exitCode, 2);
  const Outcome noFile = Ovdtool("tables", {dir.File("none.mdb")});
  EXPECT_EQ(noFile.exitCode, 1);
  const std::string none = test::JsonText(dir.File("none.mdb"));
  // rfind from position 0 gives 0 only when the output starts with this text, so whatever follows
  // the error is left open. Unlike dump, tables reports the failure as JSON.
  EXPECT_EQ(
      noFile.out.rfind("{\"file\":\"" + none +
                           "\",\"loaded\":false,\"error\":\"Can't find the file " + none + "\"",
                       0),
      0u)
      << noFile.out;
}

// A file locked with a password says so; one whose pages are only encoded with the key
// in its header reads as any other.
TEST(OvdtoolTables, LockedFiles) {
  test::TempDir dir;
  struct Case {
    std::string name;
    FileLocking lock;
    std::string says;  // "" when it reads
  };
  const std::vector<Case> cases = {
      {"encoded", {0x5A3C9E01u, u"", false}, ""},
      {"encoded with a key of one bit", {1u, u"", false}, ""},
      {"a Jet 4 password",
       {0, u"fixture", false},
       "the file is encrypted (a Jet 4 database password): password-protected files cannot be "
       "opened"},
      {"Office encryption",
       {0, u"", true},
       "the file is encrypted (Office encryption of Access 2007 or later): password-protected "
       "files cannot be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case writes the same path again, so each file must be read before the next case
    // replaces it.
    const std::string path = dir.File("locked.ovd");
    WriteOptions options;
    options.lock = c.lock;
    ASSERT_TRUE(WriteJetFile(path, test::SmallBoard(), options));
    const Outcome run = Ovdtool("dump", {path, "pin"});
    if (c.says.empty()) {
      EXPECT_EQ(run.exitCode, 0) << run.out;
      // Only the header line is compared: it can come out right only if the table's definition was
      // decoded.
      EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "X,Y,Pin,Name,Part,Layer,Net,tb");
    } else {
      EXPECT_EQ(run.exitCode, 1);
      // A search and not an equality, since the message also carries text around the reason.
      EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
    }
  }
}

}  // namespace
}  // namespace orvane

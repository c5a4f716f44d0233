// The rows of a board table decoded on several threads reach their sink as a reading in
// sequence hands them over: the same rows, in the same order, and the same first fault.

#include <gtest/gtest.h>

#include "JetTestValues.h"
#include "jet/JetFile.h"
#include "jet/JetRowsInParallel.h"

namespace orvane::test {
namespace {

// Keeps the rows it is given, one by one or a run at a time; refuses the row stopAt (over
// all tables, from 0), as an encoder refuses a row it cannot stream.
class Keeper : public TableSink {
 public:
  explicit Keeper(uint64_t stopAt = UINT64_MAX) : stopAt_(stopAt) {}

  bool BeginTable(const std::string& name, const std::vector<Column>& columns,
                  uint64_t rows) override {
    tables.push_back({name, columns, {}});
    counted.push_back(rows);
    base_ = given_;
    return true;
  }
  bool Row(const std::vector<Value>& row) override {
    if (given_++ == stopAt_) return false;
    tables.back().rows.push_back(row);
    return true;
  }
  void EndTable() override {}

  struct Kept : RowRun {
    uint64_t next, stopAt;
    std::vector<std::vector<Value>> rows;
    bool Row(const std::vector<Value>& row) override {
      if (next++ == stopAt) return false;
      rows.push_back(row);
      return true;
    }
  };
  std::unique_ptr<RowRun> NewRun(uint64_t firstRow) override {
    auto run = std::make_unique<Kept>();
    run->next = base_ + firstRow;
    run->stopAt = stopAt_;
    return run;
  }
  bool Run(RowRun& run) override {
    auto& kept = static_cast<Kept&>(run);
    for (auto& row : kept.rows) tables.back().rows.push_back(std::move(row));
    given_ = kept.next;
    return given_ <= stopAt_;
  }

  Tables tables;
  std::vector<uint64_t> counted;  // the rows each table was said to have

 private:
  uint64_t stopAt_, base_ = 0, given_ = 0;
};

// The file's board tables read in sequence and on a pool's threads, with what each gave.
struct Readings {
  Keeper inSequence, inParallel;
  Status sequenceStatus = Status::Ok(), parallelStatus = Status::Ok();
};

void ReadBoth(const std::string& bytes, Readings& r) {
  auto file = JetFile::Open(bytes);
  ASSERT_TRUE(file.ok()) << file.error().message;
  WorkerPool pool(3);
  r.sequenceStatus = file->ReadBoardTables(r.inSequence);
  r.parallelStatus = file->ReadBoardTables(r.inParallel, &pool);
}

void ExpectSame(const Readings& r) {
  ASSERT_EQ(r.sequenceStatus.ok(), r.parallelStatus.ok());
  if (!r.sequenceStatus.ok()) {
    EXPECT_EQ(r.sequenceStatus.error().message, r.parallelStatus.error().message);
  }
  ExpectSameTables(r.inSequence.tables, r.inParallel.tables);
  EXPECT_EQ(r.inSequence.counted, r.inParallel.counted);
}

TEST(JetRowsInParallel, TheRowsAndTheirOrderAreThoseOfAReadingInSequence) {
  TempDir dir;
  const Tables board = ManyPinsBoard(3 * int{jet::kRunRows} + 100);
  Readings r;
  ReadBoth(FileBytes(WriteBoard(dir, board)), r);
  ASSERT_TRUE(r.parallelStatus.ok()) << r.parallelStatus.error().message;
  ExpectSameTables(board, r.inParallel.tables);
  ExpectSame(r);
  EXPECT_EQ(r.inParallel.counted[1], board[1].rows.size());
}

// A sink that refuses a row in the third run, or a row that cannot be decoded there, ends
// both readings at the same row with the same result.
TEST(JetRowsInParallel, TheFirstFaultIsThatOfAReadingInSequence) {
  TempDir dir;
  const std::string bytes = FileBytes(WriteBoard(dir, ManyPinsBoard(4 * int{jet::kRunRows})));
  for (uint64_t stopAt : {uint64_t{3}, 2 * jet::kRunRows + 7}) {
    Readings r{Keeper(stopAt), Keeper(stopAt)};
    ReadBoth(bytes, r);
    ExpectSame(r);
    EXPECT_EQ(r.inParallel.tables.back().rows.size(), stopAt - 3) << stopAt;  // after the layout
  }
  // A row in the middle of the pin table that counts more columns than its table has.
  std::string damaged = bytes;
  const size_t page = damaged.size() / 4096 / 2, countAt = page * 4096 + 12;
  ASSERT_EQ(damaged[page * 4096], '\x01') << "a data page";
  const size_t rowAt = page * 4096 + ((static_cast<unsigned char>(damaged[countAt + 2]) |
                                       static_cast<unsigned char>(damaged[countAt + 3]) << 8) &
                                      0x1FFF);
  damaged[rowAt] = '\xFF', damaged[rowAt + 1] = '\x7F';
  Readings r;
  ReadBoth(damaged, r);
  ASSERT_FALSE(r.parallelStatus.ok());
  ExpectSame(r);
  EXPECT_GT(r.inParallel.tables[1].rows.size(), jet::kRunRows);
}

}  // namespace
}  // namespace orvane::test

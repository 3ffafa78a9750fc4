/*
 * Feeds the CSV reader very long lines on a thread with a small stack, where recursion that
 * deepens with the line would overflow. One test has many short quoted cells, the other a single
 * huge cell. The tables are checked back on the test's own thread after the join.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <string>

#include "localization/csv_reader.h"

namespace {

// Runs `work` on a thread with a stack the size of a phone's worker threads, so a reader that
// recurses per character fails here rather than on a device.
void onSmallStack(std::function<void()> work) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // 1 << 20 bytes is 1 MiB.
  pthread_attr_setstacksize(&attributes, 1 << 20);
  pthread_t thread;
  // A lambda without captures converts to the plain function pointer that pthreads takes. The
  // thread gets just the address of `work`, which stays valid because this function joins before
  // it returns.
  const int started = pthread_create(
      &thread, &attributes,
      [](void* job) -> void* {
        (*static_cast<std::function<void()>*>(job))();
        return nullptr;
      },
      &work);
  pthread_attr_destroy(&attributes);
  // A fatal assertion leaves this helper alone, not the test; the caller then finds its table
  // still empty and fails on the size.
  ASSERT_EQ(started, 0);
  pthread_join(thread, nullptr);
}

TEST(CsvLongLine, TwentyThousandQuotedCellsWithCommas) {
  constexpr int kCells = 20000;
  std::string header = "c0";
  std::string line = "\"0,a\"";
  for (int i = 1; i < kCells; ++i) {
    header += ",c" + std::to_string(i);
    line += ",\"" + std::to_string(i) + ",a\"";
  }
  // The line comes to 188889 characters; this guards its length if the cell count is ever lowered.
  ASSERT_GT(line.size(), 100000u);
  CsvTable table;
  onSmallStack([&] { table = CSVReader::ReadText(header + "\n" + line); });
  ASSERT_EQ(table.size(), 1u);
  ASSERT_EQ(table[0].size(), static_cast<std::size_t>(kCells));
  for (int i : {0, 1, 9999, kCells - 1}) {
    EXPECT_EQ(table[0].at("c" + std::to_string(i)), CsvValue(std::to_string(i) + ",a"));
  }
}

TEST(CsvLongLine, AnUnclosedQuoteAtTheEndKeepsAHundredThousandCharactersInOneCell) {
  std::string cell;
  while (cell.size() < 100000) cell += "x,";
  CsvTable table;
  onSmallStack([&] { table = CSVReader::ReadText("a,b\n" + cell + "\""); });
  ASSERT_EQ(table.size(), 1u);
  // The commas after the opening text split nothing, so column "b" gets no cell, and the closing
  // quote is not part of the value.
  ASSERT_EQ(table[0].size(), 1u);
  EXPECT_EQ(table[0].at("a"), CsvValue(cell));
}

}  // namespace

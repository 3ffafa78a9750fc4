// Reading a text table the size of the main menu's (160 lines of 30 languages): the game's
// scanner against the same rules run by std::regex.
#include <benchmark/benchmark.h>

#include <iterator>
#include <random>
#include <string>

#include "localization/csv_reader.h"
#include "tests/support/csv_regex_oracle.h"

namespace {

// A header of `columns` names and `rows` lines of quoted texts, some with commas, quotes
// doubled inside, non-ASCII letters, and a few numbers.
std::string menuLikeTable(int rows, int columns) {
  static const char* const kWords[] = {
      "Play",   "Level",          "Score",       "best",
      "again,", "\"\"quoted\"\"", "caf\xc3\xa9", "\xe3\x82\xb2\xe3\x83\xbc\xe3\x83\xa0",
      "Ende",   "sound"};
  std::mt19937 random(7);
  std::uniform_int_distribution<int> word(0, static_cast<int>(std::size(kWords)) - 1);
  std::uniform_int_distribution<int> length(2, 8);
  std::string text;
  for (int c = 0; c < columns; ++c) text += (c ? ",l" : "l") + std::to_string(c);
  for (int r = 0; r < rows; ++r) {
    text += "\r\n";
    for (int c = 0; c < columns; ++c) {
      if (c) text += ',';
      if (r % 16 == 15) {
        text += std::to_string(r * 10 + c);
        continue;
      }
      text += '"';
      for (int w = length(random); w > 0; --w) text += std::string(kWords[word(random)]) + (w > 1 ? " " : "");
      text += '"';
    }
  }
  return text;
}

void BM_CsvScannerMenuTable(benchmark::State& state) {
  const std::string text = menuLikeTable(160, 30);
  for (auto _ : state) benchmark::DoNotOptimize(CSVReader::ReadText(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(BM_CsvScannerMenuTable)->Unit(benchmark::kMicrosecond);

void BM_CsvRegexMenuTable(benchmark::State& state) {
  const std::string text = menuLikeTable(160, 30);
  for (auto _ : state) benchmark::DoNotOptimize(testing_support::readCsvWithRegex(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(BM_CsvRegexMenuTable)->Unit(benchmark::kMicrosecond);

// One data line of N columns: the pattern's look-ahead from every comma makes its cost grow
// with the square of the line length; the scanner's grows with the length.
void BM_CsvScannerWideLine(benchmark::State& state) {
  const std::string text = menuLikeTable(1, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(CSVReader::ReadText(text));
  state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(BM_CsvScannerWideLine)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

void BM_CsvRegexWideLine(benchmark::State& state) {
  const std::string text = menuLikeTable(1, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(testing_support::readCsvWithRegex(text));
  state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(BM_CsvRegexWideLine)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

}  // namespace

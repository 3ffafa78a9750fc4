/*
 * Pins down how CSV text becomes a table, from line breaks, quotes and backslashes to the choice
 * between int, float and text. Each case pairs an input with the table it must give; one loop runs
 * them all through CSVReader::ReadText and compares with sameTable. A second test covers reading
 * by asset name when there is nothing to read.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "localization/csv_reader.h"
#include "tests/localization/table_compare.h"

namespace {

using csv_testing::describe;
using csv_testing::sameTable;
using csv_testing::visible;
using namespace std::string_literals;

// In `expected` the outer braces hold the rows, the next ones a row's cells, and the innermost a
// column name with its value. The literal picks the type the cell must have: 7 is an int, 1.5f a
// float, "x"s a text.
struct Case {
  const char* what;
  std::string text;
  CsvTable expected;
};

// A table with one column "v" and one data line holding `cell`.
std::string oneCell(const std::string& cell) { return "v\n" + cell; }

constexpr float kInf = std::numeric_limits<float>::infinity();
// NaN compares unequal even to itself, so a case that expects it needs sameTable rather than a
// plain ==.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Cells are cleaned before they are typed: the quotes at the ends go, then the backslashes, and
// the rest is tried as an int, then as a float, and else stays text. So "12" in quotes gives the
// int 12, and 2147483648, one past the int range, gives a float. A comma splits only when an even
// number of quotes follows it: in x,"y,z the first comma has one quote after it and stays, the
// second has none and splits, which leaves x,"y and z.
const std::vector<Case>& cases() {
  // A row holds only the columns its line reaches: under a,b,c the line x gives a alone, while
  // x,y, gives c as an empty text. Near the int limits the float cases expect the nearest float,
  // so -2147483649.0f is really -2147483648. Breaks pair up as CR LF or LF CR, so CR LF CR is two
  // breaks with a blank line between, which adds no row.
  static const std::vector<Case> table{
      {"two words under two languages", "en,ja\nHello,World", {{{"en", "Hello"s}, {"ja", "World"s}}}},
      {"each kind of line break ends one line",
       "k\r\na\n\rb\nc\rd",
       {{{"k", "a"s}}, {{"k", "b"s}}, {{"k", "c"s}}, {{"k", "d"s}}}},
      {"a carriage return after a CRLF breaks again", "k\r\n\ra", {{{"k", "a"s}}}},
      {"a line feed after LF CR breaks again", "k\n\r\na\n\n\rb", {{{"k", "a"s}}, {{"k", "b"s}}}},
      {"a trailing break adds no row", "k\na\n", {{{"k", "a"s}}}},
      {"a blank line adds no row", "k\na\n\nb", {{{"k", "a"s}}, {{"k", "b"s}}}},
      {"a quoted comma stays in its cell", "k,l\n\"x, y\",z", {{{"k", "x, y"s}, {"l", "z"s}}}},
      {"doubled quotes inside stay, every quote at the ends goes",
       oneCell(R"("say ""hi""")"),
       {{{"v", R"(say ""hi)"s}}}},
      {"backslashes go, the letters after them stay",
       oneCell(R"(tab\t and \"quote\\)"),
       {{{"v", R"(tabt and "quote)"s}}}},
      {"a backslash before the closing quote goes after the quotes are trimmed",
       oneCell(R"("end\")"),
       {{{"v", "end"s}}}},
      {"spaces stay", oneCell(" two  spaces "), {{{"v", " two  spaces "s}}}},
      {"header cells are raw", "en, ja,\"de\"\nA,B,C", {{{"en", "A"s}, {" ja", "B"s}, {"\"de\"", "C"s}}}},
      {"a line beginning with a comma is skipped and later rows move up",
       "k,l\nA,1\n,gone\nB,2",
       {{{"k", "A"s}, {"l", 1}}, {{"k", "B"s}, {"l", 2}}}},
      {"a line whose first cell is a pair of quotes is kept", "k,l\n\"\",x", {{{"k", ""s}, {"l", "x"s}}}},
      {"leading zeros make an int", oneCell("007"), {{{"v", 7}}}},
      {"a fraction makes a float", oneCell("1.50"), {{{"v", 1.5f}}}},
      {"an exponent makes a float", oneCell("1e3"), {{{"v", 1000.0f}}}},
      {"a signed exponent", oneCell("-2.5E-1"), {{{"v", -0.25f}}}},
      {"a letter after digits stays text", oneCell("12a"), {{{"v", "12a"s}}}},
      {"an empty cell stays text", "k,l\nx,", {{{"k", "x"s}, {"l", ""s}}}},
      {"white space around an int and a sign", oneCell(" -42\t"), {{{"v", -42}}}},
      {"a plus sign", oneCell("+5"), {{{"v", 5}}}},
      {"white space only stays text", oneCell("   "), {{{"v", "   "s}}}},
      {"a quoted number is a number", oneCell("\"12\""), {{{"v", 12}}}},
      {"the largest int", oneCell("2147483647"), {{{"v", 2147483647}}}},
      {"the smallest int", oneCell("-2147483648"), {{{"v", std::numeric_limits<std::int32_t>::min()}}}},
      {"one above the largest int is a float", oneCell("2147483648"), {{{"v", 2147483648.0f}}}},
      {"one below the smallest int is a float", oneCell("-2147483649"), {{{"v", -2147483649.0f}}}},
      {"a fraction without a whole part", oneCell(".5"), {{{"v", 0.5f}}}},
      {"a decimal point without fraction digits stays text", oneCell("1."), {{{"v", "1."s}}}},
      {"an exponent without digits stays text", oneCell("1e"), {{{"v", "1e"s}}}},
      {"two signs stay text", oneCell("--1"), {{{"v", "--1"s}}}},
      {"a space inside a number stays text", oneCell("1 000"), {{{"v", "1 000"s}}}},
      {"hexadecimal stays text", oneCell("0x1A"), {{{"v", "0x1A"s}}}},
      {"a hexadecimal float stays text", oneCell("0x1p3"), {{{"v", "0x1p3"s}}}},
      {"infinity in any case", "a,b,c\ninf,-Infinity,INF", {{{"a", kInf}, {"b", -kInf}, {"c", kInf}}}},
      {"not-a-number", oneCell(" NaN "), {{{"v", kNaN}}}},
      {"not-a-number with a payload stays text", oneCell("nan(1)"), {{{"v", "nan(1)"s}}}},
      {"too large for a float is infinite", oneCell("1e39"), {{{"v", kInf}}}},
      {"fewer cells than the header", "a,b,c\nx", {{{"a", "x"s}}}},
      {"more cells than the header", "a\nx,y,z", {{{"a", "x"s}}}},
      // A comma splits by the parity of the quotes after it, so a quote that is never closed joins
      // the cells before it, not those after it.
      {"an unclosed quote joins the cells before it", "a,b,c\nx,\"y,z", {{{"a", "x,\"y"s}, {"b", "z"s}}}},
      {"an unclosed quote at the end keeps the line in one cell", "a,b,c\nx,y,\"", {{{"a", "x,y,"s}}}},
      {"an unclosed quote does not hold the cells after it",
       "a,b,c\n\"x,y,z",
       {{{"a", "x"s}, {"b", "y"s}, {"c", "z"s}}}},
      {"a trailing comma makes a third cell", "a,b,c\nx,y,", {{{"a", "x"s}, {"b", "y"s}, {"c", ""s}}}},
      {"a trailing comma in the header names a column \"\"",
       "en,ja,\nx,y,z",
       {{{"en", "x"s}, {"ja", "y"s}, {"", "z"s}}}},
      {"a later column of the same name wins", "k,k\nx,y", {{{"k", "y"s}}}},
      {"a byte-order mark is not part of the first column's name",
       "\xEF\xBB\xBF"
       "en,ja\nA,B",
       {{{"en", "A"s}, {"ja", "B"s}}}},
      {"a byte-order mark past the start is text", "en\nA\xEF\xBB\xBF", {{{"en", "A\xEF\xBB\xBF"s}}}},
      {"a header only", "en,ja", {}},
      {"an empty text", "", {}},
      {"a header and a break", "en,ja\n", {}},
  };
  return table;
}

TEST(CsvRules, EveryCase) {
  for (const Case& c : cases()) {
    const CsvTable table = CSVReader::ReadText(c.text);
    // EXPECT rather than ASSERT lets the remaining cases run after a failure. The input is shown
    // through visible because a raw carriage return would garble the message.
    EXPECT_TRUE(sameTable(table, c.expected))
        << c.what << "\n  text: " << visible(c.text) << "\n  got:      " << describe(table)
        << "\n  expected: " << describe(c.expected);
  }
}

TEST(CsvRules, MissingAssetGivesTheEmptyTable) {
  EXPECT_TRUE(CSVReader::Read("no_such_table").empty());
  // A name that climbs out of its folder must also give the empty table.
  EXPECT_TRUE(CSVReader::Read("../../CMakeLists").empty());
}

}  // namespace

/*
 * Compares CSV tables for the reader's tests and prints them for failure messages. Comparison goes
 * from table to row to cell and differs from plain equality just for not-a-number cells. Printing
 * escapes line breaks, so that a table stays on one line.
 */
#include "tests/localization/table_compare.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace csv_testing {
namespace {

// `get_if` gives null for another type, so the special case needs a float on both sides.
// Everything else goes to the variant's own comparison, under which int 7 and float 7 differ.
bool sameValue(const CsvValue& a, const CsvValue& b) {
  const auto* x = std::get_if<float>(&a);
  const auto* y = std::get_if<float>(&b);
  if (x && y && std::isnan(*x) && std::isnan(*y)) return true;
  return a == b;
}

bool sameRow(const CsvRow& a, const CsvRow& b) {
  // The sizes come first because this form of `std::equal` takes its length from `a` and would
  // read past the end of a shorter `b`. Cells are paired by their place in the iteration order.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
           return x.first == y.first && sameValue(x.second, y.second);
         });
}

}  // namespace

bool sameTable(const CsvTable& a, const CsvTable& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), sameRow);
}

std::string visible(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

std::string describe(const CsvTable& table) {
  std::ostringstream out;
  // Nine significant digits tell any two different floats apart: 0.1 prints as 0.100000001.
  out.precision(9);
  out << '[';
  for (std::size_t i = 0; i < table.size(); ++i) {
    out << (i ? ", {" : "{");
    bool first = true;
    for (const auto& [column, value] : table[i]) {
      out << (first ? "" : ", ") << '"' << visible(column) << "\": ";
      first = false;
      if (const auto* text = std::get_if<std::string>(&value))
        out << '"' << visible(*text) << '"';
      else if (const auto* whole = std::get_if<std::int32_t>(&value))
        out << "int " << *whole;
      else
        out << "float " << std::get<float>(value);
    }
    out << '}';
  }
  out << ']';
  return out.str();
}

}  // namespace csv_testing

#pragma once

#include <string_view>
#include <vector>

// The two split rules of the text tables as single linear scans (see CSVReader's patterns).
// Both keep empty pieces, a trailing one included; the pieces view the given text.

// Splits at every line break: "\r\n" and "\n\r" are one break each, a lone '\r' or '\n' is one.
std::vector<std::string_view> splitCsvLines(std::string_view text);

// Splits one line at each comma that has an even number of double quotes after it on the line,
// that is, at each comma outside a quoted section.
std::vector<std::string_view> splitCsvCells(std::string_view line);

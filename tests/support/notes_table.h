#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The rows of the first table in section `section` ("## The frame") of docs/architecture.md,
// each row's cells trimmed and joined by " | ", the header and its rule left out; empty when the
// section or its table is missing.
std::vector<std::string> notesTable(const std::string& section);

// The rows as the notes would hold them, one Markdown line each, for a failure to show.
std::string asMarkdown(const std::vector<std::string>& rows);

}  // namespace testing_support

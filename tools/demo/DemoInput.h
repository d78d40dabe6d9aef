// Reading the input lists of the demonstration-file writer (qv_demo_database):
// tab-separated UTF-8 text, one row a line, "#" comment lines and empty lines
// skipped. A row that a country's reader cannot use stops the writer with
// the file and the line (DemoInputError); nothing is written then.
//
//     for (const DemoRow& row : ReadDemoRows(path)) {
//       if (row.fields.size() != 4) RefuseDemoRow(path, row.line, "not a street line");
//       ...
//     }
//
// Thread-safety: the functions keep no state.

#ifndef QV_TOOLS_DEMO_DEMOINPUT_H
#define QV_TOOLS_DEMO_DEMOINPUT_H

#include <stdexcept>
#include <string>
#include <vector>

namespace QV::Demo {

// A malformed or unreadable input; what() is "FILE:LINE: reason" (or
// "FILE: reason" when no line is at fault).
class DemoInputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DemoRow {
  int line = 0;                     // 1-based line number in its file
  std::vector<std::string> fields;  // the tab-separated fields, "\r" at the end dropped
};

// The data rows of `path` in file order. Throws DemoInputError when the file
// cannot be read.
std::vector<DemoRow> ReadDemoRows(const std::string& path);

// Throws DemoInputError "PATH:LINE: reason".
[[noreturn]] void RefuseDemoRow(const std::string& path, int line, const std::string& reason);

// UTF-8 to Latin-1: false (and `out` unspecified) when the text is not
// UTF-8 or holds a character beyond U+00FF.
bool Utf8ToLatin1(const std::string& utf8, std::string& out);

// True for exactly five ASCII digits.
bool IsFiveDigitCode(const std::string& code);

}  // namespace QV::Demo

#endif  // QV_TOOLS_DEMO_DEMOINPUT_H

/*
 * Splits a list into rows that keep their line numbers, so that a country's builder, which checks
 * header, field count and content itself, can refuse one by file and line.
 */
#include "tools/demo/DemoInput.h"

#include <fstream>

namespace QV::Demo {

std::vector<DemoRow> ReadDemoRows(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DemoInputError(path + ": cannot be read");
  std::vector<DemoRow> rows;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    // Counted before the skip below, so that comment and empty lines keep the numbers true to the
    // file.
    ++line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    DemoRow row;
    row.line = line;
    std::size_t start = 0;
    for (std::size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', start)) {
      row.fields.push_back(text.substr(start, tab - start));
      start = tab + 1;
    }
    // A line that ends in a tab gets an empty last field.
    row.fields.push_back(text.substr(start));
    rows.push_back(std::move(row));
  }
  // A read error ends the loop just as the end of the file does; unchecked, a cut list would pass
  // as whole.
  if (in.bad()) throw DemoInputError(path + ": read error");
  return rows;
}

void RefuseDemoRow(const std::string& path, int line, const std::string& reason) {
  throw DemoInputError(path + ":" + std::to_string(line) + ": " + reason);
}

bool Utf8ToLatin1(const std::string& utf8, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    // Only the two-byte forms of U+0080..U+00FF are Latin-1.
    if ((c != 0xC2 && c != 0xC3) || i + 1 >= utf8.size()) return false;
    const unsigned char next = static_cast<unsigned char>(utf8[i + 1]);
    if ((next & 0xC0) != 0x80) return false;
    // The bytes 0xC3 0xA9 give (3 << 6) | 0x29 = 0xE9.
    out += static_cast<char>(((c & 0x1F) << 6) | (next & 0x3F));
    ++i;
  }
  return true;
}

bool IsFiveDigitCode(const std::string& code) {
  return code.size() == 5 && code.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace QV::Demo

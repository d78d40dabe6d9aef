// Applying a rewrite table to one line.

#include "altengine/RewriteTables.h"


namespace QV {

// Tests each row with a plain ASCII search first, so the two strings are built on the text's
// allocator only for rows that occur. True means a pattern was found, even if its replacement left
// the text unchanged.
bool ApplyRewriteTable(UniString& text, const RewritePair* table) {
  bool occurred = false;
  for (const RewritePair* row = table; row->pattern[0] != '\0'; ++row) {
    if (text.FindAscii(row->pattern, 0) < 0) continue;
    occurred = true;
    const UniString pattern = UniString::ConstructFromTextWithAllocator(
        text.GetAllocator(), row->pattern, kCharsetLatin1);
    const UniString replacement = UniString::ConstructFromTextWithAllocator(
        text.GetAllocator(), row->replacement, kCharsetLatin1);
    text.ReplaceAll(pattern, replacement);
  }
  return occurred;
}

}  // namespace QV

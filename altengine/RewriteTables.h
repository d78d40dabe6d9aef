// The three constant rewrite tables that the line operations apply to
// word-capitalised Indian address lines:
//
//   kComponentRewriteRows (267 rows): floor words and ordinals, commas around
//     floors, crosses, streets, blocks, sectors, towers, centres, buildings,
//     three state names and the landmark words "Near" and "Opp";
//   kNagarRewriteRows (31 rows): a comma after the locality word "Nagar";
//   kDigitCommaRewriteRows (12 rows): a comma after a digit that a blank
//     follows.
//
// Each table ends with a row whose pattern is empty (not counted above).
// Applying a table walks its rows in order and replaces every occurrence of
// a row's pattern (left to right, without overlap, the inserted text not
// searched again by the same row) before it goes on with the next row:
//
//     UniString line = ...;   // " 2 Floor Church Street Road "
//     ApplyRewriteTable(line, kComponentRewriteRows);
//     // ",2nd Floor, Church Street Road "
//
// The rows are constant data, shared by every thread.

#ifndef QV_ALTENGINE_REWRITETABLES_H
#define QV_ALTENGINE_REWRITETABLES_H

#include <cstddef>

#include "text/UniString.h"

namespace QV {

struct RewritePair {
  const char* pattern;
  const char* replacement;
};

extern const RewritePair kComponentRewriteRows[];
extern const RewritePair kNagarRewriteRows[];
extern const RewritePair kDigitCommaRewriteRows[];
// Row counts including the empty end row (268, 32, 13).
extern const std::size_t kComponentRewriteRowCount;
extern const std::size_t kNagarRewriteRowCount;
extern const std::size_t kDigitCommaRewriteRowCount;

// Applies `table` to `text` up to its empty end row; true when the pattern
// of any row occurred.
bool ApplyRewriteTable(UniString& text, const RewritePair* table);

}  // namespace QV

#endif  // QV_ALTENGINE_REWRITETABLES_H

// EvaluationContext: what an evaluation command builds around one call of
// its evaluation body: the allocator, the command's record, the token list
// in use (the record's, or its active list) and a match state of its own
// over that list, whose wanted group is the record's line.
//
// Beside it the small helpers the evaluation bodies and the checks share:
// the leading-mark test of STREET values, one-character comparisons, the
// kanji form of a number's first digit, item-index token helpers and the
// ascending insertion of split positions.
//
//     EvaluationContext context(allocator, record);
//     body(context, handler);            // rules over context.tokens
//     // destroyed: the record's event becomes END_PARSING
//
// Thread-safety: one evaluation, one thread.

#ifndef QV_CJK_CHECKS_EVALUATIONCONTEXT_H
#define QV_CJK_CHECKS_EVALUATIONCONTEXT_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/IntArray.h"
#include "cjk/machine/TokenPredicates.h"
#include "text/UniString.h"

namespace QV {

struct MachineRecord;
class ParseItemList;

struct EvaluationContext {
  EvaluationContext(ZBRL::Allocator* allocator, MachineRecord& item);
  EvaluationContext(const EvaluationContext&) = delete;
  EvaluationContext& operator=(const EvaluationContext&) = delete;

  ZBRL::Allocator* allocator;
  MachineRecord* item;
  ParseItemList* tokens;  // null when the record has no list
  EvaluationState state;
  std::uint8_t anchored = 0;
  std::int32_t startPosition = 0;
};

// Dashes and hyphens (U+002D, U+00AD, U+2010-U+2015, U+2043, U+2212,
// U+FF0D, U+FF70, U+30FC).
bool IsDashMark(std::uint32_t cp);
// The blanks of CJK text: U+0020, U+00A0, U+2000-U+200B, U+202F, U+205F,
// U+3000, U+FEFF.
bool IsCjkWhiteSpace(std::uint32_t cp);

// Whether a STREET value keeps its leading mark: a mark (or, with
// `space`, a blank) before 丁目 or 丁, a lone dash, or の/ノ before more.
bool KeepsLeadingMark(const UniString& text, bool space);

// The text is exactly one character, that code point.
bool TextEqualsCodePoint(const char16_t* units, std::uint32_t charCount, std::uint32_t cp);

// Whether the item at `index` is of the class; false when the list has no
// token of the class at all.
bool IsItemOfClass(const ParseItemList& list, std::int32_t index, std::int32_t tokenClass);
// The texts of the items named, in that order, skipping items without
// class, of length 0 or with an empty text.
void JoinTexts(UniString& out, const ParseItemList& list, const ZBRL::IntArray& indices);
// Inserts v before its first occurrence (appends it when absent); with
// `shift`, every later entry grows by 1: [2,5,7], 5 -> [2,5,6,8].
void InsertSplitIndex(ZBRL::IntArray& array, std::int32_t v, bool shift);

}  // namespace QV

#endif  // QV_CJK_CHECKS_EVALUATIONCONTEXT_H

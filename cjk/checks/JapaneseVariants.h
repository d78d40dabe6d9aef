// Japanese variant generation: one input or reference text of a Japanese
// address expanded into the spellings under which it may stand in the
// reference data (romaji with or without MACHI/CHO, small or large kana,
// kanji numerals or digits, full-width or ASCII digits, block numbers with
// or without 丁目, 番地 or 番), as two "|"-separated lists that end in "^^":
//
//   - the variant list: every spelling in display form;
//   - the compare-form list: each spelling transliterated, upper case,
//     ASCII letters and digits only, without repeats.
//
//     UniString forms(allocator), variants(allocator);
//     GenerateVariants(allocator, forms, variants, U("SHINMACHI"), 5, 2);
//     // variants: "SHINMACHI|SHINCHO|SHINMACHIMACHI|SHINMACHICHO^^"
//
// Word kind 0 stands for the street classes, 5 for the area classes; the
// level (1-3) is the position within that element kind. A text that is
// empty or only U+0020 spaces leaves both lists empty (no "^^").
//
// "Contains" below means a substring search over the whole list.
//
// Thread-safety: pure functions of their arguments; temporaries on the
// given allocator.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// Fills both lists for `text` (the compare-form list is emptied first).
void GenerateVariants(ZBRL::Allocator* allocator, UniString& compareForms, UniString& variants,
                      const UniString& text, std::int32_t wordKind, std::int32_t level);

// Cleans `variant` in place (characters up to U+00FF other than letters,
// digits, "." and "?" blanked, blanks collapsed and trimmed), adds it to
// the variant list and its comparison form to the compare-form list unless
// that form already occurs there.
void AddVariant(ZBRL::Allocator* allocator, UniString& variant, UniString& variants,
                UniString& compareForms);

// When a zero (ASCII or full-width) stands before the last character, the
// whole list rebuilt with the leading zeros of its numbers dropped is
// appended to it as one more item, if that made it shorter.
void AppendZeroFreeForm(ZBRL::Allocator* allocator, UniString& variants);
// The same over ASCII digits only; a number ending in "0" keeps its zeros.
void AppendZeroFreeCompareForm(ZBRL::Allocator* allocator, UniString& compareForms);

// The 丁目 form of a block number ("3" -> "3丁目", "三" -> "三丁目",
// "2KITA" -> "2CHOMEKITA"); empty when none applies.
UniString ChomeForm(ZBRL::Allocator* allocator, const UniString& text);
// "12" -> "第１２地割"; empty unless the trimmed text is all digits.
UniString ChiwariForm(ZBRL::Allocator* allocator, const UniString& text);
// The text without a closing 番地, 番, バンチ or バン, in its plain,
// full-width and digit forms.
void AddSuffixStrippedVariants(ZBRL::Allocator* allocator, const UniString& text,
                               UniString& variants, UniString& compareForms);

}  // namespace QV

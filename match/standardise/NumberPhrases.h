// Two steps of the 8-bit word standardiser on its working text: the
// character map that blanks control characters, most punctuation and every
// byte above 0x7E, and the number-phrase lookup that joins what follows a
// number form into one phrase: an English ordinal suffix written apart
// ("21 ST", "4 TH"), a French one ("1 ER", "2 E"), or the unit word after a
// tens word ("TREINTA Y UNO", "VINTE E UM", "TWENTY ONE"). Both work on
// 8-bit (Latin-1) text only; the wider standardisers skip them.
//
// A join whose lookup fails leaves the text byte for byte as it was. No
// allocation; constant tables; the text belongs to the caller's thread.

#ifndef QV_MATCH_STANDARDISE_NUMBERPHRASES_H
#define QV_MATCH_STANDARDISE_NUMBERPHRASES_H

#include <cstdint>

#include "base/GrowableBuffer.h"
#include "match/tables/NumberFormInfo.h"

namespace QV {

// Maps every byte of the first `length` bytes of `text`: the Canada map for
// `ruleCountry` CAN (the at sign stays: it introduces street-word keys), the
// general map otherwise.
void MapCharacters(std::uint8_t* text, std::uint64_t length, std::int32_t ruleCountry);

// Where the standardiser's reading stands and which countries steer it.
struct NumberPhraseContext {
  std::int32_t lookupCountry;  // number-form dictionary and conjunction
  std::int32_t country;        // English and French suffix rules
  std::uint64_t mode;          // standardisation mode ("ST" joins above 4)
};

// The word of `length` bytes at `offset` in `text`, ended by the zero at
// `end` that replaced `separator`. Returns false when the word is no number
// form (info: the not-found entry); otherwise true, whether or not
// something was joined. On a join `end`, `length`, `separator`, `flags`
// (bit 0x04 cleared by a suffix), `insideParentheses` and `info` describe
// the joined phrase, which stays zero-terminated. Inside parentheses the
// alternatives after a number form ("(1ST^FIRST)") are removed.
bool LookupNumberPhrase(const NumberPhraseContext& context, ZBRL::GrowableBuffer<std::uint8_t>& text,
                        std::uint64_t offset, std::uint64_t& end, std::uint32_t& length,
                        std::uint8_t& separator, std::uint32_t& flags, bool& insideParentheses,
                        NumberFormInfo& info);

}  // namespace QV

#endif  // QV_MATCH_STANDARDISE_NUMBERPHRASES_H

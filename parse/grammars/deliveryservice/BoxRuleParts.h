// BoxRuleParts: the tests and builds that several box, rural-delivery and
// qualifier rules of the delivery-service grammar repeat: the spaced "R D"
// of a New Zealand rural delivery, the certified-mode origin test, the
// whole-phrase build with the post-box word's level flags, and the pieces
// handed on as house-number or locality sub-values.
//
// Thread-safety: stateless; works on the caller's copies only.
#ifndef QV_PARSE_GRAMMARS_DELIVERYSERVICE_BOXRULEPARTS_H
#define QV_PARSE_GRAMMARS_DELIVERYSERVICE_BOXRULEPARTS_H

#include <cstdint>

#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"

namespace QV {

// The segment's match text is exactly "R D".
bool IsSpacedRdText(const TextSegment& s, const ParseWorkspace* settings, GeneralParser* parser);
// The whole segment is one qualifier word (class 0x400 with value bit
// 0x20000).
bool IsQualifierWordSegment(const TextSegment& s, const ParseWorkspace* settings,
                            GeneralParser* parser);

// Under the certified mode the first token must come from an input element
// of origin 2 to 6; otherwise nothing is tested.
bool PassesOriginTest(const TokenRange& segment, const GeneralParser& parser);

// The whole segment is a post-box phrase: D_DS, weight + 1, 100 (60).
bool RecognizeWholeBoxAddingWeight(TextSegment& segment, ParseWorkspace* workspace,
                                   GeneralParser& parser, GrammarRunState& state,
                                   std::uint32_t passValue);

// A keyword-table phrase, a station word and 1 to 4 more units, the last
// of them a number exactly when `numbered`; a rural designator at the end
// is left aside. D_DS, weight 1, 100 (60).
bool RecognizeKeywordStation(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, std::uint32_t passValue, bool numbered);
// extraText := the phrase, typePrefixText := the station word, numberText
// := the last unit when `numbered`, typeText := the rest; the designator
// goes on as a street of level 2.
bool BuildKeywordStation(const TextSegment& segment, DeliveryServiceValue& value,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, bool numbered);

// typeText := the whole range; levelFlags |= the post-box word's lexicon
// value (masked to 0x3FFFFF).
bool BuildWholeBoxWithLexiconFlags(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                                   GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                                   GrammarRunState&);

// A locality sub-value marked with `hints` and level word `level`; nothing
// when empty or full. (House-number pieces: HouseNumberFamilySupport.h.)
void AddLocalityPiece(GrammarResultSet* results, const TokenRange& piece, ElementHintMask hints,
                      std::uint32_t level);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_DELIVERYSERVICE_BOXRULEPARTS_H

// Word tests of the keyword recognisers that the grammar drivers need
// before the recognisers provide them.
#ifndef QV_PARSE_GRAMMARDRIVERSTANDINS_H
#define QV_PARSE_GRAMMARDRIVERSTANDINS_H

#include <cstdint>

#include "parse/TextSegment.h"

namespace QV {

// Stand-in: replaced by the keyword recognisers' IsStreetNameNumber.
// False for an empty segment or one of more than two word units; a text
// ending in U+00AA or U+00BA is a street-name number unless the country is
// ESP or PRT; otherwise a dictionary word of class 0x100000 with value 128.
bool IsStreetNameNumber(const TextSegment& segment, const ParseWorkspace* settings,
                        GeneralParser* parser);
// Stand-in: replaced by the keyword recognisers' IsStreetSectionWord.
// False for an empty segment or one of more than two word units; true for
// the section designators SEC, SECT, SECTION, STE and HSIN.
bool IsStreetSectionWord(const TextSegment& segment, const ParseWorkspace* settings,
                         GeneralParser* parser);

// Stand-in: replaced by the keyword recognisers' IsLexiconClass200000Range.
// False for an empty segment; true when the word of all the segment's units
// has class 0x20 and its value for class 0x200000 has bit 1.
bool IsLexiconClass200000Range(const TextSegment& segment, const ParseWorkspace* settings,
                               GeneralParser* parser);

// Stand-in: replaced by the keyword recognisers' IsSubBuildingTypeWord.
// False for an empty range or match text and for one beginning with U+00B0,
// U+00BA or U+00AA; true for "#" in SGP and ARE and "F" in SGP; otherwise
// whether the word of the whole range has class 0x4000.
bool IsSubBuildingTypeWord(const TokenRange& range, const ParseWorkspace* settings,
                           GeneralParser* parser);

// Stand-in: replaced by the keyword recognisers' IsProvinceRange. Tries
// province rule b, then b - 3, on the segment (b is 4; for parser variant 0
// 404 for FRA, 504 for CAN, 604 for AUS, 704 for NZL) under `pass`.
bool IsProvinceRange(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState& state, std::uint32_t pass);
// Stand-in: replaced by the keyword recognisers' IsRequestCountryRange.
// True when the segment's match text names the parse country with a match
// kind other than 1, 2 and 3 and a confidence above 94.
bool IsRequestCountryRange(TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser, GrammarRunState& state, std::uint32_t pass);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARDRIVERSTANDINS_H

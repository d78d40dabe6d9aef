// SectionLaneParts: what the Taiwanese, Singaporean, Thai and Chinese street
// rules share: cuts of word-test runs off a plain token range, the section
// designator kept as the street's additional information, and the house
// number appended without a link.
//
//     TokenRange rest(segment);
//     const TokenRange section = CutSuffixWhere(rest, IsSectionWordToken, workspace, parser);
//     SetAdditionalInfo(street, section, parser);
//
// Thread-safety: stateless; works on the caller's range, value and set.
#ifndef QV_PARSE_GRAMMARS_STREET_SECTIONLANEPARTS_H
#define QV_PARSE_GRAMMARS_STREET_SECTIONLANEPARTS_H

#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/TokenPredicate.h"
#include "text/UniString.h"

namespace QV {

// The longest run of at least one word unit at the front (end) of `rest`
// that `test` accepts, removed from it; empty when none.
TokenRange CutPrefixWhere(TokenRange& rest, SegmentPredicate test, ParseWorkspace* workspace,
                          GeneralParser& parser);
TokenRange CutSuffixWhere(TokenRange& rest, SegmentPredicate test, ParseWorkspace* workspace,
                          GeneralParser& parser);

// The text of `part` (an empty text for an empty part).
UniString PartText(const TokenRange& part, GeneralParser& parser);

// The street's additional information := the text of `part` (cleared when
// the part is empty).
void SetAdditionalInfo(StreetValue& street, const TokenRange& part, GeneralParser& parser);

// A trailing section designator is cut off `rest` (untested), then the
// leading house number (both passes, first match) into `number`; false when
// nothing is left before or after the number, or no number is found.
bool CutSectionThenNumber(TokenRange& rest, TokenRange& number, ParseWorkspace* workspace,
                          GeneralParser& parser);

// A trailing section designator is cut off `rest` (untested); false when
// the line then begins with an ordinal word.
bool CutSectionRefusingOrdinal(TextSegment& rest, ParseWorkspace* workspace,
                               GeneralParser& parser);

// Thai lines: the parse's country is THA and the segment holds Thai
// letters.
bool IsThaiScriptLine(const TextSegment& segment, ParseWorkspace* workspace,
                      GeneralParser& parser);
// The house number at the front of a Thai line (both passes, no first
// match), cut off `rest`.
TokenRange CutThaiHouseNumber(TokenRange& rest);
// Appends a non-empty leading house number linked to the street and marks
// the number as written before it.
void LinkLeadingNumber(GrammarResultSet* results, const TokenRange& number, StreetValue& street);

// The street part after a lane and its number (Taiwanese lines): a trailing
// street word becomes the post-descriptor and a directional before it the
// post-directional, the rest the name; the level is 1. When the additional
// information is still empty or blank, a section designator at the start of
// the name is taken as it (cleared when there is none).
void AssignNameAfterLane(StreetValue& street, TokenRange name, ParseWorkspace* workspace,
                         GeneralParser& parser);

// When the street's additional information is empty or blank: the section
// designator at the front of `rest` (cut off it) becomes it, cleared when
// there is none.
void TakeLeadingSectionIfNoInfo(StreetValue& street, TokenRange& rest, ParseWorkspace* workspace,
                                GeneralParser& parser);

// A name and a street keyword, with an optional section designator at the
// end: the section is cut off `rest` (untested), then false for a line that
// begins with an ordinal word, has no keyword at its end or nothing before
// it, or a name that ends in a name particle. `rest` keeps the name.
bool CutNameAndKeyword(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser);
// The build of such a line: the section becomes the additional information
// (else one at the front of the name), the keyword the post-descriptor, the
// rest the name; answers the keyword.
TokenRange AssignNameAndKeyword(StreetValue& street, TextSegment& rest, ParseWorkspace* workspace,
                                GeneralParser& parser);

// A street keyword, and a directional (one that may stand before a street
// name) before it, cut off the end of `rest` into `type` and `direction`;
// true when both were found and a name is left.
bool CutDirectionalAndKeyword(TextSegment& rest, TextSegment& direction, TextSegment& type,
                              ParseWorkspace* workspace, GeneralParser& parser);

// The name, keyword and directional of such a line after the house number
// or unit was cut: the trailing section (cut off `rest` first) is the
// additional information, else one at the front of the name; a hyphen after
// the name sets the join flag.
void AssignDirectionalStreet(StreetValue& street, TextSegment& rest, ParseWorkspace* workspace,
                             GeneralParser& parser);

// Appends a house number over `part` that is linked to no street (link -1,
// level 0x80000000); nothing under the result set's usual conditions.
HouseNumberToken* AddUnlinkedHouseNumber(GrammarResultSet* results, const TokenRange& part);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREET_SECTIONLANEPARTS_H

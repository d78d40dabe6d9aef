// NumberFirstTypeLines: what the street rules of a house number, a name, a
// trailing street type and a directional share ("12 MAIN ST N").
//
// Thread-safety: stateless; works on the caller's segments and result set.
#ifndef QV_PARSE_GRAMMARS_STREET_NUMBERFIRSTTYPELINES_H
#define QV_PARSE_GRAMMARS_STREET_NUMBERFIRSTTYPELINES_H

#include "parse/GeneralParser.h"
#include "parse/SubGrammarRuntime.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/TokenPredicate.h"

namespace QV {

// The parts of "number, name, type, directional".
struct NumberTypeDirection {
  TextSegment number, type, direction;
};

// Cuts the leading house number (first-match as given), a trailing
// directional (not joined to the name by a hyphen alone) and the type word
// before it (`typeTest`); false when a part is missing or no name is left.
bool CutNumberTypeDirection(TextSegment& rest, NumberTypeDirection& p, SegmentPredicate typeTest,
                            bool firstMatch, ParseWorkspace* workspace, GeneralParser& parser);

// Fills the street from those parts: name, post-descriptor and
// post-directional; the number linked before the street.
void BuildNumberTypeDirection(StreetValue& street, const TextSegment& rest,
                              const NumberTypeDirection& p, GrammarResultSet* results,
                              GeneralParser& parser);

// A house number (or, with house numbers switched off, a line of the Street
// element) and a name that begins with a street-type word, particles after
// it passed over; in the first pass no building, sub-building or post-box
// word may follow. Scores 95 (60 in pass 2). The build keeps the type in
// the name.
bool RecognizeNumberTypeFirstName(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState& state,
                                  std::uint32_t passValue);
void BuildNumberTypeFirstName(const TextSegment& segment, StreetValue& street,
                              GrammarResultSet* results, GeneralParser& parser,
                              const GrammarRunState& state);

// Lines of a unit marker, a house number, a name, a street type and an
// optional directional ("UNIT 5 MAIN ST N"). The marker: cut off the front,
// false when there is none, nothing follows it or the lexicon marks it as
// no unit word (value bit 0x20000 of class 0x4000).
bool CutUnitMarker(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser);
// After the number's own tests: drops the number's unit; false when a
// sub-building follows it, no name is left before an optional directional
// (or it is joined to it by a hyphen alone) or no street type ends it.
bool CutsNumberNameAndType(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser);
// The build: the marker a sub-building, the first token the house number,
// then name, type and directional.
void BuildUnitNumberTypeStreet(const TextSegment& segment, StreetValue& street,
                               GrammarResultSet* results, ParseWorkspace* workspace,
                               GeneralParser& parser);

// A house number (or a line of the Street element while house numbers are
// switched off) and a street-type word that is the whole street, perhaps
// with a short number after it (`shortNumberAfter`). Scores 90 (60 in
// pass 2). The build writes the type as the pre-descriptor, or the rest as
// the name (`typeIsName`).
bool RecognizeNumberAndType(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState& state,
                            std::uint32_t passValue, bool shortNumberAfter);
void BuildNumberAndType(const TextSegment& segment, StreetValue& street,
                        GrammarResultSet* results, GeneralParser& parser,
                        const GrammarRunState& state, bool typeIsName);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREET_NUMBERFIRSTTYPELINES_H

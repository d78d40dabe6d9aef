// NamedBuildingSupport: the text steps of the building rules that read a
// building word at either end of a name word by word (rules 501 and 502),
// and the reading that rules 625 and 725 share under two ids.
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_BUILDING_NAMEDBUILDINGSUPPORT_H
#define QV_PARSE_GRAMMARS_BUILDING_NAMEDBUILDINGSUPPORT_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "text/UniString.h"

namespace QV {

// The segment's match text, with the separator after it when that holds
// a full stop.
UniString MatchTextWithFullStop(const TextSegment& segment);
// Every "." followed by a blank.
void SpaceFullStops(UniString& text);
// Every "-" made a blank.
void BlankHyphens(UniString& text);
// Runs of blanks made one blank, then the ends trimmed.
void CollapseAndTrim(UniString& text);
// The word is a building word for the country.
bool IsCountryBuildingWord(const UniString& word, std::int32_t country);
// The text holds a digit.
bool HoldsDigit(const UniString& text);
// Rules 625 and 725: a building read by the grammar, then a listed name
// that is no street keyword. Build: the name, then the building, go on as
// buildings of their own.
bool RecognizeBuildingAndListedName(TextSegment& segment, ParseWorkspace* workspace,
                                    GeneralParser& parser, GrammarRunState& state,
                                    std::uint32_t passValue);
bool BuildBuildingAndListedName(TextSegment& segment, ParseToken& value,
                                GrammarBuildContext* context, GrammarResultSet* results,
                                ParseWorkspace* workspace, GeneralParser& parser,
                                GrammarRunState& state);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_BUILDING_NAMEDBUILDINGSUPPORT_H

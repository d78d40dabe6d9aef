// Locality-line rule 458 (FRA, pass 2): a street, then a locality line on
// the same line ("12 RUE DE LA PAIX 75002 PARIS"). A unit of four digits
// or more starts the locality line; without one the locality line is the
// longest suffix the grammar reads.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Splits the line into the street (front) and the locality line (back).
bool SplitStreetAndLine(const TextSegment& segment, TextSegment& front, TextSegment& back) {
  // A result below the unit count means a long number was found. In "12 RUE DE LA PAIX 75002
  // PARIS" it is 5, so units 0 to 4 form the street and "75002 PARIS" the locality line.
  const std::uint64_t at = FindLongNumberUnit(segment);
  if (at < segment.GetUnitCount()) {
    front = TextSegment::ConstructSub(segment, 0, at);
    back = TextSegment::ConstructTail(segment, at);
    return true;
  }
  TextSegment rest(segment);
  // The locality line is taken from the end first; the street is then read from what remains.
  // Either piece can stay empty, and the false returned below only says that no number fixed the
  // split.
  TakeGrammarSuffixEither(rest, back, LocalityLineGrammar);
  TakeGrammarPrefixEither(rest, front, StreetGrammar);
  return false;
}

bool RecognizeLine458(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  (void)ws;
  const std::uint64_t at = FindLongNumberUnit(segment);
  TextSegment street, lineRest;
  if (at < segment.GetUnitCount()) {
    // Each side must be accepted as a whole. If one fails, the line is rejected without trying the
    // suffix split below.
    if (!GrammarAcceptsWholeEither(TextSegment::ConstructSub(segment, 0, at), StreetGrammar,
                                   street) ||
        !GrammarAcceptsWholeEither(TextSegment::ConstructTail(segment, at), LocalityLineGrammar,
                                   lineRest)) {
      return false;
    }
  } else {
    TakeGrammarSuffixEither(segment, lineRest, LocalityLineGrammar);
    // Text must remain in front of the locality line, or there would be no street to read.
    if (lineRest.HasNoUnits() || segment.HasNoUnits()) return false;
    TakeGrammarPrefixEither(segment, street, StreetGrammar);
    if (street.HasNoUnits() || !segment.HasNoUnits()) return false;
  }
  // The number branch leaves the segment's units in place and the other branch uses them up; in
  // both cases the segment carries the joined hints and summed weights.
  SetLineHints(segment, street.GetHintMask() | lineRest.GetHintMask(),
               street.GetWeight() + lineRest.GetWeight());
  SetFrenchLineScore(segment, passValue);
  return true;
}

bool BuildLine458(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                  GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  (void)ws;
  (void)parser;
  TextSegment street, rest;
  SplitStreetAndLine(line, street, rest);
  if (!street.HasNoUnits()) AddStreetPart(results, street);
  TextSegment code, country;
  // The front is tried before the end, so "75002 PARIS" and "PARIS 75002" both give the code. The
  // second take runs only when the first found nothing and so cannot replace a code.
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineBothPasses);
  if (code.HasNoUnits()) TakeGrammarSuffix(rest, code, PostalCodeGrammar, kLineBothPasses);
  SetLineSlot(v, kLinePostalCode, code);
  // Runs after the code is removed, so a country that stood next to the code is now at an edge of
  // the text.
  TakeGrammarPrefix(rest, country, CountryGrammar, kLineBothPasses);
  if (country.HasNoUnits()) TakeGrammarSuffix(rest, country, CountryGrammar, kLineBothPasses);
  SetLineSlot(v, kLineCountry, country);
  SetLineSlot(v, kLineLocality1, rest);
  v.Trailing[kLocalityLevelsWord] = 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 458) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine458, &BuildLine458};

}  // namespace QV

/*
 * Reads a building followed by a listed name, and supplies text helpers for rules that compare
 * names word by word. Recognizer and builder share one cut, which takes the name off the end first
 * and then asks the building grammar for the rest. The builder ignores the result of that cut, so
 * it must run only on a segment the recognizer accepted.
 */
#include "parse/grammars/building/NamedBuildingSupport.h"

#include "parse/GrammarDriverParts.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"
#include "parse/grammars/building/ListedNameSupport.h"

namespace QV {
namespace {

UniString Ascii(const char* text) {
  UniString s;
  s.AppendAscii(text);
  return s;
}

// A listed name of table 9 that is no street keyword.
bool IsListedNameNoStreetKeyword(const TextSegment& s, const ParseWorkspace* workspace,
                                 GeneralParser* parser) {
  // The empty test comes first, so neither keyword test is asked about a segment without
  // characters.
  return HasCharacters(s) && !IsStreetKeywordToken(s, workspace, parser) && IsListedName9(s);
}

bool Cut(const TextSegment& segment, TextSegment& building, TextSegment& name,
         ParseWorkspace* workspace, GeneralParser& parser) {
  TextSegment rest(segment);
  rest = segment;
  // The name must be cut first: the building grammar then sees only what stands before it and
  // cannot take in the name's words.
  name = rest.TakeLongestSuffixWhere(IsListedNameNoStreetKeyword, workspace, parser,
                                     kBuildingAnyLength, 1);
  if (!HasCharacters(name) || !HasCharacters(rest)) return false;
  TakeGrammarPrefix(rest, building, BuildingGrammar, 1);
  // Units left between building and name make the cut fail, so the two together cover the segment.
  return HasCharacters(building) && rest.HasNoUnits();
}

}  // namespace

UniString MatchTextWithFullStop(const TextSegment& segment) {
  return segment.CopyMatchTextWithTail(Ascii("."));
}

// A stop that already has a blank after it gets a second one: "A. B" turns into "A.  B".
// CollapseAndTrim afterwards brings it back to one.
void SpaceFullStops(UniString& text) { text.ReplaceAll(Ascii("."), Ascii(". ")); }

void BlankHyphens(UniString& text) { text.ReplaceAll(Ascii("-"), Ascii(" ")); }

void CollapseAndTrim(UniString& text) {
  text.CollapseRuns(u' ');
  text.TrimIfSpaced();
}

bool IsCountryBuildingWord(const UniString& word, std::int32_t country) {
  std::uint32_t value = 0;
  // The countries' own building-word lists stay empty: the lexicon decides.
  return IsLexiconClass2000Word(word, country, value);
}

bool HoldsDigit(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(i));
    // Only the ASCII digits 0 to 9 count; digits of other scripts do not.
    if (cp >= u'0' && cp <= u'9') return true;
  }
  return false;
}

bool RecognizeBuildingAndListedName(TextSegment& segment, ParseWorkspace* workspace,
                                    GeneralParser& parser, GrammarRunState&,
                                    std::uint32_t passValue) {
  TextSegment building(segment), name(segment);
  if (!Cut(segment, building, name, workspace, parser)) return false;
  // Only the building was read by a grammar, so it alone supplies hints and weight; the listed
  // name adds nothing.
  segment.AddHint(building.GetHintMask(), building.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildBuildingAndListedName(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                                GrammarResultSet* results, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&) {
  TextSegment building(segment), name(segment);
  Cut(segment, building, name, workspace, parser);
  // The name goes on before the building, the reverse of their order in the line.
  AddPart(results, &GrammarResultSet::BuildingList, name);
  AddPart(results, &GrammarResultSet::BuildingList, building);
  return true;
}

}  // namespace QV

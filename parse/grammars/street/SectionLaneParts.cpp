/*
 * Cuts section words, street keywords, directionals and house numbers off a line and writes the
 * parts into a street value. The Cut functions mostly serve to test a line and the Assign
 * functions to fill the street, and both peel the tail in the same order: section word, keyword,
 * then directional. Section text is kept in the street's Text6, which has room for one part: a
 * trailing section word wins, and a leading one is taken only while that text is blank.
 */
#include "parse/grammars/street/SectionLaneParts.h"

#include "parse/GrammarDriverParts.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "text/constants/CountryIndex.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {

TokenRange CutPrefixWhere(TokenRange& rest, SegmentPredicate test, ParseWorkspace* workspace,
                          GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(test, workspace, parser, kStreetAnyUnits, 1);
}

TokenRange CutSuffixWhere(TokenRange& rest, SegmentPredicate test, ParseWorkspace* workspace,
                          GeneralParser& parser) {
  return rest.TakeLongestSuffixWhere(test, workspace, parser, kStreetAnyUnits, 1);
}

// An empty part gets an empty string from the parser's allocator, so GetText is not called on a
// range without tokens.
UniString PartText(const TokenRange& part, GeneralParser& parser) {
  return part.IsEmpty() ? UniString(parser.GetAllocator()) : part.GetText(0);
}

// Overwrites what was there, so an empty part clears the text.
void SetAdditionalInfo(StreetValue& street, const TokenRange& part, GeneralParser& parser) {
  street.Text6() = PartText(part, parser);
}

namespace {

bool HasNoAdditionalInfo(StreetValue& street) {
  // Trims a copy, leaving the stored text as it is; text that trims away to nothing counts as no
  // information.
  UniString info(street.Text6());
  info.TrimIfSpaced();
  return info.IsEmpty();
}

}  // namespace

// When information is already present nothing is cut, and a leading section word stays in `rest`
// as part of the name.
void TakeLeadingSectionIfNoInfo(StreetValue& street, TokenRange& rest, ParseWorkspace* workspace,
                                GeneralParser& parser) {
  if (HasNoAdditionalInfo(street)) {
    SetAdditionalInfo(street, CutPrefixWhere(rest, IsSectionWordToken, workspace, parser), parser);
  }
}

// The section word is thrown away here, not returned. It goes first so that a line made up only of
// section words fails before the house number grammar is run.
bool CutSectionThenNumber(TokenRange& rest, TokenRange& number, ParseWorkspace* workspace,
                          GeneralParser& parser) {
  CutSuffixWhere(rest, IsSectionWordToken, workspace, parser);
  if (rest.IsEmpty()) return false;
  number = CutPrefix(rest, HouseNumberGrammar, kStreetBothPasses, false, true);
  return !number.IsEmpty() && !rest.IsEmpty();
}

// True means no ordinal stood at the front. When one did, it has already been removed from `rest`,
// so the segment should not be used further after false.
bool CutSectionRefusingOrdinal(TextSegment& rest, ParseWorkspace* workspace,
                               GeneralParser& parser) {
  rest.TakeLongestSuffixWhere(IsSectionWordToken, workspace, parser, kStreetAnyUnits, 1);
  return rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser, kStreetAnyUnits, 1)
      .HasNoUnits();
}

// Under any country index but Thailand's the answer is false, whatever the text holds.
bool IsThaiScriptLine(const TextSegment& segment, ParseWorkspace* workspace,
                      GeneralParser& parser) {
  return parser.GetCountryIndex() == Country::kTHA &&
         RangeTextHasClass4000(segment, workspace, &parser);
}

// Unlike the number cut in CutSectionThenNumber, this one does not ask for the first match.
TokenRange CutThaiHouseNumber(TokenRange& rest) {
  return CutPrefix(rest, HouseNumberGrammar, kStreetBothPasses, false, false);
}

// An empty number adds nothing and leaves the join flag unset, so the result of a failed cut can
// be passed in unchecked.
void LinkLeadingNumber(GrammarResultSet* results, const TokenRange& number, StreetValue& street) {
  if (number.IsEmpty()) return;
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
}

// Needs a name before the keyword and refuses a name that ends in a particle. "MAIN STREET" passes
// with MAIN left in `rest`. An empty `rest` after the section cut fails at the keyword.
bool CutNameAndKeyword(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  if (!CutSectionRefusingOrdinal(rest, workspace, parser)) return false;
  if (rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  return rest.TakeLongestSuffixWhere(IsNameParticle, workspace, parser, kStreetAnyUnits, 1)
             .HasNoUnits() &&
         !rest.HasNoUnits();
}

// Repeats the section and keyword cuts of CutNameAndKeyword without its refusals, and leaves
// `rest` as the name.
TokenRange AssignNameAndKeyword(StreetValue& street, TextSegment& rest, ParseWorkspace* workspace,
                                GeneralParser& parser) {
  SetAdditionalInfo(
      street, rest.TakeLongestSuffixWhere(IsSectionWordToken, workspace, parser, kStreetAnyUnits, 1),
      parser);
  const TokenRange keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  // Must run before the parts are assigned, because it may shorten `rest`, which is the name.
  if (HasNoAdditionalInfo(street)) {
    SetAdditionalInfo(
        street,
        rest.TakeLongestPrefixWhere(IsSectionWordToken, workspace, parser, kStreetAnyUnits, 1),
        parser);
  }
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &keyword}, parser);
  return keyword;
}

// Reads a directional that stands between name and keyword: "MAIN NORTH ROAD" gives ROAD, then
// NORTH, and leaves MAIN. Both cuts run even if the first finds nothing, so the out parts are set
// either way.
bool CutDirectionalAndKeyword(TextSegment& rest, TextSegment& direction, TextSegment& type,
                              ParseWorkspace* workspace, GeneralParser& parser) {
  type = rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  direction = rest.TakeLongestSuffixWhere(IsLexiconClass200000Value1Token, workspace, parser,
                                          kStreetAnyUnits, 1);
  return !type.HasNoUnits() && !direction.HasNoUnits() && !rest.HasNoUnits();
}

void AssignDirectionalStreet(StreetValue& street, TextSegment& rest, ParseWorkspace* workspace,
                             GeneralParser& parser) {
  SetAdditionalInfo(
      street, rest.TakeLongestSuffixWhere(IsSectionWordToken, workspace, parser, kStreetAnyUnits, 1),
      parser);
  TextSegment direction, type;
  // The answer is not needed: a part that was not found stays empty and is assigned as such.
  CutDirectionalAndKeyword(rest, direction, type, workspace, parser);
  // The leading section word is cut from this copy, so the caller's `rest` still includes it.
  TokenRange name(rest);
  TakeLeadingSectionIfNoInfo(street, name, workspace, parser);
  AssignStreetParts(street, {.name = &name, .postDescriptor = &type, .postDirectional = &direction},
                    parser);
  if (IsFollowedByHyphen(name)) street.JoinFlags() |= kJoinNameHyphen;
}

// `name` is taken by value, so the caller's range is not shortened. Text6 is not reset first, so
// information set earlier is kept and then blocks the leading section cut.
void AssignNameAfterLane(StreetValue& street, TokenRange name, ParseWorkspace* workspace,
                         GeneralParser& parser) {
  const TokenRange type = CutSuffixWhere(name, IsStreetKeywordToken, workspace, parser);
  // A directional that may stand before a street name.
  const TokenRange direction =
      CutSuffixWhere(name, IsLexiconClass200000Value1Token, workspace, parser);
  street.Level = 1;
  TakeLeadingSectionIfNoInfo(street, name, workspace, parser);
  AssignStreetParts(street, {.name = &name, .postDescriptor = &type, .postDirectional = &direction},
                    parser);
}

// Sets the link to -1 in place of tying the number to a street as AddLinkedHouseNumber does. The
// result may be null when no value was added, so callers must check it.
HouseNumberToken* AddUnlinkedHouseNumber(GrammarResultSet* results, const TokenRange& part) {
  HouseNumberToken* v = AddPart(results, &GrammarResultSet::HouseNumberList, part);
  if (v != nullptr) v->Link = -1;
  return v;
}

}  // namespace QV

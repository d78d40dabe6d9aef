/*
 * Splits a segment or token range by grammar into adjoining parts, such as unit, service,
 * organisation, contact and street, and appends those parts as result values. The cut helpers
 * shrink the caller's rest in place and return the piece, so each cut works on what the one before
 * it left. A recogniser tries a split on a copy and, on success, puts the joined hints and a score
 * on the segment. Its builder receives the segment but not the split, and makes the cuts again.
 * The two must therefore keep to the same grammars, order and passes, or the values would cover
 * other words than those recognised.
 */
#include "parse/grammars/street/ElementSplitParts.h"

#include "parse/GrammarDriverParts.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {

// part starts as a copy of rest, and the call narrows it to the prefix that reads as grammar g
// while rest loses those units; an empty part means that none was found.
TextSegment CutPrefix(TextSegment& rest, std::int32_t g, std::uint32_t passFlags, bool require,
                      bool firstMatch) {
  TextSegment part(rest);
  rest.TakeLongestPrefixOf(part, g, passFlags, require, firstMatch);
  return part;
}

TextSegment CutSuffix(TextSegment& rest, std::int32_t g, std::uint32_t passFlags, bool require,
                      bool firstMatch) {
  TextSegment part(rest);
  rest.TakeLongestSuffixOf(part, g, passFlags, require, firstMatch);
  return part;
}

TokenRange CutPrefix(TokenRange& rest, std::int32_t g, std::uint32_t passFlags, bool require,
                     bool firstMatch) {
  TokenRange part(rest);
  rest.TakeLongestPrefixOf(part, g, passFlags, require, firstMatch);
  return part;
}

TokenRange CutSuffix(TokenRange& rest, std::int32_t g, std::uint32_t passFlags, bool require,
                     bool firstMatch) {
  TokenRange part(rest);
  rest.TakeLongestSuffixOf(part, g, passFlags, require, firstMatch);
  return part;
}

TextSegment CutShortestPrefix(TextSegment& rest, std::int32_t g, std::uint32_t passFlags,
                              bool firstMatch) {
  TextSegment part(rest);
  rest.TakeShortestPrefixOf(part, g, passFlags, false, firstMatch);
  return part;
}

TextSegment CutShortestSuffix(TextSegment& rest, std::int32_t g, std::uint32_t passFlags,
                              bool firstMatch) {
  TextSegment part(rest);
  rest.TakeShortestSuffixOf(part, g, passFlags, false, firstMatch);
  return part;
}

TextSegment CutShortestPrefixEitherPass(TextSegment& rest, std::int32_t g, bool firstMatch) {
  TextSegment part = CutShortestPrefix(rest, g, 1, firstMatch);
  // Pass 2 is a fallback and is not reached once pass 1 has found a part. It starts from rest,
  // which the empty first try must have left whole.
  if (part.HasNoUnits()) part = CutShortestPrefix(rest, g, 2, firstMatch);
  return part;
}

TextSegment CutShortestSuffixEitherPass(TextSegment& rest, std::int32_t g, bool firstMatch) {
  TextSegment part = CutShortestSuffix(rest, g, 1, firstMatch);
  if (part.HasNoUnits()) part = CutShortestSuffix(rest, g, 2, firstMatch);
  return part;
}

TextSegment CutStreetPrefixSegment(TokenRange& rest, std::uint32_t passFlags) {
  TextSegment street = TextSegment::ConstructFromRange(rest);
  rest.TakeLongestPrefixSegmentOf(street, StreetGrammar, passFlags, false, true);
  return street;
}

TextSegment CutPrefixEitherPass(TextSegment& rest, std::int32_t g, bool require, bool firstMatch) {
  TextSegment part = CutPrefix(rest, g, 1, require, firstMatch);
  if (part.HasNoUnits()) part = CutPrefix(rest, g, 2, require, firstMatch);
  return part;
}

TextSegment CutSuffixEitherPass(TextSegment& rest, std::int32_t g, bool require, bool firstMatch) {
  TextSegment part = CutSuffix(rest, g, 1, require, firstMatch);
  if (part.HasNoUnits()) part = CutSuffix(rest, g, 2, require, firstMatch);
  return part;
}

bool SplitUnitAtFirstHyphen(const TextSegment& segment, TextSegment& unit, TextSegment& street) {
  const std::uint64_t n = segment.GetUnitCount();
  for (std::uint64_t i = 0; i < n; ++i) {
    const TokenEntry& t = segment.GetTokenAt(static_cast<std::int32_t>(i), false);
    // The first token with a hyphen behind it decides, and no later hyphen is tried. In "5-123
    // MAIN STREET" that is i = 0, so unit gets one unit, "5", and street starts at index 1 with
    // "123". Both outputs are set even when the reading then fails, so they count on true alone.
    if (t.normalizedTrailingSeparators.FindChar(u'-', 0) < 0) continue;
    unit = TextSegment::ConstructSub(segment, 0, i + 1);
    street = TextSegment::ConstructTail(segment, i + 1);
    return !street.HasNoUnits() && street.MatchSubGrammar7(1, false) &&
           unit.MatchSubGrammar8(kStreetBothPasses, false);
  }
  return false;
}

TextSegment CutLeadingUnit(TextSegment& rest) {
  return CutPrefixEitherPass(rest, SubBuildingGrammar, true, false);
}

bool ReadsAsStreetOnly(const TextSegment& rest, TextSegment& street) {
  // Lexicon classes a street part may hold, and the value tags then tested.
  constexpr ElementHintMask kStreetPartClasses = 0x18F0;
  constexpr std::uint32_t kStreetPartTags = 0x7C;
  street = rest;
  if (!street.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  if (rest.FindLexiconClassMasked(kStreetPartClasses, kStreetPartTags, true)) return false;
  TextSegment asUnit(rest);
  return !asUnit.MatchSubGrammar8(1, true);
}

bool SplitContactAndStreet(const TextSegment& segment, TextSegment& contact, TextSegment& street) {
  TextSegment rest(segment);
  street = CutSuffix(rest, StreetGrammar, 1, false, true);
  if (street.HasNoUnits() || rest.HasNoUnits()) return false;
  contact = CutPrefix(rest, ContactGrammar, kStreetBothPasses, false, true);
  // Contact and street must use up the segment: a word left between them is refused.
  return !contact.HasNoUnits() && rest.HasNoUnits();
}

// Repeats the street cut of SplitContactAndStreet with the same grammar and pass. For a segment
// which that split accepted, the contact takes all that is left, so rest is added here without
// another parse.
void AddContactAndStreet(GrammarResultSet* results, const TextSegment& segment) {
  TextSegment rest(segment);
  const TextSegment street = CutSuffix(rest, StreetGrammar, 1, false, true);
  AddPart(results, &GrammarResultSet::ContactList, rest);
  AddStreetWithLevel(results, street, 1);
}

KeywordSplit SplitAtFirstKeyword(const TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser) {
  KeywordSplit s;
  // The search consumes a copy and fills name and rest while it returns the keyword, so the
  // caller's segment stays whole.
  TextSegment source(segment);
  s.keyword = source.TakeLongestInfixWhere(IsStreetKeywordToken, s.name, s.rest, workspace,
                                           parser, kStreetAnyUnits, 1);
  return s;
}

namespace {

TextSegment CutShortestStreet(TextSegment& rest) {
  return CutShortestSuffix(rest, StreetGrammar, 1, true);
}

}  // namespace

bool RecognizeServiceThenStreet(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment street = CutShortestStreet(rest);
  if (street.HasNoUnits() || rest.HasNoUnits()) return false;
  // The shortest street leaves the most words to the service, and all of them must read as one.
  // The match runs on this copy, whose hints are joined with the street's below.
  TextSegment service(rest);
  if (!service.MatchSubGrammar4(kStreetBothPasses, true)) return false;
  SetHintAndWeight(segment, service.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildServiceThenStreet(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment street = CutShortestStreet(rest);
  if (DeliveryServiceToken* v = AddDeliveryServicePart(results, rest)) v->Level = 1;
  AddStreetWithLevel(results, street, 1);
  return true;
}

TextSegment CutLeadingOrganisation(TextSegment& rest) {
  return CutPrefixEitherPass(rest, OrganizationGrammar, false, true);
}

bool RecognizeOrganisationThenStreet(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                     GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment organisation = CutLeadingOrganisation(rest);
  if (organisation.HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment street = CutSuffix(rest, StreetGrammar, 1, false, true);
  // The second test refuses words between the organisation and the street, which neither of them
  // took.
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, organisation.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildOrganisationThenStreet(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                                 GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                                 GrammarRunState&) {
  // No street cut is needed here: recognition has shown that the street fills all that the
  // organisation leaves. The organisation has to be cut before the street is added, since that cut
  // is what shortens rest.
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::OrganizationList, CutLeadingOrganisation(rest));
  AddStreetWithLevel(results, rest, 1);
  return true;
}

TextSegment CutTrailingService(TextSegment& rest, std::uint32_t passFlags) {
  return CutSuffix(rest, DeliveryServiceGrammar, passFlags, false, true);
}

// passFlags must be those with which the segment was recognised, or the cut may fall at another
// word. level goes to the service; the street gets level 1.
void AddServiceAfterStreet(GrammarResultSet* results, const TextSegment& segment,
                           std::uint32_t passFlags, std::uint32_t level) {
  TextSegment rest(segment);
  if (DeliveryServiceToken* v = AddDeliveryServicePart(results, CutTrailingService(rest, passFlags))) {
    v->Level = level;
  }
  AddStreetWithLevel(results, rest, 1);
}

bool RecognizeStreetThenService(TextSegment& segment, std::uint32_t passValue,
                                ServiceRefusal refusesService, ParseWorkspace* workspace,
                                GeneralParser& parser) {
  TextSegment rest(segment);
  const TextSegment service = CutTrailingService(rest, kStreetBothPasses);
  if (service.HasNoUnits() || rest.HasNoUnits()) return false;
  // refusesService may be null, which means no further condition; otherwise it sees the cut
  // service before the street is matched.
  if (refusesService != nullptr && refusesService(service, workspace, parser)) return false;
  if (!rest.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  SetHintAndWeight(segment, service.GetHintMask() | rest.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreetThenService(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  AddServiceAfterStreet(results, segment, kStreetBothPasses, 1);
  return true;
}

// Unlike the four-parameter CutTrailingUnit of the civic lines, this one falls back to pass 2
// without being asked and moves no street type back to rest.
TextSegment CutTrailingUnit(TextSegment& rest) {
  return CutSuffixEitherPass(rest, SubBuildingGrammar, true, true);
}

bool BuildStreetThenUnit(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  TextSegment rest(segment);
  if (SubBuildingToken* v = AddPart(results, &GrammarResultSet::SubBuildingList,
                                    CutTrailingUnit(rest))) {
    v->Level = 1;
  }
  AddStreetWithLevel(results, rest, 1);
  return true;
}

TextSegment CutStreetSuffixScored(TextSegment& rest, std::int32_t secondPassScore,
                                  std::int32_t& score) {
  score = 100;
  TextSegment street = CutSuffix(rest, StreetGrammar, 1, false, true);
  if (street.HasNoUnits()) {
    street = CutSuffix(rest, StreetGrammar, 2, false, true);
    // Set even when pass 2 finds nothing as well, so a caller has to test the street for units
    // before it uses the score.
    score = secondPassScore;
  }
  return street;
}

bool ReadsAsStreetBeforeNumberWord(const TextSegment& street, TextSegment& reading) {
  reading = street;
  // One unit at most is dropped, and a single digit in it is enough: "MAIN STREET 12B" is read as
  // "MAIN STREET", and a lone "12" leaves nothing to match.
  if (!reading.HasNoUnits() && reading.GetUnitToken(reading.GetUnitCount() - 1).hasDigits != 0) {
    reading.DropBackUnits(1);
  }
  return reading.MatchSubGrammar7(kStreetBothPasses, true);
}

bool StartsInLocalityInput(const TokenRange& range) {
  if (range.IsEmpty()) return false;
  const std::uint32_t origin = range.GetFirstToken().originFlags;
  // The flags are compared as whole values, not bit by bit: 1 or 4 passes, 5 does not.
  return origin == 1 || origin == 4;
}

bool HoldsUnitBuildingOrBoxWord(const TokenRange& range) {
  for (std::uint32_t wordClass : {0x4000u, 0x2000u, 0x400u}) {
    if (range.FindLexiconClass(wordClass, 0, false, TokenRange::kWholeRange,
                               TokenRange::kWholeRange)) {
      return true;
    }
  }
  return false;
}

bool IsParticleRange(const TokenRange& range, ParseWorkspace* workspace, GeneralParser& parser) {
  return !range.IsEmpty() && IsNameParticle(TextSegment::ConstructFromRange(range), workspace, &parser);
}

bool EndsInNameParticle(const TextSegment& segment, ParseWorkspace* workspace,
                        GeneralParser& parser) {
  if (segment.HasNoUnits()) return false;
  return IsNameParticle(TextSegment::ConstructSub(segment, segment.GetUnitCount() - 1, 1),
                        workspace, &parser);
}

LocalityToken* AddLocalityWithLevel(GrammarResultSet* results, const TokenRange& part,
                                    std::uint32_t level, ElementHintMask hint) {
  LocalityToken* v = AddPart(results, &GrammarResultSet::LocalityList, part);
  if (v == nullptr) return nullptr;
  // A hint that the value already has is kept; the given one fills a gap, and 0 sets none.
  if (hint != 0 && v->HintMask == 0) v->SetRule(0, 0, hint);
  v->Level = level;
  return v;
}

LocalityToken* AddLocalityBySpan(GrammarResultSet* results, const TextSegment& part) {
  // The order settles a segment with more than one flag: with 20 and 10 both set it gets level 2,
  // and 10 counts when neither other flag is set. Without a flag the hint is left as it is.
  if (part.HasSpanFlag20()) return AddLocalityWithLevel(results, part, 2, C_LO2);
  if (part.HasSpanFlag40()) return AddLocalityWithLevel(results, part, 4, C_LO3);
  if (part.HasSpanFlag10()) return AddLocalityWithLevel(results, part, 1, C_LO1);
  return AddLocalityWithLevel(results, part, kPartWithoutLevel, 0);
}

}  // namespace QV

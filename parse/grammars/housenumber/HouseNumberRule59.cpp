// A Spanish house number followed by one or two sub-building parts
// ("12 3", "12 ESC A 3").
#include "parse/GrammarResultSet.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// The longest suffix the sub-building grammar takes (first pass), else a
// last digits-only token when the range holds at least `least` tokens;
// moved from `rest` into `part`. False when neither is there.
bool TakeUnitPart(TokenRange& rest, TextSegment& part, std::uint64_t least) {
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixSegmentOf(part, SubBuildingGrammar, pass, false, true);
  if (!part.HasNoUnits()) return true;
  if (rest.GetCount() < least || !IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
  part = TextSegment::ConstructFromRange(TokenRange::ConstructSub(rest, rest.GetCount() - 1, 1));
  rest.DropBack(1);
  return true;
}

// This grammar takes the whole range in either pass.
bool AcceptsNumber(const TokenRange& rest) {
  if (rest.IsEmpty()) return false;
  TextSegment number = TextSegment::ConstructFromRange(rest);
  return number.MatchSubGrammar10(AnyPassFlags, false);
}

bool RecognizeHouseNumberRule59(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment probe(segment);
  if (!probe.TakeLongestPrefixWhere(&IsLexiconClass8Segment, workspace, parser, 0, 1)
           .HasNoUnits()) {
    return false;
  }
  TakeNumberSign(segment, workspace, parser);
  TokenRange rest(segment);
  const std::uint64_t m = rest.GetCount();
  if (segment.GetCountryIndex() == Country::kESP && SeparatorAfterIs(rest, 0, "-")) return false;
  TextSegment first;
  if (!TakeUnitPart(rest, first, 1)) return false;
  if (m >= 2 && AcceptsNumber(rest)) {
    segment.AddHint(D_SBLDG | D_NR, 2);
    segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
    return true;
  }
  TextSegment second;
  TakeUnitPart(rest, second, 2);
  if (!AcceptsNumber(rest)) return false;
  segment.AddHint(D_SBLDG | D_NR, 2 + second.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule59(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  TokenRange rest(segment);
  const std::uint64_t m = rest.GetCount();
  TextSegment first;
  if (!TakeUnitPart(rest, first, 1)) return false;
  TextSegment second;
  if (!(m >= 2 && AcceptsNumber(rest))) {
    TakeUnitPart(rest, second, 2);
    if (!AcceptsNumber(rest)) return false;
  }
  if (results != nullptr && !rest.IsEmpty()) {
    HouseNumberToken* number = results->AddValue(results->HouseNumberList, rest);
    if (number != nullptr) {
      number->Link = static_cast<std::int32_t>(static_cast<std::uint32_t>(rest.GetOriginAux()));
      number->Level = kLevelUnstated;
      number->Attribute = 0;
      number->ExtraAttribute = 0;
    }
  }
  AddSubBuildingPiece(results, first);
  if (!second.HasNoUnits()) AddSubBuildingPiece(results, second);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 59) = {
    3, 20, 2, 7, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule59,
    &BuildHouseNumberRule59};

}  // namespace QV

#include "parse/grammars/street/StreetKeywordRules.h"

#include "parse/GrammarDriverParts.h"
#include "parse/grammars/StreetKeywordPredicates.h"

namespace QV {

namespace {
constexpr std::int32_t kNumberElsewhereRefusal = 16;
constexpr std::uint32_t kStreetElementOrigin = 0x100;
}  // namespace

bool IsNumberElsewhere(const GrammarRunState& state) {
  return state.IsRefused(kNumberElsewhereRefusal);
}

bool StartsInStreetElement(const TextSegment& segment) {
  return segment.GetTokenAt(0, false).originFlags == kStreetElementOrigin;
}

namespace {

void TakeHouseNumber(TextSegment& segment, TextSegment& number, bool numberFirst) {
  std::uint32_t pass = 3;
  if (numberFirst) {
    segment.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, false, true);
  } else {
    segment.TakeLongestSuffixOf(number, HouseNumberGrammar, pass, false, true);
  }
}

}  // namespace

bool CutKeywordStreetNumber(TextSegment& segment, TextSegment& number, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState& state, bool numberFirst) {
  number = TextSegment::ConstructSub(segment, 0, 0);
  if (IsNumberElsewhere(state)) {
    if (!StartsInStreetElement(segment)) return false;
  } else {
    TakeHouseNumber(segment, number, numberFirst);
    if (number.HasNoUnits() || segment.HasNoUnits()) return false;
  }
  return IsStreetKeywordToken(segment, workspace, &parser);
}

void BuildKeywordStreetNumber(TextSegment& segment, StreetValue& street,
                              GrammarResultSet* results, GeneralParser& parser,
                              GrammarRunState& state, bool numberFirst) {
  TextSegment rest(segment);
  if (!IsNumberElsewhere(state)) {
    TextSegment number(rest);
    TakeHouseNumber(rest, number, numberFirst);
    PushLinkedHouseNumber(results, number, street.Link);
    street.Attribute |= numberFirst ? kStreetNumberAtFront : kStreetNumberAtEnd;
  }
  const UniString none(parser.GetAllocator());
  AssignStreetTexts(street, parser, rest.GetText(0), none, none);
}

void SetWeight(TokenRange& range, std::int32_t weight) {
  range.AddHint(0, weight - range.GetWeight());
}

void MarkStreetDirect(TextSegment& segment, ElementHintMask hints, std::int32_t weight,
                      std::uint32_t passValue, std::int32_t score) {
  segment.SetHintMask(segment.GetHintMask() | hints);
  SetWeight(segment, weight);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, 60);
}

void AssignStreetTexts(StreetValue& street, GeneralParser& parser, const UniString& preDescriptor,
                       const UniString& name, const UniString& postDescriptor) {
  const UniString none(parser.GetAllocator());
  street.AssignFields(none, preDescriptor, name, postDescriptor, none, parser.GetAllocator(),
                      parser.GetCountryIndex());
}

void PushLinkedHouseNumber(GrammarResultSet* results, const TokenRange& part, std::int32_t link) {
  HouseNumberToken* number = AddPart(results, &GrammarResultSet::HouseNumberList, part);
  if (number == nullptr) return;
  number->Link = link;
  number->Attribute = 0;
  number->ExtraAttribute = 0;
}

void PushStreetPart(GrammarResultSet* results, const TokenRange& part, std::uint32_t level) {
  StreetToken* street = AddStreetPart(results, part);
  if (street == nullptr) return;
  street->Level = level;
  street->Attribute = 0;
  street->ExtraAttribute = 0;
}

void PushSubBuildingPart(GrammarResultSet* results, const TokenRange& part, std::uint32_t level) {
  SubBuildingToken* unit = AddPart(results, &GrammarResultSet::SubBuildingList, part);
  if (unit == nullptr) return;
  unit->Level = level;
  unit->Attribute = 0;
  unit->ExtraAttribute = 0;
}

}  // namespace QV

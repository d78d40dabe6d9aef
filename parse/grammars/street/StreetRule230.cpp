// Street rule 230 (PRT): a street keyword, a name, a building designator
// and the house number ("RUA DAS FLORES BLOCO B 12"). The building becomes
// a value of its own; a name ending in a particle is refused.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Splits a segment into keyword, name, building and house number. Recognition first probes
// separate copies for the number and for endings it must refuse, then cuts number, keyword and
// building off one working copy, so that only the name is left for the last particle test. The
// build cuts in another order, number, building, keyword, and stores the remainder as the name.
// For "RUA DAS FLORES BLOCO B 12" the parts are 12, BLOCO B, RUA and DAS FLORES.
bool EndsInParticleWord(const TextSegment& rest, ParseWorkspace* workspace,
                        GeneralParser& parser) {
  TextSegment copy(rest);
  return !copy.TakeLongestSuffixWhere(IsNameParticle, workspace, parser, kStreetAnyUnits, 1)
              .HasNoUnits();
}

// A part of grammar g at the end of `rest` (pass 1; cut off) may only
// follow a name that is more than a keyword and does not end in a particle.
bool EndingPartAllowed(TextSegment& rest, std::int32_t g, bool shortest, ParseWorkspace* workspace,
                       GeneralParser& parser) {
  TextSegment part(rest);
  std::uint32_t pass = 1;
  if (shortest) {
    rest.TakeShortestSuffixOf(part, g, pass, false, false);
  } else {
    rest.TakeLongestSuffixOf(part, g, pass, false, false);
  }
  if (part.HasNoUnits()) return true;
  // A part that takes up the whole range has no name in front of it.
  if (rest.HasNoUnits()) return false;
  TextSegment name(rest);
  name.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  return name.HasNoUnits() || !EndsInParticleWord(rest, workspace, parser);
}

TextSegment CutBuilding(TextSegment& rest) {
  TextSegment building(rest);
  std::uint32_t pass = 1;
  // The shortest matching suffix is taken, which leaves as many words as possible in rest.
  // Recognition and build both use this cut, so a change here moves the split in both.
  rest.TakeShortestSuffixOf(building, BuildingGrammar, pass, false, false);
  return building;
}

bool RecognizeStreet230(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  {
    TextSegment probe(segment);
    if (CutTrailingHouseNumber(probe).HasNoUnits() || probe.HasNoUnits()) return false;
  }
  {
    TextSegment probe(segment);
    // Both calls work on the same probe: a sub-building found by the first is already cut off when
    // the second looks for a delivery service part at the end.
    if (!EndingPartAllowed(probe, SubBuildingGrammar, true, workspace, parser) ||
        !EndingPartAllowed(probe, DeliveryServiceGrammar, false, workspace, parser)) {
      return false;
    }
  }
  TextSegment rest(segment);
  // The empty range stands in for the number when house numbers are off, since its hint mask is
  // still read below. In that case the number stays in rest, and the building is cut with it in
  // place.
  TextSegment number = TextSegment::ConstructSub(rest, 0, 0);
  if (HouseNumbersOff(state)) {
    if (!StartsInStreetElement(rest)) return false;
  } else {
    number = CutTrailingHouseNumber(rest);
    if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  }
  if (!TextSegment(rest)
           .TakeLongestPrefixWhere(IsPostBoxToken, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  if (rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  if (CutBuilding(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  if (EndsInParticleWord(rest, workspace, parser)) return false;
  SetHintAndWeight(segment, number.GetHintMask() | D_ST | D_BLDG, 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet230(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutTrailingHouseNumber(rest), street);
    street.JoinFlags() |= kJoinNumberAfter;
  }
  AddPart(results, &GrammarResultSet::BuildingList, CutBuilding(rest));
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  Allocator* allocator = parser.GetAllocator();
  street.AssignFields(UniString(allocator), keyword.GetText(0x8000),
                      rest.HasNoUnits() ? UniString(allocator) : rest.GetText(0),
                      UniString(allocator), UniString(allocator), allocator,
                      parser.GetCountryIndex());
  // A hyphen after the keyword is kept as a join flag on the street, next to the field that holds
  // the keyword's text.
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  return true;
}

}  // namespace

// Four units is the smallest possible split, one each for keyword, name, building and number; the
// upper bounds are 128 characters and 12 units.
QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 230) = {
    6, 128, 4, 12, RULE_KIND_ANY, 1, &RecognizeStreet230, &BuildStreet230};

}  // namespace QV

// Street rule 45 (IND): a street, a landmark phrase and maybe a province
// ("MG ROAD NEAR CITY MALL KARNATAKA"). The landmark phrase begins with a
// landmark word (NEAR, OPP, ...); the street before it is optional. The
// build keeps the phrase as the street's additional information and hands
// the street part and the province to the result set.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kLandmarkWordClass = 0x1000000;
constexpr ElementHintMask kProvinceLevels = C_PV1 | C_PV2 | C_PV3;
constexpr ElementHintMask kStreetAndNumber = D_ST | D_NR;

bool IsLandmarkWordFirst(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return !s.HasNoUnits() && (s.GetWordInfoAt(0, 1).classBits & kLandmarkWordClass) != 0;
}

bool IsProvinceReading(ElementHintMask hints) {
  return hints != 0 && (hints & ~kProvinceLevels) == 0;
}

bool IsStreetReading(ElementHintMask hints) {
  return hints != 0 && (hints & ~kStreetAndNumber) == 0;
}

TextSegment CutLandmark(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestSuffixWhere(IsLandmarkWordFirst, workspace, parser, kStreetAnyUnits, 1);
}

bool ReadsAsStreet(TextSegment& street, std::uint32_t passFlags) {
  return street.MatchSubGrammar7(passFlags, true) || street.MatchSubGrammar7(2, true);
}

bool RecognizeStreet45(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment province = CutSuffix(rest, ProvinceGrammar, passValue, false, true);
  if (!IsProvinceReading(province.GetHintMask())) rest = segment;
  const TextSegment landmark = CutLandmark(rest, workspace, parser);
  if (landmark.HasNoUnits()) return false;
  TextSegment street(rest);
  std::int32_t weight = 1;
  if (!street.HasNoUnits() && ReadsAsStreet(street, passValue)) {
    if (!IsStreetReading(street.GetHintMask())) return false;
    segment.AddHint(D_ST, 0);
    weight = 2;
    segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  } else if ((passValue & 1) != 0 && !IsStreetReading(street.GetHintMask())) {
    segment.SetScore(static_cast<std::int32_t>(passValue), 80, 0);
  } else {
    segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  }
  SetHintAndWeight(segment, province.GetHintMask() | D_SDI, weight);
  return true;
}

// A province taken off the end is pushed only when it reads purely as a
// province: otherwise its words stay in the landmark phrase and are not
// used twice.
bool BuildStreet45(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  TextSegment province = CutSuffix(rest, ProvinceGrammar, 1, false, true);
  if (!IsProvinceReading(province.GetHintMask())) {
    rest = segment;
    province.Clear();
  }
  TextSegment landmark = CutLandmark(rest, workspace, parser);
  if (landmark.HasNoUnits()) {
    rest = segment;
    province = CutSuffix(rest, ProvinceGrammar, 2, false, true);
    landmark = CutLandmark(rest, workspace, parser);
    if (landmark.HasNoUnits()) return false;
  }
  if (!rest.HasNoUnits()) {
    TextSegment part(rest);
    ReadsAsStreet(part, 1);
    AddStreetWithLevel(results, part, 0);
  }
  AddPart(results, &GrammarResultSet::ProvinceList, province);
  street.Text6() = landmark.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 45) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet45, &BuildStreet45};

}  // namespace QV

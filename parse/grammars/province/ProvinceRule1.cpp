// Province rule 1: a region name of the country, recognised with full
// confidence. On the line that named the country a range that begins or
// ends with the country's name is refused.
#include "parse/GrammarDriverParts.h"
#include "parse/GeneralParser.h"
#include "parse/grammars/KnownNameTests.h"
#include "parse/grammars/province/ProvinceRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::uint8_t kFullConfidence = 99;
constexpr std::uint8_t kCountryWordKind = 3;

bool RecognizeProvince1(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (HoldsCountryNameOnCountryLine(segment, workspace)) return false;
  if (segment.GetCountryIndex() == Country::kIND) {
    UniString text = segment.CopyMatchTextWithTail(UniString::ConstructFromUnitsCounted(u".", 1));
    if (SplitOnPunctuation(text, Country::kIND)) return false;
  }
  std::uint32_t length = 0;
  const RegionMatch match = RecognizeSegmentText(segment, parser, false, length);
  if (match.confidence < kFullConfidence || match.kind == kCountryWordKind ||
      match.nameLength + 1 < length) {
    return false;
  }
  MarkProvince(segment, passValue, match.confidence, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 1) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeProvince1, &BuildProvinceByForm};

}  // namespace QV

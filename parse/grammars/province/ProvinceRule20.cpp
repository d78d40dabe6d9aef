// Province rule 20 (SYR): a province at the end of the range after a
// leading part, which becomes a second-level province of its own ("12
// DIMASHQ": the number before the province). A single leading token must
// be a number; several leading tokens are taken as they are.
#include "parse/GrammarResultSet.h"
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kLeadingPartLevel = 2;

// `lead` := the range without its longest province suffix `suffix`.
void SplitProvinceSuffix(const TokenRange& range, TokenRange& lead, TokenRange& suffix) {
  lead = range;
  suffix = range;
  std::uint32_t pass = 1;
  lead.TakeLongestSuffixOf(suffix, ProvinceGrammar, pass, false, true);
}

bool RecognizeProvince20(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  TokenRange lead(segment);
  TokenRange suffix(segment);
  SplitProvinceSuffix(segment, lead, suffix);
  if (suffix.IsEmpty() || lead.IsEmpty()) return false;
  if (lead.GetCount() == 1 && lead.GetFirstToken().digitsOnly == 0) return false;
  segment.AddHint(C_PV1 | C_PV2 | C_PV3, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildProvince20(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  TokenRange lead(segment);
  TokenRange suffix(segment);
  SplitProvinceSuffix(segment, lead, suffix);
  auto& value = static_cast<ProvinceValue&>(token);
  value.Text2() = suffix.GetText(0);
  if (results == nullptr || lead.IsEmpty()) return true;
  ProvinceToken* part = results->AddValue(results->ProvinceList, lead);
  if (part == nullptr) return true;  // the list is full
  part->Level = kLeadingPartLevel;
  part->Attribute = 0;
  part->ExtraAttribute = 0;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 20) = {
    3, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeProvince20, &BuildProvince20};

}  // namespace QV

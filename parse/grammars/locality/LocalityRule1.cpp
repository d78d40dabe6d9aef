// Locality rule 1: a locality name of the country's keyword table, without
// a postal code at either end. A name that is also a dependent locality of
// an element supplied at level 2 is read as both.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint64_t kSuppliedAsDependent = 2;

bool AlsoDependent(const TextSegment& segment, const UniString& text, std::int32_t country) {
  return IsKnownDependentLocalityName(text, country) &&
         IsOriginKind32At(segment, kSuppliedAsDependent);
}

bool RecognizeLocality1(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  // The name test reads the keyword tables alone; it goes first so that a
  // segment no table knows never pays for the postal-code trials.
  const std::int32_t country = parser.GetCountryIndex();
  const UniString text = segment.GetText(0);
  if (!IsKnownLocalityName(text, country)) return false;
  if (HasPostalCodeAtAnEnd(segment)) return false;
  MarkLocality(segment, AlsoDependent(segment, text, country) ? C_LO1 | C_LO2 : C_LO1, passValue);
  return true;
}

bool BuildLocality1(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  AssignLocalityName(locality, segment);
  if (AlsoDependent(segment, locality.Text1(), parser.GetCountryIndex())) {
    locality.Level |= 0x2;
  } else {
    locality.Level |= LevelFromHintMask(locality.GetHintMask(), kLocalityFirstOrder, 0x1);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 1) = {
    2, GrammarRule::kNoLimit, 1, 10, RULE_KIND_ANY, 1, &RecognizeLocality1, &BuildLocality1};

}  // namespace QV

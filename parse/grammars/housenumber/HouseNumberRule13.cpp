// A number and a kilometre word ("12 KM") after it.
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Splits a trailing kilometre word off the segment and accepts what stands before it when that is
// digits with permitted separators. Recognizer and builder make the same suffix take, so they
// agree on where the number ends; the builder stores the two pieces and sets the attribute below.
constexpr std::int32_t kKilometreAttribute = 8;

bool RecognizeHouseNumberRule13(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  const TokenRange word =
      rest.TakeLongestSuffixWhere(&IsLexiconClass8Segment, workspace, parser, 0, 1);
  // Both halves are required: a bare "KM" leaves no number and a bare "12" has no word.
  if (word.IsEmpty() || rest.IsEmpty()) return false;
  // Digits are judged over all remaining tokens together, so "12A KM" fails.
  if (rest.GetJoinedToken().digitsOnly == 0) return false;
  // The last number token is checked too, which covers the separators between it and the word.
  for (std::uint64_t i = 0; i < rest.GetCount(); ++i) {
    if (!HasCleanSeparators(rest.GetToken(i), "/,-")) return false;
  }
  MarkNumber(segment, passValue, 100, 60);
  return true;
}

bool BuildHouseNumberRule13(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  const TokenRange word =
      rest.TakeLongestSuffixWhere(&IsLexiconClass8Segment, workspace, parser, 0, 1);
  NumberText(value) = rest.GetText(0);
  MarkerText(value) = word.GetText(0);
  value.Attribute = kKilometreAttribute;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 13) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule13,
    &BuildHouseNumberRule13};

}  // namespace QV

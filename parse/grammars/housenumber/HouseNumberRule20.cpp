// A number and a unit word of class 0x100 after it.
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule20(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  const TokenRange word =
      rest.TakeLongestSuffixWhere(&IsLexiconClass100Token, workspace, parser, 0, 1);
  if (word.IsEmpty() || rest.IsEmpty()) return false;
  if (rest.GetJoinedToken().digitsOnly == 0) return false;
  for (std::uint64_t i = 0; i < rest.GetCount(); ++i) {
    if (!HasCleanSeparators(rest.GetToken(i), "/,-")) return false;
  }
  MarkNumber(segment, passValue, 100, 60);
  return true;
}

bool BuildHouseNumberRule20(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  const TokenRange word =
      rest.TakeLongestSuffixWhere(&IsLexiconClass100Token, workspace, parser, 0, 1);
  NumberText(value) = rest.GetText(0);
  RemainderText(value) = word.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 20) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule20,
    &BuildHouseNumberRule20};

}  // namespace QV

// A sub-building part, "/" and the house number ("2/15", "2A/15",
// "2/15-17").
#include "parse/RuleSupport.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The tokens up to the first "/" and those after it; false without one.
bool SplitUnitAtSlash(const TokenRange& range, TokenRange& head, TokenRange& rest) {
  const std::int32_t k = FindSeparatorChar(range, u'/');
  if (k < 0) return false;
  head = TokenRange::ConstructSub(range, 0, static_cast<std::uint64_t>(k) + 1);
  rest = range;
  rest.DropFront(static_cast<std::uint64_t>(k) + 1);
  return true;
}

bool RecognizeHouseNumberRule22(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TokenRange head;
  TokenRange rest;
  if (!SplitUnitAtSlash(segment, head, rest)) return false;
  TextSegment unit = TextSegment::ConstructFromRange(head);
  const bool unitOk = unit.MatchSubGrammar8(AnyPassFlags, true) ||
                      (head.GetCount() == 1 && IsNumberTokenAt(head, 0)) ||
                      (head.GetCount() > 1 && head.GetJoinedToken().digitsAndLettersOnly != 0);
  if (!unitOk || rest.IsEmpty() || !IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
  rest.DropBack(1);
  if (rest.GetCount() > 1) return false;
  if (rest.GetCount() == 1) {
    const UniString& s = rest.GetToken(0).trailingSeparators;
    if (!IsNumberTokenAt(rest, 0) || s.FindChar(u'-', 0) < 0 || s.FindChar(u'/', 0) >= 0) {
      return false;
    }
  }
  segment.AddHint(D_NR | D_SBLDG, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule22(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange head;
  TokenRange rest;
  if (SplitUnitAtSlash(segment, head, rest)) {
    NumberText(value) = rest.GetText(0);
    AddSubBuildingPiece(results, head);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 22) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule22,
    &BuildHouseNumberRule22};

}  // namespace QV

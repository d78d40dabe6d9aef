// A number, "-" and numbers joined by "/" ("12-3/4"); listed for no
// country.
#include <algorithm>

#include "parse/GrammarResultSet.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule16(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  while (!rest.IsEmpty() && !TakeNumberSign(rest, workspace, parser).IsEmpty()) {
  }
  if (!IsNumberTokenAt(rest, 0) || rest.GetToken(0).trailingSeparators.FindChar(u'-', 0) < 0) {
    return false;
  }
  rest.DropFront(1);
  if (rest.IsEmpty()) return false;
  const UniString& last = rest.GetLastToken().trailingSeparators;
  if (!IsNumberTokenAt(rest, rest.GetCount() - 1) ||
      (!last.IsEmpty() && last.FindChar(u'/', 0) < 0)) {
    return false;
  }
  rest.DropBack(1);
  while (!rest.IsEmpty() &&
         !rest.TakeLongestSuffixWhere(&IsNumberSignToken, workspace, parser, 0, 1).IsEmpty()) {
  }
  if (rest.IsEmpty()) return false;
  for (std::uint64_t i = 0; i < rest.GetCount(); ++i) {
    TextSegment one = TextSegment::ConstructFromRange(TokenRange::ConstructSub(rest, i, 1));
    if (IsNumberSignToken(one, workspace, &parser)) continue;
    if (!IsNumberTokenAt(rest, i) || rest.GetToken(i).trailingSeparators.FindChar(u'/', 0) < 0) {
      return false;
    }
  }
  MarkNumber(segment, passValue, 100, 60, true);
  return true;
}

bool BuildHouseNumberRule16(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  UniString number =
      TokenRange::ConstructSub(segment, 0, std::min<std::uint64_t>(2, segment.GetCount()))
          .GetText(0);
  const UniString slash = UniString::ConstructFromText("/", kCharsetLatin1);
  number.TrimAnyOf(slash);
  TokenRange others(segment);
  others.DropFront(2);
  if (!others.IsEmpty()) {
    if (results != nullptr &&
        results->SubBuildingList.Count() < GrammarResultSet::LimitOf(KIND_SUB_BUILDING)) {
      AddSubBuildingPiece(results, others);
    } else {
      number.Append(others.GetText(0));
    }
  }
  NumberText(value) = number;
  SeparatorText(value) = slash;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 16) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule16,
    &BuildHouseNumberRule16};

}  // namespace QV

// A rising range of two numbers ("12-14", "12+14", "12&14").
#include <initializer_list>

#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Two tokens joined by one of `joiners`, each a number on its own.
bool IsJoinedPair(const TokenRange& r, std::initializer_list<const char*> joiners) {
  // The upper bound only refuses early; a single token passes here and is refused by the count
  // test after the separator check.
  if (r.IsEmpty() || r.GetCount() > 2) return false;
  bool joined = false;
  for (const char* j : joiners) joined = joined || SeparatorAfterIs(r, 0, j);
  if (!joined || r.GetCount() != 2) return false;
  // Each side is tested through its own one-token range, so a letter on either side, as in
  // "12-14A", cannot hide behind the other number.
  return TokenRange::ConstructSub(r, 0, 1).GetJoinedToken().digitsOnly != 0 &&
         TokenRange::ConstructSub(r, 1, 1).GetJoinedToken().digitsOnly != 0;
}

// The sign is taken off a copy, so the hint and score go on the full segment, sign included.
bool RecognizeHouseNumberRule110(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (!IsJoinedPair(rest, {"-", "+", "&"})) return false;
  // The range must rise strictly: "12-14" passes, while "14-12" and "12-12" are left to other
  // rules.
  if (rest.GetToken(0).matchText.ToUnsigned() >= rest.GetToken(1).matchText.ToUnsigned()) {
    return false;
  }
  segment.AddHint(D_NR, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 110) = {
    2, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule110,
    &BuildRangeSignAlwaysAndNumber};

}  // namespace QV

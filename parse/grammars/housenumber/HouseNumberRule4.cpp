// Number, letters and number written together ("12A3").
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Accepts digits, letters and digits as three tokens with nothing between them, after an optional
// sign. The sign is taken from a copy, so the mark covers the whole segment.
bool RecognizeHouseNumberRule4(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.GetCount() != 3) return false;
  const TokenEntry& a = rest.GetToken(0);
  const TokenEntry& b = rest.GetToken(1);
  if (a.digitsOnly == 0 || b.lettersOnly == 0 || rest.GetToken(2).digitsOnly == 0) return false;
  // Empty separators tell "12A3" from "12 A 3" and "12-A-3", which have the same three tokens.
  if (!a.trailingSeparators.IsEmpty() || !b.trailingSeparators.IsEmpty()) return false;
  MarkNumber(segment, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 4) = {
    3, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeHouseNumberRule4, &BuildWholeTextNumber};

}  // namespace QV

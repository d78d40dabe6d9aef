// Two French numbers joined by "ET" or "À" ("12 ET 14").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Accepts two digit-only tokens with a joining word between them, looking past a leading number
// sign on a copy so that the scored segment keeps it.
bool RecognizeHouseNumberRule417(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.IsEmpty() || rest.GetMatchText().IsEmpty()) return false;
  if (rest.GetCount() != 3) return false;
  const UniString& joiner = rest.GetToken(1).matchText;
  // The escape \xC0 is the Latin-1 code of "À", which keeps the literal independent of the source
  // file's encoding.
  if (!joiner.EqualsAscii("ET") && !joiner.EqualsAscii("\xC0")) return false;
  // The count of 3 was checked above, so tokens 0 and 2 both exist.
  if (TokenRange::ConstructSub(rest, 0, 1).GetJoinedToken().digitsOnly == 0 ||
      TokenRange::ConstructSub(rest, 2, 1).GetJoinedToken().digitsOnly == 0) {
    return false;
  }
  SetHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 417) = {
    4, GrammarRule::kNoLimit, 3, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule417,
    &BuildRangeSignAlwaysAndNumber};

}  // namespace QV

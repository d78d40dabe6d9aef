// A number pair read as a range of house numbers or as a number and a
// unit ("12-14", "12/3", "12 3").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Two numbers: a range of house numbers (D_NR) or a number and a unit
// (D_SBLDG | D_NR) by their separator and values; 0 for neither.
ElementHintMask PairHints(const TokenRange& pair) {
  // The count is tested first, so the reads of tokens 0 and 1 below stay inside the pair.
  if (pair.GetCount() != 2 || !IsNumberTokenAt(pair, 0) || !IsNumberTokenAt(pair, 1)) return 0;
  const std::uint32_t a = pair.GetToken(0).matchText.ToUnsigned();
  const std::uint32_t b = pair.GetToken(1).matchText.ToUnsigned();
  const UniString& s = pair.GetToken(0).normalizedTrailingSeparators;
  // The order test guards the unsigned subtraction, which would wrap for a falling pair. "12-14"
  // differs by 2 and is close; "12-40" differs by 28 and "14-12" falls, so neither is.
  const bool close = a < b && b - a <= 10;
  if (s.FindChar(u'-', 0) >= 0) {
    // Equal numbers joined by a dash are no pair at all, while "12 12" with a blank goes on to the
    // last test and becomes a number and a unit.
    if (a == b) return 0;
    return close ? D_NR : D_SBLDG | D_NR;
  }
  if (s.FindChar(u'/', 0) >= 0 || s.FindChar(u'\\', 0) >= 0) return D_SBLDG | D_NR;
  if (s.FindChar(u' ', 0) >= 0) return close ? D_NR : D_SBLDG | D_NR;
  return 0;
}

bool RecognizeHouseNumberRule82(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // The returned sign is not needed here; the call matters because it moves the rest past the
  // sign, so that PairHints sees two tokens.
  TakeNumberSign(rest, workspace, parser);
  const ElementHintMask hints = PairHints(rest);
  if (hints == 0) return false;
  segment.AddHint(hints, hints == D_NR ? 1 : 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule82(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  const TokenRange sign = TakeNumberSign(rest, workspace, parser);
  // The hints are worked out again from the same tokens, so the build picks the same reading as
  // the recognition did.
  const ElementHintMask hints = PairHints(rest);
  if (hints == 0) return false;
  MarkerText(value) = sign.GetText(0);
  if (hints == D_NR) {
    // A range stays one text, "12-14"; otherwise "12/3" gives the number 12 and the sub-building
    // 3.
    NumberText(value) = rest.GetText(0);
  } else {
    NumberText(value) = TokenRange::ConstructSub(rest, 0, 1).GetText(0);
    AddSubBuildingPiece(results, TokenRange::ConstructSub(rest, 1, 1));
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 82) = {
    3, 16, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule82,
    &BuildHouseNumberRule82};

}  // namespace QV

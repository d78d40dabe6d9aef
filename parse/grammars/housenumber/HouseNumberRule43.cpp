// A Belgian number with an optional sign and a suffix of one or two
// letters ("12", "N 12", "12 B").
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Scores a number with an optional sign and short suffix, then splits sign and number into
// separate fields. Both steps work on a copy of the range and peel off the sign in the same way,
// including a bare "N" that TakeNumberSign left in place. They must stay in step, or the built
// text would differ from what was scored.
bool RecognizeHouseNumberRule43(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // The unit count is the index just past the last unit, so this asks about what follows the
  // segment. Only then is a leading ordinal a reason to refuse.
  if (segment.IsSameOriginAt(static_cast<std::int32_t>(segment.GetUnitCount()))) {
    TokenRange probe(rest);
    if (!probe.TakeLongestPrefixWhere(&IsOrdinalNumberToken, workspace, parser, 0, 1).IsEmpty()) {
      return false;
    }
  }
  const bool withSign = !TakeNumberSign(rest, workspace, parser).IsEmpty();
  if (!withSign && IsWordTokenAt(rest, 0) && rest.GetToken(0).matchText.EqualsAscii("N")) {
    rest.DropFront(1);
  }
  std::uint64_t suffix = 0;
  if (rest.GetCount() == 2) {
    suffix = rest.GetToken(1).matchText.GetCharLength();
    if (!IsWordTokenAt(rest, 1) || suffix > 2) return false;
    // Only two-letter suffixes are checked against the lexicon class; a single letter skips the
    // lookup.
    if (suffix == 2 && rest.FindLexiconClassMasked(C_CSLL, 0, true)) return false;
    if (rest.GetToken(0).trailingSeparators.FindChar(u',', 0) >= 0 ||
        rest.GetToken(1).trailingSeparators.FindChar(u'.', 0) >= 0) {
      return false;
    }
  } else if (rest.GetCount() != 1) {
    return false;
  }
  if (!IsNumberTokenAt(rest, 0)) return false;
  // A sign found by TakeNumberSign starts at 100, anything else at 90, a bare "N" included. Each
  // suffix letter costs 10: "12" scores 90, "12 B" 80 and "12 AB" 70.
  const std::int32_t score = (withSign ? 100 : 90) - 10 * static_cast<std::int32_t>(suffix);
  segment.AddHint(D_NR, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), score, 0);
  return true;
}

bool BuildHouseNumberRule43(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  const TokenRange sign = TakeNumberSign(rest, workspace, parser);
  if (!sign.GetMatchText().IsEmpty()) {
    MarkerText(value) = sign.GetText(0);
  } else if (IsWordTokenAt(rest, 0) && rest.GetToken(0).matchText.EqualsAscii("N")) {
    // The marker is read before the drop, since afterwards token 0 is the number.
    MarkerText(value) = rest.GetToken(0).text;
    rest.DropFront(1);
  }
  NumberText(value) = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 43) = {
    1, 18, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule43,
    &BuildHouseNumberRule43};

}  // namespace QV

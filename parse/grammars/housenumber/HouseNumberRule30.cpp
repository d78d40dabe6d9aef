// A Croatian house number ending in "/" before a sub-building phrase.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The longest suffix the sub-building grammar takes (first pass, else the
// second) moved from `rest` into `unit`; false when there is none.
bool SplitSubBuildingTail(TokenRange& rest, TokenRange& unit) {
  // The first pass that finds a suffix wins, even if the second would find a longer one; the
  // second is tried only after the first came back empty.
  for (std::uint32_t pass : {1u, 2u}) {
    TextSegment tail;
    std::uint32_t flags = pass;
    rest.TakeLongestSuffixSegmentOf(tail, SubBuildingGrammar, flags, true, true);
    if (!tail.HasNoUnits()) {
      unit = tail;
      return true;
    }
  }
  return false;
}

// The sub-building phrase is cut off first, because the number is judged by what remains in front
// of it. The cut is made on a copy, so the hint and score go to the whole segment.
bool RecognizeHouseNumberRule30(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TokenRange unit;
  if (!SplitSubBuildingTail(rest, unit)) return false;
  // One number with a slash somewhere in the separators after it, as in "12/" before the phrase;
  // blanks around the slash do no harm.
  const bool one = rest.GetCount() == 1 && IsNumberTokenAt(rest, 0) &&
                   rest.GetToken(0).trailingSeparators.FindChar(u'/', 0) >= 0;
  // A number range closed by the slash, as in "12-14/": the hyphen must follow the first number
  // and the slash the second.
  const bool two = rest.GetCount() == 2 && IsNumberTokenAt(rest, 0) && IsNumberTokenAt(rest, 1) &&
                   rest.GetToken(0).trailingSeparators.FindChar(u'-', 0) >= 0 &&
                   rest.GetToken(1).trailingSeparators.FindChar(u'/', 0) >= 0;
  if (!one && !two) return false;
  segment.AddHint(D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule30(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  TokenRange unit;
  // Repeats the recognizer's cut with the same passes, so both see the same pieces. When no suffix
  // is found, the unit stays empty and the number text comes from the whole segment.
  SplitSubBuildingTail(rest, unit);
  UniString number = rest.GetText(0);
  // The slash only separates number and phrase, so it is taken off the ends: "12-14/" is stored as
  // "12-14".
  number.TrimAnyOf(UniString::ConstructFromText("/", kCharsetLatin1));
  NumberText(value) = number;
  AddSubBuildingPiece(results, unit);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 30) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule30,
    &BuildHouseNumberRule30};

}  // namespace QV

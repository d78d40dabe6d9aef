// Two numbers, each with a suffix of up to two letters, joined by "/" or
// "-" ("12/14", "12A-14B").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// One word unit: a number, or a number and a word of at most two letters.
bool IsNumberWithShortSuffix(const TextSegment& part) {
  if (part.GetUnitCount() != 1 || !IsNumberTokenAt(part, 0)) return false;
  if (part.GetCount() == 2) {
    return IsWordTokenAt(part, 1) && part.GetToken(1).matchText.GetCharLength() <= 2;
  }
  return part.GetCount() == 1;
}

bool RecognizeHouseNumberRule41(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  std::int64_t at = -1;
  for (std::uint64_t i = 0; i < segment.GetCount() && at < 0; ++i) {
    const UniString& s = segment.GetToken(i).normalizedTrailingSeparators;
    if (s.FindChar(u'/', 0) >= 0 || s.FindChar(u'-', 0) >= 0) at = static_cast<std::int64_t>(i);
  }
  if (at < 0) return false;
  const std::uint64_t split = static_cast<std::uint64_t>(at) + 1;
  if (!IsNumberWithShortSuffix(
          TextSegment::ConstructFromRange(TokenRange::ConstructSub(segment, 0, split))) ||
      !IsNumberWithShortSuffix(
          TextSegment::ConstructFromRange(TokenRange::ConstructTail(segment, split)))) {
    return false;
  }
  segment.AddHint(D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 41) = {
    1, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule41,
    &BuildWholeTextNumber};

}  // namespace QV

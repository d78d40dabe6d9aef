// An Italian house number, "-" and a part that is no plain number
// ("12 - B").
#include "parse/GrammarResultSet.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The tokens up to the first (not last) whose normalised separator holds
// "-", and those after it.
bool SplitAtHyphen(const TokenRange& range, TokenRange& head, TokenRange& tail) {
  // The loop stops before the last token, so a hyphen at the very end is no split and a found tail
  // is never empty. Writing i + 1 on the left also avoids wrapping below zero for an empty range.
  for (std::uint64_t i = 0; i + 1 < range.GetCount(); ++i) {
    if (range.GetToken(i).normalizedTrailingSeparators.FindChar(u'-', 0) >= 0) {
      // The token carrying the hyphen stays in the head: "12 - B" splits at i = 0 into "12" and
      // "B".
      head = TokenRange::ConstructSub(range, 0, i + 1);
      tail = TokenRange::ConstructTail(range, i + 1);
      return true;
    }
  }
  return false;
}

// Uses the same split as the builder, so the parts checked here are the parts built later.
bool RecognizeHouseNumberRule45(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TokenRange head;
  TokenRange tail;
  if (!SplitAtHyphen(segment, head, tail)) return false;
  TextSegment number = TextSegment::ConstructFromRange(head);
  if (!number.MatchSubGrammar10(AnyPassFlags, true)) return false;
  // A digits-only tail such as the "14" of "12 - 14" is refused.
  if (tail.GetJoinedToken().digitsOnly != 0) return false;
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 70, 30);
  return true;
}

bool BuildHouseNumberRule45(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange head;
  TokenRange tail;
  // The head goes into the result set as a house number of its own, with the level of the value
  // being built, and the tail as a sub-building piece. The token passed in gets no text here.
  if (SplitAtHyphen(segment, head, tail)) {
    if (results != nullptr) {
      HouseNumberToken* number = results->AddValue(results->HouseNumberList, head);
      // AddValue may yield null, in which case the fields are skipped but the tail is still added.
      if (number != nullptr) {
        number->Link = -1;
        number->Level = value.Level;
        number->Attribute = 0;
        number->ExtraAttribute = 0;
      }
    }
    AddSubBuildingPiece(results, tail);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 45) = {
    3, GrammarRule::kNoLimit, 1, 300, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule45,
    &BuildHouseNumberRule45};

}  // namespace QV

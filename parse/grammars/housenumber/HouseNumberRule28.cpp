// Numbers and single letters chained by "-" ("12-3-5", "12-A-5").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The last token is a number; every token before it a number or a single
// letter followed by "-" ("A-12", "12-14-16").
bool IsHyphenChainEndingInNumber(TokenRange range) {
  if (range.IsEmpty() || !IsNumberTokenAt(range, range.GetCount() - 1)) return false;
  range.DropBack(1);
  for (std::uint64_t i = 0; i < range.GetCount(); ++i) {
    const bool part = IsNumberTokenAt(range, i) || range.GetToken(i).singleLetter != 0;
    if (!part || range.GetToken(i).trailingSeparators.FindChar(u'-', 0) < 0) return false;
  }
  return true;
}

bool RecognizeHouseNumberRule28(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!IsNumberTokenAt(rest, 0) || rest.GetToken(0).trailingSeparators.FindChar(u'-', 0) < 0) {
    return false;
  }
  rest.DropFront(1);
  if (rest.IsEmpty() || TokenLengthAt(rest, 0) != 1 ||
      !(IsWordTokenAt(rest, 0) || IsNumberTokenAt(rest, 0)) ||
      rest.GetToken(0).trailingSeparators.FindChar(u'-', 0) < 0) {
    return false;
  }
  const bool number = IsNumberTokenAt(rest, 0);
  rest.DropFront(1);
  if (!(number && rest.IsEmpty()) && !IsHyphenChainEndingInNumber(rest)) return false;
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule28(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  NumberText(value) = segment.GetCount() > 0 ? segment.GetToken(0).matchText : UniString();
  SeparatorText(value) = UniString::ConstructFromText("-", kCharsetLatin1);
  value.Attribute = 1;
  for (std::uint64_t i = segment.GetCount(); i-- > 1;) {
    AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, i, 1));
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 28) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule28,
    &BuildHouseNumberRule28};

}  // namespace QV

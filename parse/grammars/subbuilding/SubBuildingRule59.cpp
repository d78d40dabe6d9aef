// Sub-building rule 59 (CHN, HKG): a storey with the floor word F or FL
// before or after two numbers ("F 12 3", "12/3F"); scores 70.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Reads a storey made of a floor word and two numbers, with the word at either end and possibly a
// number sign in front. StoreyForm decides which end the word is at, and both methods call it
// after taking off the sign. The builder uses that answer to pick the word and the numbers from
// their places.
constexpr std::uint32_t kSubBuildingWordClass = 0x4000;
constexpr std::int32_t kSlashWritten = 0x20;

bool IsFloorWord(const TokenRange& rest, std::uint64_t i) {
  const UniString& match = rest.GetToken(i).matchText;
  if (match.EqualsAscii("F") || match.EqualsAscii("FL")) return true;
  // Any other word also counts when the lexicon has it in the sub-building class, so F and FL are
  // not the only floor words.
  return TokenRange::ConstructSub(rest, i, 1)
      .FindLexiconClass(kSubBuildingWordClass, 0, false, 0, TokenRange::kWholeRange);
}

// The floor word first (1), last (2), or neither (0).
int StoreyForm(const TokenRange& rest) {
  if (rest.GetCount() != 3) return 0;
  if (IsFloorWord(rest, 0) && rest.GetToken(1).digitsOnly != 0 &&
      rest.GetToken(2).digitsOnly != 0) {
    return 1;
  }
  if (rest.GetToken(0).digitsOnly != 0 && rest.GetToken(1).digitsOnly != 0 &&
      IsFloorWord(rest, 2)) {
    return 2;
  }
  return 0;
}

bool RecognizeSubBuilding59(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  rest.TakeShortestPrefixWhere(IsNumberSignToken, workspace, parser);
  if (StoreyForm(rest) == 0) return false;
  // These are the separators after the first token: after the floor word in "F 12 3", but between
  // the numbers in "12/3F". Blanks or nothing pass; otherwise a slash, backslash or hyphen must be
  // among them.
  const UniString& after = rest.GetToken(0).normalizedTrailingSeparators;
  bool blanks = true;
  for (std::uint32_t i = 0; i < after.GetCharLength(); ++i)
    blanks = blanks && after.CodePointAt(i) == u' ';
  if (!blanks && after.FindChar(u'/', 0) < 0 && after.FindChar(u'\\', 0) < 0 &&
      after.FindChar(u'-', 0) < 0) {
    return false;
  }
  // The hint falls as the weight of the segment grows: a weight of 1 gives 0 and a weight of 3
  // gives -2.
  segment.AddHint(D_SBLDG, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 70, 0);
  return true;
}

bool BuildSubBuilding59(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  const TokenRange sign = rest.TakeShortestPrefixWhere(IsNumberSignToken, workspace, parser);
  const int form = StoreyForm(rest);
  if (form == 0) return true;
  const UniString written = rest.GetText(0);
  // The search starts at the second character, so a slash at the very start does not count, and a
  // text of one character is not cut.
  if (written.GetCharLength() > 1 &&
      UniString::ConstructSubstring(written, 1, -1).FindChar(u'/', 0) >= 0) {
    sub.ExtraAttribute |= kSlashWritten;
  }
  // With the word first, the numbers start at token 1; with the word last, they start at token 0.
  // "12/3F" gives "F" in Text4 and "12/3" in Text2.
  sub.Text4() = TokenRange::ConstructSub(rest, form == 1 ? 0 : 2, 1).GetText(0);
  UniString number = TokenRange::ConstructSub(rest, form == 1 ? 1 : 0, 2).GetText(0);
  // The sign was taken off before the form was tested, so it is put back in front of the number
  // with its own separators. "# F 12 3" therefore stores "# 12 3".
  if (!sign.IsEmpty()) {
    UniString joined = sign.GetText(0);
    joined.Append(sign.GetLastToken().trailingSeparators);
    joined.Append(number);
    number = joined;
  }
  sub.Text2() = number;
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 59) = {
    1, 20, 1, 6, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding59, &BuildSubBuilding59};

}  // namespace QV

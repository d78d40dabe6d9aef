// Building rule 219: an optional number sign, a number, a name and a
// building word ("12 SUNRISE TOWER"); the number stands first.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"

namespace QV {
namespace {

// Splits a segment into a leading number, a name and a closing building word. Cut holds all the
// conditions, so the recognizer only adds the score, and the builder repeats the split on an
// accepted segment to get the same parts.
constexpr std::uint64_t kMostWordTokens = 3;
constexpr std::uint64_t kMostSignTokens = 2;

// When there is a number sign, number covers it as well as the digits.
struct NumberFirst {
  TokenRange number, name, word;
};

// The cut; false when the line does not read so.
bool Cut(const TextSegment& segment, NumberFirst& parts, ParseWorkspace* workspace,
         GeneralParser& parser) {
  TokenRange rest(segment);
  parts.word = TakeBuildingWordSuffix(rest, kMostWordTokens, workspace, parser);
  if (parts.word.IsEmpty() || rest.IsEmpty()) return false;
  const TokenRange sign =
      rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kMostSignTokens, 1);
  if (rest.IsEmpty() || rest.GetToken(0).digitsOnly == 0) return false;
  const UniString& separator = rest.GetToken(0).trailingSeparators;
  // The trimming changes the string it is called on, so it works on a copy and separator stays
  // intact for the test below.
  UniString trimmed(separator);
  trimmed.TrimIfSpaced();
  // Only blanks may follow the number. "12 SUNRISE TOWER" passes; "12, SUNRISE TOWER" has a space,
  // but the comma survives the trimming; "12-SUNRISE TOWER" has no space at all.
  if (separator.FindChar(u' ', 0) < 0 || !trimmed.IsEmpty()) return false;
  // Counted from the start of segment, not of rest, because rest has already lost the sign.
  parts.number = TokenRange::ConstructSub(segment, 0, sign.GetCount() + 1);
  rest.DropFront(1);
  parts.name = rest;
  // "12 TOWER" fails here: without the word and the number nothing is left for the name.
  return !rest.IsEmpty() && rest.GetJoinedToken().hasDigits == 0;
}

bool RecognizeBuilding219(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  NumberFirst parts{segment, segment, segment};
  if (!Cut(segment, parts, workspace, parser)) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding219(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  NumberFirst parts{segment, segment, segment};
  Cut(segment, parts, workspace, parser);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text4() = parts.word.GetText(0);
  building.Text2() = parts.number.GetText(0);
  building.Text1() = parts.name.GetText(0);
  building.Attribute |= kBuildingNumberFirst;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 219) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeBuilding219, &BuildBuilding219};

}  // namespace QV

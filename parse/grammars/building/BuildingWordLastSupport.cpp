/*
 * Reads lines whose building word comes after the name, either at the very end or before a closing
 * number. Both recognizers cut a copy of the segment from the back, so that what remains is the
 * name, and refuse a name with digits. BuildNameAndWordLast repeats the cut of
 * RecognizeNameAndWordLast with the same token limit, which keeps the stored parts equal to those
 * tested.
 */
#include "parse/grammars/building/BuildingWordLastSupport.h"

#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"

namespace QV {
namespace {

constexpr std::uint64_t kMostWordTokens = 3;
constexpr std::uint64_t kMostSignTokens = 2;
constexpr std::uint64_t kFirstPart = 1;
constexpr std::uint32_t kFirstLevel = 1;

}  // namespace

bool RecognizeNameAndWordLast(TextSegment& segment, bool refuseFirstPart,
                              ParseWorkspace* workspace, GeneralParser& parser,
                              std::uint32_t passValue) {
  if (refuseFirstPart && segment.GetOriginRef() == kFirstPart) return false;
  TokenRange name(segment);
  const TokenRange word = TakeBuildingWordSuffix(name, kMostWordTokens, workspace, parser);
  // A building word alone is refused, as it leaves no name; the joined token is read only once the
  // name is known to hold tokens.
  if (word.IsEmpty() || name.IsEmpty() || name.GetJoinedToken().hasDigits != 0) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildNameAndWordLast(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                          GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&) {
  TokenRange name(segment);
  const TokenRange word = TakeBuildingWordSuffix(name, kMostWordTokens, workspace, parser);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text4() = word.GetText(0);
  building.Text1() = name.GetText(0);
  // A level set earlier is kept; only 0 becomes 1.
  if (building.Level == 0) building.Level = kFirstLevel;
  return true;
}

bool RecognizeWordAndNumberLast(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&,
                                std::uint32_t passValue) {
  TokenRange name(segment);
  // Two tokens are the least that can hold a word and a number.
  if (name.GetCount() < 2 || name.GetLastToken().digitsOnly == 0) return false;
  name.DropBack(1);
  // An optional sign is taken off first, or it would hide the word from the suffix cut. "SUNRISE
  // TOWER #2" shrinks to "SUNRISE TOWER", then to "SUNRISE".
  name.TakeLongestSuffixWhere(IsNumberSignToken, workspace, parser, kMostSignTokens, 1);
  if (TakeBuildingWordSuffix(name, kMostWordTokens, workspace, parser).IsEmpty()) return false;
  if (!name.IsEmpty() && name.GetJoinedToken().hasDigits != 0) return false;
  if (name.IsEmpty()) {
    MarkBuildingMatch(segment, passValue, 75, 45);
  } else {
    MarkBuildingMatch(segment, passValue, 65, 35);
  }
  return true;
}

}  // namespace QV

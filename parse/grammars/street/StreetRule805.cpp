// Street rule 805 (THA): a Thai street line whose road word is written
// against the name, followed by a second road ("ถนนสุขุมวิท ซอย 11"). The
// build splits the road word off the name as the pre-descriptor and hands
// the second road to the result set.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/ThaiKeywordWords.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The name is glued to its pre-descriptor without a blank.
constexpr std::int32_t kJoinGluedPreDescriptor = 0x1;

// The road word the token's text begins with: its length in Thai
// characters, 0 when there is none.
std::int32_t RoadWordLength(const TokenEntry& token, std::int32_t country) {
  std::int32_t matched = 0;
  std::int32_t length = 0;
  if (!MatchThaiRoadPrefix(token.matchText, country, matched, length)) return 0;
  return length > 0 ? length : 1;
}

bool IsFollowedByFullStop(const TokenEntry& token) {
  return token.normalizedTrailingSeparators.EqualsAscii(".");
}

bool IsSingleCharacter(const TokenEntry& token) { return token.matchText.GetCharLength() == 1; }

bool RecognizeStreet805(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (!IsThaiScriptLine(segment, workspace, parser)) return false;
  const std::int32_t country = parser.GetCountryIndex();
  TokenRange rest(segment);
  const TokenRange number = CutThaiHouseNumber(rest);
  if (rest.IsEmpty()) return false;
  const TokenEntry& first = rest.GetFirstToken();
  if (RoadWordLength(first, country) == 0) return false;
  if (IsSingleCharacter(first)) {
    // A one-letter abbreviation is written with its full stop.
    if (!IsFollowedByFullStop(first)) return false;
    rest.DropFront(rest.GetCount() > 1 ? 2 : 1);
  } else {
    rest.DropFront(1);
  }
  for (;; rest.DropFront(1)) {
    if (rest.IsEmpty()) return false;
    const TokenEntry& token = rest.GetFirstToken();
    if (RoadWordLength(token, country) == 0) continue;
    if (IsSingleCharacter(token) && !IsFollowedByFullStop(token)) return false;
    break;
  }
  segment.AddHint(number.IsEmpty() ? D_ST : (number.GetHintMask() | D_ST), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet805(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  const std::int32_t country = parser.GetCountryIndex();
  TokenRange rest(segment);
  LinkLeadingNumber(results, CutThaiHouseNumber(rest), street);
  // The tokens up to the second road word: the first road word's length
  // is kept.
  std::uint64_t k = 0;
  std::int32_t firstLength = 0;
  for (; k < rest.GetCount(); ++k) {
    const std::int32_t length = RoadWordLength(rest.GetToken(k), country);
    if (length == 0) continue;
    if (firstLength != 0) break;
    firstLength = length;
  }
  const TokenRange head = TokenRange::ConstructSub(rest, 0, k);
  const TokenRange tail = TokenRange::ConstructSub(rest, k, rest.GetCount() - k);
  UniString name = head.IsEmpty() ? UniString(parser.GetAllocator()) : head.GetText(0);
  UniString descriptor = UniString::ConstructLeft(name, firstLength);
  const auto length = static_cast<std::int32_t>(name.GetCharLength());
  if (firstLength >= length) {
    name.KeepRight(0);
  } else {
    name.KeepRight(length - firstLength);
  }
  if (descriptor.GetCharLength() == 1) {
    descriptor.AppendAscii(".");
    if (name.GetCharLength() > 1) {
      name.KeepRight(static_cast<std::int32_t>(name.GetCharLength()) - 1);
    } else {
      name.KeepRight(0);
    }
  }
  Allocator* allocator = parser.GetAllocator();
  street.AssignFields(UniString(allocator), descriptor, name, UniString(allocator),
                      UniString(allocator), allocator, country);
  street.JoinFlags() |= kJoinGluedPreDescriptor;
  street.Level = 1;
  AddStreetWithLevel(results, tail, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 805) = {
    8, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet805, &BuildStreet805};

}  // namespace QV

// Street rule 802 (THA): a Thai street line, an optional house number, then
// a Thai street word or its abbreviation at the start of the street text
// and the name ("ถนนสุขุมวิท", "12 ซอย อารีย์"). The street word becomes the
// pre-descriptor and its kind (1 a road, 2 a lane) the level.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "parse/grammars/street/ThaiStreetWords.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The name is written against the street word, without a blank.
constexpr std::int32_t kJoinGluedPreDescriptor = 0x1;

bool RecognizeStreet802(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (!IsThaiScriptLine(segment, workspace, parser)) return false;
  const std::int32_t country = parser.GetCountryIndex();
  TokenRange rest(segment);
  const TokenRange number = CutThaiHouseNumber(rest);
  if (rest.IsEmpty()) return false;
  const UniString text = rest.GetText(0);
  std::int32_t kind = 0;
  std::int32_t length = 0;
  if (!MatchesStaticWordListAfterConversion(text, country, kind, length)) return false;
  const bool fullStop = rest.GetFirstToken().normalizedTrailingSeparators.EqualsAscii(".");
  // A one-letter abbreviation needs its full stop; two letters with a full
  // stop and nothing after them are no street.
  if (text.GetCharLength() == 1 && !fullStop) return false;
  if (text.GetCharLength() == 2 && fullStop && rest.GetCount() == 1) return false;
  if (number.IsEmpty()) {
    segment.AddHint(D_ST, 1);
  } else {
    segment.AddHint(number.GetHintMask() | D_ST, 2);
  }
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet802(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  const std::int32_t country = parser.GetCountryIndex();
  TokenRange rest(segment);
  LinkLeadingNumber(results, CutThaiHouseNumber(rest), street);
  if (rest.IsEmpty()) return false;
  UniString name = rest.GetText(0);
  if (name.IsEmpty()) return false;
  std::int32_t kind = 0;
  std::int32_t length = 0;
  MatchesStaticWordListAfterConversion(name, country, kind, length);
  const UniString word = UniString::ConstructLeft(name, length);
  const auto total = static_cast<std::int32_t>(name.GetCharLength());
  name.KeepRight(length >= total ? 0 : total - length);
  if (name.IsEmpty() || name.GetUnits()[0] != u' ') {
    street.JoinFlags() |= kJoinGluedPreDescriptor;
  } else {
    name.TrimIfSpaced();
  }
  Allocator* allocator = parser.GetAllocator();
  street.AssignFields(UniString(allocator), word, name, UniString(allocator),
                      UniString(allocator), allocator, country);
  street.Level = static_cast<std::uint32_t>(kind);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 802) = {
    4, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet802, &BuildStreet802};

}  // namespace QV

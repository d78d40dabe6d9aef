// Sub-building rule 301 (TWN): a floor and a unit after it ("3F-2",
// "3F/2"); the kind marks a written slash (0x20) or dash (0x40).
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/FloorLetterSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a number, a floor letter and a second number, provided that something other than spaces
// is written before the second number. The build notes in ExtraAttribute which signs the text
// holds, then stores the last token apart from the floor in front of it.
constexpr std::int32_t kSlashWritten = 0x20;
constexpr std::int32_t kDashWritten = 0x40;

bool RecognizeSubBuilding301(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                             GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // A leading number sign rules the segment out here, whereas rule 300 drops it and goes on.
  if (!TakeNumberSigns(rest, workspace, parser).IsEmpty() || rest.GetCount() != 3) return false;
  if (rest.GetToken(0).digitsOnly == 0 || !HasFloorLetter(rest.GetToken(1)) ||
      rest.GetToken(2).digitsOnly == 0) {
    return false;
  }
  const UniString& after = rest.GetToken(1).normalizedTrailingSeparators;
  if (after.IsEmpty()) return false;
  // Stays true only while each character is a space. "3F 2" is refused on this ground, before the
  // trimmed separator is looked at.
  bool blanks = true;
  for (std::uint32_t i = 0; i < after.GetCharLength(); ++i)
    blanks = blanks && after.CodePointAt(i) == u' ';
  if (blanks) return false;
  const UniString between = TrimmedNormalizedSeparator(rest.GetToken(1));
  // An empty result can still pass, because the untrimmed separator is known to hold more than
  // spaces.
  if (!between.IsEmpty() && !between.EqualsAscii("/") && !between.EqualsAscii("-")) return false;
  MarkFloorMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding301(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  // An empty segment leaves the value as it was and still counts as built. It also keeps n - 1
  // below from wrapping around.
  if (segment.IsEmpty()) return true;
  const UniString written = segment.GetText(0);
  // Both tests run on the text of the whole segment, so one value can carry both bits.
  if (HoldsAfterFirst(written, u'/')) sub.ExtraAttribute |= kSlashWritten;
  if (HoldsAfterFirst(written, u'-')) sub.ExtraAttribute |= kDashWritten;
  const std::uint64_t n = segment.GetCount();
  // For "3F-2" the token "2" goes to Text2, and the two tokens "3" and "F" go to Text1.
  sub.Text2() = TokenRange::ConstructSub(segment, n - 1, 1).GetText(0);
  sub.Text1() = TokenRange::ConstructSub(segment, 0, n - 1).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 301) = {
    3, 10, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding301, &BuildSubBuilding301};

}  // namespace QV

/*
 * Recognizes and builds sub-building values made of house-number marker words with numbers or
 * ordinals. The recognizers cut a working copy and mark the segment itself once the remainder
 * fits. The builders repeat the cuts on a fresh copy and store the pieces, so a changed cut in a
 * recognizer needs the same change in its builder. The builders return true without checking the
 * pieces.
 */
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"

#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {

bool TakeMarkerWords(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return !rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                      kSubBuildingAnyLength, 1)
              .IsEmpty();
}

bool BuildMarkerAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                          GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  sub.Text4() = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

UniString TrimmedSeparator(const TokenEntry& token) {
  UniString separator(token.trailingSeparators);
  separator.TrimIfSpaced();
  return separator;
}

bool RecognizeMarkerNumberPair(TextSegment& segment, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // The cut runs first, so the count covers what follows the markers: "APT 5 & 6" leaves 5 and 6,
  // with the "&" held as the separator after 5.
  if (!TakeMarkerWords(rest, workspace, parser) || rest.GetCount() != 2) return false;
  const TokenEntry& first = rest.GetToken(0);
  if (first.digitsOnly == 0 || rest.GetToken(1).digitsOnly == 0) return false;
  // Trimming lets " & " and "&" both pass.
  if (first.trailingSeparators.IsEmpty() || !TrimmedSeparator(first).EqualsAscii("&")) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

void AddSubBuildingMatch(TokenRange& segment, std::uint32_t passValue, std::int32_t score,
                         std::int32_t pass2Score) {
  // The 1 goes on top of the present weight, so 2 becomes 3; the segment is not reset to a fixed
  // weight.
  segment.AddHint(D_SBLDG, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, pass2Score);
}

bool RecognizeOrdinalAndMarkers(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  // The ordinals come off first, and something must remain for the marker cut to read.
  if (rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser, kSubBuildingAnyLength,
                                  1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // The markers must use up the remainder: "2ND FLOOR" passes, but a further word that is no
  // marker rejects the segment.
  if (rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                  kSubBuildingAnyLength, 1)
          .HasNoUnits() ||
      !rest.HasNoUnits()) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildOrdinalAndMarkers(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  sub.Text1() = rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  sub.Text4() = rest.GetText(0);
  // The storey mark goes into ExtraAttribute, whereas the numbered mark of the marker-first build
  // goes into Attribute.
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

bool BuildNumberAndTrailingMarkers(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                                   GrammarResultSet*, ParseWorkspace* workspace,
                                   GeneralParser& parser, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  // Cutting from the back leaves everything before the last marker run in the number. No attribute
  // is set here.
  sub.Text4() = rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  sub.Text2() = rest.GetText(0);
  return true;
}

}  // namespace QV

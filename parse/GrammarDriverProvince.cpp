// The province grammar's start and default build.
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarDrivers.h"
#include "parse/InputLoader.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// Lines are told apart by the originReference of their first tokens, so where the segment ends
// plays no part. The position must be known to be non-negative before the cast to unsigned, and
// the segment non-empty before its first token is read.
bool IsInCountryLine(const TextSegment& segment, ParseWorkspace* workspace) {
  if (workspace == nullptr || workspace->CountryLinePosition < 0 || segment.IsEmpty()) {
    return false;
  }
  const TokenRange* line =
      workspace->FormattedLines.Lines.At(static_cast<std::uint64_t>(workspace->CountryLinePosition));
  return line != nullptr && !line->IsEmpty() &&
         line->GetFirstToken().originReference == segment.GetFirstToken().originReference;
}

namespace {

// The longest prefix of s accepted by grammar g, taken off s.
bool TakePrefixOf(TextSegment& s, std::int32_t g) {
  TextSegment part;
  std::uint32_t pass = 1;
  // Success is judged by the units that land in part. The prefix is cut from s itself, so a second
  // call goes on with what the first one left.
  s.TakeLongestPrefixOf(part, g, pass, false, true);
  return !part.HasNoUnits();
}

}  // namespace

bool IsProvinceBeside(const TokenRange& range) {
  Tokenizer* tokenizer = range.GetTokenizer();
  if (tokenizer == nullptr || range.IsEmpty()) return false;
  const std::uint64_t first = range.GetStart();
  const std::uint64_t end = first + range.GetCount();
  const std::uint64_t count = tokenizer->GetTokenCount();
  for (std::uint64_t i = 0; i < count; ++i) {
    // Tokens first to end - 1 are skipped, so the range cannot vouch for itself: start 2 and count
    // 3 give end 5 and leave out tokens 2, 3 and 4. The flags are compared for equality, so a
    // token carrying further flags does not count.
    if ((i < first || i >= end) && tokenizer->GetToken(i).originFlags == ORIGIN_PROVINCE) {
      return true;
    }
  }
  if (end >= count) return false;
  // What follows: the rest of the range's line, else the line after it.
  const TokenRange next = TokenRange::ConstructSpan(*tokenizer, end, 1).GetOriginRun();
  // The run around token end may start before it, so only its tail is tried: a run of tokens 1 to
  // 5 has nextEnd 6, and with end 3 the span is 3 tokens from 3. The test below also keeps the
  // unsigned nextEnd - end from wrapping.
  const std::uint64_t nextEnd = next.GetStart() + next.GetCount();
  if (next.IsEmpty() || nextEnd <= end) return false;
  TextSegment after = TextSegment::ConstructFromRange(
      TokenRange::ConstructSpan(*tokenizer, end, nextEnd - end));
  after.PinBounds();
  // A postal code alone is not enough: once it is taken off, a province must open what remains,
  // and a postal code that uses up the line gives false.
  if (TakePrefixOf(after, ProvinceGrammar)) return true;
  return TakePrefixOf(after, PostalCodeGrammar) && !after.HasNoUnits() &&
         TakePrefixOf(after, ProvinceGrammar);
}

bool RunSubGrammar13Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                          GrammarResultSet*, ParseWorkspace* workspace, GeneralParser&,
                          GrammarRunState&) {
  auto& province = static_cast<ProvinceValue&>(value);
  // The country is cut from a copy, so the caller's segment keeps its extent.
  TextSegment s = CopyOf(segment);
  if (IsInCountryLine(s, workspace)) {
    TextSegment country;
    std::uint32_t pass = 1;
    s.TakeLongestPrefixOf(country, CountryGrammar, pass, false, true);
    // The end is tried only when the front gave no country, so at most one country name is
    // removed.
    if (country.HasNoUnits()) s.TakeLongestSuffixOf(country, CountryGrammar, pass, false, true);
  }
  // The length is measured on the match text while the stored text comes from GetText: a match
  // text of 3 or 4 characters goes to Text1, one of 5 to Text2.
  if (s.CopyMatchText().GetCharLength() > 4) {
    province.Text2() = s.GetText(0);
  } else {
    province.Text1() = s.GetText(0);
  }
  return true;
}

bool StartSubGrammar13(GeneralParser& parser, const TokenRange& range, ParseToken& value,
                       GrammarBuildContext* context, GrammarResultSet* results) {
  if (range.IsEmpty()) return false;
  auto& province = static_cast<ProvinceValue&>(value);
  TextSegment segment = TextSegment::ConstructFromRange(range);
  segment.PinBounds();
  // Must precede the reading of the hint mask, since the search records the rule's hints on the
  // value.
  FindRuleForValue(ProvinceGrammar, parser, segment, value);
  if (!parser.EnterGrammar(ProvinceGrammar, range)) return false;
  // The level evidence is gathered before the build runs, so it joins the recorded hints with the
  // Level held at that moment, whatever the build writes later.
  ElementHintMask w = province.GetHintMask();
  if (province.Level == 1) w |= C_PV1;
  if (province.Level == 2) w |= C_PV2;
  if (province.Level == 4) w |= C_PV3;
  const bool built = BuildWithRecordedRule(ProvinceGrammar, parser, segment, value, context,
                                           results, &RunSubGrammar13Build, nullptr);
  parser.LeaveGrammar(ProvinceGrammar);

  constexpr ElementHintMask kProvinceLevels[] = {C_PV1, C_PV2, C_PV3};
  bool levelSet = false;
  // The lowest level wins: with C_PV1 and C_PV3 both set, i = 0 matches first and Level becomes 1;
  // C_PV3 alone gives 1u << 2 = 4.
  for (int i = 0; i < 3 && !levelSet; ++i) {
    if ((w & kProvinceLevels[i]) != 0) {
      province.Level = 1u << i;
      levelSet = true;
    }
  }
  // Reached with effect only when no province level was found. If no locality mask matches either,
  // Level and the texts stay as the build left them.
  for (int i = 0; i < 6 && !levelSet; ++i) {
    if ((w & kLocalityLevelMasks[i]) == 0) continue;
    // A province that reads only as a locality becomes a locality entry.
    if (results != nullptr) {
      if (LocalityToken* v = results->AddValue(results->LocalityList, province.range)) {
        v->Level = 1u << i;
        v->SetRule(0, 0, kLocalityLevelMasks[i]);
      }
    }
    // The texts are cleared after the build, which may have filled them, and even when no locality
    // entry could be added.
    province.Text2().TruncateTo(0);
    province.Text1().TruncateTo(0);
    province.Text3().TruncateTo(0);
    levelSet = true;
  }
  province.Attribute |= 1;
  return built;
}

}  // namespace QV

// Reference values of locality, province and country entries that the
// area-word step writes besides the locality and province writers: a
// locality name, the fourth list of a province, a country entry, the
// additional locality texts carried over from the candidate, and the mark
// of a value that has an alternative-language code.
//
// A level digit outside '1' to '6' is invalid reference data (status 206)
// and nothing is written for it.

#include "processors/base/CountryProcessor.h"

#include "processors/results/ResultSettingCodes.h"

#include "processors/search/ValueParts.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kInvalidReferenceData = 206;
constexpr std::uint32_t kFromReference = 0x40000000u;

}  // namespace

// Rewrites a locality the result already holds: the level digit picks the entry through one bit
// (level 3 searches 0x4), and a result without an entry of that level is left as it is, since none
// is added. m_bCorrectionApplied is set before these checks, so it stays set even when nothing
// gets written.
void CountryProcessor::StoreReferenceLocality(CandidateRecord& result, const UniString& value,
                                              const UniString& code) {
  if (value.IsEmpty()) return;
  m_bCorrectionApplied = 1;
  const std::uint32_t level = CodeLevel(code, 6);
  if (level == 0) {
    SetStatus(kInvalidReferenceData);
    return;
  }
  const std::uint64_t entry = result.FindLocalityEntryByLevel(1u << (level - 1), false);
  if (entry >= result.localityEntries.Count()) return;
  // The first three parts are joined with no separator, so a part that is to stand apart has to
  // bring its own blank; trimming and collapsing then tidy up where an empty part leaves doubled
  // blanks.
  const std::vector<UniString> parts = SplitValueParts(m_pAllocator, value, false);
  if (parts.size() < 3) {
    SetStatus(kInvalidReferenceData);
    return;
  }
  UniString text(parts[0]);
  text.Append(parts[1]);
  text.Append(parts[2]);
  text.TrimFull();
  text.CollapseRuns(u' ');
  const UniString empty(m_pAllocator);
  result.SetLocalityElementListText(entry, 1, text);
  // Lists 4 and 5 are emptied because the joined name in list 1 replaces the whole earlier
  // wording; old text left there would stand beside it.
  result.SetLocalityElementListText(entry, 4, empty);
  result.SetLocalityElementListText(entry, 5, empty);
}

// Writes the text between the first two underscores into an existing province entry of the code's
// level. For "A_BC_D" the underscores are at 1 and 4, so two characters from position 2 are taken:
// "BC". A value with fewer than two underscores is passed over without a status.
void CountryProcessor::StoreReferenceProvinceElement4(CandidateRecord& result, const UniString& value,
                                                      const UniString& code) {
  if (value.IsEmpty()) return;
  const std::int32_t first = value.FindChar(u'_', 0);
  const std::int32_t second = first < 0 ? -1 : value.FindChar(u'_', first + 1);
  if (second < 0) return;
  const std::uint32_t level = CodeLevel(code, 6);
  if (level == 0) {
    SetStatus(kInvalidReferenceData);
    return;
  }
  const std::uint64_t entry = result.FindProvinceEntryByLevel(1u << (level - 1), false);
  if (entry >= result.provinceEntries.Count()) return;
  result.SetProvinceElementListText(entry, 4,
                                    UniString::ConstructSubstring(value, first + 1, second - first - 1));
}

void CountryProcessor::StoreReferenceCountry(const UniString& value, const UniString& code,
                                             std::uint64_t index) {
  if (value.IsEmpty() || index >= m_results.Count()) return;
  const std::uint32_t level = CodeLevel(code, 6);
  if (level == 0) {
    SetStatus(kInvalidReferenceData);
    return;
  }
  // Levels 4 to 6 are valid digits but have no country entry here, so they end without a status.
  if (level > 3) return;
  const std::uint32_t search = 1u << (level - 1);
  // For Great Britain level 2 is stored as 10, which is 0x8 plus 0x2. It still contains the
  // searched bit 0x2, so a second call finds this entry again instead of adding another.
  const std::uint32_t flags = level == 2 && m_eCountry == Country::kGBR ? 10u : search;
  CandidateRecord& result = m_results[index];
  std::uint64_t entry = result.FindCountryEntryByLevel(search, false);
  if (entry >= result.countryEntries.Count()) {
    entry = result.AddCountryEntry(flags, 0);
  } else {
    result.SetCountryLevelFlags(entry, flags);
  }
  result.SetCountryAttr2(entry, kFromReference);
  const std::vector<UniString> parts = SplitValueParts(m_pAllocator, value, true);
  // The entry and its reference attribute are already in place here, so a value with fewer than
  // two parts sets the status but leaves the entry behind without new texts.
  if (parts.size() < 2) {
    SetStatus(kInvalidReferenceData);
    return;
  }
  result.SetCountryElementListText(entry, 3, parts[0]);
  result.SetCountryElementListText(entry, 0, parts[1]);
}

void CountryProcessor::CarryLocalityElement9(CandidateRecord& result, const CandidateRecord& source,
                                             MatchState& state) {
  for (std::uint64_t i = 0; i < source.localityEntries.Count(); ++i) {
    const UniString text = source.GetLocalityElementList(i, 9).JoinText();
    if (text.IsEmpty()) continue;
    const std::uint32_t level = source.GetLocalityLevel(i);
    if (level < 1 || level > 6) continue;
    // The source level is translated into a result level by way of the match rows: the first row
    // whose matched locality term has the source level gives the new level. A level 2 source text
    // matched in row 0 goes to flag 1, the first level. Without such a row the text is not carried
    // over.
    for (std::uint64_t j = 0; j < state.m_rows.Count(); ++j) {
      const ElementMatch& m = state.m_rows[j].m_aMatches[kTermLocality];
      if (m.m_i64InputTermRow != kTermLocality || m.m_pInputTerm == nullptr ||
          m.m_pInputTerm->m_i64Level != static_cast<std::int64_t>(level)) {
        continue;
      }
      const std::uint32_t flag = 1u << j;
      std::uint64_t entry = result.FindLocalityEntryByLevel(flag, false);
      if (entry >= result.localityEntries.Count()) entry = result.AddLocalityEntry(flag);
      result.SetLocalityElementListText(entry, 9, text);
      break;
    }
  }
}

void CountryProcessor::MarkAlternativeLanguageOrigin(MatchState& state, const std::vector<UniString>& codes,
                                                     std::size_t cursor, std::int64_t kind) {
  // A mark is made only while no language has been chosen and there are at least two alternatives;
  // with exactly two, the preference tested below also rules it out.
  if (m_stLanguageChoice != 0 || m_stLanguageAlternativeCount < 2) return;
  const ResultSettings* settings = m_pResultParameters;
  if (settings != nullptr && settings->PreferredLanguage == kPreferredLanguageAlternative3 &&
      m_stLanguageAlternativeCount == 2) {
    return;
  }
  if (cursor >= codes.size() || kind < 0 || kind >= CandidateMatch::kGroups) return;
  const std::uint32_t level = CodeLevel(codes[cursor], 6);
  if (level == 0) {
    SetStatus(kInvalidReferenceData);
    return;
  }
  while (state.m_rows.Count() < level) state.m_rows.AppendNew();
  // Looks only at the unbroken run of 'A' codes right after the cursor, since the next code of
  // another kind ends the run. The first one with '3' at position 2 decides, and an origin code
  // already set is kept.
  for (std::size_t j = cursor + 1; j < codes.size() && CodeChar(codes[j], 0) == u'A'; ++j) {
    if (CodeChar(codes[j], 2) != u'3') continue;
    ElementMatch& m = state.m_rows[level - 1].m_aMatches[kind];
    if (m.m_i32OriginCode == 0) m.m_i32OriginCode = 5;
    return;
  }
}

}  // namespace QV

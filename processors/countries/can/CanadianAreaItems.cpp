// The Canadian area items of a result: the locality ('L'), province ('P')
// and alias ('A') items of the matched reference record written into the
// result. Under DATABASE forms in the normal mode a level-1 locality is
// written as the reference spells it and counted as an exact match; at the
// end only level-1 areas stay when the result level asks for no deeper ones.

#include "processors/countries/can/CountryProcessorCAN.h"

#include <vector>

#include "processors/base/EntryErasers.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/results/ResultSettingCodes.h"
#include "processors/search/ValueParts.h"

namespace QV {
namespace {

constexpr std::int32_t kInvalidReferenceData = 206;
constexpr std::int32_t kLanguageDatabase =
    ValueCode(NameValue(kPreferredLanguageNamesList, "DATABASE"));
constexpr std::int32_t kAliasOff = ValueCode(NameValue(kAliasNamesList, "OFF"));
constexpr std::int32_t kAliasPreserve = ValueCode(NameValue(kAliasNamesList, "PRESERVE"));

// Reading past the end gives 0, which equals none of the letters or digits tested below, so a
// short code fails a test instead of being read out of range. A code "L" has digit 0 and ends the
// walk as invalid.
std::uint32_t CharAt(const UniString& code, std::uint32_t at) {
  return code.GetCharLength() > at ? CodeChar(code, at) : 0;
}

// An entry without a level flag is not above level 1.
bool AboveLevel1(std::uint32_t level) { return level > 1 && level != kNoLevel; }

UniString UpperTrimmed(UniString text) {
  if (text.GetClassFlags() & CC_LOWER) text.ToUpperRange(0, -1);
  text.TrimIfSpaced();
  return text;
}

}  // namespace

void CountryProcessorCAN::AssignReferenceAreaWords(MatchState& state, CandidateReference& reference,
                                                   std::uint64_t result, std::uint64_t candidate) {
  WriteAreaItems(state, reference, result, candidate);
}

// Splits the coded reference text into parallel lists and handles them in order, because the
// meaning of an alias item depends on the locality or province item before it. If the split fails,
// the walk is skipped but the level handling at the end still runs.
void CountryProcessorCAN::WriteAreaItems(MatchState& state, CandidateReference& reference,
                                         std::uint64_t result, std::uint64_t candidate) {
  if (result >= m_results.Count()) return;
  bool walked = false;
  bool localityItem = false;
  const UniString& coded = reference.m_ausTexts[kReferenceValuesCodes];
  std::vector<UniString> valueList;
  std::vector<UniString> codeList;
  if (SplitValuesAndCodes(m_pAllocator, coded, valueList, codeList)) {
    const UniString empty(m_pAllocator);
    const ResultSettings* settings = m_pResultParameters;
    // True only with settings present, so the tests that start with databaseForms may read
    // settings without a null check of their own.
    const bool databaseForms = GetProcessMode() == 0 && settings != nullptr &&
                               settings->PreferredLanguage == kLanguageDatabase;
    bool afterLocality = false;
    bool afterProvince = false;
    bool followerTests = false;  // the item after a handled one may be a follower
    walked = !codeList.empty();
    for (std::size_t i = 0; i < codeList.size(); ++i) {
      const UniString& code = codeList[i];
      const UniString& value = i < valueList.size() ? valueList[i] : empty;
      const std::uint32_t letter = CharAt(code, 0);
      const std::uint32_t digit = CharAt(code, 1);
      // A level outside 1 to 6 stops the walk with an error status. Items already written stay,
      // and the steps after the loop still run.
      if (digit < u'1' || digit > u'6') {
        SetStatus(kInvalidReferenceData);
        break;
      }
      // Levels count from 1 and rows from 0, so an item of level 3 needs row index 2; missing rows
      // are appended first. This also makes sure that row 0, read just below, exists.
      const std::uint32_t level = digit - u'0';
      while (state.m_rows.Count() < level) state.m_rows.AppendNew();
      // The flag is read for this item and set for the next. The first item is therefore never
      // taken as a follower, and neither is the item right after a consumed follower.
      const bool tests = followerTests;
      followerTests = true;
      CandidateRecord& record = m_results[result];
      ElementMatch& locality1 = state.m_rows[0].m_aMatches[kTermLocality];
      ElementMatch& province1 = state.m_rows[0].m_aMatches[kTermProvince];
      // Followers of the item just handled: a locality abbreviation (third
      // character "5") when abbreviations are asked for, and a province
      // alias (third character "4" or above, not "8") giving its short part.
      const std::uint32_t third = CharAt(code, 2);
      if (tests && afterLocality && letter == u'A' && third == u'5' && settings != nullptr &&
          settings->ElementAbbreviation == kSwitchOn) {
        StoreReferenceLocality(record, value, code);
        // Overwrites an origin code that is already set, unlike the plain alias case further down,
        // which fills in only a zero.
        if (level == 1 && CharAt(code, 4) == u'1') locality1.m_i32OriginCode = 5;
        followerTests = false;
        continue;
      }
      if (tests && afterProvince && letter == u'A' && third >= u'4' && third != u'8') {
        WriteAliasProvincePart(record, value, code);
        followerTests = false;
        continue;
      }
      if (letter == u'L') {
        // These two marks exclude each other and outlast alias items in between; only the next
        // locality or province item changes them.
        afterLocality = true;
        afterProvince = false;
        localityItem = true;
        const std::uint64_t entry = record.FindLocalityEntryByLevel(1, false);
        if (databaseForms && settings->AliasLocality != kAliasOff && locality1.m_i32Quality > 10 &&
            level == 1 && entry < record.localityEntries.Count()) {
          locality1.m_i32Score = 1000000;
          locality1.m_i32Kind = 6;
          locality1.m_i32Quality = 13;
          // Underscores become blanks before the trim, so that those at the ends are removed too:
          // "NORTH__BAY_" ends as "NORTH BAY".
          UniString cleaned(value);
          cleaned.ReplaceCodePoint(u'_', u' ');
          cleaned.TrimIfSpaced();
          cleaned.CollapseRuns(u' ');
          record.SetLocalityElementListText(entry, 2, cleaned);
          // Only the typed text is put in upper case, so the two match only where the reference
          // value is in upper case itself. Equal texts leave the origin to the other items of the
          // list; different ones give origin 5 unless a code was set before.
          const UniString typed = UpperTrimmed(record.GetLocalityElementList(entry, 1).JoinText());
          if (typed.HasSameUnits(cleaned)) {
            MarkAlternativeLanguageOrigin(state, codeList, i, kTermLocality);
          } else if (locality1.m_i32OriginCode == 0) {
            locality1.m_i32OriginCode = 5;
          }
          SetValueLanguage(record, code);
          // The ordinary path: a language alternative is tried first, and the reference words are
          // assigned only when it reports that it did nothing.
          m_bCorrectionApplied = 1;
        } else if (!ApplyLanguageAlternative(state, value, valueList, codeList, i, kTermLocality,
                                             result)) {
          // Uses the match of the item's own level, not level 1. With PRESERVE and quality 10 or
          // 11 the assignment is still called, but told not to write the words.
          const ElementMatch& own = state.m_rows[level - 1].m_aMatches[kTermLocality];
          bool writeWords = true;
          if ((own.m_i32Quality == 10 || own.m_i32Quality == 11) && settings != nullptr &&
              settings->AliasLocality == kAliasPreserve) {
            writeWords = false;
          }
          UniString primary(value);
          AssignLocalityWords(state, primary, value, code, result, writeWords);
        }
      } else if (letter == u'P') {
        afterLocality = false;
        afterProvince = true;
        const std::uint64_t entry = record.FindProvinceEntryByLevel(1, false);
        // The order of the tests matters: the entry must be in range before its list 3 is read.
        // When that text already names the matched province, the province words are not assigned
        // again and only the origin is marked.
        const bool direct =
            databaseForms && province1.m_i32Quality > 10 && level == 1 &&
            entry < record.provinceEntries.Count() &&
            !record.GetProvinceElementList(entry, 3).JoinText().IsEmpty() &&
            IsSameCanadianProvince(province1.m_usText,
                                   UpperTrimmed(record.GetProvinceElementList(entry, 3).JoinText()));
        if (direct) {
          MarkAlternativeLanguageOrigin(state, codeList, i, kTermProvince);
          m_bCorrectionApplied = 1;
        } else if (!ApplyLanguageAlternative(state, value, valueList, codeList, i, kTermProvince,
                                             result)) {
          AssignProvinceWords(state, value, code, result);
        }
      } else if (letter == u'A') {
        // An alias that was not consumed as a follower still explains the locality above it,
        // provided that it is of level 1, has "1" as its fifth character and no origin code is set
        // yet.
        if (afterLocality && locality1.m_i32OriginCode == 0 && level == 1 && CharAt(code, 4) == u'1') {
          locality1.m_i32OriginCode = 5;
        }
      }
    }
  }
  if (IsLevelAbove1Not5()) {
    // No locality item: the result keeps the localities of its candidate.
    const CandidateRecord* source = GetCandidate(candidate);
    // Needs a completed split with at least one item, so a reference that could not be read does
    // not replace the localities. The address test avoids assigning a record's list to itself.
    if (walked && !localityItem && source != nullptr && source != &m_results[result]) {
      m_results[result].localityEntries.Assign(source->localityEntries);
    }
  } else {
    CandidateRecord& record = m_results[result];
    // Runs from the end because removing an entry shifts those behind it. The decrement inside the
    // condition also handles an empty list with an unsigned index.
    for (std::uint64_t i = record.provinceEntries.Count(); i-- > 0;) {
      if (AboveLevel1(record.GetProvinceLevel(i))) EraseProvinceEntry(record, i);
    }
    for (std::uint64_t i = record.localityEntries.Count(); i-- > 0;) {
      if (AboveLevel1(record.GetLocalityLevel(i))) record.localityEntries.RemoveAt(i);
    }
  }
}

// Takes the text between the first two underscores: for "X_ON_Y" they stand at 1 and 4, so two
// characters from position 2 give "ON". With fewer than two underscores, or no province entry of
// that level, the result stays as it was.
void CountryProcessorCAN::WriteAliasProvincePart(CandidateRecord& result, const UniString& value,
                                                 const UniString& code) {
  const std::uint32_t level = CodeLevel(code, 6);
  // Must come before the shift below, which would be undefined for level 0. Level 3 gives the flag
  // 4.
  if (level == 0) return;
  const std::uint64_t entry = result.FindProvinceEntryByLevel(1u << (level - 1), false);
  const std::int32_t first = value.FindChar(u'_', 0);
  const std::int32_t second = first < 0 ? -1 : value.FindChar(u'_', first + 1);
  if (entry >= result.provinceEntries.Count() || second < 0) return;
  result.SetProvinceElementListText(entry, 4,
                                    UniString::ConstructSubstring(value, first + 1, second - first - 1));
}

}  // namespace QV

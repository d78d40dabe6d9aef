// The result-record hooks of Japanese records: block elements re-levelled
// (chome, banchi and go that the parse put into the wrong level), a
// department split off an organisation whose reference name begins with a
// legal form, full-width texts in the database script, the match state
// kept in step with what moved, the tail of a typed area name that is no
// street, and the file's forms in the result of the input as read.

#include "processors/countries/jpn/CountryProcessorJPN.h"

#include "QV_XMLParser/Parameters.h"
#include "processors/countries/jpn/JapaneseRuleTable.h"
#include "processors/countries/jpn/JapaneseTexts.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/TermTextRoles.h"
#include "text/NumeralHelpers.h"

namespace QV {

using namespace JapaneseTexts;

namespace {

constexpr std::int32_t kScriptDatabase =
    ValueCode(NameValue(kPreferredScriptNamesList, "DATABASE"));
constexpr std::uint64_t kNone = AddressRecord::kNotFound;

// A match that a step reset on purpose: no step marks one yet, so every
// match counts as not cleared.
bool IsCleared(const ElementMatch& /*match*/) { return false; }

// Rows 0 and 1 of the match state, row 1 made when missing.
void EnsureRow1(MatchState& state) {
  while (state.m_rows.Count() < 2) state.m_rows.AppendNew();
}

// Used on row 1 after an entry has gone to level 2. The match's text is left as it is, and callers
// run EnsureRow1 first so that the row exists.
void MarkMovedMatch(ElementMatch& match) {
  match.m_i32Kind = 2;
  match.m_i32Quality = 4;
}

UniString StreetText(const CandidateRecord& record, std::uint64_t i) {
  UniString text(record.GetAllocator());
  record.GetStreetText(i, text, false, false);
  return text;
}

UniString StreetPartText(const CandidateRecord& record, std::uint64_t i, bool withAffixes) {
  UniString text(record.GetAllocator());
  record.GetStreetText(i, text, withAffixes);
  return text;
}

// Both kanji forms need their own test, because a text ending in 番地 does not end in 番; the same
// holds for BANCHI and BAN.
bool EndsWithBan(const UniString& text) {
  return Ends(text, u"番地") || Ends(text, u"番") || text.EndsWithAscii("BANCHI") ||
         text.EndsWithAscii("BAN");
}

// The list is cleared before the text is read, so the text must not be a reference to an item of
// that same list.
void SetOneItem(ElementItemList& list, const UniString& text) {
  list.Clear();
  list.AppendValue(text, 0, 0);
}

// Street 0's text becomes a new level-2 street, street 0 stays empty at
// level 1.
void MoveStreetToLevel2(CandidateRecord& result, const UniString& text) {
  // The caller's text must be its own copy, since street 0 is cleared here. Sorting comes after
  // both levels are set and may reorder the entries, so the index of the added street is not used
  // after it. A lone "12" ends as an empty level 1 and a level 2 of "12".
  const std::uint64_t added = result.AddStreetEntry(0, 0, 0);
  result.SetStreetElementListText(added, 0, text);
  result.SetStreetElementListText(added, 2, text);
  result.ClearStreetEntry(0);
  result.SetStreetLevel(0, 1);
  result.SetStreetLevel(added, 2);
  result.SortStreetEntriesByLevel();
  result.CopySeparatorCodes();
}

}  // namespace

// Rewrites the items where they stand, so the item count and order stay the same. An empty list is
// left alone.
void CountryProcessorJPN::MakeElementListFullWidth(ElementItemList& list) {
  for (std::uint64_t k = 0; k < list.Count(); ++k) {
    UniString& value = list.Item(k).value;
    value.ToFullWidthDigits();
    value.ToFullWidthLetters();
  }
}

// Holds when the candidate carries the bit of the locality-tail rule and its one street, without
// parts, has neither match kind nor match text in row 0. One digit or kanji numeral in the text is
// enough to keep it as a street, as it may then be a house number: 三 stays, a plain word goes.
bool CountryProcessorJPN::IsStreetOfAreaTail(const CandidateRecord& result,
                                             const MatchState& state) {
  const CandidateRecord* candidate = GetCandidate(state.m_stCurrentCandidate);
  if (candidate == nullptr || result.GetStreetCount() != 1 ||
      result.GetStreetPartCount(0) != 0 || state.m_rows.Count() == 0) {
    return false;
  }
  const std::uint64_t tailBit = std::uint64_t{1}
                                << JapaneseRules::Bit(JapaneseRules::kLocalityTailToNumber);
  if ((candidate->m_aui64RuleSets[JapaneseRules::kRuleSet] & tailBit) == 0) return false;
  const ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
  if (street.m_i32Kind != 0 || !street.m_usText.IsEmpty()) return false;
  const UniString text = StreetText(result, 0);
  if (text.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    const std::uint32_t cp = text.CodePointAt(i);
    if (IsNumeralDigit(cp) || IsKanjiNumeral(cp)) return false;
  }
  return true;
}

// Reached through AdjustResultUnit. The order of the steps matters: the residue move comes before
// the streets are counted, and step 1 may append the second match row that step 3 tests for
// through rowCount.
void CountryProcessorJPN::PrepareResultRecord(CandidateRecord& result, MatchState& state) {
  auto& rows = state.m_rows;
  // 0. The end of a typed area name that the file matched to another area
  // is no street: it goes to the residue.
  if (IsStreetOfAreaTail(result, state)) {
    MoveEntryToResidue(result, 0, state, kTermStreet, 0, false);
  }
  // 1. An organisation matched only as a text under a legal form moves to
  // level 2 below an empty level 1.
  if (rows.Count() != 0) {
    ElementMatch& org0 = rows[0].m_aMatches[kTermOrganization];
    const bool row1Text =
        rows.Count() > 1 && !rows[1].m_aMatches[kTermOrganization].m_usText.IsEmpty();
    const std::uint64_t level1 = result.FindOrganizationEntryByLevel(0x1, false);
    // Both sides must agree that level 2 is free: no text in match row 1 and no level-2 entry in
    // the result. Otherwise the move would put two organisations on one level.
    if (org0.m_i32Kind == 3 && !org0.m_usText.IsEmpty() && !row1Text && level1 != kNone &&
        result.FindOrganizationEntryByLevel(0x2, false) == kNone) {
      result.SetOrganizationLevel(level1, 2);
      result.AddOrganizationEntry(9, 0);
      result.SortOrganizationEntriesByLevel();
      // Row 0 is updated before EnsureRow1, which may append to the rows; org0 refers into them
      // and is not used afterwards.
      org0.m_i32Kind = 0;
      org0.m_i32Quality = 8;
      EnsureRow1(state);
      MarkMovedMatch(rows[1].m_aMatches[kTermOrganization]);
    }
  }
  // 2. The database script: full-width digits and letters.
  const ResultSettings* settings = m_pResultParameters;
  if (settings != nullptr && settings->PreferredScript == kScriptDatabase) {
    for (std::uint64_t i = 0; i < result.GetBuildingCount(); ++i) {
      MakeElementListFullWidth(result.GetBuildingElementList(i, 1));
      MakeElementListFullWidth(result.GetBuildingElementList(i, 0));
    }
    for (std::uint64_t i = 0; i < result.GetSubBuildingCount(); ++i) {
      MakeElementListFullWidth(result.GetSubBuildingElementList(i, 1));
      MakeElementListFullWidth(result.GetSubBuildingElementList(i, 0));
      for (std::uint64_t j = 0; j < result.GetSubBuildingPartCount(i); ++j) {
        ElementItemList& number = result.GetSubBuildingPartElementList(i, j, 0);
        if (number.Count() == 0) continue;
        UniString text(number.Item(0).value);
        // The two conversions are kept in separate variables so that the second runs even when the
        // first changed something; joined directly with || the letters of "3F" would stay
        // half-width.
        const bool digits = text.ToFullWidthDigits();
        const bool letters = text.ToFullWidthLetters();
        if (!digits && !letters) continue;
        SetOneItem(number, text);
        // The sub-building's list 4 repeats the part's new text. With several changed parts it
        // ends up with that of the last one.
        SetOneItem(result.GetSubBuildingElementList(i, 4), text);
      }
    }
    for (std::uint64_t i = 0; i < result.GetContactCount(); ++i) {
      MakeElementListFullWidth(result.GetContactElementList(i, 1));
      MakeElementListFullWidth(result.GetContactElementList(i, 0));
    }
    for (std::uint64_t i = 0; i < result.GetOrganizationCount(); ++i) {
      MakeElementListFullWidth(result.GetOrganizationElementList(i, 1));
      MakeElementListFullWidth(result.GetOrganizationElementList(i, 0));
    }
  }
  // 3. Street levels.
  const std::uint64_t streets = result.GetStreetCount();
  // A record with localities but no street has no levels to repair. One with neither goes on, for
  // the building case at the end of the chain.
  if (streets == 0 && result.GetLocalityCount() != 0) return;
  const std::uint64_t rowCount = rows.Count();
  // Null stands for a missing row. The pointers stay usable through step 3 because nothing below
  // appends to the rows.
  const ElementMatch* m0 = rowCount > 0 ? &rows[0].m_aMatches[kTermStreet] : nullptr;
  const ElementMatch* m1 = rowCount > 1 ? &rows[1].m_aMatches[kTermStreet] : nullptr;
  auto bare = [&](const ElementMatch* m) {
    return m != nullptr && !IsCleared(*m) && m->m_usText.IsEmpty();
  };
  // Two unmatched streets in the order block, then number. With "12番地" and "3", entry 1 takes "3"
  // as its part and becomes level 1 with no text of its own, while entry 0 becomes level 2. After
  // sorting, the level-1 entry with part "3" stands before "12番地".
  if (streets == 2 && result.GetStreetPartCount(0) == 0 && result.GetStreetPartCount(1) == 0 &&
      rowCount >= 2 && bare(m0) && m1->m_usText.IsEmpty()) {
    const UniString s0 = StreetText(result, 0);
    const UniString s1 = StreetText(result, 1);
    if ((AllDigits(s0) || EndsWithBan(s0)) &&
        (AllDigits(s1) || s1.StartsWithOrderingSymbol() || s1.IsAllKanjiNumerals())) {
      // The part is added before the entry is cleared, so the code relies on ClearStreetEntry
      // leaving the parts in place.
      result.SetStreetPartElementListText(1, result.AddStreetPart(1, 0, 0), 0, s1);
      result.ClearStreetEntry(1);
      result.SetStreetLevel(0, 2);
      result.SetStreetLevel(1, 1);
      result.SortStreetEntriesByLevel();
      result.SpreadSeparatorCodes();
      result.CopySeparatorCodes();
      // The arguments are the code first and the slot second: slot 4 takes over the code of slot
      // 0, after the codes have been rearranged.
      result.SetSeparatorCode(result.GetSeparatorCode(0), 4);
    }
  } else if (streets == 1 && result.GetStreetPartCount(0) == 0 && rowCount >= 2 && bare(m0) &&
             bare(m1)) {
    // The ending decides where an unmatched lone street belongs: "12" or "12番地" is a block and
    // goes to level 2, whereas "5号" becomes a part of street 0, whose own text is emptied.
    const UniString s = StreetText(result, 0);
    if (AllDigits(s) || s.IsAllKanjiNumerals() || Ends(s, u"番地") || Ends(s, u"番ノ内")) {
      MoveStreetToLevel2(result, s);
    } else if (Ends(s, u"号") || Ends(s, u"ゴウ")) {
      const std::uint64_t part = result.AddStreetPart(0, 0, 0);
      result.SetStreetAttr2(0, 1);
      result.SetStreetLevelFlags(0, 1);
      result.ClearStreetEntry(0);
      result.SetStreetPartElementListText(0, part, 0, s);
      result.SpreadSeparatorCodes();
    }
  } else if (streets == 1 && result.GetStreetPartCount(0) == 0 && rowCount >= 2 && bare(m0) &&
             !IsCleared(*m1) && !m1->m_usText.IsEmpty()) {
    // Here the file matched a text in row 1 and none in row 0, so a street of digits is placed at
    // level 2, where that match stands.
    const UniString s = StreetText(result, 0);
    if (AllDigits(s)) MoveStreetToLevel2(result, s);
  } else if (streets == 1 && result.GetStreetPartCount(0) == 1 && rowCount >= 1 &&
             !IsCleared(*m0) && !m0->m_usText.IsEmpty()) {
    // A matched street with a digits-only part: the part's text becomes a level-2 street. It is
    // copied first because the parts are cleared below, and that clearing expects the matched
    // street still at index 0 after the sort. The house result in m_aResults[0] is reset because
    // its part is gone.
    const UniString s = StreetPartText(result, 0, false);
    if (AllDigits(s)) {
      const std::uint64_t added = result.AddStreetEntry(2, 0, 0);
      result.SetStreetElementListText(added, 0, s);
      result.SetStreetElementListText(added, 2, s);
      result.SetStreetLevel(added, 2);
      result.SortStreetEntriesByLevel();
      result.ClearStreetParts(0);
      result.GatherSeparatorCodes();
      state.m_aResults[0].Reset();
    }
  } else if (streets == 0 && result.GetLocalityCount() == 0 && result.GetBuildingCount() == 1 &&
             rowCount >= 3) {
    const ElementMatch& locality = rows[2].m_aMatches[kTermLocality];
    if (!IsCleared(locality) && !locality.m_usText.IsEmpty()) {
      result.SetSeparatorCode(result.GetSeparatorCode(15), 13);
    }
  }
}

// The base fills m_results, so it has to run first. Only the first result gets the file's forms,
// and with no results there is nothing to write.
void CountryProcessorJPN::BuildFallbackResult(MatchState& state) {
  CountryProcessor::BuildFallbackResult(state);
  if (m_results.Count() == 0) return;
  WriteMatchedChome(m_results[0], state);
  WriteMatchedBlockArea(m_results[0], state);
}

void CountryProcessorJPN::WriteMatchedBlockArea(CandidateRecord& result, const MatchState& state) {
  if (state.m_rows.Count() < 3) return;
  // The level argument has one bit per level: 0x1 is level 1 and 0x2 level 2, so 0x4 asks for
  // level 3, the counterpart of match row 2.
  const std::uint64_t l = result.FindLocalityEntryByLevel(0x4, false);
  if (l == kNone) return;
  const ElementMatch& area = state.m_rows[2].m_aMatches[kTermLocality];
  if (area.m_i32Quality != 13 || area.m_i64InputTermRow != kTermLocality ||
      area.m_pInputTerm == nullptr || area.m_usText.IsEmpty()) {
    return;
  }
  const UniString text = result.GetLocalityElementList(l, 1).JoinText();
  // The file's form replaces the text only while the result still holds exactly what was typed for
  // this term; a text changed in between is kept.
  if (!text.HasSameUnits(area.m_pInputTerm->m_usEntryText)) return;
  SetOneItem(result.GetLocalityElementList(l, 1), area.m_usText);
}

// Gives a typed number its chome word from the file. With "2" typed and "2丁目" matched, the level-1
// street becomes "2丁目". The name must be digits only and equal to the typed entry, so a name that
// already carries a word is left alone.
void CountryProcessorJPN::WriteMatchedChome(CandidateRecord& result, const MatchState& state) {
  if (state.m_rows.Count() == 0) return;
  const std::uint64_t s = result.FindStreetEntryByLevel(0x1, false);
  if (s == kNone) return;
  const ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
  if (street.m_i32Quality != 13 || street.m_i64InputTermRow != kTermStreet ||
      street.m_pInputTerm == nullptr || !Ends(street.m_usText, u"丁目")) {
    return;
  }
  const UniString name = result.GetStreetElementList(s, 2).JoinText();
  if (name.IsEmpty() || !name.IsAllDigits() ||
      !name.HasSameUnits(street.m_pInputTerm->m_usEntryText)) {
    return;
  }
  SetOneItem(result.GetStreetElementList(s, 2), street.m_usText);
  // No separator follows a chome word.
  result.SetSeparatorCode(0, 0);
  result.SetSeparatorCode(0, 1);
}

// Adds the rest of the typed organisation as a second entry. With (株)ABC in the file and "ABC
// Sales" typed, the name is "ABC" and the department "Sales".
void CountryProcessorJPN::WriteResultElement(CandidateRecord& result, MatchState& state) {
  if (state.m_rows.Count() == 0) return;
  const ElementMatch& org = state.m_rows[0].m_aMatches[kTermOrganization];
  if (org.m_usText.IsEmpty() || org.m_i32Quality < 7 ||
      org.m_i64InputTermRow != kTermOrganization || org.m_pInputTerm == nullptr) {
    return;
  }
  // Needing exactly one organisation at level 1 also keeps a second run from adding the department
  // again, since the first run leaves two entries.
  if (result.GetOrganizationCount() != 1 || result.GetOrganizationLevel(0) != 1) return;
  // The department is what the input holds after the reference name that
  // follows the legal form.
  UniString input(m_pAllocator, TermText(*org.m_pInputTerm));
  UniString name(m_pAllocator);
  bool blankAfter = false;
  if (!SplitOffLeadingParenthesis(name, org.m_usText, blankAfter) || !input.StartsWith(name)) {
    return;
  }
  input = Slice(input, Length(name), Length(input));
  input.TrimFull();
  // A single leftover character is not taken as a department.
  if (Length(input) < 2) return;
  const std::uint64_t added = result.AddOrganizationEntry(10, 0);
  SetOneItem(result.GetOrganizationElementList(added, 1), input);
  result.SetOrganizationTokenInfo1(added, result.GetOrganizationTokenInfo1(0));
  EnsureRow1(state);
  MarkMovedMatch(state.m_rows[1].m_aMatches[kTermOrganization]);
}

// Runs in place of the base's WriteResultElements once AssignAliasReferenceText has set
// m_bAdjustResultCandidates. Texts are read into copies before any entry or part is cleared, and
// m0 is not used after EnsureRow1, which may append to the rows it refers into.
void CountryProcessorJPN::AdjustResultCandidate(CandidateRecord& result, MatchState& state) {
  const std::uint64_t i = result.FindStreetEntryByLevel(0x1, false);
  if (i == kNone || state.m_rows.Count() == 0) return;
  ElementResult& house = state.m_aResults[0];
  ElementMatch& m0 = state.m_rows[0].m_aMatches[kTermStreet];
  // A: a bare level-1 street with a number: the number is the level-2
  // street and the match moves with it.
  if (i == 0 && result.GetStreetCount() == 1 && result.GetStreetPartCount(0) != 0 &&
      result.IsStreetEntryBare(0, false) && m0.m_usText.IsEmpty() &&
      (house.m_i32Kind == 2 || house.m_i32Quality == 0)) {
    const UniString number = StreetPartText(result, 0, true);
    const std::uint64_t added = result.AddStreetEntry(2, 0, 0);
    result.SetStreetElementListText(added, 2, number);
    result.ClearStreetParts(0);
    EnsureRow1(state);
    // The match is copied to row 1 before row 0 is reset; the other way round it would be lost.
    state.m_rows[1].m_aMatches[kTermStreet].Assign(state.m_rows[0].m_aMatches[kTermStreet]);
    state.m_rows[0].m_aMatches[kTermStreet].Reset(false);
    house.Reset();
    return;
  }
  // B: a level-1 street that is a number only, matched on level 1 alone.
  const bool row1Text =
      state.m_rows.Count() > 1 && !state.m_rows[1].m_aMatches[kTermStreet].m_usText.IsEmpty();
  // A text in row 1 means that level 2 already has its own match, so the levels stay as they are.
  if ((m0.m_i32Kind != 1 && m0.m_i32Kind != 2) || row1Text) return;
  const UniString t = StreetText(result, i);
  if (t.IsEmpty()) {
    m0.Reset(false);
    return;
  }
  if (!AllDigits(t)) return;
  const UniString c = StreetPartText(result, i, true);
  const std::uint64_t j = result.FindStreetEntryByLevel(0x2, false);
  // With no level-2 street, a number without parts changes level itself and a new entry takes its
  // place. With "5" and part "3", a new level-2 street gets "5" and the old entry keeps only its
  // part "3".
  if (j == kNone) {
    if (c.IsEmpty()) {
      result.SetStreetLevel(i, 2);
      result.AddStreetEntry(1, 0, 0);
      result.SortStreetEntriesByLevel();
    } else {
      result.SetStreetElementListText(result.AddStreetEntry(2, 0, 0), 2, t);
      result.ClearStreetEntry(i);
    }
  } else {
    // The levels rotate: with level 1 "1", its part "3" and level 2 "2", the new part is "2-3" and
    // level 2 becomes "1". The separator comes from slot 4, read here because that slot is
    // overwritten below, and a hyphen stands in when its code is 0.
    UniString u = StreetText(result, j);
    if (!c.IsEmpty()) {
      const SeparatorCode code = result.GetSeparatorCode(4);
      if (code == 0) {
        u.AppendAscii("-");
      } else {
        u.Append(AddressRecord::SeparatorTextOfCode(code));
      }
      u.Append(c);
    }
    // Part 0 must exist before it is filled below. Only a newly made part marks the house result;
    // an existing one keeps its kind and quality.
    if (result.GetStreetPartCount(i) == 0) {
      result.AddStreetPart(i, 0, 0);
      house.m_i32Kind = 2;
      house.m_i32Quality = 4;
    }
    result.ClearStreetEntry(i);
    result.ClearStreetEntry(j);
    SetOneItem(result.GetStreetPartElementList(i, 0, 0), u);
    result.SetStreetElementListText(j, 2, t);
  }
  result.CopySeparatorCodes();
  result.SetSeparatorCode(result.GetSeparatorCode(0), 4);
  EnsureRow1(state);
  MarkMovedMatch(state.m_rows[1].m_aMatches[kTermStreet]);
  state.m_rows[0].m_aMatches[kTermStreet].Reset(false);
}

}  // namespace QV

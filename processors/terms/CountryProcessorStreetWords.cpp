// The Spanish street words: per active candidate, the number texts of its
// streets, building and sub-buildings with numeric ids (0, 1, ... the house
// numbers of the streets, 4 the building's number, 5 on the sub-buildings)
// in a candidate text record, for the scoring of number ranges; combined
// sub-building values are split into entries of one value each.

#include "processors/base/CountryProcessor.h"

#include <string_view>

#include "processors/candidates/CandidateTextParsing.h"
#include "processors/base/PatternText.h"

namespace QV {
namespace {

constexpr int kSubBuildingLists = 8;


// U+00AC separates the texts a record joins: inside a text it becomes a
// blank.
UniString Prepared(UniString text) {
  text.ReplaceCodePoint(0x00AC, u' ');
  return text;
}

std::uint32_t FlagOfLevel(std::uint32_t level) { return level == 0 ? 0 : 1u << ((level > 6 ? 6 : level) - 1); }

// The text of a sub-building entry's parts, joined by blanks.
UniString PartsText(const CandidateRecord& c, std::uint64_t i) {
  UniString text;
  for (std::uint64_t j = 0; j < c.GetSubBuildingPartCount(i); ++j) {
    for (int e = 0; e < 5; ++e) {
      const UniString piece = c.GetSubBuildingPartElementList(i, j, e).JoinText();
      text.AppendWithSeparator(piece, u' ');
    }
  }
  text.TrimFull();
  return text;
}

void ClearSubBuildingEntry(CandidateRecord& c, std::uint64_t i) {
  const ElementItemList empty(c.GetAllocator());
  for (int e = 0; e < kSubBuildingLists; ++e) c.SetSubBuildingElementList(i, e, empty);
}

// A new part of entry i holding `text`.
void AddPartText(CandidateRecord& c, std::uint64_t i, const UniString& text) {
  const std::uint64_t j = c.AddSubBuildingPart(i);
  c.SetSubBuildingPartElementListText(i, j, 0, text);
}

// Entry i's parts hold `text` alone: every part list is emptied and the
// text becomes the number of the first part.
void ReplacePartText(CandidateRecord& c, std::uint64_t i, const UniString& text) {
  const ElementItemList empty(c.GetAllocator());
  for (std::uint64_t j = 0; j < c.GetSubBuildingPartCount(i); ++j) {
    for (int e = 0; e < 5; ++e) c.SetSubBuildingPartElementList(i, j, e, empty);
  }
  c.SetSubBuildingPartElementListText(i, 0, 0, text);
}

bool EqualRecords(const CandidateTextRecord& a, const CandidateTextRecord& b) {
  if (a.EntryCount() != b.EntryCount()) return false;
  for (std::int64_t id = 0; id < 8; ++id) {
    const CandidateTextEntry* x = nullptr;
    const CandidateTextEntry* y = nullptr;
    for (std::uint64_t k = 0; k < a.EntryCount() && x == nullptr; ++k) {
      if (a.Entry(k).m_i64Id == id) x = &a.Entry(k);
    }
    for (std::uint64_t k = 0; k < b.EntryCount() && y == nullptr; ++k) {
      if (b.Entry(k).m_i64Id == id) y = &b.Entry(k);
    }
    if ((x == nullptr) != (y == nullptr)) return false;
    if (x != nullptr && UnitsOf(x->m_usText) != UnitsOf(y->m_usText)) return false;
  }
  return true;
}

}  // namespace

void CountryProcessor::CollectStreetWords(CandidateRecord& c) {
  CandidateTextRecord& r = m_streetWords.AppendNew();
  std::int64_t streetId = 0;
  for (std::uint64_t i = 0; i < c.GetStreetCount(); ++i) {
    if (c.GetStreetPartCount(i) == 0) continue;
    // The house number, without the texts before and after it.
    UniString text;
    c.GetStreetText(i, text, false);
    r.AddText(Prepared(text), streetId++);
  }
  for (std::uint64_t i = 0; i < c.GetBuildingCount(); ++i) {
    if (c.GetBuildingPartCount(i) == 0) continue;
    UniString text;
    c.GetBuildingText(i, text, false);
    r.AddText(Prepared(text), 4);
  }
  std::int64_t n = 5;
  for (std::uint64_t i = 0; i < c.GetSubBuildingCount(); ++i) {
    UniString whole;
    for (int e = 0; e < kSubBuildingLists; ++e) {
      whole.AppendWithSeparator(c.GetSubBuildingElementList(i, e).JoinText(), u' ');
    }
    whole.TrimFull();
    whole = Prepared(whole);
    UniString parts = Prepared(PartsText(c, i));
    const std::uint32_t w = whole.GetCharLength();
    const std::uint32_t level = LevelOfFlags(c.GetSubBuildingLevelFlags(i));
    if (parts.IsEmpty()) {
      if (w == 1 || w == 2) {
        r.AddText(whole, n++);
        ClearSubBuildingEntry(c, i);
        AddPartText(c, i, whole);
      } else if (m_bSubBuildingFlag2 != 0) {
        ++n;
      }
      continue;
    }
    if (w > 2) {
      r.AddText(parts, n++);
      continue;
    }
    if (w == 1 || w == 2) {
      for (std::uint64_t k = i + 1; k < c.GetSubBuildingCount(); ++k) {
        const std::uint32_t l = LevelOfFlags(c.GetSubBuildingLevelFlags(k));
        if (l >= 1 && l <= 5) c.SetSubBuildingLevelFlags(k, FlagOfLevel(l + 1));
      }
      ClearSubBuildingEntry(c, i);
      const std::uint64_t added = c.AddSubBuildingEntry(FlagOfLevel(level + 1), 0, 0);
      if ((c.GetSubBuildingAttr1(i) & 0x1000) != 0) {
        r.AddText(whole, n);
        r.AddText(parts, n + 1);
        ReplacePartText(c, i, whole);
        AddPartText(c, added, parts);
      } else {
        r.AddText(parts, n);
        r.AddText(whole, n + 1);
        AddPartText(c, added, whole);
      }
      c.SortSubBuildingEntriesByLevel();
      n += 2;
      ++i;  // the new entry is done
      continue;
    }
    // No whole text: a last value such as 3-12 is two values.
    const std::int32_t hyphen =
        parts.FindUnitBackward(u'-', static_cast<std::int32_t>(parts.GetCharLength()) - 1);
    const UniString second =
        hyphen > 0 ? UniString::ConstructSubstring(parts, hyphen + 1, -1) : UniString();
    if (i + 1 == c.GetSubBuildingCount() && c.GetSubBuildingCount() <= 2 && !second.IsEmpty() &&
        IsAllDigits(second)) {
      const UniString first = UniString::ConstructLeft(parts, hyphen);
      const std::uint64_t added = c.AddSubBuildingEntry(FlagOfLevel(level + 1), 0, 0);
      r.AddText(first, n);
      r.AddText(second, n + 1);
      ClearSubBuildingEntry(c, i);
      ReplacePartText(c, i, first);
      AddPartText(c, added, second);
      c.SortSubBuildingEntriesByLevel();
      n += 2;
      ++i;
      continue;
    }
    r.AddText(parts, n++);
  }
  if (m_streetWords.Count() > 1) {
    bool equalToAll = true;
    for (std::uint64_t k = 0; k + 1 < m_streetWords.Count() && equalToAll; ++k) {
      equalToAll = EqualRecords(m_streetWords[k], r);
    }
    if (equalToAll) {
      m_streetWords.PopLast();
      return;
    }
  }
  ParseCandidateTextEntries(r, RangeDialect());
}

}  // namespace QV

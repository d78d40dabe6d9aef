// US rural routes, highway contracts and boxes: the route street of a
// candidate in one form ("RR 2", "HC 68", "PSC 1234" as the street name, the
// box number as the first part's number with the prefix "BOX"), and post-box
// words of a delivery service as "PO BOX".

#include "processors/base/EntryErasers.h"
#include "processors/base/PatternText.h"
#include "processors/countries/can/NorthAmericanWordTables.h"
#include "processors/countries/usa/CountryProcessorUSA.h"
#include "processors/countries/usa/UsaWordTests.h"

namespace QV {

using NorthAmericanWordTables::s_akusBoxRouteDesignators;
using NorthAmericanWordTables::s_akusBoxWords;
using NorthAmericanWordTables::s_akusRuralRouteWords;
using namespace UsaWords;

namespace {

constexpr std::uint32_t kStreetPositionMark = 0x40;
constexpr std::uint32_t kDeliveryServicePositionMark = 0x400;

// The route word ("RR", "HC") of the words that open a route street, or
// null: a two-word route phrase first ("RURAL ROUTE 5" is "RR 5"), then a
// single rural-route word ("RFD 3"). `rest` loses the words taken.
const char* TakeRouteWord(const UniString& first, UniString& rest) {
  if ((rest.GetClassFlags() & CC_SPACE) != 0) {
    UniString phrase(first);
    phrase.AppendAscii(" ");
    phrase.Append(UniString::ConstructFirstWord(rest));
    const char* word = nullptr;
    if (phrase.EqualsAscii("RURAL ROUTE") || phrase.EqualsAscii("RURAL RTE")) word = "RR";
    if (phrase.EqualsAscii("HIGHWAY CONTRACT") || phrase.EqualsAscii("STAR ROUTE")) word = "HC";
    if (word != nullptr) {
      UniString::TakeFirstWord(rest);
      return word;
    }
  }
  return IsTableWord(first, s_akusRuralRouteWords) ? "RR" : nullptr;
}

// Drops `n` leading characters and trims what is left.
void DropLead(UniString& text, std::int32_t n) {
  text = UniString::ConstructSubstring(text, n, -1);
  text.TrimIfSpaced();
}

}  // namespace

void CountryProcessorUSA::NormaliseRouteStreet(CandidateRecord& c, std::uint64_t a) {
  if (a >= c.GetStreetCount()) return;
  UniString text(m_pAllocator);
  c.AddressRecord::GetStreetText(a, text, false, false);
  NormaliseWordText(text);
  if (!text.IsEmpty() && IsDigit09(LastCodePoint(text))) {
    text.SeparateTrailingNumber();
    const UniString first = UniString::TakeFirstWord(text);
    if (const char* route = TakeRouteWord(first, text)) {
      UniString name(m_pAllocator);
      name.AppendAscii(route);
      if (!text.IsEmpty()) {
        name.AppendAscii(" ");
        name.Append(text);
      }
      c.ClearStreetEntry(a);
      c.SetStreetElementListText(a, 2, name);
      c.m_ui32ElementPositionMarks |= kStreetPositionMark;
    }
  }

  // The box number of a route street.
  if (c.GetStreetPartCount(a) == 0) return;
  c.AddressRecord::GetStreetText(a, text, false, false);
  UpperCaseIfNeeded(text);
  if (FindLeadingTableWord(text, s_akusBoxRouteDesignators) == nullptr) return;
  UniString number(m_pAllocator);
  c.GetStreetText(a, number, false);
  number.RemoveCodePoint('#');
  NormaliseWordText(number);
  if (number.StartsWithAscii("NO.")) DropLead(number, 3);
  if (number.StartsWithAscii("BOX")) {
    DropLead(number, 3);
    c.SetStreetPartElementListText(a, 0, 2, AsciiText(m_pAllocator, "BOX"));
  }
  c.SetStreetPartElementListText(a, 0, 0, number);
}

bool CountryProcessorUSA::PlaceDeliveryText(CandidateRecord& c, std::uint64_t a,
                                            std::int64_t mode, const UniString& text) {
  // 1. What can be placed.
  if (text.IsEmpty() || mode < 0 || mode >= 2) return false;
  UniString s(text);
  UpperCaseIfNeeded(s);
  s.TrimIfSpaced();
  if (s.IsEmpty()) return false;
  if (mode == 1 && (c.GetStreetCount() != 0 || a >= c.GetDeliveryServiceCount())) return false;
  if (mode == 0 && (a >= c.GetStreetCount() || c.GetStreetPartCount(a) != 0)) return false;

  // 2-4. A number before the route, then the designator word.
  UniString lead(m_pAllocator);
  UniString number(m_pAllocator);
  if (IsDigit09(s.CodePointAt(0))) lead = UniString::TakeFirstWord(s);
  if (FindWordAtEdge(s, s_akusBoxRouteDesignators) == nullptr) return false;

  // 5-7. The box number: the last word when it is a number.
  if (lead.IsEmpty() && !s.IsEmpty() && IsDigit09(LastCodePoint(s))) {
    number = UniString::TakeLastWord(s);
  }
  if (!number.IsEmpty()) {
    number.RemoveCodePoint('#');
    s.RemoveCodePoint('#');
    s.TrimIfSpaced();
    s.CollapseRuns(' ');
    if (s.EndsWithAscii(" NO.")) UniString::TakeLastWord(s);
    if (s.EndsWithAscii("BOX")) {
      UniString::TakeLastWord(s);
    } else if (!s.IsEmpty() && IsDigit09(LastCodePoint(s))) {
      m_bHouseNumberFlag = 1;
    } else {
      s.AppendAscii(" ");
      s.Append(number);
      number.AssignOrClear(UniString());
    }
  }
  if (number.IsEmpty() && !lead.IsEmpty()) number = lead;

  // 8. A delivery service gives way to a new level-1 street.
  if (mode == 1) {
    if (c.GetDeliveryServicePartCount(a) != 0) {
      if (!number.IsEmpty()) {
        s = text;
        number.AssignOrClear(UniString());
      }
      UniString written(m_pAllocator);
      c.GetDeliveryServiceNumberText(a, written, true);
      if (s.EndsWithAscii("BOX")) {
        UniString::TakeLastWord(s);
      } else if (!written.StartsWithAscii("BOX")) {
        m_bHouseNumberFlag = 1;
      }
      c.GetDeliveryServiceNumberText(a, number, false);
    }
    EraseDeliveryServiceEntry(c, a);
    a = c.FindStreetEntryByLevel(1, false);
    if (a >= c.GetStreetCount()) a = c.AddStreetEntry(kAddedLevel1, 0, 0);
  }

  // 9-10. The route street and its box.
  c.GetStreetElementList(a, 3).Clear();
  c.GetStreetElementList(a, 4).Clear();
  c.GetStreetElementList(a, 0).Clear();
  c.SetStreetElementListText(a, 2, s);
  if (!number.IsEmpty()) {
    const std::uint64_t part = c.AddStreetPart(a, 0, 0);
    c.SetStreetPartElementListText(a, part, 2, AsciiText(m_pAllocator, "BOX"));
    c.SetStreetPartElementListText(a, part, 0, number);
  }
  return true;
}

void CountryProcessorUSA::AdjustDeliveryService(CandidateRecord& c) {
  const std::uint64_t a = c.FindDeliveryServiceEntryByLevel(1, false);
  if (a >= c.GetDeliveryServiceCount()) return;
  UniString text(m_pAllocator);
  c.AddressRecord::GetDeliveryServiceText(a, text, false, false);
  NormaliseWordText(text);
  if (!IsTableWord(text, s_akusBoxWords)) return;
  c.GetDeliveryServiceElementList(a, 2).Clear();
  c.GetDeliveryServiceElementList(a, 0).Clear();
  c.SetDeliveryServiceElementListText(a, 1, AsciiText(m_pAllocator, "PO BOX"));
  c.m_ui32ElementPositionMarks |= kDeliveryServicePositionMark;
}

void CountryProcessorUSA::AdjustResultCandidate(CandidateRecord& c, MatchState& state) {
  const std::uint64_t a = c.FindStreetEntryByLevel(1, false);
  if (a >= c.GetStreetCount()) return;
  UniString text(m_pAllocator);
  c.AddressRecord::GetStreetText(a, text, false, false);
  if (FindLeadingTableWord(text, s_akusBoxRouteDesignators) == nullptr) return;
  if (c.GetStreetPartCount(a) != 0) {
    if (!c.GetStreetPartElementList(a, 0, 2).IsEmpty()) {
      // The prefix written there was another box word: the house number
      // counts as changed.
      LowerElementResult(state.m_aResults[0]);
    }
    c.SetStreetPartElementListText(a, 0, 2, AsciiText(m_pAllocator, "BOX"));
  }
  c.SetStreetLevelFlags(a, (c.GetStreetLevelFlags(a) & ~0x40u) | 0x100u);
}

}  // namespace QV

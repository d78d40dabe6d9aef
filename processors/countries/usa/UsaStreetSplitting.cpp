// US street splitting and compass words: a bare street "N MAIN ST" split into
// its directionals, types and name; the variant patterns of compass words;
// the directional test of a text's last word.

#include "processors/countries/can/NorthAmericanWordTables.h"
#include "processors/countries/usa/CountryProcessorUSA.h"
#include "processors/countries/usa/UsaWordTests.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {

using NorthAmericanWordTables::kCompassAbbreviation;
using NorthAmericanWordTables::kCompassJoined;
using NorthAmericanWordTables::kCompassPattern;
using NorthAmericanWordTables::kCompassWord;
using NorthAmericanWordTables::s_akusCompassWords;

namespace {

constexpr std::uint32_t kAboveLatin1 = CC_NON_LATIN1;

// The pattern cell of the first compass row whose abbreviation, joined form
// or word equals the text, or null.
const char* CompassPattern(const UniString& text) {
  for (const auto& row : s_akusCompassWords) {
    if (text.EqualsAscii(row[kCompassAbbreviation]) || text.EqualsAscii(row[kCompassJoined]) ||
        text.EqualsAscii(row[kCompassWord])) {
      return row[kCompassPattern];
    }
  }
  return nullptr;
}

// The dictionary's US street-type test of one word.
bool IsStreetType(const UniString& word) {
  UniString probe(word);
  return IsElementKeyword(probe, Country::kUSA, 1, true);
}

// A one-item list holding `text`.
void SetOneItem(ElementItemList& list, const UniString& text) {
  list.Clear();
  list.AppendValue(text, 0, 0);
}

UniString Joined(const UniString& a, const UniString& b) {
  UniString x(a);
  x.AppendAscii(" ");
  x.Append(b);
  return x;
}

}  // namespace

bool CountryProcessorUSA::IsCompassWord(const UniString& text) {
  return CompassPattern(text) != nullptr;
}

bool CountryProcessorUSA::EndsWithDirectional(const UniString& text) const {
  return IsCompassWord(UniString::ConstructAfterLast(text, ' '));
}

void CountryProcessorUSA::SplitBareStreets(CandidateRecord& c) {
  const std::uint64_t a = c.FindStreetEntryByLevel(1, false);
  if (a >= c.GetStreetCount()) return;
  NormaliseRouteStreet(c, a);
  if (!c.IsStreetEntryBare(a, false)) return;
  UniString s = c.GetStreetElementList(a, 0).JoinText();
  // Blank runs and blanks at the ends split no word.
  s.TrimIfSpaced();
  s.CollapseRuns(' ');
  ElementItemList& name = c.GetStreetElementList(a, 2);
  if ((s.GetClassFlags() & CC_SPACE) == 0 || (s.GetClassFlags() & kAboveLatin1) != 0) {
    if (!s.IsEmpty()) {
      SetOneItem(name, s);
      c.GetStreetElementList(a, 0).Clear();
    }
    return;
  }
  UpperCaseIfNeeded(s);

  // Trailing directional and type.
  UniString w = UniString::TakeLastWord(s);
  if (IsCompassWord(w)) {
    UniString directional = w;
    w = UniString::TakeLastWord(s);
    if (!s.IsEmpty() && IsCompassWord(w)) {
      const UniString x = Joined(w, directional);
      if (IsCompassWord(x)) {
        directional = x;
        w = UniString::TakeLastWord(s);
      }
    }
    SetOneItem(c.GetStreetElementList(a, 6), directional);
  }
  if (!s.IsEmpty()) {
    if (IsStreetType(w)) {
      SetOneItem(c.GetStreetElementList(a, 4), w);
    } else {
      s = Joined(s, w);
    }
  } else if (!w.IsEmpty()) {
    s = w;
  }

  // Leading directional and type.
  if ((s.GetClassFlags() & CC_SPACE) != 0) {
    w = UniString::TakeFirstWord(s);
    if (IsCompassWord(w)) {
      UniString directional = w;
      w = UniString::TakeFirstWord(s);
      if (!s.IsEmpty() && IsCompassWord(w)) {
        const UniString x = Joined(directional, w);
        if (IsCompassWord(x)) {
          directional = x;
          w = UniString::TakeFirstWord(s);
        }
      }
      SetOneItem(c.GetStreetElementList(a, 5), directional);
    }
    if (!s.IsEmpty()) {
      if (IsStreetType(w)) {
        SetOneItem(c.GetStreetElementList(a, 3), w);
      } else {
        s = Joined(w, s);
      }
    } else if (!w.IsEmpty()) {
      s = w;
    }
  }
  SetOneItem(c.GetStreetElementList(a, 2), s);
  c.GetStreetElementList(a, 0).Clear();
}

void CountryProcessorUSA::BuildWordPatterns(UniString& pattern, UniString& key,
                                            const UniString& word, std::int64_t kind) {
  if (word.IsEmpty()) {
    pattern.AssignOrClear(UniString());
    key.AssignOrClear(UniString());
    return;
  }
  if (kind == 0) {
    if (const char* cell = CompassPattern(word)) {
      pattern = UsaWords::AsciiText(m_pAllocator, cell);
      return;
    }
  }
  // Letters, digits, apostrophes and question marks; the rest, characters
  // above U+00FF included, become blanks; full stops go.
  UniString reduced(word);
  reduced.KeepAlphanumeric(true, true);
  reduced.RemoveCodePoint('.');
  pattern.AssignOrClear(UniString());
  if (!reduced.IsEmpty()) {
    pattern.AppendAscii("?");
    pattern.Append(reduced);
    pattern.AppendAscii("^^");
  }
  if ((word.GetClassFlags() & kAboveLatin1) != 0) {
    key = word;
    key.NormalizeForCompare(false);
    key.KeepAlphanumeric(true, false);
    key.AppendAscii("^^");
  } else {
    key = pattern;
  }
}

}  // namespace QV

// The build worker of the sub-building grammar: the number, the type word
// and the rest of a sub-building text.
#include <string_view>

#include "parse/GrammarDriverParts.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/GrammarDrivers.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr std::int32_t kNumberSplit = 0x1000;     // second word: the number was split off
constexpr std::int32_t kLeadingNumber = 0x10;     // third word: the number led the text
constexpr std::int32_t kBuilt = 1;                // third word: the texts were assigned

// The view borrows the units of `s` without copying them, so `s` must outlive it.
std::u16string_view View(const UniString& s) { return {s.GetUnits(), s.GetUnitLength()}; }

std::u16string_view TrimSpaces(std::u16string_view s) {
  while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
  return s;
}

// A range without tokens also passes, as the loop finds nothing to refuse.
bool AllDigits(const TokenRange& r) {
  for (std::uint64_t i = 0; i < r.GetCount(); ++i) {
    if (!r.GetToken(i).digitsOnly) return false;
  }
  return true;
}

// The text without its full stops.
UniString WithoutFullStops(const UniString& text, ZBRL::Allocator* allocator) {
  std::u16string kept;
  for (char16_t u : View(text)) {
    if (u != u'.') kept.push_back(u);
  }
  return UniString::ConstructFromUnitsCountedWithAllocator(allocator, kept.data(),
                                                           static_cast<std::uint32_t>(kept.size()));
}

}  // namespace

// Tries the cases from most to least specific: contact, digits throughout, number in front, number
// at the end. Each number case cuts its tokens off `r`, and what remains becomes the type word or
// other text. Every path returns true.
bool RunSubGrammar8Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  const std::int32_t country = parser.GetCountryIndex();
  std::uint32_t levelBit = 1;
  // Picks the lowest set bit among 1 to 32, so a Level of 0x28 gives 8; with none of them set,
  // levelBit stays 1.
  for (std::uint32_t bit = 1; bit <= 32; bit <<= 1) {
    if ((sub.Level & bit) != 0) {
      levelBit = bit;
      break;
    }
  }
  // NZL: a text that starts with a contact word is a contact.
  if (country == Country::kNZL && segment.GetUnitCount() >= 2) {
    // The prefix is probed on a copy because the contact entry below takes the whole segment,
    // contact word included.
    TextSegment copy = CopyOf(segment);
    if (!copy.TakeLongestPrefixWhere(&IsLexiconClass20Token, workspace, parser, 0, 1).HasNoUnits()) {
      // Without a result set the text still counts as handled, and `value` gets no texts and no
      // kBuilt.
      if (results != nullptr) {
        if (ContactToken* v = results->AddValue(results->ContactList, segment)) {
          v->Level = kPartWithoutLevel;
        }
      }
      return true;
    }
  }
  TokenRange r(segment);
  if (AllDigits(r)) {
    UniString text = r.GetText(0);
    if (View(text).find(u'.') != std::u16string_view::npos) {
      text = WithoutFullStops(text, parser.GetAllocator());
    }
    sub.Text2() = text;
    // Replaces the level outright: a Level of 4 becomes 0x10004 for ESP and 0x10000 elsewhere.
    sub.Level = country == Country::kESP ? 0x10000u | levelBit : 0x10000u;
    sub.ExtraAttribute |= kBuilt;
    return true;
  }
  if (r.GetFirstToken().digitsOnly) {
    // A single unit that begins with digits but holds other tokens too is kept whole as the
    // number; with more units only the first token is.
    if (segment.GetUnitCount() == 1) {
      sub.Text2() = r.GetText(0);
      r.DropBack(r.GetCount());
      sub.Attribute |= kNumberSplit;
    } else {
      sub.Text2() = r.GetFirstToken().text;
      r.DropFront(1);
      sub.ExtraAttribute |= kLeadingNumber;
    }
  } else if (r.GetLastToken().digitsOnly) {
    // The first token is not digits and the last one is, so `r` has at least two tokens: `p` is
    // not empty, and the index GetCount() - 2 below is valid.
    TokenRange p(r);
    p.DropBack(1);
    const std::u16string_view pText = View(p.GetMatchText());
    const bool typeWord = IsHouseNumberMarkerRange(p, workspace, &parser);
    if (TrimSpaces(pText) == u"#") {
      sub.Text2() = r.GetLastToken().text;
      sub.Text3() = p.GetText(0);
      r.DropBack(r.GetCount());
    } else if ((p.GetMatchText().GetCharLength() == 1 ||
                (country == Country::kNZL && p.GetMatchText().GetCharLength() == 2)) &&
               !typeWord) {
      // A one-character prefix that is no type word belongs to the number, so "B 12" stays
      // together; NZL allows two characters.
      sub.Text2() = r.GetText(0);
      r.DropBack(r.GetCount());
    } else {
      const TokenEntry& t = r.GetToken(r.GetCount() - 2);
      // A longer word, or a separator after it, sets the number apart: "Flat 12" gives "12" and
      // leaves "Flat".
      if ((t.hasLetters && t.matchText.GetCharLength() > 1) || !t.trailingSeparators.IsEmpty()) {
        sub.Text2() = r.GetLastToken().text;
        r.DropBack(1);
      } else {
        // A letter joined to the number ("B12"): both are the number.
        UniString number(t.text);
        number.Append(r.GetLastToken().text);
        sub.Text2() = number;
        r.DropBack(2);
      }
    }
    sub.Attribute |= kNumberSplit;
  }
  // Skipped when the number took every token, which leaves Level as it came in.
  if (!r.IsEmpty()) {
    const UniString text = r.GetText(0);
    if (IsHouseNumberMarkerRange(r, workspace, &parser)) {
      sub.Text3() = text;
    } else if (country == Country::kESP && text.GetCharLength() <= 2 && sub.Text2().IsEmpty()) {
      sub.Text2() = text;
    } else {
      sub.Text1() = text;
    }
    // Unless 0x80, 0x100 or 0x400 is set, only the lowest level bit survives: 0x24 becomes
    // 0x80000004.
    if ((sub.Level & (0x80 | 0x100 | 0x400)) == 0) sub.Level = 0x80000000u | levelBit;
  }
  sub.ExtraAttribute |= kBuilt;
  return true;
}

}  // namespace QV

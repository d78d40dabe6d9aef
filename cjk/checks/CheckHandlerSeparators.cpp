// The separator steps of the check handlers: leading separators moved into
// a slot's prefix text, separators put in front of number elements, tokens
// cut at their separators, segments taken out of a token's text, full-width
// slot texts, and the Kyoto street test.

#include "cjk/checks/CheckHandlers.h"
#include "cjk/checks/CheckTextHelpers.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {
namespace {

using CheckText::IsHyphenLike;
using CheckText::Units;

bool IsBlank(std::uint32_t cp) {
  return cp == 0x20 || cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200B) || cp == 0x202F ||
         cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

bool IsNo(std::uint32_t cp) { return cp == 0x306E || cp == 0x30CE; }  // の, ノ

bool IsAsciiOrWideDigit(std::uint32_t cp) {
  return (cp >= '0' && cp <= '9') || (cp >= 0xFF10 && cp <= 0xFF19);
}

bool IsLatinLetter(std::uint32_t cp) {
  return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0xFF21 && cp <= 0xFF3A) ||
         (cp >= 0xFF41 && cp <= 0xFF5A);
}

std::int32_t Chars(const UniString& t) { return static_cast<std::int32_t>(t.GetCharLength()); }

// The first separator at or after `start`; -1 when none or start outside.
std::int32_t FindSeparator(const UniString& text, std::int32_t start) {
  if (start < 0) return -1;
  for (std::int32_t i = start; i < Chars(text); ++i) {
    if (CheckHandler::IsSeparatorChar(text.CodePointAt(i))) return i;
  }
  return -1;
}

// Puts `what` in front of the text.
void Prepend(UniString& text, const UniString& what) { text.PrependN(what, -1); }

}  // namespace

bool CheckHandler::IsSeparatorChar(std::uint32_t cp) {
  return IsHyphenLike(cp) || IsNo(cp) || IsBlank(cp);
}

bool CheckHandler::StripLeadingSeparator(UniString& text, UniString& prefix, bool spaces) {
  static constexpr char16_t kBox[] = u" BOX ";
  const UniString box = Units(text.GetAllocator(), kBox);
  // The length must exceed 5 so that something remains: " BOX 12" gives the prefix " BOX " and the
  // text "12", while " BOX " alone goes on to the single-character case.
  if (Chars(text) > 5 && text.StartsWith(box)) {
    prefix.Assign(box);
    text.KeepRight(Chars(text) - 5);
    return true;
  }
  if (text.IsEmpty()) return false;
  const std::uint32_t c = text.CodePointAt(0);
  // On a false return text and prefix are both unchanged. Blanks count only when spaces is set,
  // while hyphens and の count either way.
  if (!(IsHyphenLike(c) || IsNo(c) || (spaces && IsBlank(c)))) return false;
  UniString first(text.GetAllocator());
  first.AppendCodePoint(c);
  prefix.Assign(first);
  // A text of one separator becomes empty and still reports true.
  text.KeepRight(Chars(text) - 1);
  return true;
}

bool CheckHandler::StripSlotPrefix(std::int32_t tokenClass, bool spaces) {
  CjkElementSlot* slot = CurrentSlot(tokenClass);
  return slot != nullptr && StripLeadingSeparator(slot->text, slot->separator, spaces);
}

void CheckHandler::StripSlotPrefixAll(std::int32_t tokenClass, bool spaces) {
  StripSlotPrefixAllFiltered(tokenClass, nullptr, spaces);
}

void CheckHandler::StripSlotPrefixAllFiltered(std::int32_t tokenClass, const TextTest& keep,
                                              bool spaces) {
  for (std::uint64_t r = 0; r < ResultCount(); ++r) {
    CjkElementSlot* slot = ResultElement(r, tokenClass);
    // A keep test that returns true leaves the slot alone; StripSlotPrefixAll passes none, so
    // stripping is tried on each slot found.
    if (slot == nullptr || (keep && keep(slot->text, spaces))) continue;
    StripLeadingSeparator(slot->text, slot->separator, spaces);
  }
}

// Only the first token of class c is looked at, and the return value tells whether a separator was
// added. HNO, BLDG and SBLDG have rules of their own; the last two cases serve the other classes
// as well as a sub-building that starts with neither a digit nor a Latin letter.
bool CheckHandler::AddNumberSeparator(MachineRecord& record, std::int32_t c, bool plain) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return false;
  const bool native = record.nativeScript != 0;
  ZBRL::Allocator* a = GetAllocator();
  const UniString hyphen = Units(a, native ? u"－" : u"-");
  const UniString blank = Units(a, native ? u"　" : u" ");
  CjkToken& t = const_cast<CjkToken&>(list->FirstOfClass(c));
  if (!t.HasClass()) return false;
  const UniString& tt = t.GetText();
  if (!tt.IsEmpty()) {
    const std::uint32_t first = tt.CodePointAt(0);
    const bool streetOrBuilding = c == TOKEN_CLASS_STREET || c == TOKEN_CLASS_BLDG;
    // A leading の or ノ stops the other classes, but a street or building may begin with it as part
    // of its name; for those only a hyphen or StartsWithNoBeforeNumeral counts.
    if (!streetOrBuilding && (IsHyphenLike(first) || IsNo(first))) return false;
    if (IsHyphenLike(first) || tt.StartsWithNoBeforeNumeral()) return false;
  }
  if (tt.IsEmpty()) return false;
  if ((c == TOKEN_CLASS_BLDG || c == TOKEN_CLASS_SBLDG) &&
      (tt.CodePointAt(0) == 0x20 || tt.CodePointAt(0) == 0x3000)) {
    return false;
  }
  auto prependTo = [](CjkToken& token, const UniString& what) {
    UniString text(token.GetAllocator());
    text.Assign(token.GetText());
    Prepend(text, what);
    token.SetText(text);
  };
  if (c == TOKEN_CLASS_HNO) {
    CjkToken& h = const_cast<CjkToken&>(list->FirstOfClass(TOKEN_CLASS_HNO));
    if (!h.HasClass() || h.GetText().IsEmpty() || IsSeparatorChar(h.GetText().CodePointAt(0))) {
      return false;
    }
    // The plain flag forces the ASCII blank in native script too; the full-width one needs native
    // and not plain.
    prependTo(h, Units(a, !native || plain ? u" " : u"　"));
    return true;
  }
  if (c == TOKEN_CLASS_BLDG) {
    CjkToken& b = const_cast<CjkToken&>(list->FirstOfClass(TOKEN_CLASS_BLDG));
    if (!b.HasClass() || b.GetText().IsEmpty() || b.IsMarked()) return false;
    if (IsSeparatorChar(b.GetText().CodePointAt(0)) && tt.StartsWithNoBeforeNumeral()) return false;
    prependTo(b, blank);
    return true;
  }
  CjkToken& s = const_cast<CjkToken&>(list->FirstOfClass(TOKEN_CLASS_SBLDG));
  const UniString& st = s.GetText();
  if (c == TOKEN_CLASS_SBLDG && !st.IsEmpty() &&
      (IsAsciiOrWideDigit(st.CodePointAt(0)) || IsLatinLetter(st.CodePointAt(0)))) {
    const CjkToken& b = list->FirstOfClass(TOKEN_CLASS_BLDG);
    const UniString& bt = b.GetText();
    // The separator for a sub-building depends on how the building ends. After a digit, a Roman
    // numeral or a single Latin letter the two would run together, so "A" or "TOWER 2" gives
    // "-101", while "TOWER" gives " 101". With no building text the hyphen is used too.
    bool hyphenated = !b.HasClass() || bt.IsEmpty();
    if (!hyphenated) {
      const std::uint32_t last = bt.CodePointAt(Chars(bt) - 1);
      const bool digitEnd = IsAsciiOrWideDigit(last) || (last >= 0x2160 && last <= 0x217F);
      const bool oneLetter = IsLatinLetter(last) && (Chars(bt) < 2 || !IsLatinLetter(bt.CodePointAt(Chars(bt) - 2)));
      hyphenated = digitEnd || oneLetter;
    }
    prependTo(s, hyphenated ? hyphen : blank);
    return true;
  }
  if (IsAsciiOrWideDigit(tt.CodePointAt(0))) {
    prependTo(t, hyphen);
    return true;
  }
  // When the token itself does not start with a digit, the current slot's text may; then the
  // hyphen goes there and the token stays as it is.
  CjkElementSlot* slot = CurrentSlot(c);
  if (slot != nullptr && !slot->text.IsEmpty() && IsAsciiOrWideDigit(slot->text.CodePointAt(0))) {
    Prepend(slot->text, hyphen);
    return true;
  }
  return false;
}

void CheckHandler::MakeSlotFullWidthAll(std::int32_t tokenClass) {
  for (std::uint64_t r = 0; r < ResultCount(); ++r) {
    CjkElementSlot* slot = ResultElement(r, tokenClass);
    if (slot == nullptr) continue;
    // The letter conversion runs on the result of the digit conversion, so both apply: "1A"
    // becomes "１Ａ".
    const UniString digits = UniString::ConstructFullWidthDigits(slot->text);
    const UniString letters = UniString::ConstructFullWidthLetters(digits);
    if (letters.IsEmpty()) {
      slot->text.Truncate(0);
    } else {
      slot->text.Assign(letters);
    }
  }
}

bool CheckHandler::SplitTokenAtSeparator(CjkToken& a, CjkToken& b) {
  const UniString& text = a.GetText();
  if (text.IsEmpty()) return false;
  const std::int32_t f = FindSeparator(text, 0);
  if (f < 0) return false;
  // A leading separator belongs to the first piece, so the cut is made at the next one: "-3-5"
  // gives b "-3" and a "-5". "3-5" gives b "3" and a "-5", and "-35" moves to b whole.
  const std::int32_t g = f + 1 < Chars(text) ? FindSeparator(text, f + 1) : -1;
  UniString head(a.GetAllocator());
  if (f == 0 && g > 0) {
    a.SplitHead(g, head);
  } else if (f > 0) {
    // B takes the characters before the separator; A keeps it and the rest.
    a.SplitHead(f, head);
  } else {
    return a.MoveAllTo(b);
  }
  b.SetText(head);
  b.SyncMatchLength();
  a.SyncMatchLength();
  return true;
}

// Takes one segment with its leading separator and advances position to the next separator: for
// "1-2-3" from 0 the slot gets "-2" and position becomes 3. A last segment with no separator after
// it is not taken; the call then returns true with position unchanged, and TakeRestFromSeparator
// can pick up "-3".
bool CheckHandler::TakeNextSegment(const CjkToken& token, std::int32_t tokenClass,
                                   std::int32_t& position, std::uint64_t result) {
  const UniString& text = token.GetText();
  if (text.IsEmpty() || position < 0 || position >= Chars(text)) return true;
  const std::int32_t f = FindSeparator(text, position);
  if (f < 0 || f + 1 >= Chars(text)) return true;
  const std::int32_t g = FindSeparator(text, f + 1);
  if (g < 0) return true;
  if (!token.HasClass()) return false;
  UniString segment(GetAllocator());
  token.CopySubText(f, g - f, segment);
  // The position moves on even when the slot cannot be written.
  position = g;
  return SetSlotTextAt(segment, tokenClass, result);
}

bool CheckHandler::TakeRestFromSeparator(const CjkToken& token, std::int32_t tokenClass,
                                         std::int32_t& position, std::uint64_t result) {
  if (!token.HasClass()) return false;
  const UniString& text = token.GetText();
  const std::int32_t k = FindSeparator(text, position);
  if (k < 0) return true;
  // Set to the end before the slot is looked up, so the text counts as used up even when a missing
  // slot makes the call return false.
  position = Chars(text);
  CjkElementSlot* slot = ResultElement(result, tokenClass);
  if (slot == nullptr) return false;
  UniString rest(GetAllocator());
  token.CopySubText(k, Chars(text) - k, rest);
  slot->text.Append(rest);
  return true;
}

bool CheckHandler::IsKyotoStreetPair(const CjkToken& a, const CjkToken& b) {
  ZBRL::Allocator* al = a.GetAllocator();
  if (!a.HasClass() || !(a.GetText().StartsWith(Units(al, u"京都")) ||
                         a.GetText().StartsWith(Units(al, u"KYOTO")))) {
    return false;
  }
  if (!b.HasClass()) return false;
  // The word may stand anywhere in b. DOORI needs its own entry because "DOORI" does not contain
  // "DORI".
  for (const char16_t* w : {u"通", u"道", u"路", u"筋", u"DORI", u"DOORI"}) {
    if (b.GetText().Find(Units(al, w), 0) >= 0) return true;
  }
  return false;
}

}  // namespace QV

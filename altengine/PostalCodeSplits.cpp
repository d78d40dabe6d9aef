// Taking the PIN code out of a locality text, and the post-box split of a
// delivery-service text.

#include <iterator>

#include "altengine/FreeformCandidateList.h"
#include "altengine/FreeformKeywordTests.h"
#include "altengine/FreeformText.h"
#include "text/UniStringClassTests.h"

namespace QV {

namespace {

// A text with one of these words is not split, because its number may belong to the block or
// sector.
const char* const kKeepNumberWords[] = {"BLK", "BLOCK", "SECTOR", "SEC.", "SEC ", "POCKET"};
const char* const kOrdinalWords[] = {"TH", "ST", "ND", "RD", "ROAD"};

bool IsDigitsOnly(const UniString& text) {
  return !text.IsEmpty() && (text.GetClassFlags() & CC_DIGIT) != 0 && IsAllDigitClass(text);
}

void BlankSeparators(UniString& text, bool hyphenToo) {
  for (const char* separator : {",", ";", ".", "/"}) ReplaceAscii(text, separator, " ");
  // With hyphenToo the hyphen disappears like the other separators. Without it the hyphen becomes
  // a token of its own, so that a hyphen left in front of a removed code can be recognised and
  // cut.
  ReplaceAscii(text, "-", hyphenToo ? " " : " - ");
  text.TrimIfSpaced();
}

}  // namespace

// Looks for a code at the start first, then at the end, and reports which through atStart. It
// returns true only if both rest and code hold text. The input text is emptied before that last
// check, so it may be gone although the result is false; callers that need it pass a copy.
bool FreeformKeywordTests::SplitPostalCode(UniString& text, UniString& rest, UniString& code,
                                           std::uint8_t& atStart) const {
  if (text.IsEmpty()) return false;
  UniString copy = Copy(text);
  copy.TrimIfSpaced();
  CleanForKeywordTest(copy, true);
  if (ContainsAny(copy, kKeepNumberWords, std::size(kKeepNumberWords)) ||
      BeginsWith(copy, "PKT ")) {
    return false;
  }

  UniString c = Copy(text);
  BlankSeparators(c, true);
  UniString n = UniString::TakeHeadAt(0x20, c);
  UniString upper = Copy(n);
  UpperIfLower(upper);
  // At the start just six or seven digits count: "110001 New Delhi" gives the code "110001" and
  // the rest "New Delhi".
  if (IsDigitsOnly(n) && (n.GetCharLength() == 6 || n.GetCharLength() == 7) &&
      !ContainsAny(upper, kOrdinalWords, std::size(kOrdinalWords))) {
    text.TruncateTo(0);
    c.TrimIfSpaced();
    if (c.FindChar('-', 0) == 0) {
      c.KeepRight(static_cast<std::int32_t>(c.GetCharLength()) - 1);
      c.TrimIfSpaced();
      ReplaceAscii(c, " - ", "-");
    }
    rest.AssignOrClear(c);
    code.AssignOrClear(n);
    atStart = 1;
    return !rest.IsEmpty() && !code.IsEmpty();
  }

  // The first attempt used up c, so the second starts again from the text, this time keeping
  // hyphens.
  c.Assign(text);
  BlankSeparators(c, false);
  n = UniString::TakeTailAt(0x20, c);
  // No length is required at the end, so that a PIN code in two groups can be taken off one group
  // at a time.
  if (!IsDigitsOnly(n) && !IsAsciiAlnum(n, true)) return false;
  text.TruncateTo(0);
  c.TrimIfSpaced();
  const std::int32_t hyphen = c.FindChar('-', 0);
  // "Delhi-110001" was spread to "Delhi - 110001"; with the code taken off, the hyphen left at the
  // end is cut and "Delhi" remains.
  if (hyphen >= 0 && hyphen == static_cast<std::int32_t>(c.GetCharLength()) - 1) {
    c.TruncateTo(static_cast<std::uint32_t>(hyphen));
    c.TrimIfSpaced();
    ReplaceAscii(c, " - ", "-");
  }
  rest.AssignOrClear(c);
  code.AssignOrClear(n);
  atStart = 0;
  return !rest.IsEmpty() && !code.IsEmpty();
}

bool FreeformKeywordTests::SplitLocalityPostalCode(std::uint64_t k,
                                                   FreeformCandidateList& work) const {
  FreeformElementSet& set = work.m_Input;
  FreeformElementBlock& localities = set.m_Locality;
  // Once the first postal code has text, further calls change nothing, so callers may try several
  // localities in turn.
  if (localities.Text(k, 1).IsEmpty() || !set.m_PostalCode.Text(1, 1).IsEmpty()) return false;
  UniString t = Copy(localities.Text(k, 1));
  // A short block line yields no postal code and returns false, yet its locality may be rewritten
  // and the part after the comma added as a new entry.
  if (IsBlockLine(t) && t.CountWords() <= 5) {
    CommaAfterBlockLetters(t);
    SpellBlockWords(t);
    // The search starts at index 1, so a comma at the very start does not count as a separator.
    if (t.FindChar(',', 1) > 0) {
      UniString after(m_pAllocator);
      UniString before = UniString::TakeHeadAt(',', t);
      after.Assign(t);
      localities.PutMainText(k, before);
      localities.AddAlternative(after, 1, false, 1, false);
    } else {
      localities.PutMainText(k, t);
    }
    return false;
  }

  UniString source = Copy(localities.Text(k, 1));
  UniString rest(m_pAllocator);
  UniString code(m_pAllocator);
  std::uint8_t atStart = 0;
  if (!SplitPostalCode(source, rest, code, atStart)) return false;
  UniString again = Copy(rest);
  UniString rest2(m_pAllocator);
  UniString code2(m_pAllocator);
  std::uint8_t atStart2 = 0;
  // A second split on the rest catches a code written in two groups. If it fails, or finds its
  // code at the other end, only the first code is taken.
  if (!SplitPostalCode(again, rest2, code2, atStart2) || atStart2 != atStart) {
    localities.PutMainText(k, rest);
  } else {
    // At the end the groups come off from right to left: "Delhi 110 001" gives "001" and then
    // "110", so the second goes in front to make "110001". At the start they are already in
    // reading order.
    UniString joined = atStart == 0 ? Copy(code2) : Copy(code);
    joined.Append(atStart == 0 ? code : code2);
    code.Assign(joined);
    localities.PutMainText(k, rest2);
  }
  FreeformElementBlock& postal = set.m_PostalCode;
  // The locality has been shortened by now, whether or not the block accepts the code; the return
  // value reports the latter.
  const bool added = postal.AddAlternative(code, 1, false, 1, false);
  postal.PrepareUnsetMatch(postal.Count(), 1);
  return added;
}

bool FreeformKeywordTests::PlaceLocalityPostalCode(std::uint64_t k,
                                                   FreeformCandidateList& work) const {
  const FreeformElementSet& set = work.m_Input;
  if (!set.m_Locality.Text(k, 1).IsEmpty() || set.m_PostalCode.Text(1, 1).IsEmpty()) {
    return false;
  }
  // The guard leaves only an empty locality text, which does not split.
  UniString empty(m_pAllocator);
  UniString rest(m_pAllocator);
  UniString code(m_pAllocator);
  std::uint8_t atStart = 0;
  return SplitPostalCode(empty, rest, code, atStart);
}

bool FreeformKeywordTests::SplitPostBox(std::uint64_t k, FreeformCandidateList& work) const {
  FreeformElementBlock& services = work.m_Input.m_DeliveryService;
  if (services.Text(k, 1).IsEmpty()) return false;
  UniString upper = Copy(services.Text(k, 1));
  UpperIfLower(upper);
  std::int32_t at = upper.FindAscii("BOX", 0);
  // Both "BOX" and "PB " have three characters, so one length serves either search.
  std::int32_t length = 3;
  if (at < 0) {
    at = upper.FindAscii("PB ", 0);
  }
  if (at < 0) return false;
  // "PO Box 123" has BOX at 3, so the text from 6 on gives "123" for slot 3, while slot 4 gets the
  // fixed label. The number is cut from the upper-case copy, and slot 1 keeps the whole text.
  UniString after = UniString::ConstructSubstring(upper, at + length, -1);
  after.TrimIfSpaced();
  services.PutText(k, 4, LiteralLike(upper, "PO Box "));
  services.PutText(k, 3, after);
  services.PrepareUnsetMatch(k, 3);
  services.PrepareUnsetMatch(k, 4);
  return true;
}

}  // namespace QV

// The line normaliser of the alternative engine and its lighter twin that
// applies only the word tables.

#include <iterator>

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"
#include "altengine/RewriteTables.h"

namespace QV {

namespace {

// Spelt with a capital first letter because they are compared with the line after Capitalize().
const char* const kLaneNames[] = {"Wali",   "Kuan",  "Prem",   "Savitri", "Patel",
                                  "Shastri", "Nagar", "Tagore", "Narela"};

// The index of the first occurrence of cp from `start`; -1 when absent or
// when `start` lies outside the text.
std::int32_t FindFrom(const UniString& text, std::uint32_t cp, std::int64_t start) {
  if (start < 0 || start >= static_cast<std::int64_t>(text.GetCharLength())) return -1;
  return text.FindChar(cp, static_cast<std::int32_t>(start));
}

// The signed 64-bit result lets callers subtract from a short length and get a negative number
// instead of a wrapped one.
std::int64_t Length(const UniString& text) { return text.GetCharLength(); }

void RemoveLastChars(UniString& text, std::int64_t n) {
  const std::int64_t keep = Length(text) - n;
  text.TruncateTo(keep > 0 ? static_cast<std::uint32_t>(keep) : 0);
}

// The end of a line: ", X" becomes " X", and a PIN code written as three
// digits, a comma, a blank and three digits is joined again.
void TidyLineEnd(UniString& line) {
  if (line.IsEmpty()) return;
  // Positions in the reversed text count from the end of the line, 0 being the last character.
  const UniString reversed = Reversed(line);
  const std::uint32_t last = line.CodePointAt(static_cast<std::int32_t>(Length(line) - 1));
  const std::int32_t comma = reversed.FindChar(',', 0);
  const std::int32_t blank = reversed.FindChar(' ', 0);
  // "Sector 5, B" reads "B ,5 ..." in reverse, with the blank at 1 and the comma at 2. Three
  // characters are cut and " B" is put back, giving "Sector 5 B".
  if (comma == 2 && blank == 1 && !IsAsciiDigit(last)) {
    RemoveLastChars(line, 3);
    line.AppendAscii(" ");
    line.AppendCodePoint(last);
  } else if (comma == 4 && blank == 3 && FindFrom(reversed, ' ', 4) == 8 &&
             IsAsciiDigit(last)) {
    // "Delhi 110, 001" has its blank at 3, comma at 4 and next blank at 8 in reverse. The tail
    // "001" is saved, five characters are cut, and "Delhi 110" plus "001" gives "Delhi 110001".
    const UniString tail = UniString::ConstructRight(line, 3);
    RemoveLastChars(line, 5);
    line.Append(tail);
  }
}

}  // namespace

void FreeformPreparation::NormalizeLine(UniString& line, std::int32_t lineNumber) {
  if (line.IsEmpty()) return;
  // This copy keeps the original wording. Tests on it further down, and n, refer to the line as it
  // came in, not to the text being rewritten.
  UniString upper(m_pAllocator, line);
  UpperIfLower(upper);
  const bool upperHasDigit = (upper.GetClassFlags() & CC_DIGIT) != 0;
  const auto test = [&](bool (FreeformKeywordTests::*rule)(UniString&) const) {
    return Holds(rule, upper);
  };

  // A first line without digits or a premise word is returned unchanged.
  if (lineNumber == 1 && !upperHasDigit &&
      !test(&FreeformKeywordTests::IsStreetLine) &&
      !test(&FreeformKeywordTests::IsBuildingLine) &&
      !test(&FreeformKeywordTests::IsSubBuildingLine)) {
    return;
  }
  if (test(&FreeformKeywordTests::IsOrganizationLine) ||
      test(&FreeformKeywordTests::IsRecipientLine) ||
      test(&FreeformKeywordTests::IsOfficialLine)) {
    return;
  }
  if (OccursAfterStart(upper, "GALI NO") || OccursAfterStart(upper, "GALLI NO")) {
    line.Capitalize();
    line.CollapseRuns(0x20);
    // A line with one of these names is returned capitalised but without the comma before "Gali
    // No".
    if (ContainsAny(line, kLaneNames, std::size(kLaneNames))) return;
    ReplaceAscii(line, "Gali No", ", Gali No");
    ReplaceAscii(line, "Galli No", ", Galli No");
    return;
  }
  if (OccursAfterStart(upper, "TEN") || Contains(upper, "KM") || Contains(upper, "KILO")) return;
  const std::int64_t n = Length(upper);
  const std::int32_t hyphen = upper.FindChar('-', 0);
  // Exactly six characters follow the first hyphen, as in "Delhi-110001" (n = 12, hyphen at 5).
  // Rewriting would put blanks around that hyphen, so the line is left as it is. The test with n -
  // 8 does the same for seven characters, as in "Delhi-110 001".
  if (n > 7 && hyphen == n - 7) return;
  if (Contains(upper, "QUORVAT") || Contains(upper, "OF MAHARASHTRA") ||
      Contains(upper, "4 YOU") || BeginsWith(upper, "GALI NO") ||
      BeginsWith(upper, "GALLI NO")) {
    return;
  }
  if (n > 8 && hyphen == n - 8) return;
  if (OccursAfterStart(upper, "QUARTERS")) return;

  line.Capitalize();
  // The added blanks let keys that begin or end with a blank match the first and last word too;
  // they are trimmed off again later.
  line.PrependAsciiN(" ", 1);
  line.AppendAscii(" ");
  line.CollapseRuns(0x20);
  ReplaceAscii(line, ".", " ");
  // Has to run before the brackets are turned into commas, or "(E)" would no longer be found.
  ReplaceAscii(line, "(E)", "EAST");
  ReplaceAscii(line, " / ", "/");
  ReplaceAscii(line, " - ", "-");
  const std::int32_t slash = line.FindChar('/', 0);
  // Only a first slash well inside a long line separates two parts. One near the start, as in
  // "12/4", stays part of a number.
  if (Length(line) > 20 && slash > 11 && slash < Length(line) - 7) ReplaceAscii(line, "/", ",");
  ApplyRewriteTable(line, kComponentRewriteRows);
  const FreeformElementSet& input = m_pCandidates->m_Input;
  if ((input.m_FormattedAddressLines.Count() != 0 || input.m_DeliveryAddressLines.Count() != 0) &&
      upper.CountWords() > 3 && !Contains(line, "Society")) {
    ApplyRewriteTable(line, kNagarRewriteRows);
  }
  ReplaceAscii(line, "(", ",");
  ReplaceAscii(line, ")", ",");
  // A first blank at n - 4, searched from n - 6, means a line ending like "Delhi 110 001" (n = 13,
  // blank at 9). The digit-comma table is skipped for it.
  if ((upper.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0 &&
      FindFrom(upper, ' ', n - 6) != n - 4) {
    ApplyRewriteTable(line, kDigitCommaRewriteRows);
  }
  line.TrimIfSpaced();
  // Hyphens were closed up before the tables ran; now each gets one blank on either side, with the
  // collapse removing extra ones.
  ReplaceAscii(line, "-", " - ");
  line.CollapseRuns(0x20);
  TidyLineEnd(line);

  if (IsBlockLine(upper) && line.CountWords() <= 5) {
    CommaAfterBlockLetters(line);
    UpperIfLower(line);
    SpellBlockWords(line);
    line.Capitalize();
  }

  line.TrimIfSpaced();
  if (BeginsWith(line, ",")) line.KeepRight(static_cast<std::int32_t>(Length(line) - 1));
  // A final comma is dropped only when it is also the first comma of the line, so "A, B," keeps
  // both.
  if (Length(line) > 1 && line.FindChar(',', 0) == Length(line) - 1) RemoveLastChars(line, 1);
  line.TrimIfSpaced();
}

void FreeformPreparation::RewriteBuildingWords(UniString& line) {
  if (line.IsEmpty()) return;
  UniString work(m_pAllocator, line);
  UpperIfLower(work);
  if (Length(work) > 5 && (Contains(work, "FLOORS") || Contains(work, "BCFL"))) return;
  const std::int32_t opp = line.FindAscii(" OPP", 0);
  // A line whose first " OPP" forms its last four characters is left unchanged.
  if (opp >= 0 && opp == Length(line) - 4) return;
  work.AppendAscii(" ");
  work.Capitalize();
  bool occurred = ApplyRewriteTable(work, kComponentRewriteRows);
  const FreeformElementSet& input = m_pCandidates->m_Input;
  if ((input.m_FormattedAddressLines.Count() != 0 || input.m_DeliveryAddressLines.Count() != 0) &&
      work.CountWords() > 3 && !Contains(work, "Society")) {
    // The call stands to the left of || so that the second table is applied even when the first
    // one already found something.
    occurred = ApplyRewriteTable(work, kNagarRewriteRows) || occurred;
  }
  work.TrimIfSpaced();
  // Without a table hit the caller's line stays untouched, including its case and blanks.
  if (!occurred) return;
  if (BeginsWith(work, ",")) work.KeepRight(static_cast<std::int32_t>(Length(work) - 1));
  if (!work.IsEmpty() && work.CodePointAt(static_cast<std::int32_t>(Length(work) - 1)) == ',') {
    RemoveLastChars(work, 1);
  }
  // The result follows the case of the input: capitalised if that had lower-case letters,
  // otherwise upper case.
  if ((line.GetClassFlags() & CC_LOWER) != 0) {
    work.Capitalize();
  } else {
    UpperIfLower(work);
  }
  line.AssignOrClear(work);
}

}  // namespace QV

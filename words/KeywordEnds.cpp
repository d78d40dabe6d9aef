// Keyword ends of street and locality texts.

#include "words/KeywordEnds.h"

#include <string>

#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {

namespace {

using View = std::u16string_view;

View ViewOf(const UniString& s) {
  return s.GetUnits() == nullptr ? View() : View(s.GetUnits(), s.GetUnitLength());
}

UniString Make(View s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

// The comparison form of one word.
UniString TestForm(View word) {
  UniString u = Make(word);
  UpperCaseForKeywords(u);
  return u;
}

View FirstWord(View s) { return s.substr(0, s.find(u' ')); }

// Blanks are not trimmed: "MAIN ST " has an empty last word, which is neither compass word nor
// keyword, so nothing is cut at that end.
View LastWord(View s) {
  const std::size_t blank = s.rfind(u' ');
  return blank == View::npos ? s : s.substr(blank + 1);
}

// Removes the first or last word and its separating blank.
View DropFirstWord(View s) {
  const std::size_t blank = s.find(u' ');
  return blank == View::npos ? View() : s.substr(blank + 1);
}
View DropLastWord(View s) {
  const std::size_t blank = s.rfind(u' ');
  return blank == View::npos ? View() : s.substr(0, blank);
}

bool IsCompass(View word, std::int32_t country) {
  if (word.empty()) return false;
  UniString w = TestForm(word);
  return IsCompassWord(w, country);
}

// The lookup is strict, so a word known only as a compass word is no keyword here. It works on an
// upper-case copy, which leaves the text's own word as written.
bool IsKeyword(View word, std::int32_t country, std::int16_t kind) {
  if (word.empty()) return false;
  UniString w = TestForm(word);
  if (IsElementKeyword(w, country, kind, true)) return true;
  return kind == 3 && country == Country::kIRL && IsElementKeyword(w, country, 1, true);
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

bool UpperCaseForKeywords(UniString& s, std::int32_t start, std::int32_t count) {
  bool ran = false;
  if (!s.IsEmpty() && (s.GetClassFlags() & CC_LOWER) != 0) {
    if (start != 0 || count != -1 || (s.GetClassFlags() & CC_NON_LATIN1) != 0) {
      s.ToUpperRange(start, count);
    } else {
      s.ToUpper();
    }
    ran = true;
  }
  // Runs over the whole string even when a range was given or nothing was upper-cased; the result
  // reports the upper-casing alone.
  const char16_t capitalSharpS[] = {0x1E9E};
  const char16_t sharpS[] = {0x00DF};
  s.ReplaceAll(UniString::ConstructFromUnitsCounted(capitalSharpS, 1),
               UniString::ConstructFromUnitsCounted(sharpS, 1));
  return ran;
}

void SplitKeywordEnds(const UniString& text, std::int32_t country, std::int16_t kind, UniString& lc,
                      UniString& lk, UniString& rest, UniString& tk, UniString& tc) {
  // The copy lets `text` be one of the outputs: all cutting happens on a view of the copy, and the
  // outputs are written at the end.
  const std::u16string source(ViewOf(text));
  View r(source);
  std::u16string leadingCompass, leadingKeyword, trailingKeyword, trailingCompass;
  const bool compassKind = kind == 1 || kind == 3;

  // Words are cut from the outside in, the trailing end first, so a text of one keyword goes to
  // `tk` and leaves nothing for `lk`. In MAIN ST NORTH EAST, EAST is cut, NORTH is put before it,
  // and ST then stands last for the keyword test.
  if (compassKind && IsCompass(LastWord(r), country)) {
    trailingCompass = std::u16string(LastWord(r));
    r = DropLastWord(r);
    if (IsCompass(LastWord(r), country)) {
      trailingCompass = std::u16string(LastWord(r)) + u' ' + trailingCompass;
      r = DropLastWord(r);
    }
    trailingCompass = u' ' + trailingCompass;
  }
  if (IsKeyword(LastWord(r), country, kind)) {
    trailingKeyword = u' ' + std::u16string(LastWord(r));
    r = DropLastWord(r);
  }
  if (country != Country::kIRL || kind == 4) {
    if (compassKind && IsCompass(FirstWord(r), country)) {
      leadingCompass = std::u16string(FirstWord(r));
      r = DropFirstWord(r);
      if (IsCompass(FirstWord(r), country)) {
        leadingCompass += u' ' + std::u16string(FirstWord(r));
        r = DropFirstWord(r);
      }
      leadingCompass += u' ';
    }
    if (IsKeyword(FirstWord(r), country, kind)) {
      leadingKeyword = std::u16string(FirstWord(r)) + u' ';
      r = DropFirstWord(r);
    }
  }
  // While `rest` is not empty, lc, lk, rest, tk and tc put together give the text again, as each
  // piece carries its own blank. For the single keyword ST, `tk` is " ST", with a blank the text
  // did not have.
  lc.Assign(Make(leadingCompass));
  lk.Assign(Make(leadingKeyword));
  rest.Assign(Make(r));
  tk.Assign(Make(trailingKeyword));
  tc.Assign(Make(trailingCompass));
}

int FindCompassRow(const UniString& word, UniString* english, UniString* french,
                   UniString* englishShort, UniString* frenchShort) {
  const View w = ViewOf(word);
  for (int row = 0; row < 8; ++row) {
    const auto& r = s_akusCompassWords[row];
    // Only the two full words are compared, exactly and in upper case: NORD-EST gives row 5, N
    // gives -1. The outputs stay untouched when no row matches.
    if (w != r[0] && w != r[1]) continue;
    UniString* outputs[4] = {english, french, englishShort, frenchShort};
    for (int i = 0; i < 4; ++i) {
      if (outputs[i] != nullptr) outputs[i]->Assign(Make(r[i]));
    }
    return row;
  }
  return -1;
}

bool SplitOrdinalNumber(UniString& word, UniString& number) {
  const View w = ViewOf(word);
  std::size_t digits = 0;
  while (digits < w.size() && IsDigit(w[digits])) ++digits;
  if (digits == 0 || w.size() < digits + 2) return false;
  const View suffix = w.substr(digits, 2);
  bool found = false;
  // The suffix need not fit the number, so 1TH gives 1; lower-case suffixes do not match.
  for (View s : s_akusOrdinalSuffixes) found = found || suffix == s;
  if (!found) return false;
  View after = w.substr(digits + 2);
  while (!after.empty() && after.front() == u' ') after.remove_prefix(1);
  while (!after.empty() && after.back() == u' ') after.remove_suffix(1);
  // Both parts are copied before either string is assigned, because the views point into `word`.
  const std::u16string numberText(w.substr(0, digits));
  const std::u16string rest(after);
  number.Assign(Make(numberText));
  word.Assign(Make(rest));
  return true;
}

bool StartsWithDigit(const UniString& s, std::int32_t kind) {
  const View v = ViewOf(s);
  if (v.empty() || !IsDigit(v.front()) || v.find(u' ') != View::npos) return false;
  // For kind 3 a word such as 12/3 is refused, though other kinds accept it.
  return kind != 3 || v.find(u'/', 1) == View::npos;
}

}  // namespace QV

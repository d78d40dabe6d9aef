#include "words/UsStreetNameKeys.h"

#include <string_view>

#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"
#include "words/UnitView.h"

namespace QV {
namespace {

void AddMarker(UniString& markers, std::uint32_t cp) {
  if (markers.FindChar(cp, 0) < 0) markers.AppendCodePoint(cp);
}

bool OnlyBlanks(const UniString& s) {
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i)
    if (s.GetUnits()[i] != u' ') return false;
  return true;
}

void AppendWord(UniString& key, const UniString& word, bool last) {
  key.Append(word);
  if (!last) key.AppendAscii(" ");
}

bool IsVowel(char16_t u) { return u == u'A' || u == u'E' || u == u'I' || u == u'O' || u == u'U'; }

}  // namespace

bool AssignDigitsIfNumeric(const UniString& word, UniString& out) {
  out.TruncateTo(0);
  const char16_t* u = word.GetUnits();
  const std::uint32_t n = word.GetUnitLength();
  if (n == 0 || u[0] < u'0' || u[0] > u'9') return false;
  std::uint32_t other = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    if (u[i] >= u'0' && u[i] <= u'9') {
      out.AppendCodePoint(u[i]);
    } else {
      ++other;
      if (u[i] >= 0xD800 && u[i] <= 0xDBFF && i + 1 < n && u[i + 1] >= 0xDC00 &&
          u[i + 1] <= 0xDFFF)
        ++i;
    }
  }
  return other <= 2;
}

bool StandardizeUsStreetWord(const ElementSplitter& splitter, const UniString& word,
                             UniString& standard, UniString& second, UniString& markers) {
  splitter.SplitByType(word, kWordStreetType, standard, second, false, 0);
  if (UnitView(standard) != UnitView(second)) {
    AddMarker(markers, '$');
    return true;
  }
  for (const CompassWordPair& pair : s_ausCompassWords) {
    if (UnitView(word) == pair.longForm || UnitView(word) == pair.shortForm) {
      standard.TruncateTo(0);
      standard.AppendUtf16N(pair.shortForm.data(), static_cast<std::int32_t>(pair.shortForm.size()));
      AddMarker(markers, 0xA7);
      return true;
    }
  }
  standard.TruncateTo(0);
  return false;
}

void BuildUsStreetNameKeys(ZBRL::Allocator* allocator, const UniString& street,
                           UniString& compassKey, UniString& plainKey, UniString& shortKey) {
  compassKey.TruncateTo(0);
  plainKey.TruncateTo(0);
  shortKey.TruncateTo(0);
  UniString work(allocator, street);
  work.NormalizeForCompare(false);
  const ElementSplitter splitter(allocator, Country::kUSA);
  UniString markers(allocator), standard(allocator), second(allocator), form(allocator);

  auto process = [&](UniString& word, bool last) {
    if (StandardizeUsStreetWord(splitter, word, standard, second, markers)) {
      AppendWord(compassKey, standard, last);
      return;
    }
    word.ApplyFilterPass(11);
    if (AssignDigitsIfNumeric(word, form)) {
      AppendWord(shortKey, form, last);
    } else {
      AppendWord(shortKey, word, last);
      form.Assign(word);
      form.RemoveVowelsAfterFirst();
    }
    AppendWord(plainKey, form, last);
    AppendWord(compassKey, form, last);
  };
  while ((work.GetClassFlags() & CC_SPACE) != 0) {
    UniString word = UniString::TakeFirstWord(work);
    process(word, false);
  }
  process(work, true);

  if (!plainKey.IsEmpty() && !OnlyBlanks(plainKey) && !markers.IsEmpty()) plainKey.Append(markers);
  if (shortKey.GetCharLength() > 4) {
    // The text after the fourth character without vowels, then the first four.
    UniString head = UniString::ConstructLeft(shortKey, 4);
    UniString tail = UniString::ConstructSubstring(shortKey, 4, -1);
    UniString consonants(allocator);
    for (std::uint32_t i = 0; i < tail.GetUnitLength(); ++i)
      if (!IsVowel(tail.GetUnits()[i])) consonants.AppendUtf16N(tail.GetUnits() + i, 1);
    consonants.Append(head);
    shortKey.Assign(consonants);
  }
  if (shortKey.IsEmpty() || OnlyBlanks(shortKey)) shortKey.Assign(street);
}

}  // namespace QV

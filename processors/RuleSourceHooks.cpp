// The base processor's own country adjustments at fixed points of the run:
// the South African delivery words, the Turkish street-type patterns, the
// Russian street word, the street text before the street-type split
// (Russian endings, German umlaut spellings) and the Malaysian street terms
// that end in a number. Each acts for its countries only and leaves every
// other country alone.

#include "processors/CountryProcessor.h"

#include <string_view>

#include "processors/ProcessorUtilities.h"
#include "processors/ProcessorWordConstants.h"
#include "processors/RuleWordTables.h"
#include "processors/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

std::u16string_view Units(const UniString& text) {
  return std::u16string_view(text.GetUnits(), text.GetUnitLength());
}

// Unit-for-unit equality with an ASCII word; an empty text equals nothing.
bool EqualsWordExactly(const UniString& text, const char* word) {
  return !text.IsEmpty() && text.EqualsAscii(word);
}

bool IsRussianEnding(const UniString& word) {
  for (const char* ending : kSyllables) {
    if (word.EqualsAscii(ending)) return true;
  }
  return false;
}

// Replaces every `pattern` by `replacement`; the replacement is skipped when
// the text lacks a class bit of the pattern's first character.
void ReplaceSpelling(UniString& text, const char* pattern, char16_t replacement) {
  UniString from(text.GetAllocator());
  from.AppendAscii(pattern);
  UniString to(text.GetAllocator());
  to.AppendCodePoint(replacement);
  text.ReplaceAllFast(from, to);
}

}  // namespace

void CountryProcessor::NoteDeliveryServiceTerm(CandidateRecord& /*candidate*/,
                                               std::uint64_t /*entry*/, InputTerm& term) {
  if (m_eCountry != Country::kZAF) return;
  for (const char* word : kSouthAfricanDeliveryWords) {
    if (EqualsWordExactly(term.m_usWorkingText, word) ||
        EqualsWordExactly(term.m_usCleanText, word)) {
      m_bSouthAfricanDelivery = 1;
      return;
    }
  }
}

void CountryProcessor::GetStreetTypePattern(UniString& out, const UniString& word) {
  if (m_eCountry != Country::kTUR) return;
  UniString w(word);
  ToUpperIfLower(w);
  if (w.FindChar(u'.', 0) >= 0) w.RemoveCodePoint(u'.');
  for (const TurkishStreetTypeRecord& record : kTurkishStreetTypes) {
    for (const char* spelling : record.spellings) {
      if (!w.EqualsAscii(spelling)) continue;
      EmptyText(out);
      out.AppendAscii(record.pattern);
      return;
    }
  }
}

bool CountryProcessor::ExpandStreetTypeWord(UniString& text) {
  if (m_eCountry != Country::kRUS) return false;
  if (Units(text) != kRussianStreetWord && Units(text) != kRussianStreetAbbreviation) return false;
  text.AssignUnits(kRussianStreetWord.data(), static_cast<std::uint32_t>(kRussianStreetWord.size()));
  const UniString abbreviation = UniString::ConstructFromUnitsCountedWithAllocator(
      text.GetAllocator(), kRussianStreetAbbreviation.data(),
      static_cast<std::uint32_t>(kRussianStreetAbbreviation.size()));
  text.AppendWithSeparator(abbreviation, u'^');
  text.AppendCodePoint(u'^');
  return true;
}

bool CountryProcessor::NormalizeStreetTextForSplit(UniString& text) {
  if (m_eCountry == Country::kRUS) {
    UniString rest(text);
    UniString out(text.GetAllocator());
    // Every round takes one word off the rest, so the loop ends.
    while (!rest.IsEmpty()) {
      UniString w = UniString::TakeFirstWord(rest);
      UniString x(w);
      x.ApplyConversionPass(18, m_eCountry);
      x.CollapseRepeatedChars();
      out.AppendWithSeparator(IsRussianEnding(w) || IsRussianEnding(x) ? w : x, u' ');
    }
    ToUpperIfLower(out);
    out.KeepAlphanumeric(true, true);
    text = out;
    return true;
  }
  if (m_bGermanSpeaking != 0) {
    ReplaceSpelling(text, "UE", u'\u00DC');
    ReplaceSpelling(text, "OE", u'\u00D6');
    ReplaceSpelling(text, "AE", u'\u00C4');
    text.ApplyConversionPass(18, m_eCountry);
    text.CollapseRepeatedChars();
  }
  return false;
}

void CountryProcessor::PrepareStreetTermTokens(InputTerm& term) {
  if (m_eCountry != Country::kMYS) return;
  UniString t(term.m_usSecondaryKey);
  const UniString w = UniString::TakeTailAt(u' ', t);
  if (w.IsEmpty() || !HasOnlyDigitClass(w)) return;
  m_tokenizer.TokenizeElement(t, m_lstTermTokens);
}

}  // namespace QV

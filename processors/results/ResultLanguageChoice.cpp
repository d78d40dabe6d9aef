// The language of a result in a multilingual country: one of the
// country's "n;XXX" language entries, chosen by PreferredLanguage (for
// PRESERVE_INPUT from the languages the street, locality and province
// matched in), written as the result's ISO3 language code with its flag.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Picks a language number for a result and writes the matching entry's code and flag into the
// record. ChooseResultLanguage runs twice per result: the first pass turns the setting into a
// number, keeps it in m_stLanguageChoice and applies it; the second, after the words were
// assigned, may replace it with m_stAssignedLanguage. ChooseInputLanguage serves the setting that
// keeps the input's language and narrows a bit set through MarkLanguageCodes when the matched
// elements disagree. Numbers count from 1, and 0 means no choice.
constexpr std::int32_t kAlternative3 = ValueCode(NameValue(kPreferredLanguageNamesList, "ALTERNATIVE_3"));
constexpr std::int32_t kAlternative2 = ValueCode(NameValue(kPreferredLanguageNamesList, "ALTERNATIVE_2"));
constexpr std::int32_t kAlternative1 = ValueCode(NameValue(kPreferredLanguageNamesList, "ALTERNATIVE_1"));
constexpr std::int32_t kPreserveInput = ValueCode(NameValue(kPreferredLanguageNamesList, "PRESERVE_INPUT"));
constexpr std::int32_t kEnglish = ValueCode(NameValue(kPreferredLanguageNamesList, "ENGLISH"));
constexpr char16_t kCodeSeparator = 0xA4;

// Language n is bit n - 1. The range test comes before the shift, because 0 or a number above 64
// would shift by an undefined amount.
bool TestLanguage(std::uint64_t set, std::uint64_t n) { return n >= 1 && n <= 64 && (set >> (n - 1) & 1u) != 0; }

}  // namespace

void CountryProcessor::SetResultLanguageFlag(CandidateRecord& result, const UniString& code) {
  static constexpr struct {
    const char* code;
    std::int32_t flag;
  } kFlags[] = {{"FRA", 1}, {"ITA", 2}, {"GBR", 4}, {"ESP", 8}, {"DEU", 16}};
  // Cleared first, so a code outside the table leaves no flag from an earlier assignment.
  result.m_i32LanguageFlag = 0;
  for (const auto& f : kFlags) {
    if (code.EqualsAscii(f.code)) {
      result.m_i32LanguageFlag = f.flag;
      return;
    }
  }
}

// Narrows set by the last code made of letter and "1" behind the last separator, searching from
// the end. Without such a code set stays as it is.
void CountryProcessor::MarkLanguageCodes(const UniString& codes, std::uint64_t n, char16_t letter,
                                         std::uint64_t& set) {
  const char16_t* u = codes.GetUnits();
  const std::int64_t length = codes.GetUnitLength();
  for (std::int64_t i = length - 1; i >= 1; --i) {
    if (u[i] == kCodeSeparator) return;
    if (u[i - 1] != letter || u[i] != u'1') continue;
    const std::int64_t at = i + (letter == u'S' ? 3 : 2);
    const std::uint64_t d =
        (letter == u'S' || letter == u'L' || letter == u'P') && at < length && u[at] >= u'0' && u[at] <= u'9'
            ? static_cast<std::uint64_t>(u[at] - u'0')
            : 0;
    // The digit stands two places behind the "1", three for S. If it names another language than
    // n, only n survives, and only if it was still possible: with n = 1, a digit 2 turns {1, 2}
    // into {1}, but {2} into the empty set.
    if (d != 0 && d != n) {
      set = TestLanguage(set, n) ? std::uint64_t{1} << (n - 1) : 0;
      return;
    }
    // Follow the code forwards: every addition "A?3x" of another language
    // rules that language out.
    for (std::int64_t j = i + 1; j < length; ++j) {
      const char16_t c = u[j];
      if (letter == u'S' ? (c == u'S' || c == u'U' || c == u'B' || c == u'D' || c == u'O')
                         : (c == u'L' || c == u'P')) {
        break;
      }
      if (c == u'A' && j + 3 < length && u[j + 2] == u'3' && u[j + 3] >= u'1' && u[j + 3] <= u'9') {
        const std::uint64_t x = static_cast<std::uint64_t>(u[j + 3] - u'0');
        if (x != n) set &= ~(std::uint64_t{1} << (x - 1));
      }
    }
    return;
  }
}

void CountryProcessor::ApplyResultLanguage(CandidateRecord& result, std::uint64_t choice) {
  const StringList& languages = m_settings.m_lookupWordsB;
  const StringList::Node* node = languages.GetHead();
  // The choice is a position in the list, not the number inside the entry; a list that ends
  // earlier leaves the record unchanged.
  for (std::uint64_t k = 1; k < choice && node != nullptr; ++k) node = node->next;
  if (node == nullptr) return;
  const UniString code = UniString::ConstructRight(node->text, 3);
  result.resultTexts[kLanguageIso3].Assign(code);
  SetResultLanguageFlag(result, code);
}

void CountryProcessor::ChooseResultLanguage(std::uint64_t n, MatchState& state,
                                            const CandidateReference& reference, bool secondPass) {
  if (n >= m_results.Count() || m_pResultParameters == nullptr) return;
  CandidateRecord& result = m_results[n];
  const std::uint64_t count = m_settings.m_u64LanguageCount;
  if (secondPass) {
    if (m_bLanguageAssigned == 0 && m_stLanguageChoice != 0 && m_stAssignedLanguage != 0 &&
        count >= m_stAssignedLanguage) {
      ApplyResultLanguage(result, m_stAssignedLanguage);
    }
    return;
  }
  const std::int32_t preferred = m_pResultParameters->PreferredLanguage;
  std::uint64_t choice = 0;
  if (preferred == kAlternative3) {
    choice = 3;
  } else if (preferred == kAlternative2 || (preferred == kPreserveInput && m_bSecondLanguageInput != 0)) {
    choice = 2;
  } else if (preferred == kAlternative1) {
    choice = 1;
  } else if (preferred == kPreserveInput) {
    choice = ChooseInputLanguage(state, reference);
  } else if (preferred == kEnglish) {
    choice = m_settings.m_u64EngLanguageNumber;
  }
  // Stored before the range test: a choice above the language count writes nothing here but still
  // lets the second pass write, which asks only that it is not 0.
  m_stLanguageChoice = choice;
  if (choice == 0 || choice > count) return;
  ApplyResultLanguage(result, choice);
}

std::uint64_t CountryProcessor::ChooseInputLanguage(MatchState& state, const CandidateReference& reference) {
  if (state.m_rows.Count() == 0) return 0;
  const CandidateMatch& row = state.m_rows[0];
  const ElementMatch& street = row.m_aMatches[kTermStreet];
  const ElementMatch& locality = row.m_aMatches[kTermLocality];
  const ElementMatch& province = row.m_aMatches[kTermProvince];
  const UniString& first = reference.m_ausTexts[kReferenceValuesCodes];
  const UniString& second = reference.m_ausTexts[kReferenceValuesCodes + 1];
  std::uint64_t set = ~std::uint64_t{0};
  std::uint64_t choice = 0;
  const std::uint64_t s = street.m_i32Kind >= 4 ? street.m_u64Language : 0;
  if (s != 0) choice = s;
  const std::uint64_t c = locality.m_u64Language;
  if (locality.m_i32Kind > 3 && c != 0) {
    if (choice == 0) {
      choice = c;
    } else if (c != s) {
      // With street 1 and locality 2, a street code naming another language cuts the set to {1};
      // if the locality codes leave it there, the choice stays 1. Codes that exclude neither end
      // in no choice.
      MarkLanguageCodes(first, s, u'S', set);
      MarkLanguageCodes(second, c, u'L', set);
      if (set == 0) return 0;
      if (TestLanguage(set, s)) {
        // Both languages still possible: no choice.
        if (TestLanguage(set, c)) return 0;
      } else if (TestLanguage(set, c)) {
        choice = c;
      }
    }
  }
  const std::uint64_t p = province.m_u64Language;
  if (province.m_i32Kind > 3 && p != 0) {
    if (choice == 0) return p;
    if (choice != p) {
      const std::uint64_t d = choice;
      MarkLanguageCodes(second, p, u'P', set);
      // Equal street and locality languages skipped the marking above, so their codes are read
      // now, after the province's.
      if (set != 0 && street.m_u64Language == locality.m_u64Language) {
        MarkLanguageCodes(second, street.m_u64Language, u'L', set);
        MarkLanguageCodes(first, street.m_u64Language, u'S', set);
      }
      if (set == 0) return 0;
      // If the province's language is ruled out, the earlier choice stands.
      if (TestLanguage(set, p)) return TestLanguage(set, d) ? 0 : p;
    }
  }
  return choice;
}

}  // namespace QV

// CountryWindowSearchReference: the window search of country recognition
// done the plain way, every window of consecutive words looked up one by
// one, for the tests and the fuzz target that check that the search's early
// stops (CountryRecognitionResult::RecognizeCountryInText) find exactly
// what every window finds.
//
//     CountryCandidateList all(allocator);
//     CountryRecognitionResult every(allocator);
//     AllCountryWindowCandidates(every, text, all);
//     all.Sort();
//     // compare with searched.Candidates() after RecognizeCountryInText
//     // (when the whole text decided, no window was searched at all)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/CharClass.h"
#include "text/UniString.h"
#include "words/CountryRecognition.h"

namespace QV {

// Every window of the words of `text` (split at U+0020) through
// AddWindowCandidate into `list`, with the search's own skips of short
// windows.
inline void AllCountryWindowCandidates(CountryRecognitionResult& r, const UniString& text,
                                       CountryCandidateList& list) {
  std::vector<std::u16string> words;
  std::u16string word;
  for (std::uint32_t k = 0; k <= text.GetUnitLength(); ++k) {
    const char16_t unit = k < text.GetUnitLength() ? text.GetUnits()[k] : u' ';
    if (unit != u' ') {
      word += unit;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  CountrySearchWindow where;
  where.wordCount = static_cast<std::int32_t>(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::u16string joined;
    for (std::size_t j = i; j < words.size(); ++j) {
      if (j > i) joined += u' ';
      joined += words[j];
      UniString window = UniString::ConstructFromUnitsCountedWithAllocator(
          r.GetAllocator(), joined.data(), static_cast<std::uint32_t>(joined.size()));
      if ((window.GetClassFlags() & CC_WIDE_SPACE) != 0) window.TrimFull();
      const std::uint32_t length = window.GetCharLength();
      UniString upper(r.GetAllocator(), window);
      upper.ToUpper();
      const std::u16string u(upper.GetUnits(), upper.GetUnitLength());
      if (length <= 2 || (length <= 5 && u.find(u'/') != u.npos) ||
          (length == 3 && u.find(u' ') != u.npos) ||
          (length <= 7 && (u == u"ISLES" || u == u"ISLANDS" || u == u"ISLAND" ||
                           u == u"INSEL" || u == u"INSELN" || u == u"VIRGIN" ||
                           u == u"BRITISH"))) {
        continue;
      }
      where.firstWord = static_cast<std::int32_t>(i + 1);
      where.lastWord = static_cast<std::int32_t>(j + 1);
      CountryNameMatch m{};
      r.AddWindowCandidate(window, list, m, where);
    }
  }
}

// True when two sorted candidate lists hold the same candidates in the
// same order; `differs` receives the first index that differs.
inline bool SameCountryCandidates(const CountryCandidateList& a, const CountryCandidateList& b,
                                  std::uint64_t& differs) {
  const std::uint64_t n = a.Count() > b.Count() ? a.Count() : b.Count();
  for (differs = 0; differs < n; ++differs) {
    const CountryCandidate x = a.Get(differs), y = b.Get(differs);
    if (differs >= a.Count() || differs >= b.Count() || x.iCountry != y.iCountry ||
        x.iRelatedCountry != y.iRelatedCountry || x.score != y.score ||
        x.matchClass != y.matchClass || x.firstWord != y.firstWord ||
        x.lastWord != y.lastWord || x.line != y.line || x.kind != y.kind ||
        x.entry != y.entry) {
      return false;
    }
  }
  return true;
}

}  // namespace QV

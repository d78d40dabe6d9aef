// Helpers of the matching library tests: a counting allocator (every block
// must come back with its size; counts of allocations show what a routine
// takes), a plain form record with the members the similarity routines read,
// and conversions from literals.

#ifndef QV_TESTS_SUPPORT_MATCHTESTSUPPORT_H
#define QV_TESTS_SUPPORT_MATCHTESTSUPPORT_H

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/Allocator.h"
#include "match/compare/CountryLanguages.h"
#include "match/compare/TokenListComparer.h"
#include "text/UniString.h"

namespace QV::MatchTesting {

// Serves blocks from the C heap and counts them. Blocks freed with another
// size than they were given show as a mismatch.
class CountingAllocator : public ZBRL::Allocator {
 public:
  CountingAllocator() : Allocator(~std::uint64_t{0}, "Counting") {}

  void* Allocate(std::uint64_t size) override {
    ++allocations;
    liveBytes += size;
    return std::malloc(size == 0 ? 1 : size);
  }
  void Free(void* pointer, std::uint64_t size) override {
    ++frees;
    liveBytes -= size;
    std::free(pointer);
  }
  bool IsInUse() const override { return allocations != frees; }

  std::uint64_t allocations = 0;
  std::uint64_t frees = 0;
  std::int64_t liveBytes = 0;
};

// One written form as the similarity routines read it: length, units
// (followed by a 0 unit) and flags.
template <typename U>
struct TestForm {
  explicit TestForm(const std::basic_string<U>& text, std::uint8_t flags = 0x04)
      : storage(text),
        m_i32Length(static_cast<std::int32_t>(storage.size())),
        m_psText(storage.c_str()),
        m_ui8Flags(flags) {}

  std::basic_string<U> storage;
  std::int32_t m_i32Length;
  const U* m_psText;
  std::uint8_t m_ui8Flags;
  std::int32_t m_i32WordClass = 0;
};

// A form of 8-bit units from an ASCII literal.
inline TestForm<std::uint8_t> Form8(const char* text, std::uint8_t flags = 0x04) {
  std::basic_string<std::uint8_t> units;
  for (const char* p = text; *p != '\0'; ++p) units.push_back(static_cast<std::uint8_t>(*p));
  return TestForm<std::uint8_t>(units, flags);
}

// Units of an ASCII literal in the copy's width.
template <typename U>
std::basic_string<U> Units(const char* text) {
  std::basic_string<U> units;
  for (const char* p = text; *p != '\0'; ++p) units.push_back(static_cast<U>(*p));
  return units;
}

inline UniString Str(const char* latin1) {
  return UniString::ConstructFromText(latin1, 9);
}

inline UniString Str16(const std::u16string& units) {
  return UniString::ConstructFromUnitsCounted(units.data(),
                                              static_cast<std::uint32_t>(units.size()));
}

// A form with the members the word-list steps read.
struct ListForm {
  std::int32_t m_i32Length = 0;
  const std::uint8_t* m_psText = nullptr;
  std::int32_t m_i32WordClass = 0;
  std::int32_t m_i32FormKind = 1;
  std::uint8_t m_ui8Flags = 0x04;
  std::uint8_t m_ui8SameTextAs = 255;
  std::int32_t m_i32EndingLength = 0;
  const std::uint8_t* m_psEnding = nullptr;
  std::uint8_t m_ui8Span = 0;
};

struct ListFormSet {
  ListForm m_aForms[12];
  std::uint64_t m_ui64Count = 0;
};

// A word list for the comparison steps: positions of forms given as text and
// word class, with the marks the steps read.
class TestList {
 public:
  struct Spec {
    const char* text;
    std::int32_t wordClass;
    std::uint8_t flags = 0x04;
    std::uint8_t span = 0;
  };

  // One position per entry, each with one form.
  TestList(std::initializer_list<Spec> positions) {
    std::string words;
    for (const Spec& spec : positions) {
      AddPosition({spec});
      if (!words.empty()) words += ' ';
      words += spec.text;
    }
    m_bufText.Set(words.c_str());
    m_bufSpaced.Set(words.c_str());
    m_bufJoined.Set(words.c_str());
  }

  // Adds a position with the given forms.
  void AddPosition(std::initializer_list<Spec> forms) {
    m_sets.emplace_back();
    ListFormSet& set = m_sets.back();
    for (const Spec& spec : forms) {
      m_texts.emplace_back(spec.text);
      ListForm& form = set.m_aForms[set.m_ui64Count++];
      form.m_i32Length = static_cast<std::int32_t>(m_texts.back().size());
      form.m_psText = reinterpret_cast<const std::uint8_t*>(m_texts.back().c_str());
      form.m_i32WordClass = spec.wordClass;
      form.m_ui8Flags = spec.flags;
      form.m_ui8Span = spec.span;
    }
    m_aFormSets.pointers.clear();
    for (ListFormSet& s : m_sets) m_aFormSets.pointers.push_back(&s);
  }

  ListFormSet& Set(std::size_t i) { return m_sets[i]; }

  struct Positions {
    std::vector<ListFormSet*> pointers;
    std::uint64_t Count() const { return pointers.size(); }
    ListFormSet* operator[](std::uint64_t i) const { return pointers[i]; }
  } m_aFormSets;

  // The working text and the seven result texts. The constructor writes
  // the words separated by blanks into the working, spaced and joined texts.
  struct Text {
    std::basic_string<std::uint8_t> units;
    const std::uint8_t* Items() const { return units.data(); }
    std::uint64_t Count() const { return units.size(); }
    void Set(const char* text) {
      units.clear();
      for (const char* p = text; *p != '\0'; ++p) units.push_back(static_cast<std::uint8_t>(*p));
    }
  } m_bufText, m_bufSpaced, m_bufJoined, m_bufShortJoined, m_bufAbbrev, m_bufThirdForm,
      m_bufMerged, m_bufMergedAbbrev;
  std::uint8_t m_abTextUsable[7] = {1, 1, 1, 1, 1, 1, 1};
  std::uint8_t m_bSeenKind3 = 0;
  std::uint8_t m_bSeenKind5 = 0;
  std::uint8_t m_bSpacedNonStandard = 0;
  std::uint8_t m_bShortGenerated = 0;
  std::uint8_t m_bAbbrevNonStandard = 0;
  std::uint8_t m_bRepeatedNumberClass = 0;
  std::uint32_t m_ui32NumberFormClasses = 0;

  // Where the other list's spaced text occurs inside this one's.
  int FindResultTextIn(const TestList& other, std::int32_t& offset, bool& atWordStart,
                       bool) const {
    offset = -1;
    atWordStart = false;
    const auto& hay = m_bufSpaced.units;
    const auto& needle = other.m_bufSpaced.units;
    if (hay.size() <= needle.size()) return 0;
    if (needle.empty()) return 8;
    const std::size_t k = hay.find(needle);
    if (k != std::basic_string<std::uint8_t>::npos) {
      offset = static_cast<std::int32_t>(k);
      atWordStart = k == 0 || hay[k - 1] == ' ';
    }
    return 0;
  }

  // Whether the spaced text has a word break after `offset` units counted
  // without blanks.
  int IsBlankAfterWord(std::int32_t offset, bool& flag, bool) const {
    std::int32_t seen = 0;
    flag = false;
    for (std::size_t i = 0; i <= m_bufSpaced.units.size(); ++i) {
      if (seen == offset) {
        flag = i == m_bufSpaced.units.size() || m_bufSpaced.units[i] == ' ';
        return 0;
      }
      if (i < m_bufSpaced.units.size() && m_bufSpaced.units[i] != ' ') ++seen;
    }
    return 0;
  }

  std::int32_t m_ai32KindCodes[8] = {};
  std::int32_t m_i32KindOrderCode = 0;
  std::uint32_t m_ui32NumberWords = 0;
  std::uint32_t m_ui32TextClassFlags = 0;
  std::uint8_t m_bHasPlaceholders = 0;
  std::uint8_t m_bSeenOtherWord = 0;
  std::int32_t m_i32FirstStreetType = -1;
  std::int32_t m_i32LastOther = -1;
  std::uint64_t m_ui64Mode = 0;

 private:
  std::deque<ListFormSet> m_sets;
  std::deque<std::string> m_texts;
};

// Sets a comparer's pair record directly.
inline void SetPair(TokenListComparer& comparer, std::uint32_t i, std::int32_t kind,
                    std::int32_t score, std::int32_t partner, std::int32_t alt = 0,
                    std::int32_t partnerAlt = 0) {
  TokenPair& pair = comparer.m_aPairs[i];
  pair.i32Kind = kind;
  pair.i32Score = score;
  pair.i32Partner = partner;
  pair.i32Alt = alt;
  pair.i32PartnerAlt = partnerAlt;
}

// Reads a Latin-1 pattern into a word standardiser (any unit width) with
// fixed kind codes and the country's languages: the status of the reading.
struct PatternSettings {
  std::int32_t kindCodes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  std::uint64_t mode = 0;
  bool splitCompounds = true;
  bool keepKindCodes = false;
  bool noStreetTypes = false;
  std::int32_t ruleSet = 0;
};

template <typename Standardizer>
std::int32_t StandardizePattern(Standardizer& words, const char* latin1, std::int32_t country,
                                const PatternSettings& settings = {}) {
  std::uint32_t positions = 0;
  return words.StandardizeWord(Str(latin1), positions, country, GetCountryLanguages(country),
                               settings.splitCompounds, settings.kindCodes,
                               settings.keepKindCodes, settings.mode, settings.noStreetTypes,
                               settings.ruleSet);
}

// The units of a result text or form as an 8-bit string (units above 0xFF
// as '?').
template <typename Unit>
std::string Narrow(const Unit* units, std::uint64_t n) {
  std::string out;
  for (std::uint64_t i = 0; i < n; ++i) {
    out.push_back(units[i] > 0xFF ? '?' : static_cast<char>(units[i]));
  }
  return out;
}

}  // namespace QV::MatchTesting

#endif  // QV_TESTS_SUPPORT_MATCHTESTSUPPORT_H

// ElementSplitter: the two standard spellings of an element value, its short
// form and its full form, both upper case ("Road" gives "RD." and "ROAD";
// "Bayern" as a province "BY" and "BAYERN").
//
// The forms come from the lexicon entry of the word in the word class that
// the element type names (one spelling may abbreviate differently as a
// street type and as a building word), from the region tables for
// provinces, or from the value itself; a fixed finishing step then folds
// punctuation, upper-cases and ends some short forms with a full stop.
//
//     ElementSplitter splitter(allocator, Country::kDEU);
//     UniString shortForm(allocator), fullForm(allocator);
//     splitter.SplitByType(value, kWordStreetType, shortForm, fullForm, false, 0);
//
// A splitter holds only its allocator and country. One thread uses it at a
// time; the tables it reads are constant.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// The element types a value may be split as (ElementWordType, 0 to 20).
enum ElementWordType : std::int32_t {
  kWordOrganizationName = 0,
  kWordOrganization = 1,         // legal forms: class 0x100
  kWordStreetName = 2,
  kWordStreetType = 3,           // class 0x800
  kWordDirectional = 4,          // class 0x200000, entry value bit 0x1
  kWordNoForms = 5,
  kWordStreetSuffix = 6,         // class 0x1000
  kWordDirectional2 = 7,         // class 0x200000, entry value bit 0x1
  kWordDeliveryService = 8,      // class 0x400
  kWordBuildingName = 9,
  kWordBuilding = 10,            // class 0x2000
  kWordDirectional3 = 11,        // class 0x200000, entry value bit 0x2
  kWordSubBuildingValue = 12,
  kWordSubBuilding = 13,         // class 0x4000
  kWordProvince = 14,            // region tables
  kWordPostalCode = 15,
  kWordLocality = 16,
  kWordLocalityType = 17,        // class 0x20000
  kWordDependentLocality = 18,
  kWordDependentLocalityType = 19,  // class 0x40000
  kWordHouseNumber = 20,
};

// Result codes of SplitByType.
enum ElementSplitResult : std::uint8_t {
  kSplitNotInClass = 0,   // both forms come from the value
  kSplitNoEntry = 1,      // entry unreadable, type 20, or a type above 20
  kSplitFromTables = 2,   // forms from the lexicon or the region tables
  kSplitNoSource = 3,     // only the finishing step applied
};

// Whether a dictionary spelling with element-kind mask `mask` is good for
// element kind `kind` (ElementKind numbering; -1 and 0x80000000 admit all).
bool ElementKindInMask(std::uint32_t mask, std::int32_t kind);

class ElementSplitter {
 public:
  ElementSplitter(ZBRL::Allocator* allocator, std::int32_t country)
      : m_allocator(allocator), m_country(country) {}
  explicit ElementSplitter(ZBRL::Allocator* allocator) : ElementSplitter(allocator, 0) {}

  void SetCountry(std::int32_t country) { m_country = country; }
  std::int32_t Country() const { return m_country; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

  // Clears both outputs and fills them with the forms of `value` as `type`
  // (the value is not changed). `fold`: punctuation is folded in the
  // finishing step. `entry`: 0 looks the value up; another number names the
  // lexicon entry to use directly (the class tests are then skipped).
  std::uint8_t SplitByType(const UniString& value, std::int32_t type, UniString& shortForm,
                           UniString& fullForm, bool fold, std::uint32_t entry) const;

  // The steps of SplitByType.
  std::uint8_t FormsFromDictionary(const UniString& value, UniString& shortForm,
                                   UniString& fullForm, std::uint32_t entry,
                                   std::uint32_t classBit, std::uint32_t valueBit) const;
  std::uint8_t FormsOfProvince(const UniString& value, UniString& shortForm,
                               UniString& fullForm) const;
  void FinishForms(const UniString& value, std::int32_t type, UniString& shortForm,
                   UniString& fullForm, bool fold) const;

  // --- Mixed case of element values (ElementSplitterCasing.cpp) ---
  // Position codes: 0 none, 1 first word, 2 inner, 3 last.

  // The fixed mixed-case form of one word (the one-letter article away from
  // the first position, Swiss cantons Zug and Uri, the Russian street
  // abbreviation), or the empty text.
  UniString GetFixedCaseWord(const UniString& word, std::int32_t kind, std::int32_t position) const;
  // Whether a spelling of casing rule class `rule` is good at word `index`
  // of `count` words under `position`.
  static bool CaseRuleApplies(std::uint8_t rule, std::uint64_t index, std::uint64_t count,
                              std::int32_t position);
  // The whole value as one dictionary word: its spelling, in place; true
  // when it was given one.
  bool CaseValueFromDictionary(UniString& value, std::int32_t position, std::int32_t kind) const;
  // A word or group of words at `index` of `count`: the dictionary's letter
  // case (never other letters), in place; true when it was given one.
  bool CasePhraseFromDictionary(UniString& phrase, std::int32_t country, std::int32_t kind,
                                std::int32_t position, std::uint64_t index,
                                std::uint64_t count) const;
  // The two sides of an apostrophe (O'Brien, d'Arc, Mary's).
  bool CaseAroundApostrophe(UniString& word, std::int32_t position, std::int32_t kind) const;
  // Locality values: one-letter abbreviations with a full stop and one-letter
  // words small inside the value, capitals at its end (Frankfurt a. M.).
  bool CaseDottedAbbreviations(UniString& value, std::int32_t position, std::int32_t kind) const;
  bool CaseSingleLetterWords(UniString& value, std::int32_t position, std::int32_t kind) const;
  // Moves enclosing "(" ")" and blanks out of the value into prefix and
  // suffix; a value that would keep fewer than two characters stays whole.
  void DetachEnclosingBrackets(UniString& value, UniString& prefix, UniString& suffix) const;
  // A value in capitals or small letters only, in the country's mixed case
  // (first-word position); values without letters and house numbers stay.
  void ApplyMixedCase(UniString& value, std::int32_t kind) const;
  UniString GetMixedCase(const UniString& value, std::int32_t kind, std::int32_t position) const;
  // The word-by-word worker; `value` is not empty.
  UniString MixedCaseByWords(const UniString& value, std::int32_t kind, std::int32_t country,
                             std::int32_t position) const;

 private:
  ZBRL::Allocator* m_allocator;
  std::int32_t m_country;
};

}  // namespace QV

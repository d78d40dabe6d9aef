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

 private:
  ZBRL::Allocator* m_allocator;
  std::int32_t m_country;
};

}  // namespace QV

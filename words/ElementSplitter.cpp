/*
 * Finds the short and the full standard spelling of a value for a given element type. SplitByType
 * copies the value, picks a source by type (lexicon class, region tables or none) and hands the
 * outcome to FinishForms, which fills gaps from the value and gives both forms their final
 * spelling. The source steps may therefore leave a form empty, but they rely on SplitByType having
 * cleared the outputs first. The splitter's country steers the lookups as well as the finishing.
 */
#include "words/ElementSplitter.h"

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "text/constants/CountryIndex.h"
#include "text/tables/RegionNameTable.h"
#include "words/UnitView.h"

namespace QV {
namespace {

// The word class of each dictionary type and the entry-value bit it also
// requires (0: none); class 0 marks a type without dictionary forms.
struct TypeClass {
  std::uint32_t classBit;
  std::uint32_t valueBit;
};

// Indexed directly by ElementWordType, so the rows must keep the order of the enum. Types 4, 7 and
// 11 share one class and are told apart by the value bit.
constexpr TypeClass kTypeClasses[21] = {
    {0, 0},        {0x100, 0},      {0, 0},   {0x800, 0},      {0x200000, 0x1},
    {0, 0},        {0x1000, 0},     {0x200000, 0x1}, {0x400, 0}, {0, 0},
    {0x2000, 0},   {0x200000, 0x2}, {0, 0},   {0x4000, 0},     {0, 0},
    {0, 0},        {0, 0},          {0x20000, 0}, {0, 0},      {0x40000, 0},
    {0, 0},
};

// The class whose entry values hold the directional bits.
constexpr std::uint32_t kDirectionalSelector = 0x200000;

// A casing rule class of 1 marks an entry whose forms the splitter ignores.
constexpr std::uint8_t kFormsNotUsed = 1;

void AssignOrClear(UniString& out, const UniString& text) {
  if (text.IsEmpty()) out.TruncateTo(0);
  else out.Assign(text);
}

// Replaces every `from` unit by a blank.
void BlankOut(UniString& s, std::uint32_t from) {
  if (s.FindChar(from, 0) >= 0) s.ReplaceCodePoint(from, ' ');
}

// Blanking comes first because it can leave doubled or outer blanks: "P.O. BOX" becomes "P O  BOX"
// and then "P O BOX".
void FoldPunctuation(UniString& s) {
  BlankOut(s, ',');
  BlankOut(s, '.');
  BlankOut(s, '-');
  s.CollapseRuns(' ');
  s.TrimSimple();
}

bool TakesFullStop(std::int32_t type) {
  return type == kWordStreetType || type == kWordStreetSuffix || type == kWordBuilding ||
         type == kWordSubBuilding || type == kWordLocalityType ||
         type == kWordDependentLocalityType;
}

bool EndsWithUnit(const UniString& s, char16_t u) {
  return s.GetUnitLength() != 0 && s.GetUnits()[s.GetUnitLength() - 1] == u;
}

}  // namespace

std::uint8_t ElementSplitter::SplitByType(const UniString& value, std::int32_t type,
                                          UniString& shortForm, UniString& fullForm, bool fold,
                                          std::uint32_t entry) const {
  // The copy is taken before the outputs are cleared, and the later steps read the copy alone, so
  // the Japanese clean-up does not reach the caller's value.
  UniString work(m_allocator, value);
  if (m_country == Country::kJPN) {
    work.TrimFull();
    work.NormalizeForCountry(Country::kJPN);
    work.ToUpper();
    if (type == kWordProvince || type == kWordPostalCode) {
      work.ApplyFilterPass(0);
      work.RemoveCodePoint(' ');
    } else {
      work.RemoveCodePoint(' ');
      work.ApplyFilterPass(11);
    }
  }
  shortForm.TruncateTo(0);
  fullForm.TruncateTo(0);
  // Guards the index into the 21 rows of kTypeClasses. A type out of range leaves both forms
  // empty, as the finishing step is skipped.
  if (type < 0 || type > kWordHouseNumber) return kSplitNoEntry;
  const TypeClass tc = kTypeClasses[type];
  std::uint8_t result;
  if (tc.classBit != 0) {
    result = FormsFromDictionary(work, shortForm, fullForm, entry, tc.classBit, tc.valueBit);
  } else if (type == kWordProvince) {
    result = FormsOfProvince(work, shortForm, fullForm);
  } else {
    // Whichever code is chosen here, FinishForms still fills both forms from the value.
    result = type == kWordHouseNumber ? kSplitNoEntry : kSplitNoSource;
  }
  FinishForms(work, type, shortForm, fullForm, fold);
  return result;
}

std::uint8_t ElementSplitter::FormsFromDictionary(const UniString& value, UniString& shortForm,
                                                  UniString& fullForm, std::uint32_t entry,
                                                  std::uint32_t classBit,
                                                  std::uint32_t valueBit) const {
  std::uint32_t n = entry;
  // The lookup sets `n` to the entry number, which the directional test and the read below both
  // need. A word in class 0x200000 without the wanted bit counts as not in the class.
  if (n == 0) {
    UniString key(m_allocator, value);
    const std::uint32_t flags = LookupWordClass(key, m_country, true, n);
    bool inClass = (flags & classBit) != 0;
    if (inClass && valueBit != 0)
      inClass = (GetDictionaryEntryValue(static_cast<std::int32_t>(n), kDirectionalSelector) &
                 valueBit) != 0;
    if (!inClass) {
      AssignOrClear(shortForm, value);
      AssignOrClear(fullForm, value);
      return kSplitNotInClass;
    }
  }
  DictionaryEntry e(m_allocator);
  // A failed read returns with both forms empty; FinishForms then fills them from the value.
  if (ReadDictionaryEntry(e, static_cast<std::int32_t>(n), classBit) != 0) return kSplitNoEntry;
  // The value stands for both forms here, yet the result is still kSplitFromTables, so that code
  // does not prove that the forms differ from the value.
  if (e.m_ui8Attribute1 == kFormsNotUsed) {
    AssignOrClear(shortForm, value);
    AssignOrClear(fullForm, value);
  } else {
    AssignOrClear(shortForm, e.m_usShortForm);
    AssignOrClear(fullForm, e.m_usLongForm);
  }
  return kSplitFromTables;
}

std::uint8_t ElementSplitter::FormsOfProvince(const UniString& value, UniString& shortForm,
                                              UniString& fullForm) const {
  // The region keys are upper case: the lookup's normalising keeps the case.
  UniString name(m_allocator, value);
  name.ToUpper();
  const std::uint32_t id = LookupRegionNameForCountry(name, m_country, true);
  if (id == 0) return kSplitNotInClass;
  AssignOrClear(fullForm, RegionStandardName(m_allocator, id));
  AssignOrClear(shortForm, RegionShortForm(id));
  return kSplitFromTables;
}

void ElementSplitter::FinishForms(const UniString& value, std::int32_t type,
                                  UniString& shortForm, UniString& fullForm, bool fold) const {
  // Covers a source that gave nothing and an entry that holds just one of the two forms.
  if (shortForm.IsEmpty() && !value.IsEmpty()) shortForm.Assign(value);
  if (fullForm.IsEmpty() && !value.IsEmpty()) fullForm.Assign(value);
  if (type < 0 || type > kWordHouseNumber) return;
  // The branches take types 1 and 16 to 20, then 2 to 7, then 15, and last 0 and 8 to 14.
  // FoldPunctuation runs for the second group alone, whereas filter pass 0 further down follows
  // `fold` for all of them.
  if (type == kWordOrganization || type >= kWordLocality) {
    shortForm.NormalizeForCountry(m_country);
    fullForm.NormalizeForCountry(m_country);
  } else if (type >= kWordStreetName && type <= kWordDirectional2) {
    shortForm.NormalizeForCountry(m_country);
    fullForm.NormalizeForCountry(m_country);
    if (fold) {
      FoldPunctuation(shortForm);
      FoldPunctuation(fullForm);
    }
  } else if (type == kWordPostalCode) {
    // Both forms of a postal code are the same text without blanks: "K1A 0B1" gives "K1A0B1"
    // twice.
    shortForm.NormalizeForCountry(m_country);
    shortForm.RemoveCodePoint(' ');
    fullForm.Assign(shortForm);
  } else {
    shortForm.TrimSimple();
    shortForm.NormalizeForCountry(m_country);
    fullForm.TrimSimple();
    fullForm.NormalizeForCountry(m_country);
  }
  shortForm.ToUpper();
  fullForm.ToUpper();
  if (fold) {
    shortForm.ApplyFilterPass(0);
    fullForm.ApplyFilterPass(0);
  }
  // The stop is added last, since folding would blank it. Short "RD" with full "ROAD" becomes
  // "RD.", but stays "RD" for the USA and Canada. Equal forms mean that nothing was abbreviated,
  // so they get no stop.
  if (TakesFullStop(type) && !EndsWithUnit(shortForm, u'.') && UnitView(shortForm) != UnitView(fullForm) &&
      m_country != Country::kUSA && m_country != Country::kCAN)
    shortForm.AppendAscii(".");
}

}  // namespace QV

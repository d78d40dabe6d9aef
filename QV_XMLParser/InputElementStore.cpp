// InputAccess: where each input value lands in the AddressRecord, the
// conflict rules, the cutting of a complete address into formatted lines and
// the getters of the InputData writer.

#include "QV_XMLParser/InputElementStore.h"

#include <cstring>
#include <initializer_list>
#include <limits>

#include "lexicon/CountryRecognitionDictionary.h"
#include "QV_XMLParser/NameTable.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "base/Exceptions.h"
#include "model/AddressRecord.h"
#include "text/constants/ConstRefUniStrings.h"
#include "text/constants/GlobalConstants.h"

namespace QV {

using ZBRL::Exception::InvalidOperationException;
using ZBRL::Exception::InvalidParameterException;
using ZBRL::Exception::ParameterOutOfRangeException;

namespace {

// Passed as the level when an entry is created before its number is known to matter. Bit 31 cannot
// be mistaken for a level bit of an element item, as those are 1u << 0 to 1u << 5. StoreElement
// sets the real bit afterwards for the kinds named in its second switch; line entries keep this
// value.
constexpr std::uint32_t kInputNoLevel = 0x80000000u;
// List numbers start at 0, so "no list" needs a negative value. It must never reach Bit(), where
// it would be a negative shift.
constexpr int kNoList = -1;

// Per kind: the highest item or line number (0: the kind takes none), its
// type-name table, the list each Type fills (by the table's positions) and
// the Type assumed when none is given.
struct KindInfo {
  // Also the switch between usable and unusable kinds: with 0 here, CheckItemNumber answers
  // kNotThisInput whatever the number.
  std::uint32_t maximum;
  // Lines are stored by StoreLine and read by GetLineText, items by StoreElement and
  // GetElementText; this flag keeps a name of one group out of the other.
  bool isLine;
  // Null for lines and containers. HasItems is true just for rows that have a table, which is why
  // StoreElement can use it without a null test.
  const NameTable* types;
  // Unset places are 0, which is also a real list number, so a position must be checked against
  // the table's count before it is used here.
  signed char lists[10];
  // A position in the type-name table, not a list number: Street has 6 here, and position 6 leads
  // to list 0.
  std::uint32_t defaultType;
};

// Number: lists 0-2 are lists of part 0 of the Street entry; its COMPLETE
// (position 3) is list 7 of the Street entry itself.
constexpr std::uint32_t kNumberComplete = 3;
constexpr int kStreetNumberList = 7;

// Indexed directly by element number, so the rows must stay in the order of the element constants.
// Two Types may share a list: Street positions 0 and 6 both fill list 0, and so do both PostalCode
// Types. Example: Locality {9, 0, 6, 1} puts ADD_INFO in list 9, COMPLETE in 0, SORTING_CODE in 6
// and NAME in 1.
const KindInfo kKinds[kInputElementCount] = {
    /* Province */ {6, false, &kProvinceTypeNames, {3, 4, 0, 2}, 2},
    /* Contact */ {3, false, &kContactTypeNames, {7, 1, 9, 10, 4, 2, 3, 8, 0}, 8},
    /* AddressComplete */ {0, false, nullptr, {}, 0},
    /* PostalCode */ {3, false, &kPostalCodeTypeNames, {0, 0}, 0},
    /* Number */ {6, false, &kNumberTypeNames, {4, 2, 0, kStreetNumberList}, kNumberComplete},
    /* Street */ {6, false, &kStreetTypeNames, {0, 6, 5, 2, 9, 3, 0, 4}, 6},
    /* DeliveryAddressLine */ {6, true, nullptr, {}, 0},
    /* Building */ {6, false, &kBuildingTypeNames, {1, 6, 0, 0, 3}, 3},
    /* InputData */ {0, false, nullptr, {}, 0},
    /* Locality */ {6, false, &kLocalityTypeNames, {9, 0, 6, 1}, 1},
    /* Residue */ {6, false, &kResidueTypeNames, {1, 0}, 1},
    /* CountrySpecificLocalityLine */ {6, true, nullptr, {}, 0},
    /* AddressLines */ {0, false, nullptr, {}, 0},
    /* Organization */ {3, false, &kOrganizationTypeNames, {4, 0, 1, 3}, 1},
    /* FormattedAddressLine */ {19, true, nullptr, {}, 0},
    /* Key */ {3, false, &kKeyTypeNames, {1, 0}, 1},
    /* AddressElements */ {0, false, nullptr, {}, 0},
    /* RecipientLine */ {6, true, nullptr, {}, 0},
    /* Country */ {3, false, &kInputCountryTypeNames, {0, 1, 2, 4, 3}, 0},
    /* SubBuilding */ {6, false, &kSubBuildingTypeNames, {0, 3, 1, 4}, 0},
    /* AddressCode */ {0, false, nullptr, {}, 0},
    // The delivery-service Type names are the Number names, in the same order.
    /* DeliveryService */ {3, false, &kDeliveryServiceTypeNames, {7, 1, 5, 0}, 3},
};

// The address-code type bit of each position of kAddressCodeTypeNames.
constexpr std::uint32_t kAddressCodeBits[11] = {16, 64, 128, 32, 512, 1, 256, 2, 1024, 8, 4};
constexpr std::uint32_t kAddressCodeDefaultValue = 6;  // ZAF_NADID

// Containers, AddressComplete and AddressCode fail on maximum 0, lines on isLine. The range test
// comes first because the element number indexes the table.
bool HasItems(std::uint32_t element) {
  return element < kInputElementCount && kKinds[element].maximum != 0 && !kKinds[element].isLine;
}

bool IsLineKind(std::uint32_t element) {
  return element < kInputElementCount && kKinds[element].isLine;
}

// The list that Type position t of the element fills; kNoList for a
// position outside the element's table.
int ListOfType(std::uint32_t element, std::uint32_t t) {
  // The element is not range-checked here; GetElementText calls HasItems before it gets this far.
  const KindInfo& kind = kKinds[element];
  if (kind.types == nullptr || t >= kind.types->count) return kNoList;
  return kind.lists[t];
}

// Filled lists of one entry as a bit mask (bit e: list e holds an item).
template <typename Entry>
std::uint32_t FilledLists(const Entry& entry, int listCount) {
  // Example: an entry with items in lists 0 and 2 gives 1 | 4 = 5. The bound of 32 keeps the shift
  // within the width of the mask.
  std::uint32_t mask = 0;
  for (int e = 0; e < listCount && e < 32; ++e) {
    if (entry.List(e).Count() != 0) mask |= 1u << e;
  }
  return mask;
}

// Needs a list from 0 to 31; callers holding a possible kNoList must test for it first, as
// Conflicts does.
constexpr std::uint32_t Bit(int list) { return 1u << list; }

// Also true for empty text, since the loop then never runs. Other white space, such as a tab,
// makes it false.
bool IsSpacesOnly(const UniString& text) {
  const char16_t* units = text.GetUnits();
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (units[i] != u' ') return false;
  }
  return true;
}

// A delimiter value without a case of its own falls back to CR LF, the one choice here that is two
// units long.
const UniString& DelimiterText(std::uint32_t delimiter) {
  const QV_ConstRefUniStrings& cs = GlobalConstants::Strings();
  switch (delimiter) {
    case kDelimiterComma: return cs[ConstStringPos::usCOMMA];
    case kDelimiterLf: return cs[ConstStringPos::usLF];
    case kDelimiterCr: return cs[ConstStringPos::usCR];
    case kDelimiterPipe: return cs[ConstStringPos::usPIPE];
    case kDelimiterTab: return cs[ConstStringPos::usTAB];
    case kDelimiterSemicolon: return cs[ConstStringPos::usSEMICOLON];
    case kDelimiterSpace: return cs[ConstStringPos::usSPACE];
    default: return cs[ConstStringPos::usCRLF];
  }
}

// First position at or after `from` where `pattern` starts in `units`
// (n units); n when absent.
std::uint32_t FindUnits(const char16_t* units, std::uint32_t n, std::uint32_t from,
                        const char16_t* pattern, std::uint32_t m) {
  // An empty pattern counts as absent. Without this the search would match at once with length 0,
  // and the cutting loop in StoreAddressComplete would never advance.
  if (m == 0 || m > n) return n;
  // Writing the bound as i + m <= n keeps the comparison inside the text. In "A,B" with a comma, a
  // search from 0 gives 1; a search from 2 gives 3, which is n and means no further delimiter.
  for (std::uint32_t i = from; i + m <= n; ++i) {
    if (std::memcmp(units + i, pattern, m * sizeof(char16_t)) == 0) return i;
  }
  return n;
}

// The conflict rules. `filled` holds the lists of the entry that hold an
// item; `list` is the list of the Type being stored when that Type is one
// the rules name, else kNoList (COMPLETE_WITH_NUMBER and
// COMPLETE_WITH_SUBBUILDING fill the COMPLETE list but are not COMPLETE).
bool Any(std::uint32_t filledOrNew, std::initializer_list<int> lists) {
  for (int e : lists) {
    if (filledOrNew & Bit(e)) return true;
  }
  return false;
}

// Country has its own wording because its rule concerns the same Type given twice, not a complete
// text beside its parts.
const char* ConflictMessage(std::uint32_t element) {
  switch (element) {
    case kInputStreet: return "Complete and single items filled (Street) ";
    case kInputNumber: return "Complete and single items filled (Number) ";
    case kInputBuilding: return "Complete and single items filled (Building) ";
    case kInputSubBuilding: return "Complete and single items filled (SubBuilding) ";
    case kInputLocality: return "Complete and single items filled (Locality ) ";
    case kInputDeliveryService: return "Complete and single items filled (DeliveryService )";
    case kInputOrganization: return "Complete and single items filled (Organization ) ";
    case kInputContact: return "Complete and single items filled (Contact) ";
    case kInputCountry: return "Multiple items filled (Country )";
    default: return "";
  }
}

// True when storing list `list` into an entry whose filled lists are
// `filled` contradicts the element's rule (Number has its own check).
bool Conflicts(std::uint32_t element, std::uint32_t filled, int list) {
  // The lists as they would be after storing, so the order in which values arrive does not matter
  // for the complete/single rules. Example: COMPLETE present (1) and NAME arriving in list 2 give
  // 5, a conflict, just as the reverse order does. With kNoList the new value adds nothing, but
  // the lists already filled are still tested.
  const std::uint32_t all = filled | (list != kNoList ? Bit(list) : 0u);
  switch (element) {
    case kInputStreet:  // COMPLETE 0; NAME 2, PRE_DESC 3, POST_DESC 4, PRE_DIR 5, POST_DIR 6
      // ADD_INFO (list 9) and the complete house number (list 7) are not named, so both may stand
      // beside COMPLETE.
      return (all & Bit(0)) && Any(all, {2, 3, 4, 5, 6});
    case kInputBuilding:  // COMPLETE 0; NAME 1, DESCRIPTOR 3, NUMBER 6
      return (all & Bit(0)) && Any(all, {1, 3, 6});
    case kInputSubBuilding:  // COMPLETE 0; NAME 1, DESCRIPTOR 3, NUMBER 4
      return (all & Bit(0)) && Any(all, {1, 3, 4});
    case kInputLocality:  // COMPLETE 0; NAME 1, SORTING_CODE 6
      return (all & Bit(0)) && Any(all, {1, 6});
    case kInputDeliveryService:  // COMPLETE 0; DESCRIPTOR 1, NUMBER 5
      return (all & Bit(0)) && Any(all, {1, 5});
    case kInputOrganization:  // DEPARTMENT 4; COMPLETE 0; NAME 1, DESCRIPTOR 3
      // DEPARTMENT lifts the rule, but it has to be there already or be the value being stored.
      // With lists 0 and 4 filled, NAME is accepted; with list 0 alone it is refused.
      return !(all & Bit(4)) && (all & Bit(0)) && Any(all, {1, 3});
    // Rule A sets COMPLETE against the names, TITLE and SALUTATION, and is lifted once FUNCTION or
    // GENDER is filled or arriving. Rule B sets NAME against its first, middle and last parts and
    // has no such exception.
    case kInputContact: {
      // COMPLETE 0, NAME 1, FIRST 2, MIDDLE 3, LAST 4, TITLE 7, FUNCTION 8,
      // SALUTATION 9, GENDER 10.
      const bool ruleA = !Any(all, {10, 8}) && (all & Bit(0)) && Any(all, {1, 2, 3, 4, 7, 9});
      // Rule B looks at the state before storing, so it can tell a repeated NAME, which is
      // allowed, from a NAME that arrives after its parts.
      const bool nameFilled = (filled & Bit(1)) != 0;
      // Example: with LAST_NAME filled (mask 16), a NAME in list 1 is refused; with NAME filled
      // (mask 2), lists 2, 3 and 4 are refused.
      const bool ruleB = (nameFilled && (list == 2 || list == 3 || list == 4)) ||
                         (!nameFilled && list == 1 && Any(filled, {2, 3, 4}));
      return ruleA || ruleB;
    }
    case kInputCountry:  // NAME 0 never conflicts
      // Different Types may be filled side by side in one country item; a second value for the
      // same list is refused. NAME may be given again because list 0 fails the first test.
      return list > 0 && (filled & Bit(list)) != 0;
    default:
      return false;
  }
}

}  // namespace

// Nothing is converted or stored yet. The encoding is applied by the Set methods to each value,
// and the delimiter matters when StoreAddressComplete cuts its text into lines.
InputAccess::InputAccess(ZBRL::Allocator* allocator, AddressRecord& record, std::uint32_t encoding,
                         std::uint32_t delimiter)
    : m_allocator(allocator), m_record(record), m_encoding(encoding), m_delimiter(delimiter) {}

// Null for a kind that takes no items. The writer uses the result without a test, so it may ask
// just for kinds from its item order.
const NameTable* InputAccess::TypeNames(std::uint32_t element) {
  return HasItems(element) ? kKinds[element].types : nullptr;
}

UniString InputAccess::Convert(const char* value, std::size_t length, CharsetCode charset,
                               bool decode, bool* replaced) const {
  bool failed = false;
  // The conversion stops at a NUL byte anyway; a longer view is cut to what
  // one string can be built from (and then is far above every limit).
  const std::uint32_t n = length > std::numeric_limits<std::uint32_t>::max() / 2
                              ? std::numeric_limits<std::uint32_t>::max() / 2
                              : static_cast<std::uint32_t>(length);
  // A null value is turned into an empty text of length 0, so the callers need no test of their
  // own.
  UniString text = UniString::ConstructFrom8BitTextWithAllocator(
      m_allocator, value != nullptr ? value : "", value != nullptr ? n : 0, charset, decode,
      &failed);
  // Written before the caller checks length, number or Type, so the flag is set even when the
  // value is then rejected.
  if (replaced != nullptr) *replaced = failed;
  return text;
}

// The text is wrapped in a list made from this single value, with the same allocator, and that
// list is assigned to the target. Items and lines both store through here.
void InputAccess::AssignValue(ElementItemList& target, const UniString& text) const {
  ElementItemList one(m_allocator, text, 0, 0, GlobalConstants::Strings()[ConstStringPos::usEMPTY]);
  target.Assign(one);
}

// The limits are filled in before the first return, so a caller can put them into its exception. A
// maximum of 0 tells it that the kind takes no numbers.
int InputAccess::CheckItemNumber(std::uint32_t element, std::uint32_t number,
                                 std::uint32_t* minimum, std::uint32_t* maximum) {
  const std::uint32_t m = element < kInputElementCount ? kKinds[element].maximum : 0;
  if (minimum != nullptr) *minimum = m != 0 ? 1 : 0;
  if (maximum != nullptr) *maximum = m;
  if (m == 0) return kNotThisInput;
  // Number 0 wraps to 4294967295 and fails the same comparison as a number that is too high. With
  // a maximum of 6, number 1 gives 0 and 6 gives 5, both accepted; 7 gives 6 and is refused.
  return number - 1u < m ? kStored : kNumberOutOfRange;
}

// Problems with the value, number, kind or Type come back as codes, while a conflict with stored
// values is thrown. These checks run before the first change to the record, so a refused value
// leaves it as it was.
int InputAccess::StoreElement(std::uint32_t element, const char* value, std::size_t length,
                              const char* type, std::size_t typeLength, std::uint32_t item,
                              CharsetCode charset, bool decode, bool* replaced) {
  const UniString text = Convert(value, length, charset, decode, replaced);
  // Length is tested first, so an overlong value is reported as such even if its number or Type is
  // wrong too.
  if (text.GetCharLength() > kMaxInputValueChars) return kValueTooLong;
  const int check = CheckItemNumber(element, item);
  if (check != kStored) return check;
  // Lines pass the number check, having a maximum of their own, and are turned away here. From
  // here on kind.types is not null.
  if (!HasItems(element)) return kNotThisInput;
  // A blank country counts as stored but leaves the record untouched. The Type has not been looked
  // at yet, so an unknown one goes unreported in this case.
  if (element == kInputCountry && IsSpacesOnly(text)) return kStored;

  const KindInfo& kind = kKinds[element];
  std::uint32_t typeIndex = kind.defaultType;
  // Null means no Type was given and keeps the default; an empty name is still looked up.
  if (type != nullptr) {
    // Lookup counts from 1 and uses 0 for "not found", hence the subtraction below.
    const std::uint32_t found = kind.types->Lookup(type, typeLength);
    if (found == 0) return kTypeNotFound;
    typeIndex = found - 1;
  }
  const int list = kind.lists[typeIndex];
  const std::uint64_t i = item - 1u;
  // One bit per item number: item 1 gives 1, item 3 gives 4. The highest maximum among the item
  // kinds is 6, so the largest value is 32.
  const std::uint32_t level = 1u << i;
  AddressRecord& r = m_record;

  // Conflicts first: nothing may change before them.
  if (element == kInputNumber) {
    // Number n lives in Street entry n. If that entry does not exist yet, there is nothing to
    // contradict.
    if (i < r.GetStreetCount()) {
      // True if a complete number is there or is the value now being stored; "single" below is
      // built the same way, so either order of arrival is caught.
      const bool complete = !r.IsStreetElementListEmpty(i, kStreetNumberList) ||
                            typeIndex == kNumberComplete;
      // Part 0 may be missing from a street that has had no single number values; its lists may be
      // read just when it exists. ADD_INFO (position 0) is left out of the test and may accompany
      // either form.
      const bool hasPart = r.GetStreetPartCount(i) != 0;
      // DESCRIPTOR (position 1) and NUMBER (position 2) are lists 2 and 0 of part 0.
      const bool single = (hasPart && (!r.IsStreetPartElementListEmpty(i, 0, 2) ||
                                       !r.IsStreetPartElementListEmpty(i, 0, 0))) ||
                          typeIndex == 1 || typeIndex == 2;
      if (complete && single) throw InvalidOperationException(ConflictMessage(element));
    }
  } else {
    // Kinds without a rule, such as Province, PostalCode, Residue and Key, take the default branch
    // below and leave exists false, so Conflicts is not asked.
    std::uint32_t filled = 0;
    bool exists = false;
    switch (element) {
#define QV_FILLED(Kind, Array, Lists)                                 \
  case Kind:                                                          \
    exists = i < r.Array.Count();                                     \
    if (exists) filled = FilledLists(r.Array.At(i), Lists);           \
    break;
      // The last argument is how many lists are examined. It must be higher than the highest list
      // Conflicts names for that kind, or that list would look empty: Contact names list 10 and
      // passes 15.
      QV_FILLED(kInputStreet, streetEntries, 20)
      QV_FILLED(kInputBuilding, buildingEntries, 10)
      QV_FILLED(kInputSubBuilding, subBuildingEntries, 8)
      QV_FILLED(kInputLocality, localityEntries, 12)
      QV_FILLED(kInputDeliveryService, deliveryServiceEntries, 9)
      QV_FILLED(kInputOrganization, organizationEntries, 8)
      QV_FILLED(kInputContact, contactEntries, 15)
      QV_FILLED(kInputCountry, countryEntries, 7)
#undef QV_FILLED
      default:
        break;
    }
    // These two Types share list 0 with COMPLETE, so the list number alone cannot tell them apart;
    // the Type position has to.
    const bool namedType = !(element == kInputStreet && typeIndex == 0) &&   // COMPLETE_WITH_NUMBER
                           !(element == kInputBuilding && typeIndex == 2);   // COMPLETE_WITH_SUBBUILDING
    // An entry that does not exist has no filled lists, so its first value cannot conflict.
    if (exists && Conflicts(element, filled, namedType ? list : kNoList)) {
      throw InvalidOperationException(ConflictMessage(element));
    }
  }

  ElementItemList* target = nullptr;
  // Each case makes sure that entry i exists before it takes a list from it. The list number means
  // something different in each kind of entry, so it must go with its own getter.
  switch (element) {
    case kInputProvince:
      r.EnsureProvinceEntry(i, kInputNoLevel);
      target = &r.GetProvinceElementList(i, list);
      break;
    case kInputContact:
      r.EnsureContactEntry(i, 8, 0);
      target = &r.GetContactElementList(i, list);
      break;
    case kInputPostalCode:
      // Both Types share list 0, so the text cannot show which one was given. The writer reads
      // this value back through PostalCodeFormat: 1 is written as position 1, 2 as position 0.
      // With no Type given, the default position 0 yields 2.
      r.postalCodeInputKinds[i] = typeIndex == 1 ? 1 : 2;  // FORMATTED : UNFORMATTED
      r.EnsurePostalCodeEntry(i, kInputNoLevel);
      target = &r.GetPostalCodeElementList(i, list);
      break;
    // Street entries are added until the one for this number exists: with one street present and
    // item 3, the loop runs twice. The level goes in at creation because the level switch further
    // down has no case for Number.
    case kInputNumber:
      while (r.GetStreetCount() < item) r.AddStreetEntry(level, 0, 1);
      // The complete number belongs to the Street entry itself, the other Types to its part 0. The
      // list number is therefore valid in just one of the two places.
      if (typeIndex == kNumberComplete) {
        target = &r.GetStreetElementList(i, list);
      } else {
        // A street created by its own element may have no part yet, and the list below needs part
        // 0.
        if (r.GetStreetPartCount(i) == 0) r.EnsureStreetPart(i, 0, 0, 0);
        target = &r.GetStreetPartElementList(i, 0, list);
      }
      break;
    case kInputStreet:
      r.EnsureStreetEntry(i, kInputNoLevel, 0, kInputNoLevel);
      target = &r.GetStreetElementList(i, list);
      break;
    case kInputBuilding:
      r.EnsureBuildingEntry(i, kInputNoLevel, 0, kInputNoLevel);
      target = &r.GetBuildingElementList(i, list);
      break;
    case kInputLocality:
      r.EnsureLocalityEntry(i, kInputNoLevel);
      target = &r.GetLocalityElementList(i, list);
      break;
    case kInputResidue:
      r.EnsureResidueEntry(i, kInputNoLevel, 0);
      target = &r.GetResidueElementList(i, list);
      break;
    case kInputOrganization:
      r.EnsureOrganizationEntry(i, 8, 0);
      target = &r.GetOrganizationElementList(i, list);
      break;
    case kInputKey:
      r.EnsureKeyEntry(i, kInputNoLevel);
      target = &r.GetKeyElementList(i, list);
      break;
    case kInputCountry:
      r.EnsureCountryEntry(i, kInputNoLevel, 0);
      target = &r.GetCountryElementList(i, list);
      break;
    case kInputSubBuilding:
      r.EnsureSubBuildingEntry(i, kInputNoLevel, 0, kInputNoLevel);
      target = &r.GetSubBuildingElementList(i, list);
      break;
    case kInputDeliveryService:
      r.EnsureDeliveryServiceEntry(i, kInputNoLevel);
      target = &r.GetDeliveryServiceElementList(i, list);
      break;
    // With the table as it stands, each kind that passes HasItems has a case above. This return
    // keeps target from being used as null if a row is added without one.
    default:
      return kNotThisInput;
  }
  AssignValue(*target, text);

  // Replaces the placeholder level given at creation with the item's own bit. Kinds without a case
  // keep the level they were created with.
  switch (element) {
    case kInputProvince: r.SetProvinceLevelFlags(i, level); break;
    case kInputStreet: r.SetStreetLevelFlags(i, level); break;
    case kInputBuilding: r.SetBuildingLevelFlags(i, level); break;
    case kInputSubBuilding: r.SetSubBuildingLevelFlags(i, level); break;
    case kInputLocality: r.SetLocalityLevelFlags(i, level); break;
    case kInputDeliveryService: r.SetDeliveryServiceLevelFlags(i, level); break;
    case kInputContact: r.SetContactLevelFlags(i, level); break;
    case kInputOrganization: r.SetOrganizationLevelFlags(i, level); break;
    case kInputKey: r.SetKeyLevelFlags(i, level); break;
    // The country index is set again on each country value, so it follows the Type stored last for
    // that item.
    case kInputCountry:
      r.SetCountryLevelFlags(i, level);
      // ISO_NUMBER (position 3) is not a country word.
      // The lookup normalises its string in place: it gets a copy.
      if (typeIndex == 3) {
        r.SetCountryIndex(i, 0);
      } else {
        UniString word(text);
        r.SetCountryIndex(i, FindDictionaryEntry(word));
      }
      break;
    default:
      break;
  }
  return kStored;
}

// Follows the same order as StoreElement: length, number, conflict, then the change. Lines have no
// Type, so their text goes to list 0 of the entry.
int InputAccess::StoreLine(std::uint32_t element, const char* value, std::size_t length,
                           std::uint32_t line, CharsetCode charset, bool decode, bool* replaced) {
  const UniString text = Convert(value, length, charset, decode, replaced);
  if (text.GetCharLength() > kMaxInputValueChars) return kValueTooLong;
  const int check = CheckItemNumber(element, line);
  if (check != kStored) return check;
  // Formatted lines are derived from a complete address when there is one, so they may not also be
  // given separately. StoreAddressComplete enforces the same rule from the other side.
  if (element == kInputFormattedAddressLine && m_record.GetAddressCompleteCount() != 0) {
    throw InvalidOperationException(
        "Attempt to fill FormattedAddressLines although AddressComplete was given");
  }
  const std::uint64_t i = line - 1u;
  AddressRecord& r = m_record;
  switch (element) {
    case kInputRecipientLine:
      r.EnsureRecipientLineEntry(i, kInputNoLevel, 0);
      AssignValue(r.GetRecipientLineElementList(i, 0), text);
      return kStored;
    case kInputDeliveryAddressLine:
      r.EnsureDeliveryAddressLineEntry(i, kInputNoLevel, 0);
      AssignValue(r.GetDeliveryAddressLineElementList(i, 0), text);
      return kStored;
    case kInputCountrySpecificLocalityLine:
      r.EnsureCountrySpecificLocalityLineEntry(i, kInputNoLevel, 0);
      AssignValue(r.GetCountrySpecificLocalityLineElementList(i, 0), text);
      return kStored;
    case kInputFormattedAddressLine:
      r.EnsureFormattedAddressLineEntry(i, kInputNoLevel, 0);
      AssignValue(r.GetFormattedAddressLineElementList(i, 0), text);
      return kStored;
    // Item kinds such as Street pass the number check and end up here, with the record unchanged.
    default:
      return kNotThisInput;
  }
}

// Keeps the whole text as entry 0 and then cuts it at the delimiter into formatted address lines.
// The length limit is a separate one from that of single values, and replaced characters are not
// reported to the caller.
int InputAccess::StoreAddressComplete(const char* value, std::size_t length, CharsetCode charset,
                                      bool decode) {
  const UniString text = Convert(value, length, charset, decode, nullptr);
  if (text.GetCharLength() > kMaxAddressCompleteChars) return kValueTooLong;
  AddressRecord& r = m_record;
  // Lines cut from an earlier complete address count as well, so a second complete address is
  // refused once the first has produced a line.
  if (r.formattedAddressLineEntries.Count() != 0) {
    throw InvalidOperationException(
        "Attempt to fill AddressComplete although FormattedAddressLines were given");
  }
  r.EnsureAddressCompleteEntry(0, kInputNoLevel, 0);
  AssignValue(r.GetAddressCompleteElementList(0, 0), text);

  const UniString& delimiter = DelimiterText(m_delimiter);
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  const std::uint32_t m = delimiter.GetUnitLength();
  std::uint32_t at = 0;
  // Example with a comma and "A,,B" (n = 4): the first search finds 1, stores "A" and moves to 2;
  // the next finds 2, skips the empty piece and moves to 3; the last finds nothing, stores "B" and
  // ends at 4.
  while (at < n) {
    const std::uint32_t found = FindUnits(units, n, at, delimiter.GetUnits(), m);
    const UniString piece =
        UniString::ConstructFromUnitsCountedWithAllocator(m_allocator, units + at, found - at);
    // Must come before the skip below, or a blank piece would be found again without end.
    at = found < n ? found + m : n;
    // Blank pieces use up no line number. Spaces around other text are kept, as pieces are not
    // trimmed.
    if (piece.IsEmpty() || IsSpacesOnly(piece)) continue;
    // Tested after blank pieces are skipped, so the flag is raised just when a line with content
    // is left over. The call still returns kStored, because the complete address itself is held in
    // full.
    if (r.formattedAddressLineEntries.Count() >= kMaxFormattedLines) {
      m_tooManyLines = true;
      break;
    }
    const std::uint64_t k = r.AddFormattedAddressLineEntry(kInputNoLevel, 0);
    AssignValue(r.GetFormattedAddressLineElementList(k, 0), piece);
  }
  return kStored;
}

// The code and its type are stored independently, in either order. The writer puts out the code
// just when a type is set.
int InputAccess::StoreAddressCode(const char* value, std::size_t length, CharsetCode charset,
                                  bool decode) {
  const UniString text = Convert(value, length, charset, decode, nullptr);
  if (text.GetCharLength() > kMaxInputValueChars) return kValueTooLong;
  m_record.addressCode.Assign(text);
  return kStored;
}

int InputAccess::SetAddressCodeType(const char* name, std::size_t length) {
  if (name == nullptr) return kTypeNotFound;
  const std::uint32_t found = kAddressCodeTypeNames.Lookup(name, length);
  // The second test keeps the index within the bit table even if the name table were longer.
  if (found == 0 || found > sizeof kAddressCodeBits / sizeof kAddressCodeBits[0]) {
    return kTypeNotFound;
  }
  // A new type replaces the former one; bits are not combined. Example: the seventh name (found =
  // 7) is position 6 and gives 256.
  m_record.addressCodeType = kAddressCodeBits[found - 1];
  return kStored;
}

// Wraps StoreElement for callers that expect exceptions: names are looked up, text is read in the
// document's encoding, and return codes become exceptions. A conflict thrown by StoreElement
// passes through unchanged.
void InputAccess::SetElement(const char* elementName, const char* value, const char* typeName,
                             std::uint32_t item, bool* replaced) {
  const char* name = elementName != nullptr ? elementName : "";
  const std::uint32_t found = kInputDataElementNames.Lookup(name, std::strlen(name));
  if (found == 0) throw InvalidParameterException("psElementName", name);
  const std::uint32_t element = found - 1;
  std::uint32_t minimum = 0;
  std::uint32_t maximum = 0;
  // Checked here as well as in StoreElement because the exception needs the limits, which the
  // return code does not carry.
  if (CheckItemNumber(element, item, &minimum, &maximum) == kNumberOutOfRange) {
    throw ParameterOutOfRangeException("ulItem", item, true, minimum, maximum);
  }
  // Catches containers, AddressComplete and AddressCode, which are known names but take no number.
  // A line name gets past this and is refused by StoreElement.
  if (maximum == 0) throw InvalidParameterException("psElementName", name);
  const char* text = value != nullptr ? value : "";
  const int result =
      StoreElement(element, text, std::strlen(text), typeName,
                   typeName != nullptr ? std::strlen(typeName) : 0, item,
                   CharsetCodeOfName(m_encoding), false, replaced);
  switch (result) {
    case kStored: return;
    case kNotThisInput: throw InvalidParameterException("psElementName", name);
    // typeName cannot be null here, since StoreElement returns kTypeNotFound just after a failed
    // lookup of a given name.
    case kTypeNotFound: throw InvalidParameterException("psType", typeName);
    // With the number already checked above, what remains is a value that is too long.
    default: throw InvalidParameterException("unknown", "");
  }
}

// The counterpart of SetElement for lines. A name that takes no number is not singled out
// beforehand; StoreLine answers kNotThisInput for it.
void InputAccess::SetLine(const char* lineName, const char* value, std::uint32_t line,
                          bool* replaced) {
  const char* name = lineName != nullptr ? lineName : "";
  const std::uint32_t found = kInputDataElementNames.Lookup(name, std::strlen(name));
  if (found == 0) throw InvalidParameterException("psAddressLineName", name);
  const std::uint32_t element = found - 1;
  std::uint32_t minimum = 0;
  std::uint32_t maximum = 0;
  if (CheckItemNumber(element, line, &minimum, &maximum) == kNumberOutOfRange) {
    throw ParameterOutOfRangeException("ulLine", line, true, minimum, maximum);
  }
  const char* text = value != nullptr ? value : "";
  const int result = StoreLine(element, text, std::strlen(text), line,
                               CharsetCodeOfName(m_encoding), false, replaced);
  switch (result) {
    case kStored: return;
    case kNotThisInput: throw InvalidParameterException("psAddressLineName", name);
    default: throw InvalidParameterException("unknown", "");
  }
}

// Too long a text is the one failure that comes back as a code; a clash with formatted lines is
// thrown by StoreAddressComplete itself.
void InputAccess::SetAddressComplete(const char* value) {
  const char* text = value != nullptr ? value : "";
  if (StoreAddressComplete(text, std::strlen(text), CharsetCodeOfName(m_encoding), true) !=
      kStored) {
    throw InvalidParameterException("unknown", "");
  }
}

void InputAccess::SetAddressCode(const char* value) {
  const char* text = value != nullptr ? value : "";
  if (StoreAddressCode(text, std::strlen(text), CharsetCodeOfName(m_encoding), true) != kStored) {
    throw InvalidParameterException("unknown", "");
  }
}

std::uint64_t InputAccess::ItemCount(std::uint32_t element) const {
  const AddressRecord& r = m_record;
  switch (element) {
    case kInputProvince: return r.GetProvinceCount();
    case kInputContact: return r.GetContactCount();
    case kInputPostalCode: return r.GetPostalCodeCount();
    // Numbers are kept inside Street entries, so both kinds share one count. A street without a
    // number therefore counts as a Number item whose texts are empty, and the writer leaves those
    // out.
    case kInputNumber:
    case kInputStreet: return r.GetStreetCount();
    case kInputBuilding: return r.GetBuildingCount();
    case kInputLocality: return r.GetLocalityCount();
    case kInputResidue: return r.GetResidueCount();
    case kInputOrganization: return r.GetOrganizationCount();
    case kInputKey: return r.GetKeyCount();
    case kInputCountry: return r.GetCountryCount();
    case kInputSubBuilding: return r.GetSubBuildingCount();
    case kInputDeliveryService: return r.GetDeliveryServiceCount();
    default: return 0;
  }
}

std::uint64_t InputAccess::LineCount(std::uint32_t element) const {
  const AddressRecord& r = m_record;
  switch (element) {
    case kInputRecipientLine: return r.GetRecipientLineCount();
    case kInputDeliveryAddressLine: return r.GetDeliveryAddressLineCount();
    case kInputCountrySpecificLocalityLine: return r.GetCountrySpecificLocalityLineCount();
    case kInputFormattedAddressLine: return r.GetFormattedAddressLineCount();
    // AddressComplete is counted here although it is not a line kind, so GetLineText still refuses
    // it; GetAddressComplete returns its text.
    case kInputAddressComplete: return r.GetAddressCompleteCount();
    default: return 0;
  }
}

bool InputAccess::HasAddressComplete() const { return m_record.GetAddressCompleteCount() != 0; }

bool InputAccess::HasAddressCodeType() const { return m_record.addressCodeType != 0; }

// Item 0 wraps to a large number and fails the bound like an item above 3. The bound matches the
// PostalCode maximum in kKinds; 0 means no format, and the writer skips such an item.
std::uint32_t InputAccess::PostalCodeFormat(std::uint32_t item) const {
  return item - 1u < 3u ? m_record.postalCodeInputKinds[item - 1u] : 0;
}

// The reading side of StoreElement, using the same table from Type position to list. A wrong kind
// or item number throws, while an unknown Type position gives an empty text.
UniString InputAccess::GetElementText(std::uint32_t element, std::uint32_t typeIndex,
                                      std::uint32_t item) const {
  if (!HasItems(element)) {
    throw InvalidParameterException("QV_eInputDataElement", kInputDataElementNames.Name(element));
  }
  const std::uint64_t count = ItemCount(element);
  // The upper limit is the number of entries present, not the maximum of the kind; with none
  // present, any item number throws.
  if (item == 0 || item > count) {
    throw ParameterOutOfRangeException("ulItem", item, true, std::uint32_t{1},
                                       static_cast<std::uint32_t>(count));
  }
  const int list = ListOfType(element, typeIndex);
  if (list == kNoList) return UniString();
  const std::uint64_t i = item - 1u;
  const AddressRecord& r = m_record;
  switch (element) {
    case kInputProvince: return r.GetProvinceElementList(i, list).JoinText();
    case kInputContact: return r.GetContactElementList(i, list).JoinText();
    case kInputPostalCode: return r.GetPostalCodeElementList(i, list).JoinText();
    case kInputNumber:
      // Mirrors the split made when storing: COMPLETE comes from the Street entry, the other Types
      // from part 0, which may not exist.
      if (typeIndex == kNumberComplete) return r.GetStreetElementList(i, list).JoinText();
      if (r.GetStreetPartCount(i) == 0) return UniString();
      return r.GetStreetPartElementList(i, 0, list).JoinText();
    // Types that share a list read the same text. A street stored as COMPLETE_WITH_NUMBER is thus
    // written as COMPLETE, the one of the two in the writer's order.
    case kInputStreet: return r.GetStreetElementList(i, list).JoinText();
    case kInputBuilding: return r.GetBuildingElementList(i, list).JoinText();
    case kInputLocality: return r.GetLocalityElementList(i, list).JoinText();
    case kInputResidue: return r.GetResidueElementList(i, list).JoinText();
    case kInputOrganization: return r.GetOrganizationElementList(i, list).JoinText();
    case kInputKey: return r.GetKeyElementList(i, list).JoinText();
    case kInputCountry: return r.GetCountryElementList(i, list).JoinText();
    case kInputSubBuilding: return r.GetSubBuildingElementList(i, list).JoinText();
    case kInputDeliveryService: return r.GetDeliveryServiceElementList(i, list).JoinText();
    default: return UniString();
  }
}

UniString InputAccess::GetLineText(std::uint32_t element, std::uint32_t line) const {
  if (!IsLineKind(element)) {
    throw InvalidParameterException("eElement", kInputDataElementNames.Name(element));
  }
  const std::uint64_t count = LineCount(element);
  if (line == 0 || line > count) {
    throw ParameterOutOfRangeException("ulLine", line, true, std::uint32_t{1},
                                       static_cast<std::uint32_t>(count));
  }
  const std::uint64_t i = line - 1u;
  const AddressRecord& r = m_record;
  switch (element) {
    case kInputRecipientLine: return r.GetRecipientLineElementList(i, 0).JoinText();
    case kInputDeliveryAddressLine: return r.GetDeliveryAddressLineElementList(i, 0).JoinText();
    case kInputCountrySpecificLocalityLine:
      return r.GetCountrySpecificLocalityLineElementList(i, 0).JoinText();
    // Only the four line kinds get past the test at the top, so what is left here is
    // FormattedAddressLine. A new line kind would need its own case.
    default: return r.GetFormattedAddressLineElementList(i, 0).JoinText();
  }
}

UniString InputAccess::GetAddressComplete() const {
  // Entry 0 may be read just when it exists, so callers should ask HasAddressComplete first, as
  // the writer does.
  if (!HasAddressComplete()) {
    throw ParameterOutOfRangeException("AddressComplete", std::uint32_t{1}, false,
                                       std::uint32_t{0}, std::uint32_t{0});
  }
  return m_record.GetAddressCompleteElementList(0, 0).JoinText();
}

UniString InputAccess::GetAddressCode() const { return UniString(m_record.addressCode); }

// Turns the stored bit back into its position in kAddressCodeTypeNames, undoing
// SetAddressCodeType: 256 gives 6. A value that matches no single bit, 0 included, gives the
// default position, so the result can be used as a name index.
std::uint32_t InputAccess::AddressCodeTypeValue() const {
  for (std::uint32_t v = 0; v < sizeof kAddressCodeBits / sizeof kAddressCodeBits[0]; ++v) {
    if (kAddressCodeBits[v] == m_record.addressCodeType) return v;
  }
  return kAddressCodeDefaultValue;
}

}  // namespace QV

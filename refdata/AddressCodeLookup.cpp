// The address-code lookup and its results.

#include "refdata/AddressCodeLookup.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "refdata/AddressCodeDatabaseFile.h"
#include "refdata/DatabaseManager.h"
#include "refdata/LookupString.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Turns an address code into address records. LookupAddressCode gets the country's file from the
// manager, CodeFileReader finds the code's record through a prefixed key and reads its entries,
// and ResultBuilder writes one record per entry into the call's result list. SplitNumberRanges
// then divides odd-and-even number ranges into two records, and the short status of the first
// record becomes the status of the call. The AddressCodeCall carries the input, cache, allocator
// and outputs through all these steps.
constexpr char16_t kCurrencySign = 0x00A4;
// Set on each element entry made from a key, in Attr2 or Attr3 depending on the element.
constexpr std::uint32_t kEntryAttribute = 0x40000000u;

// The prefix keeps code types apart that share an index: both Japanese types look in kind 1, one
// under "1_" and the other under "2_".
struct CodeType {
  std::uint32_t value;
  const char* prefix;
  // Counts from 1: kind k uses index k - 1 and record table 15 + k.
  int kind;
  // Tried only when the first kind has no such code.
  int secondKind;  // 0: none; same prefix
};
constexpr CodeType kCodeTypes[] = {
    {kAddressCodeDeuAgs, "1_", 1, 0},        {kAddressCodeDeuLocalityId, "2_", 2, 0},
    {kAddressCodeDeuStreetId, "3_", 3, 0},   {kAddressCodeGbrUdprn, "1_", 1, 2},
    {kAddressCodeGbrUprn, "2_", 2, 3},       {kAddressCodeJpnChoumeiAza, "1_", 1, 0},
    {kAddressCodeJpnChoumeiAzaGaiku, "2_", 1, 0}, {kAddressCodeSrbPak, "1_", 1, 0},
    {kAddressCodeZafNadid, "1_", 1, 0},      {kAddressCodeKorAddressId, "1_", 1, 2},
    {kAddressCodeAutPacId, "1_", 1, 0},
};

// Other countries get no result record at all, whereas an unknown code in one of these gets a
// single record with status A0.
bool Served(std::int32_t country) {
  return country == Country::kAUT || country == Country::kDEU || country == Country::kGBR ||
         country == Country::kJPN || country == Country::kKOR || country == Country::kZAF ||
         country == Country::kSRB;
}

void SetStatus(char (&status)[3], const char* text) {
  status[0] = text[0];
  status[1] = text[1];
  status[2] = '\0';
}

// Character `at` of a key as a code point; 0 past the key's end.
std::uint32_t KeyChar(const UniString& key, std::uint32_t at) {
  // The 0 lets callers test a position in a short key without checking its length first.
  return at < key.GetCharLength() ? key.CodePointAt(static_cast<std::int32_t>(at)) : 0;
}

// The second character of a key gives the level, and each level has its own bit: '2' gives 2, '3'
// gives 4, up to '6' for 32. A missing or different character counts as the first level, as do '4'
// to '6' for organizations.
std::uint32_t LevelFlags(const UniString& key, bool organization) {
  switch (KeyChar(key, 1)) {
    case '2': return 2;
    case '3': return 4;
    case '4': return organization ? 1 : 8;
    case '5': return organization ? 1 : 16;
    case '6': return organization ? 1 : 32;
    default: return 1;
  }
}

// Takes the text before the next `separator` out of `rest` (all of it when
// there is none).
UniString TakePiece(UniString& rest, std::uint32_t separator) {
  return UniString::TakeHeadAt(separator, rest);
}

// A count of 5 gives "99999", or "99998" with lastEight, the highest odd and even numbers of that
// length.
UniString Nines(std::uint32_t count, bool lastEight) {
  UniString text;
  for (std::uint32_t i = 0; i < count; ++i) {
    text.AppendAscii(lastEight && i + 1 == count ? "8" : "9");
  }
  return text;
}

// Builds the results of one lookup.
class ResultBuilder {
 public:
  ResultBuilder(AddressCodeCall& call, std::uint32_t rangeDigits, std::uint32_t englishNumber)
      : m_call(call),
        m_results(*call.results),
        m_nines(Nines(rangeDigits, false)),
        m_ninesEight(Nines(rangeDigits, true)),
        m_englishNumber(englishNumber) {}

  // Here count is the number of entries that were read and codeCount the number the code has in
  // the file. With a limit of 10 and 25 entries in the file, 10 records are built and the overflow
  // is reported from codeCount, because count alone no longer shows it.
  void Build(const AddressCodeEntry* entries, std::uint64_t count, std::uint64_t codeCount) {
    std::uint64_t limit = m_call.maxResultCount;
    if (limit > AddressRecordList::kCapacity) limit = AddressRecordList::kCapacity;
    if (codeCount > limit) m_call.countOverflow = true;
    if (count > limit) count = limit;
    if (count == 0) {
      // With no entry to show, one record still goes out to carry the status A0.
      AddressRecord& record = NewRecord();
      std::memset(record.elementInputStatus, '0', 20);
      std::memset(record.elementResultStatus, '0', 20);
      record.elementInputStatus[20] = record.elementResultStatus[20] = '\0';
      record.resultTexts[kElementRelevance].AssignLatin1("00000000000000000000", 20);
      std::strcpy(record.shortStatus, "A0");
    }
    for (std::uint64_t j = 0; j < count; ++j) {
      // The status texts belong to the builder and are reused, so each entry starts from zeros; 20
      // positions are followed by the terminator.
      std::memset(m_relevance, '0', 20);
      std::memset(m_resultStatus, '0', 20);
      m_relevance[20] = m_resultStatus[20] = '\0';
      // Position 18 is set for each entry, whatever its keys hold.
      m_relevance[18] = '1';
      m_resultStatus[18] = 'E';
      m_record = &NewRecord();
      const AddressCodeEntry& entry = entries[j];
      if (!entry.postal.IsEmpty()) Walk(entry.postal, nullptr, kPostal);
      Walk(entry.area, nullptr, kArea);
      Walk(entry.delivery, &entry.number, kDelivery);
      // The walks have filled the status texts by now; copying them earlier would lose the marks.
      m_record->resultTexts[kElementRelevance].AssignLatin1(m_relevance, 20);
      std::memcpy(m_record->elementResultStatus, m_resultStatus, 21);
      std::memset(m_record->elementInputStatus, '0', 20);
      m_record->elementInputStatus[20] = '\0';
      std::strcpy(m_record->shortStatus, "A1");
      m_record->keyEntries.Assign(m_call.input->keyEntries);
    }
    // The split comes before the last loop so that the records it appends get their percentage and
    // mailability score as well.
    SplitNumberRanges(m_results, m_call.maxResultCount, &m_call.countOverflow);
    const bool jpnAza = m_call.input->addressCodeType == kAddressCodeJpnChoumeiAza;
    for (std::uint64_t i = 0; i < m_results.Count(); ++i) {
      AddressRecord& record = m_results[i];
      record.resultTexts[kResultPercentage].AssignLatin1("100.00", 6);
      record.mailabilityScore = jpnAza && m_call.input->GetStreetCount() == 0 ? 0 : 5;
    }
  }

 private:
  enum TextKind { kPostal, kArea, kDelivery };

  AddressRecord& NewRecord() {
    AddressRecord& record = m_results.AppendNew();
    record.elementPresence = 0;
    record.secondWord = 8;
    const std::uint64_t i = record.AddCountryEntry(1, 0);
    record.SetCountryIndex(i, m_call.country);
    const std::string_view code = CountryAlpha3Code(m_call.country);
    UniString text;
    text.AssignLatin1(code.data(), static_cast<std::uint32_t>(code.size()));
    record.SetCountryElementListText(i, 3, text);
    return record;
  }

  // Picks the status position for an element: the first one for level 1 or when there is no
  // second, otherwise the second, which the deeper levels share. A locality key starting with "L3"
  // has flags 4 and marks position 3. The relevance becomes '1' unless the key's character at
  // relevanceAt is '0' or missing; -1 sets it without looking at the key.
  void Mark(int firstPosition, int secondPosition, std::uint32_t flags, const UniString& key,
            int relevanceAt) {
    const int at = flags == 1 || secondPosition < 0 ? firstPosition : secondPosition;
    m_resultStatus[at] = 'F';
    const std::uint32_t relevance = relevanceAt < 0 ? '1' : KeyChar(key, relevanceAt);
    if (relevance != 0 && relevance != '0') m_relevance[at] = '1';
  }

  // Stores the value's pieces ('_'-separated) as lists `lists` of entry i.
  template <typename Set>
  static void Pieces(const UniString& value, std::initializer_list<int> lists, Set set) {
    // The order of the list numbers decides where each piece goes. For a locality, "A_B" puts "A"
    // in list 4 and "B" in list 1, and lists 5 and 6 get empty texts.
    UniString rest(value);
    for (int list : lists) set(list, TakePiece(rest, '_'));
  }

  // A text holds its values, a currency sign and then the keys, both parted by '|' and read in
  // step: the first key describes the first value. The first letter of a key chooses the Add
  // method, and the kind of text decides which letters count; others are passed over.
  void Walk(const UniString& text, const UniString* numbers, TextKind kind) {
    UniString values(text);
    UniString keys = UniString::TakeTailAt(kCurrencySign, values);
    // An unchanged length shows that nothing was split off, so the text has no keys. Empty texts
    // end here too.
    if (values.GetCharLength() == text.GetCharLength()) return;  // no separator
    UniString numberRest = numbers != nullptr ? *numbers : UniString();
    std::uint32_t lastElement = 0;  // the last 'L', 'P' or 'A' key of the text
    for (;;) {
      const UniString value = TakePiece(values, '|');
      const UniString key = TakePiece(keys, '|');
      // A number is taken for each pair, even when its key has no use for one, so that later
      // numbers stay with their values. For numbers "5", currency sign, "7", the first pair gets 5
      // and the second 7.
      const UniString number = numbers != nullptr ? TakePiece(numberRest, kCurrencySign) : UniString();
      // This ends the loop when the pairs run out, and also at an empty piece in the middle.
      if (value.IsEmpty() || key.IsEmpty()) return;
      const std::uint32_t letter = KeyChar(key, 0);
      if (kind == kPostal) {
        if (letter == 'P') AddPostalCode(value, key);
      } else if (kind == kArea) {
        if (letter == 'L') AddLocality(value, key);
        if (letter == 'P') AddProvince(value, key);
        // An alias counts only when the last L, P or A key before it was an L or P, so a second
        // alias in a row is passed over.
        if (letter == 'A' && (lastElement == 'L' || lastElement == 'P')) {
          AddAlias(value, key, lastElement == 'L');
        }
        if (letter == 'L' || letter == 'P' || letter == 'A') lastElement = letter;
      } else {
        if (letter == 'S') AddStreet(value, key, number);
        if (letter == 'B') AddBuilding(value, key, number);
        if (letter == 'U') AddSubBuilding(value, key, number);
        if (letter == 'D') AddDeliveryService(value, key, number);
        if (letter == 'O') AddOrganization(value, key);
      }
    }
  }

  void AddPostalCode(const UniString& value, const UniString& key) {
    AddressRecord& r = *m_record;
    const std::uint64_t i = r.AddPostalCodeEntry(1);
    r.SetPostalCodeAttr2(i, kEntryAttribute);
    UniString rest(value);
    const UniString first = TakePiece(rest, '_');
    r.SetPostalCodeElementListText(i, 3, first);
    r.SetPostalCodeElementListText(i, 4, TakePiece(rest, '_'));
    // For this code type, list 1 gets the code followed by a blank and the Japanese postal mark,
    // U+3012.
    if (m_call.input->addressCodeType == kAddressCodeJpnChoumeiAza && m_call.postalMarkScript) {
      UniString marked(first);
      marked.AppendAscii(" ");
      marked.AppendCodePoint(0x3012);
      r.SetPostalCodeElementListText(i, 1, marked);
    }
    Mark(0, -1, 1, key, -1);
  }

  void AddLocality(const UniString& value, const UniString& key) {
    AddressRecord& r = *m_record;
    const std::uint32_t flags = LevelFlags(key, false);
    const std::uint64_t i = r.AddLocalityEntry(flags);
    r.SetLocalityAttr2(i, kEntryAttribute);
    Pieces(value, {4, 1, 5, 6}, [&](int e, const UniString& p) { r.SetLocalityElementListText(i, e, p); });
    // The relevance character sits at index 5 in locality keys but at index 4 in province keys, so
    // the offsets of the Mark calls are not interchangeable.
    Mark(2, 3, flags, key, 5);
  }

  void AddProvince(const UniString& value, const UniString& key) {
    AddressRecord& r = *m_record;
    const std::uint32_t flags = LevelFlags(key, false);
    const std::uint64_t i = r.AddProvinceEntry(flags);
    r.SetProvinceAttr2(i, kEntryAttribute);
    Pieces(value, {5, 3, 6, 2}, [&](int e, const UniString& p) { r.SetProvinceElementListText(i, e, p); });
    Mark(4, 5, flags, key, 4);
  }

  // The English alias of the last locality or province key.
  void AddAlias(const UniString& value, const UniString& key, bool locality) {
    // Without an English number from the file's language list there is nothing to compare the
    // alias with.
    if (!m_call.englishLanguage || m_englishNumber == 0) return;
    const std::uint32_t c = KeyChar(key, 3);
    // The language number of the key is a single digit, so an English number above 9 matches no
    // alias.
    if (c < '0' || c > '9' || c - '0' != m_englishNumber) return;
    AddressRecord& r = *m_record;
    const std::uint32_t flags = LevelFlags(key, false);
    if (locality) {
      // The alias does not add an entry: it writes over the lists of the one found at its level,
      // and is dropped when there is none.
      const std::uint64_t i = r.FindLocalityEntryByLevel(flags, true);
      if (i == AddressRecord::kNotFound) return;
      r.SetLocalityAttr2(i, kEntryAttribute);
      Pieces(value, {4, 1, 5, 6}, [&](int e, const UniString& p) { r.SetLocalityElementListText(i, e, p); });
    } else {
      const std::uint64_t i = r.FindProvinceEntryByLevel(flags, true);
      if (i == AddressRecord::kNotFound) return;
      r.SetProvinceAttr2(i, kEntryAttribute);
      Pieces(value, {5, 3, 6, 2}, [&](int e, const UniString& p) { r.SetProvinceElementListText(i, e, p); });
    }
  }

  // The number piece of a street: "\-" is a plain hyphen; a trailing '-'
  // or '+' opens the range to the L nines (or nines ending in 8); a trailing
  // '~' keeps the odd-and-even mark before the nines; inner '+' and '~'
  // become '-'.
  UniString NormalizeStreetNumber(const UniString& piece) const {
    UniString n(piece);
    if (n.IsEmpty()) return n;
    // The escaped hyphen has to be handled first, and the return keeps the result from being read
    // as an open range: "5\-7" becomes "5-7".
    if (n.FindAscii("\\-", 0) >= 0) {
      n.RemoveCodePoint('\\');
      return n;
    }
    // With five range digits, "12-" becomes "12-99999" and "12+" becomes "12-99998".
    if (n.EndsWithAscii("-")) n.Append(m_nines);
    if (n.EndsWithAscii("+")) {
      n.Truncate(static_cast<std::int32_t>(n.GetCharLength()) - 1);
      n.AppendAscii("-");
      n.Append(m_ninesEight);
    } else if (n.FindChar('+', 0) >= 1) {
      n.ReplaceCodePoint('+', '-');
    }
    if (n.EndsWithAscii("~")) {
      // "13~" becomes "13~99999". The '~' must survive here because SplitNumberRanges finds its
      // ranges by it; an inner one, as in "3~9", turns into '-' and is not split.
      n.Append(m_nines);
    } else if (n.FindChar('~', 0) >= 1) {
      n.ReplaceCodePoint('~', '-');
    }
    return n;
  }

  void AddStreet(const UniString& value, const UniString& key, const UniString& number) {
    AddressRecord& r = *m_record;
    const std::uint32_t flags = LevelFlags(key, false);
    const std::uint64_t i = r.AddStreetEntry(flags, 0, 0);
    r.SetStreetAttr3(i, kEntryAttribute);
    Pieces(value, {3, 5, 2, 6, 4, 9}, [&](int e, const UniString& p) { r.SetStreetElementListText(i, e, p); });
    Mark(6, 7, flags, key, 5);
    const UniString n = NormalizeStreetNumber(number);
    // A street without a number gets no part, and positions 8 and 9 keep their zeros.
    if (!n.IsEmpty()) {
      r.SetStreetAttr2(i, 1);
      const std::uint64_t part = r.AddStreetPart(i, flags, 0);
      r.SetStreetPartElementListText(i, part, 0, n);
      const int at = flags == 1 ? 8 : 9;
      m_resultStatus[at] = 'F';
      m_relevance[at] = '1';
    }
    // Streets set bit 2 and delivery services bit 1; NewRecord starts the field at 0, so the bits
    // add up over the keys of one entry.
    r.elementPresence |= 2;
  }

  void AddBuilding(const UniString& value, const UniString& key, const UniString& number) {
    AddressRecord& r = *m_record;
    const std::uint32_t flags = LevelFlags(key, false);
    const std::uint64_t i = r.AddBuildingEntry(flags, 0, 0);
    r.SetBuildingAttr3(i, kEntryAttribute);
    Pieces(value, {2, 4, 1, 5, 3, 8}, [&](int e, const UniString& p) { r.SetBuildingElementListText(i, e, p); });
    if (!number.IsEmpty()) {
      // The number goes in unchanged, without the range handling of streets, and is stored twice:
      // in a list of the building and in a part of its own.
      r.SetBuildingElementListText(i, 6, number);
      const std::uint64_t part = r.AddBuildingPart(i);
      r.SetBuildingPartElementListText(i, part, 0, number);
    }
    Mark(12, 13, flags, key, 4);
  }

  void AddSubBuilding(const UniString& value, const UniString& key, const UniString& number) {
    AddressRecord& r = *m_record;
    const std::uint32_t flags = LevelFlags(key, false);
    const std::uint64_t i = r.AddSubBuildingEntry(flags, 0, 0);
    r.SetSubBuildingAttr3(i, kEntryAttribute);
    Pieces(value, {2, 1, 3, 6}, [&](int e, const UniString& p) { r.SetSubBuildingElementListText(i, e, p); });
    if (!number.IsEmpty()) {
      r.SetSubBuildingElementListText(i, 4, number);
      const std::uint64_t part = r.AddSubBuildingPart(i);
      r.SetSubBuildingPartElementListText(i, part, 0, number);
    }
    Mark(14, 15, flags, key, 5);
  }

  void AddDeliveryService(const UniString& value, const UniString& key, const UniString& number) {
    AddressRecord& r = *m_record;
    // Level 1 marks position 10 and deeper levels position 11.
    const std::uint32_t flags = LevelFlags(key, false);
    const std::uint64_t i = r.AddDeliveryServiceEntry(flags);
    r.SetDeliveryServiceAttr3(i, kEntryAttribute);
    Pieces(value, {1}, [&](int e, const UniString& p) { r.SetDeliveryServiceElementListText(i, e, p); });
    if (!number.IsEmpty()) {
      r.SetDeliveryServiceElementListText(i, 5, number);
      const std::uint64_t part = r.AddDeliveryServicePart(i);
      r.SetDeliveryServicePartElementListText(i, part, 0, number);
    }
    r.elementPresence |= 1;
    Mark(10, 11, flags, key, 4);
  }

  void AddOrganization(const UniString& value, const UniString& key) {
    AddressRecord& r = *m_record;
    // The true argument folds levels '4' to '6' into the first, and an organization has no number.
    const std::uint32_t flags = LevelFlags(key, true);
    const std::uint64_t i = r.AddOrganizationEntry(flags, 0);
    r.SetOrganizationAttr2(i, kEntryAttribute);
    Pieces(value, {2, 1, 3}, [&](int e, const UniString& p) { r.SetOrganizationElementListText(i, e, p); });
    Mark(16, 17, flags, key, 3);
  }

  AddressCodeCall& m_call;
  AddressRecordList& m_results;
  UniString m_nines;
  UniString m_ninesEight;
  // 0 means that no English number is known.
  std::uint32_t m_englishNumber;
  // The record being filled; Build sets it before the walks, and the Add methods depend on it.
  AddressRecord* m_record = nullptr;
  char m_relevance[21];
  char m_resultStatus[21];
};

// Reads an unsigned decimal text; false when it is empty or not all digits
// or too large.
bool ParseDecimal(const UniString& text, std::uint64_t* value) {
  const std::uint32_t n = text.GetCharLength();
  // Eighteen digits stay below the limit of 64 bits, so the sum cannot overflow. A refused text
  // leaves *value untouched.
  if (n == 0 || n > 18) return false;
  std::uint64_t v = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t c = text.CodePointAt(static_cast<std::int32_t>(i));
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *value = v;
  return true;
}

UniString RangeText(std::uint64_t low, std::uint64_t high) {
  // Two numbers of up to 20 digits, the hyphen and the terminator need 42 bytes.
  char text[48];
  std::snprintf(text, sizeof text, "%llu-%llu", static_cast<unsigned long long>(low),
                static_cast<unsigned long long>(high));
  UniString out;
  out.AssignLatin1(text, static_cast<std::uint32_t>(std::strlen(text)));
  return out;
}

// The lookup in the country's address-code file.
class CodeFileReader {
 public:
  CodeFileReader(const AddressCodeDatabaseFile& file, AddressCodeCall& call)
      : m_file(file), m_call(call) {}

  // (record number, kind), or (0, 0).
  std::pair<std::uint32_t, int> FindCodeRecord(const UniString& code, std::uint32_t type) const {
    // The row of the code type settles the outcome: its first kind, then its second if it has one.
    // A UDPRN is looked up in kind 1 and then in kind 2 under the same prefix. Record number 0
    // stands for not found, also for a type without a row.
    for (const CodeType& t : kCodeTypes) {
      if (t.value != type) continue;
      std::uint32_t r = Find(code, t.prefix, t.kind);
      if (r != 0) return {r, t.kind};
      if (t.secondKind != 0) {
        r = Find(code, t.prefix, t.secondKind);
        if (r != 0) return {r, t.secondKind};
      }
      return {0, 0};
    }
    return {0, 0};
  }

  // Reads the entries of record r of kind k: at most `keep` of its n.
  std::vector<AddressCodeEntry> ReadEntries(std::uint32_t r, int k, std::uint64_t keep,
                                            std::uint64_t* n) const {
    std::vector<AddressCodeEntry> entries;
    // Kinds 1 to 3 have their records in tables 16 to 18.
    const RecordBytes<24> record = m_file.View<RecordBytes<24>>(15 + k).GetElement(m_call.cache, r);
    *n = record.U32(0);
    const std::uint64_t count = *n;
    const auto ids = m_file.View<StoredId>(11);
    // These are byte offsets into the id table, divided by 4 below to give positions. The order is
    // area, postal code, delivery, and the reads from lists[] further down depend on it.
    const std::uint32_t offsets[3] = {record.U32(4), record.U32(8), record.U32(12)};  // A, C, B
    if (count != 0) {
      // The range is checked for the full count, not just for the entries that are kept.
      for (std::uint32_t offset : offsets) ids.CheckRange(offset / 4, count);
    }
    const std::uint64_t m = count < keep ? count : keep;
    ZBRL::Allocator* a = m_call.allocator;
    RangeBuffer<StoredId> lists[3] = {RangeBuffer<StoredId>(a, 1), RangeBuffer<StoredId>(a, 1),
                                      RangeBuffer<StoredId>(a, 1)};
    for (int l = 0; l < 3; ++l) {
      if (m != 0) ids.GetRange(m_call.cache, offsets[l] / 4, m, lists[l]);
    }
    const auto chars = m_file.View<std::uint8_t>(10);
    const CharsetCode charset = m_file.GetTextEncoding();
    entries.resize(m);
    for (std::uint64_t i = 0; i < m; ++i) {
      // Postal texts are read with the fixed encoding 9, the other two with the encoding of the
      // file.
      entries[i].postal = ReadLookupString(a, m_call.cache, m_file.View<LookupSlot>(14), chars,
                                           IdValue(lists[1][i]), 9);
      entries[i].area = ReadLookupString(a, m_call.cache, m_file.View<LookupSlot>(13), chars,
                                         IdValue(lists[0][i]), charset);
      entries[i].delivery = ReadLookupString(a, m_call.cache, m_file.View<LookupSlot>(15), chars,
                                             IdValue(lists[2][i]), charset);
    }
    for (RangeBuffer<StoredId>& list : lists) list.ReleaseStorage();
    // The record text: one number text per entry, '|'-separated.
    const std::uint32_t textOffset = record.U32(16);
    const std::uint32_t textLength = record.U32(20);
    // Without a record text the entries go back with empty numbers.
    if (count == 0 || textLength == 0) return entries;
    const auto textView = m_file.View<std::uint8_t>(12);
    textView.CheckRange(textOffset, textLength);
    RangeBuffer<std::uint8_t> bytes(a != nullptr ? a : ZBRL::GetDefaultAllocator(), 0);
    textView.GetRange(m_call.cache, textOffset, textLength, bytes);
    UniString text;
    text.AssignLatin1(reinterpret_cast<const char*>(bytes.Data()), textLength);
    bytes.ReleaseStorage();
    // The pieces line up with the entries by position. When the text runs out early, the remaining
    // entries keep an empty number.
    for (std::uint64_t j = 0; j < m && !text.IsEmpty(); ++j) {
      entries[j].number = TakePiece(text, '|');
    }
    return entries;
  }

  // The language list has the form "1;DEU|2;ENG", for which the result is 2. A missing ENG gives
  // 0, and so does one whose number is empty or not all digits.
  std::uint32_t EnglishNumber() const {
    const char* list = m_file.Header().languageList;
    while (*list != '\0') {
      const char* semicolon = std::strchr(list, ';');
      if (semicolon == nullptr) break;
      std::uint32_t number = 0;
      bool digits = semicolon != list;
      for (const char* c = list; c < semicolon; ++c) {
        if (*c < '0' || *c > '9') digits = false;
        else number = number * 10 + static_cast<std::uint32_t>(*c - '0');
      }
      const char* bar = std::strchr(semicolon + 1, '|');
      const std::size_t length = bar != nullptr ? static_cast<std::size_t>(bar - semicolon - 1)
                                                : std::strlen(semicolon + 1);
      // The length is tested first, so a longer name that begins with ENG does not match and a
      // shorter one is not read past its end.
      if (length == 3 && std::memcmp(semicolon + 1, "ENG", 3) == 0) return digits ? number : 0;
      if (bar == nullptr) break;
      list = bar + 1;
    }
    return 0;
  }

 private:
  // Builds the key from the two prefix bytes and the encoded code, then asks the index of the
  // kind. A code that cannot be encoded or is too long gives 0, the same as one that is not in the
  // index.
  std::uint32_t Find(const UniString& code, const char* prefix, int kind) const {
    char key[4096];
    std::memcpy(key, prefix, 2);
    std::uint32_t size = sizeof key - 2;
    if (code.EncodeToBuffer(key + 2, size, 4) != 0) return 0;
    // After the call, size counts the terminator, which is not part of the key: a code of 8 digits
    // gives size 9 and a key of 10 bytes.
    const std::uint64_t length = 2 + (size == 0 ? 0 : size - 1);
    if (length > kMaxKeyBytes) return 0;
    return m_file.Index(kind - 1).Find(m_call.cache, reinterpret_cast<const std::uint8_t*>(key),
                                        length);
  }

  const AddressCodeDatabaseFile& m_file;
  AddressCodeCall& m_call;
};

void Message(AddressCodeCall& call, const AddressCodeDatabaseFile* file) {
  if (call.message == nullptr) return;
  const std::string_view code = CountryAlpha3Code(call.country);
  if (file == nullptr) {
    // A string_view need not end in a terminator, so its length is passed along with it.
    std::snprintf(call.message, kExtendedMessageBytes, "Country: %.*s",
                  static_cast<int>(code.size()), code.data());
  } else {
    std::snprintf(call.message, kExtendedMessageBytes, "Country: %.*s\nFilename: %s",
                  static_cast<int>(code.size()), code.data(), file->GetPath());
  }
}

}  // namespace

// Turns a range marked with '~' in the first street's first part into two records, the odd numbers
// in place and the even ones in a copy at the end of the list. Texts that are not two rising plain
// numbers stay as they are.
void SplitNumberRanges(AddressRecordList& results, std::uint32_t maxResultCount,
                       bool* countOverflow) {
  // The count is taken before the loop, so appended copies are not visited.
  const std::uint64_t n = results.Count();
  for (std::uint64_t i = 0; i < n; ++i) {
    AddressRecord& record = results[i];
    if (record.GetStreetCount() == 0 || record.GetStreetPartCount(0) == 0) continue;
    const UniString text = record.GetStreetPartElementList(0, 0, 0).JoinText();
    if (text.FindChar('~', 0) < 1) continue;
    UniString low(text);
    const UniString highText = UniString::TakeTailAt('~', low);
    std::uint64_t lo, hi;
    if (!ParseDecimal(low, &lo) || !ParseDecimal(highText, &hi) || lo >= hi) continue;
    // "4~10" gives 5-9 here and 4-10 in the copy; "13~99999" gives 13-99999 and 14-99998. Since
    // low is less than high, both halves hold at least one number.
    record.SetStreetPartElementListText(0, 0, 0,
                                        RangeText(lo % 2 == 1 ? lo : lo + 1,
                                                  hi % 2 == 1 ? hi : hi - 1));
    // When the list is full the pass ends: the current record keeps its odd half, later ones keep
    // their '~', and the overflow flag reports it.
    if (results.Count() >= maxResultCount || results.Count() >= AddressRecordList::kCapacity) {
      *countOverflow = true;
      return;
    }
    AddressRecord& copy = results.AppendNew();
    // The source is fetched from the list again, because the list has grown since the reference
    // was taken.
    copy.Assign(results[i]);
    copy.SetStreetPartElementListText(0, 0, 0,
                                      RangeText(lo % 2 == 1 ? lo + 1 : lo,
                                                hi % 2 == 1 ? hi - 1 : hi));
  }
}

void BuildAddressCodeResults(AddressCodeCall& call, const AddressCodeEntry* entries,
                             std::uint64_t entryCount, std::uint64_t codeEntryCount,
                             std::uint32_t rangeDigits, std::uint32_t englishNumber) {
  ResultBuilder(call, rangeDigits, englishNumber).Build(entries, entryCount, codeEntryCount);
}

std::int32_t LookupAddressCode(AddressCodeCall& call) {
  const AddressCodeDatabaseFile* file =
      call.manager != nullptr ? call.manager->GetAddressCodeDatabase(call.country) : nullptr;
  // These failures return before the result list is cleared, so its old contents remain; the
  // process status and the message describe the problem.
  if (file == nullptr || file->GetStatus() != kOpenOk) {
    const std::int32_t s = file != nullptr ? file->GetStatus() : kOpenNoObject;
    SetStatus(call.processStatus, s == kOpenDamaged ? "N4" : s == kOpenBadVersion ? "N5" : "N2");
    Message(call, file);
    return s == kOpenDamaged ? kStatusDatabaseCorrupt
           : s == kOpenBadVersion ? kStatusDatabaseVersion
                                  : kStatusDatabaseNotFound;
  }
  call.countOverflow = false;
  call.results->Clear();
  if (Served(call.country)) {
    CodeFileReader reader(*file, call);
    const auto [record, kind] =
        reader.FindCodeRecord(call.input->addressCode, call.input->addressCodeType);
    std::vector<AddressCodeEntry> entries;
    std::uint64_t n = 0;
    std::uint32_t english = 0;
    if (record != 0) {
      // Limits the reading to what can be returned, while n still receives the full number of
      // entries for the overflow test.
      std::uint64_t keep = call.maxResultCount;
      if (keep > AddressRecordList::kCapacity) keep = AddressRecordList::kCapacity;
      entries = reader.ReadEntries(record, kind, keep, &n);
      // The language list is searched only when a record was found and English texts are wanted.
      if (call.englishLanguage) english = reader.EnglishNumber();
    }
    // Also runs when the code was not found: the entries are then empty, and the builder adds its
    // A0 record.
    BuildAddressCodeResults(call, entries.data(), entries.size(), n, file->Header().rangeDigits,
                            english);
  }
  if (call.results->Count() != 0) {
    std::memcpy(call.processStatus, (*call.results)[0].shortStatus, 2);
    call.processStatus[2] = '\0';
  } else {
    // Left empty when there is no record, as for a country that is not served.
    call.processStatus[0] = '\0';
  }
  // An unknown code also returns 0; callers tell it from a hit by the process status, A0 against
  // A1.
  return 0;
}

}  // namespace QV

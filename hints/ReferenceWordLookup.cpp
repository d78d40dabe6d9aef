// The reference word look-up of the hint parser: keys of a word in the
// street and locality word indexes, the name lists of the word entries, and
// the comparison of the word with the names of one type.

#include <new>

#include "hints/HintWordChecker.h"
#include "match/standardise/WordStandardizer.h"
#include "refdata/AddressDatabaseFile.h"
#include "refdata/DatabaseTables.h"
#include "refdata/LookupString.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Counts characters, not key text: FindWordEntry cuts a longer key before it asks an index, so a
// 30-character key is looked up by its first 28.
constexpr std::uint32_t kMaxKeyCharacters = 28;
// Tables of the word look-up: word entries (street, locality), name slots
// (street, locality), the name text pool.
constexpr int kStreetEntries = 16;
constexpr int kLocalityEntries = 18;
constexpr int kStreetSlots = 13;
constexpr int kLocalitySlots = 15;
constexpr int kNameText = 10;
constexpr int kStreetIndex = 0;
constexpr int kLocalityIndex = 2;
constexpr char16_t kTypeSeparator = 0x00A4;

}  // namespace

UniString ReferenceWordLookup::FirstKey(ZBRL::Allocator* allocator, const UniString& word,
                                        std::int32_t country) {
  UniString key(allocator, word);
  // The conversions come before upper-casing, and the class flags are read again after them, so
  // lower-case letters that a conversion brings in are raised too.
  if ((key.GetClassFlags() & CC_NON_LATIN1) != 0) key.ApplyConversionPass(0, 0);
  key.ApplyConversionPass(1, country);
  if ((key.GetClassFlags() & CC_LOWER) != 0) key.ToUpper();
  key.RemoveCodePoint(0x20);
  key.ApplyFilterPass(0);
  key.TrimFull();
  return key;
}

UniString ReferenceWordLookup::SecondKey(ZBRL::Allocator* allocator, const UniString& k1) {
  UniString key(allocator, k1);
  key.CollapseRepeatedCharsAll();
  return key;
}

// Traced for MANCHESTER, if filter pass 11 leaves the tail as it is: the head is MANC, the tail
// HESTER loses its vowels and becomes HSTR, and the key is HSTRMANC. A key of four characters or
// fewer skips the move and only gets the even-length cut.
UniString ReferenceWordLookup::ThirdKey(ZBRL::Allocator* allocator, const UniString& k1) {
  UniString key(allocator, k1);
  if (key.GetCharLength() > 12) key.Truncate(12);
  if (key.GetCharLength() > 4) {
    UniString head = UniString::ConstructSubstring(key, 0, 4);
    UniString tail(allocator);
    // The pointer borrows key's units, so key must stay unchanged until the loop is done; that is
    // why the tail is collected in a string of its own.
    const char16_t* u = key.GetUnits();
    for (std::uint32_t i = 4; i < key.GetUnitLength(); ++i) {
      const char16_t c = u[i];
      if (c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U') continue;
      tail.AppendUtf16N(&u[i], 1);
    }
    tail.ApplyFilterPass(11);
    tail.Append(head);
    key = tail;
  }
  // The cut follows the move, so an odd key loses the last of its moved letters: LONDON gives N
  // and LOND, five characters, and ends as NLON. A one-character key becomes empty, which
  // FindWordEntry answers with 0.
  if (key.GetCharLength() % 2 == 1) key.Truncate(static_cast<std::int32_t>(key.GetCharLength()) - 1);
  return key;
}

namespace {

// A word or a name made ready for comparison.
void NormalizeForComparison(UniString& text, std::int32_t country) {
  // Converts and upper-cases as FirstKey does, but keeps the blanks between words, because Compare
  // works on the separate words of a text.
  if ((text.GetClassFlags() & CC_NON_LATIN1) != 0) text.ApplyConversionPass(0, 0);
  text.ApplyConversionPass(1, country);
  if ((text.GetClassFlags() & CC_LOWER) != 0) text.ToUpper();
  const char16_t* u = text.GetUnits();
  auto isMark = [](char16_t c) { return c == u'_' || c == u')' || c == u'(' || c == u'^'; };
  bool marked = false;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) marked = marked || isMark(u[i]);
  if (marked) {
    UniString out(text.GetAllocator());
    const char16_t blank = u' ';
    for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
      // A mark turns into a blank instead of vanishing, so OAK(MAIN) stays two words; the collapse
      // and trim below remove the surplus blanks. The source units stay valid because text is
      // replaced only after the loop.
      out.AppendUtf16N(isMark(u[i]) ? &blank : &u[i], 1);
    }
    text = out;
  }
  text.CollapseRuns(0x20);
  text.TrimFull();
}

// The next "|"-separated field of [p, end) into `field`; p moves past it.
void NextField(const char16_t*& p, const char16_t* end, const char16_t*& field,
               std::uint32_t& length) {
  field = p;
  while (p < end && *p != u'|') ++p;
  // An empty field and an exhausted list both give length 0. For S1|A2 the calls yield S1, then
  // A2, then length 0 with p resting at the end.
  length = static_cast<std::uint32_t>(p - field);
  if (p < end) ++p;
}

}  // namespace

ReferenceWordLookup::ReferenceWordLookup(ZBRL::Allocator* allocator,
                                         const AddressDatabaseFile* database, ContextCache* cache,
                                         std::int32_t country)
    : m_allocator(allocator),
      m_database(database),
      m_cache(cache),
      m_country(country),
      m_region(ZBRL::MemoryRegion::ConstructFromParent(allocator, false, kRegionBytes,
                                                       kRegionName)) {
  // The destructor does not run when a constructor throws, so the catch blocks undo by hand what
  // was built so far. The region is a finished member by then and is destroyed by the language.
  void* library = ZBRL::Allocate(&m_region, sizeof(MatchingLibrary));
  try {
    m_library = new (library) MatchingLibrary(&m_region, country, 2);
  } catch (...) {
    m_region.Free(library, sizeof(MatchingLibrary));
    throw;
  }
  void* list = nullptr;
  try {
    list = ZBRL::Allocate(&m_region, sizeof(ZBRL::PointerList<void*>));
    m_pointers = new (list) ZBRL::PointerList<void*>(&m_region, 1);
    m_pointers->ReserveExactly(kPointerRoom);
  } catch (...) {
    // The two pointers show how far the set-up came: m_pointers is set once the list is
    // constructed, list once its memory is there. If reserving the room fails, the list is both
    // destroyed and freed; if its constructor fails, only the memory goes back.
    if (m_pointers != nullptr) m_pointers->~PointerList();
    if (list != nullptr) m_region.Free(list, sizeof(ZBRL::PointerList<void*>));
    m_library->~MatchingLibrary();
    m_region.Free(library, sizeof(MatchingLibrary));
    throw;
  }
}

ReferenceWordLookup::~ReferenceWordLookup() {
  // Both objects live on m_region, which is destroyed after this body has run, so they must be
  // taken down here while it can still take their memory back.
  m_pointers->Clear();
  m_pointers->~PointerList();
  m_region.Free(m_pointers, sizeof(ZBRL::PointerList<void*>));
  m_library->~MatchingLibrary();
  m_region.Free(m_library, sizeof(MatchingLibrary));
}

// Tries the keys in order and stops at the first one indexed. Later keys are not tried even if
// that entry's names score badly afterwards. A database with a nonzero status is treated like
// none.
std::uint32_t ReferenceWordLookup::FindWordEntry(int k, const UniString& word, bool thirdKey) {
  if (m_database == nullptr || m_database->GetStatus() != 0) return 0;
  auto find = [&](const UniString& key) -> std::uint32_t {
    if (key.IsEmpty()) return 0;
    if (key.GetCharLength() <= kMaxKeyCharacters) {
      return m_database->Index(k).FindText(m_cache, key);
    }
    // A name longer than an index key is keyed under its first letters.
    UniString cut(&m_region, key);
    // Cuts a copy, because the first key is still needed whole: the second key is collapsed from
    // its full length and may use characters beyond the cut.
    cut.Truncate(kMaxKeyCharacters);
    return m_database->Index(k).FindText(m_cache, cut);
  };
  ZBRL::Allocator* a = &m_region;
  const UniString k1 = FirstKey(a, word, m_country);
  std::uint32_t entry = find(k1);
  if (entry != 0) return entry;
  entry = find(SecondKey(a, k1));
  if (entry != 0 || !thirdKey) return entry;
  return find(ThirdKey(a, k1));
}

std::int32_t ReferenceWordLookup::ScoreEntry(const UniString& word, std::uint32_t entry,
                                             int entries, int slots, char letter,
                                             std::int32_t digit, bool alternative,
                                             MatchResult& detail) {
  const RecordBytes<16> record =
      m_database->View<RecordBytes<16>>(entries).GetElement(m_cache, entry);
  const std::uint32_t count = record.U32(4);
  const std::uint32_t stored = record.U32(8);
  // The marker for a missing list is not a position, so it is replaced before ReadIds gets the
  // offset.
  const std::uint32_t offset = stored == kNoListOffset ? 0 : stored;
  const DatabaseTables tables{&m_region, m_database, m_cache};
  RangeBuffer<StoredId> ids(&m_region, 1);
  tables.ReadIds(offset, count, ids);
  std::int32_t best = 0;
  // One best runs through all the ids of the entry, so a perfect score in one name list spares the
  // remaining ones.
  for (std::uint64_t i = 0; i < ids.Count() && best < 1000000; ++i) {
    const std::uint32_t id = IdValue(ids[i]);
    const UniString names =
        ReadLookupString(&m_region, m_cache, m_database->View<LookupSlot>(slots),
                         m_database->View<std::uint8_t>(kNameText), id,
                         m_database->GetTextEncoding());
    if (names.IsEmpty()) continue;
    ScoreTypedNames(word, names, letter, digit, alternative, best, detail);
  }
  return best;
}

std::int32_t ReferenceWordLookup::LookupStreetWord(const UniString& word, std::int32_t digit,
                                                   bool street, bool building, bool delivery,
                                                   MatchResult& detail) {
  (void)delivery;
  const bool third = m_country == Country::kGBR || m_country == Country::kUSA;
  const std::uint32_t entry = FindWordEntry(kStreetIndex, word, third);
  if (entry == 0) return 0;
  const char letter = street ? kStreetLetter : building ? kBuildingLetter : kDeliveryLetter;
  // The street flag also selects the comparer: names of letter S go through the filtered
  // token-list comparison, buildings and delivery services through the plain one.
  return ScoreEntry(word, entry, kStreetEntries, kStreetSlots, letter, digit, street, detail);
}

std::int32_t ReferenceWordLookup::LookupLocalityWord(const UniString& word, MatchResult& detail,
                                                     std::int32_t digit) {
  const std::uint32_t entry = FindWordEntry(kLocalityIndex, word, false);
  if (entry == 0) return 0;
  return ScoreEntry(word, entry, kLocalityEntries, kLocalitySlots, kLocalityLetter, digit, false,
                    detail);
}

std::int32_t ReferenceWordLookup::Compare(const UniString& a, const UniString& b,
                                          bool alternative, MatchResult& detail,
                                          std::int32_t best) {
  const std::uint64_t mode = m_country == Country::kDEU ? 1 : 2;
  const LanguageGroup languages = MatchingLibrary::GetCountryLanguages(m_country);
  WordStandardizerOf<std::uint16_t> first(&m_region);
  WordStandardizerOf<std::uint16_t> second(&m_region);
  std::uint32_t n1 = 0, n2 = 0;
  // A failed standardisation or a text without words counts as no similarity. The 0 cannot beat
  // best, and detail keeps what it held.
  if (first.StandardizeWithStreetKinds(a, n1, m_country, languages, true, false, mode, 0) != 0 ||
      second.StandardizeWithStreetKinds(b, n2, m_country, languages, true, true, mode, 0) != 0 ||
      n1 == 0 || n2 == 0) {
    return 0;
  }
  const std::int32_t score = alternative ? m_library->CompareTokenListsFiltered(first, second, 1)
                                         : m_library->CompareTokenLists(first, second, 1);
  // Details are fetched right after the comparison they belong to, and only when it beats best, so
  // score and detail stay in step. On a tie the earlier name's details remain.
  if (score > best) {
    if (alternative) {
      m_library->GetFilteredTokenListResult(detail, kMatcher16);
    } else {
      m_library->GetTokenListResult(detail, kMatcher16);
    }
  }
  return score;
}

// Walks names and type codes in step. With OAK|MAIN¤S1|A2, letter S and digit 2, OAK fails on its
// digit, while MAIN is scored because its A repeats the S before it.
void ReferenceWordLookup::ScoreTypedNames(const UniString& word, const UniString& names,
                                          char letter, std::int32_t digit, bool alternative,
                                          std::int32_t& best, MatchResult& detail) {
  UniString w(&m_region, word);
  NormalizeForComparison(w, m_country);
  const char16_t* p = names.GetUnits();
  const char16_t* end = p + names.GetUnitLength();
  const char16_t* split = p;
  while (split < end && *split != kTypeSeparator) ++split;
  if (split == end) return;
  const char16_t* name = p;
  const char16_t* type = split + 1;
  char16_t last = 0;
  while (best < 1000000) {
    const char16_t* field = nullptr;
    std::uint32_t fieldLength = 0;
    const char16_t* code = nullptr;
    std::uint32_t codeLength = 0;
    NextField(name, split, field, fieldLength);
    NextField(type, end, code, codeLength);
    // The type codes end the walk, so names beyond the last code are ignored.
    if (codeLength == 0) break;
    const char16_t l = code[0];
    const bool applies = (l == static_cast<char16_t>(letter) ||
                          (l == u'A' && last == static_cast<char16_t>(letter))) &&
                         codeLength >= 2 && code[1] == static_cast<char16_t>(u'0' + digit);
    // Must come before the skip below: a code with the wrong digit still sets the letter that a
    // following A repeats.
    if (l != u'A') last = l;
    if (!applies) continue;
    UniString n = UniString::ConstructFromUnitsCounted(field, fieldLength);
    NormalizeForComparison(n, m_country);
    if (w.IsEmpty() || n.IsEmpty()) continue;
    const std::int32_t score = Compare(w, n, alternative, detail, best);
    if (score > best) best = score;
  }
}

}  // namespace QV

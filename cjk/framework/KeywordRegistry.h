// KeywordRegistry: the catalogue of the fixed CJK vocabulary a grammar or a
// keyword unit reports: constants (g_kus…) with a copy of their text, and
// word lists (s_akus…) by the address of their first word, each with its
// identifier and a description. Entries keep the order of the reports;
// there is no index and no uniqueness (a unit reported by eight grammars
// gives eight entries).
//
//     KeywordRegistry registry(allocator);
//     registry.AddConstant(g_kusMACAU, Text("\"MACAU\" Hanzi"), Text("g_kusMACAU"));
//     registry.AddWordList(s_akusJoSortL, Text("JO variants sorted"), Text("s_akusJoSortL"));
//
// KeywordEntry and KeywordEntryArray also serve the property writer.
//
// Word-list entries point at static lists that live until the library is
// unloaded: a registry must not outlive them.
//
// Thread-safety: none; one thread fills and reads a registry.

#ifndef QV_CJK_FRAMEWORK_KEYWORDREGISTRY_H
#define QV_CJK_FRAMEWORK_KEYWORDREGISTRY_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/InPlaceArray.h"
#include "text/UniString.h"

namespace QV {

struct KeywordEntry {
  // Flag false, strings empty on the default allocator, no list.
  KeywordEntry() = default;
  // A constant entry: copies of the three strings (each on its source's
  // allocator). Note the order: name before description.
  KeywordEntry(const UniString& value, const UniString& name, const UniString& description)
      : value(value), description(description), name(name) {}
  // A word-list entry: the list's first word, copies of name and
  // description; an empty value on the default allocator.
  KeywordEntry(const UniString* list, const UniString& name, const UniString& description)
      : list(list), description(description), name(name) {}
  KeywordEntry(const KeywordEntry& other) = default;
  KeywordEntry& operator=(const KeywordEntry&) = delete;

  bool flag = false;
  UniString value;
  const UniString* list = nullptr;
  UniString description;
  UniString name;
};

// The entries of a registry or of a property section, held in place.
using KeywordEntryArray = InPlaceArray<KeywordEntry>;

class KeywordRegistry {
 public:
  // Empty: nothing allocated until the first addition.
  explicit KeywordRegistry(ZBRL::Allocator* allocator)
      : m_allocator(allocator), m_entries(allocator, 1) {}
  // A copy of `other` (its allocator, exactly its count of entries).
  KeywordRegistry(const KeywordRegistry& other)
      : m_allocator(other.m_allocator), m_entries(other.m_allocator, other.m_entries) {}
  KeywordRegistry& operator=(const KeywordRegistry&) = delete;

  const KeywordEntryArray& GetEntries() const { return m_entries; }
  void Add(const KeywordEntry& entry) { m_entries.Append(entry); }
  // Entries of a constant (a copy of its text) and of a word list. On a
  // failed allocation the registry keeps what it had.
  void AddConstant(const UniString& constant, const UniString& description,
                   const UniString& name) {
    Add(KeywordEntry(constant, name, description));
  }
  void AddWordList(const UniString* list, const UniString& description, const UniString& name) {
    Add(KeywordEntry(list, name, description));
  }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

  // The registrations of the keyword units (cjk/framework/keywords/): each
  // adds every constant or list of its unit, in the unit's order, with its
  // description and name.
  void RegisterMacauKeywords();
  void RegisterKoreanKeywords();
  void RegisterAnnotationKeywords();
  void RegisterChineseBuildingKeywords();
  void RegisterChineseStreetKeywords();
  void RegisterRoadKeyword();
  void RegisterJapaneseKeywords();
  void RegisterChomeList();
  void RegisterProvinceIsoList();
  void RegisterMachiOrChoList();
  void RegisterJoList();
  // The Korean grammars' units (cjk/kor/keywords/).
  void RegisterKoreanFloorAndNumberWords();
  void RegisterKoreanProvinceNames();
  void RegisterKoreanLocality2NonSuffixList();
  void RegisterKoreanBuildingWords();
  void RegisterKoreanLocality1List();
  void RegisterKoreanLocalitySuffixes();
  void RegisterKoreanDependentLocalitySuffixes();
  void RegisterKoreanHouseNumberWords();
  void RegisterKoreanLocality1NonSuffixList();
  void RegisterKoreanProvinceSuffixes();
  void RegisterKoreanCountryNames();
  void RegisterKoreanLocality2List();
  void RegisterKoreanBuildingHints();
  void RegisterKoreanMetropolitanNames();
  // The Taiwanese grammars' units (cjk/twn/keywords/).
  void RegisterCountryHints();
  void RegisterTaiwanHouseNumberKeywords();
  void RegisterTaiwanSubBuildingKeywords();
  void RegisterTownshipNames();
  void RegisterTownshipKeywords();
  void RegisterTaiwanLocalityKeywords();
  void RegisterLocality1LatinList();
  void RegisterLocalitySuffixLatinList();
  void RegisterTaiwanVillageKeywords();
  void RegisterTaiwanStreetKeywords();
  // The Japanese keyword constants and bracket lists (text/japanese/,
  // cjk/jpn/hints/).
  void RegisterJapaneseAreaKeywords();
  void RegisterCloseBrackets();
  void RegisterOpenBrackets();
  void RegisterJapaneseTokyoKyotoKeywords();
  void RegisterMonthHint();
  void RegisterIrohaSortL();

 private:
  ZBRL::Allocator* m_allocator;
  KeywordEntryArray m_entries;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_KEYWORDREGISTRY_H

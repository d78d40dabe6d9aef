// The built-in lexicon tables. Until the generated content lands they are
// empty: every lookup answers 0.

#include "lexicon/CountryRecognitionDictionary.h"
#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"

namespace QV {

namespace {
// Holds constant tables and hands out references to them, which stay valid for the life of the
// program and can be read from several threads at once.
constexpr std::uint16_t kNoCheck16[1] = {0};
constexpr std::uint32_t kNoFlags[1] = {0};
constexpr PerfectHashDictionary kEmptyDictionary = {
    PerfectHashForm::kTwoLevel, false, 0, 0, 0, 0, 0, 0xFFFFFFFFu,
    nullptr, nullptr, nullptr, nullptr, kNoCheck16, nullptr, nullptr};
constexpr WordClassTables kWordClassTables = {kEmptyDictionary, kNoFlags};
// The null records make CountryRecognitionValue return 0 before it reads a record; the key filter
// keeps its default, null with 0 bits.
constexpr CountryRecognitionTables kCountryTables = {kEmptyDictionary, nullptr};
constexpr DictionaryEntryStore kEntryStore = {nullptr, 0, nullptr, 0, nullptr, 0};
}  // namespace

const WordClassTables& BuiltInWordClassTables() { return kWordClassTables; }
const CountryRecognitionTables& BuiltInCountryRecognitionTables() { return kCountryTables; }
const DictionaryEntryStore& BuiltInDictionaryEntryStore() { return kEntryStore; }

}  // namespace QV

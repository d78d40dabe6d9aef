// ProcessorTokenizer: the settings through which every processor key enters
// a ProcessorTokenList, and the operations that turn texts into keys.
//
// Each country processor (and each CJK check handler) owns one tokenizer
// and reuses it for every address. Before a run of additions from one source
// the caller sets the token mode, the source index, the group and the
// candidate set; every token added then carries them.
//
//     ProcessorTokenizer tokenizer(allocator, Country::kGBR, 4, 1);
//     tokenizer.SetGroup(entryGroup);
//     tokenizer.SetCandidates(entryBits);
//     UniString term = street;                   // consumed by the call
//     tokenizer.TokenizeSearchTerm(term, keys, edgeKeys, false);
//
// Key forms used by the operations (words/TokenKeys.h): the compact key
// (upper-case letters and digits, doubled letters once), the consonant key
// (inner vowels dropped, then compact), words split at white space. Keys are
// cut to 21 characters unless an operation says otherwise.
//
// Duplicates: a text equal, unit for unit, to a held token's text is not
// added again when the mode is below 2, or when the token's group equals the
// tokenizer's group, or when both groups are above 1.
//
// Bounds: the adding operations never take a list past kMaxProcessorTokens;
// a full list ignores further additions silently. Allocation failures throw
// OutOfMemoryException and leave the list as it was before that token.
//
// Thread-safety: a tokenizer and its lists belong to one processor object
// and are used by its thread only.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "base/BitSet.h"
#include "text/UniString.h"
#include "words/ProcessorToken.h"

namespace QV {

// The comparison forms under which the texts of one source term have been
// keyed by TokenizeSearchTerm. A later text of the same form, keyed with the
// same settings into the same lists, would only repeat tokens the lists
// hold, so all its keys but the pattern keys are left out. The memo belongs
// to one caller and lives while that term's texts are keyed.
class SearchFormMemo {
 public:
  // The settings and lists that decide a search term's keys and whether
  // they are duplicates.
  struct Context {
    const ProcessorTokenList* main;
    const ProcessorTokenList* second;
    bool noFirstWordEdgeKey;
    std::int32_t mode;
    std::int16_t wordKind;
    std::uint64_t sourceIndex;
    std::uint64_t group;
    std::uint16_t threshold;
    std::int32_t reducedVariants;
    std::uint8_t transliterate;
    bool operator==(const Context&) const = default;
  };
  // True when `form` was recorded under the same context; otherwise
  // records it (while there is room) and answers false. A first form fixes
  // the context; forms under another context are neither seen nor kept.
  bool Seen(const UniString& form, const Context& context);

 private:
  static constexpr std::size_t kMaxForms = 8;
  UniString m_forms[kMaxForms];
  std::size_t m_count = 0;
  Context m_context{};
};

// The fields of a tokenizer; ProcessorTokenizer adds only operations.
class ProcessorTokenizerBase {
 public:
  virtual ~ProcessorTokenizerBase() = default;

 protected:
  ProcessorTokenizerBase(ZBRL::Allocator* allocator, std::int32_t country, std::int32_t mode,
                         std::int16_t wordKind);

  ZBRL::Allocator* m_pAllocator;
  std::int32_t m_i32CountryIndex;
  std::int32_t m_i32Mode;
  std::uint8_t m_bTransliterate = 0;
  std::int16_t m_i16WordKind;
  std::uint64_t m_ulSourceIndex = 0;
  std::uint64_t m_ulGroup = 0;
  ZBRL::BitSet m_bsCandidates;
  std::uint16_t m_ui16Threshold = 0;
  std::int32_t m_bReducedVariants = 0;
  SearchFormMemo* m_pFormMemo = nullptr;
};

class ProcessorTokenizer : public ProcessorTokenizerBase {
 public:
  // Country 0, mode 0, word kind 1; transliteration off, source index and
  // group 0, 128 cleared candidate bits, threshold 0, reduced variants off.
  explicit ProcessorTokenizer(ZBRL::Allocator* allocator);
  // As above with the given country, mode and word kind (the processors use
  // mode 4 and word kind 1).
  ProcessorTokenizer(ZBRL::Allocator* allocator, std::int32_t country, std::int32_t mode,
                     std::int16_t wordKind);
  ProcessorTokenizer(const ProcessorTokenizer&) = delete;
  ProcessorTokenizer& operator=(const ProcessorTokenizer&) = delete;
  ~ProcessorTokenizer() override = default;

  void SetMode(std::int32_t mode) { m_i32Mode = mode; }
  void SetTransliterate(bool on) { m_bTransliterate = on ? 1 : 0; }
  void SetWordKind(std::int16_t kind) { m_i16WordKind = kind; }
  void SetSourceIndex(std::uint64_t index) { m_ulSourceIndex = index; }
  void SetGroup(std::uint64_t group) { m_ulGroup = group; }
  void SetCandidates(const ZBRL::BitSet& candidates) { m_bsCandidates.Assign(candidates); }
  void SetThreshold(std::uint16_t threshold) { m_ui16Threshold = threshold; }
  void SetReducedVariants(std::int32_t on) { m_bReducedVariants = on; }
  // While a memo is attached, TokenizeSearchTerm records the comparison
  // forms it keys and leaves out the keys of a form already recorded (see
  // SearchFormMemo); null detaches it.
  void AttachFormMemo(SearchFormMemo* memo) { m_pFormMemo = memo; }

  std::int32_t GetCountry() const { return m_i32CountryIndex; }
  std::int32_t GetMode() const { return m_i32Mode; }
  ZBRL::Allocator* GetAllocator() const { return m_pAllocator; }
  ZBRL::BitSet& Candidates() { return m_bsCandidates; }

  // ---- Adding tokens ---------------------------------------------------------

  // Adds `text` to `list` unless it is empty, the list is full or the text
  // is a duplicate. In transliteration mode the text is first rewritten into
  // its key (transliterated for the country, at most 21 characters, upper
  // case, no blanks, a leading "#" kept); a Latin-1 text beginning with "%"
  // or "#%" (a pattern key) is kept as it is. `wholeTextKey` is recorded
  // only for an untransliterated text longer than 6 characters from source
  // index 0. The text is not changed.
  void AddToken(const UniString& text, ProcessorTokenList& list, bool wholeTextKey);
  // Adds one token to `main` and to `listB` (toB) or `listA` (otherwise);
  // nothing when the text is empty, `main` or the list receiving the copy is
  // full, or the text is a duplicate in any of the three lists. In transliteration mode every text
  // becomes its key (no pattern-key exception, no "#" restored).
  void AddTokenToLists(const UniString& text, ProcessorTokenList& main, ProcessorTokenList& listA,
                       ProcessorTokenList& listB, bool toB);
  // AddToken without transliteration or flag, whose duplicate search also
  // covers `other`.
  void AddTokenUnlessListed(const UniString& text, ProcessorTokenList& list,
                            ProcessorTokenList& other);

  // ---- Element keys ----------------------------------------------------------

  // The standard key set of an element or line text: compact and consonant
  // keys of the whole text, the compact key of its first word, the French
  // particle keys for FRA, then each long non-keyword word and its consonant
  // key. JPN runs TokenizeJapanese. The text is left in comparison form and
  // consumed by the word loop.
  void TokenizeElement(UniString& text, ProcessorTokenList& list);
  // The same with the Japanese key check: a key that is empty, all digits,
  // or shorter than 4 characters without two trailing letters ends the
  // operation.
  void TokenizeJapanese(UniString& text, ProcessorTokenList& list);
  // Keys of the part after "DE LA " or "DU " of a text in comparison form.
  void AddFrenchParticleKeys(const UniString& text, ProcessorTokenList& list);
  // Whole-text keys: compact (raw: the text itself) and consonant key.
  void AddTextKeys(const UniString& text, ProcessorTokenList& list, bool raw);
  // The consonant key of the text without its trailing keyword words.
  void AddLeadingWordsKey(ProcessorTokenList& list, const UniString& text);
  // Keys of the text shortened before numbers and Brasilia block words.
  void AddBlockWordKeys(ProcessorTokenList& list, const UniString& text);
  // The compact key of every token present that holds no "*".
  void AddTokenCompactKeys(ProcessorTokenList& list);
  // `text` into A and `other` into B, with the "$"-marker forms of `text`
  // into B.
  void AddPairWithMarkerVariants(const UniString& text, const UniString& other,
                                 ProcessorTokenList& listA, ProcessorTokenList& listB);

  // ---- Edge keys ---------------------------------------------------------------

  // The first 2 characters + "_L" and, with `right`, the last 3 + "_R";
  // nothing for a text shorter than 2 characters.
  void AddEdgeKeys(const UniString& text, ProcessorTokenList& list, bool right);
  // Left, right and middle ("_M") keys of the text's significant word.
  void AddSignificantEdgeKeys(const UniString& text, ProcessorTokenList& list);
  // Edge keys of an element text and of its long words (JPN with word kind
  // 1: TokenizeJapaneseEdgeKeys). The text is left in comparison form and
  // consumed by the word loop.
  void TokenizeEdgeKeys(UniString& text, ProcessorTokenList& list, bool noLeftTextKey);
  void TokenizeJapaneseEdgeKeys(UniString& text, ProcessorTokenList& list, bool noLeftTextKey);

  // ---- Search terms ------------------------------------------------------------

  // Every lookup key of one search term: pattern keys, whole-text keys,
  // edge keys (into `second` in the modes that keep them apart), country
  // rules and the keys of each long word; a street (word kind 1) whose
  // fused German type is typed with a letter missing gets the keys of the
  // whole type as well (RestoreStreetTypeLetter). The text is left in
  // comparison form (FRA: cut at its code string).
  void TokenizeSearchTerm(UniString& text, ProcessorTokenList& main, ProcessorTokenList& second,
                          bool noFirstWordEdgeKey);
  // The pattern numbers of a text, extracted once when one text keys
  // several lists.
  struct VariantNumbers {
    explicit VariantNumbers(ZBRL::Allocator* allocator);
    UniString primary;
    UniString secondary;
  };
  void ExtractVariantNumbers(const UniString& text, VariantNumbers& numbers) const;
  // The same with the pattern numbers of `text` already extracted (null:
  // extracted here).
  void TokenizeSearchTerm(UniString& text, ProcessorTokenList& main, ProcessorTokenList& second,
                          bool noFirstWordEdgeKey, const VariantNumbers* numbers);
  // "%" + the primary pattern, and "%" + both patterns (mode 1: each also
  // with a leading "#").
  void AddVariantPatternKeys(const UniString& text, ProcessorTokenList& list);
  void AddVariantPatternKeys(const VariantNumbers& numbers, ProcessorTokenList& list);
  // Keys of a term mixing numbers and words.
  void AddNumberAndNameKeys(const UniString& text, ProcessorTokenList& list);
  // Keys of a US or British street name.
  void AddStreetNameKeys(const UniString& text, ProcessorTokenList& list);

  // ---- Combination, wildcard and prefix keys -------------------------------

  // The key set of an element text with its second text `second` (a number
  // or designator); callers run it with `compact` false, then true. The text
  // is put in comparison form.
  void TokenizeStreetCombinations(UniString& text, const UniString& second,
                                  ProcessorTokenList& l1, ProcessorTokenList& l2,
                                  ProcessorTokenList& l3, ProcessorTokenList& l4, bool compact);
  void AddWildcardKeys(const UniString& text, ProcessorTokenList& l1, ProcessorTokenList& l2,
                       ProcessorTokenList& l3, ProcessorTokenList& l4);
  // `text` joined with `second` by "_" (modes 1 and 5: "~").
  void AddCombinedKey(const UniString& text, const UniString& second, ProcessorTokenList& a,
                      ProcessorTokenList& b, ProcessorTokenList& c);
  void AddWordKeys(const UniString& word, ProcessorTokenList& l1, ProcessorTokenList& l2,
                   ProcessorTokenList& l3, ProcessorTokenList& l4);
  // First 3 characters, "*", last 3 characters of a word of 7 or more.
  void AddWildcardKey(const UniString& word, ProcessorTokenList& a, ProcessorTokenList& b,
                      ProcessorTokenList& c, bool lists);
  void AddPrefixFamily(const UniString& text, ProcessorTokenList& l1, ProcessorTokenList& l2,
                       ProcessorTokenList& l3, ProcessorTokenList& l4, bool compact,
                       bool secondListOnly);
  // The text (cut to 21) and its k prefixes and k suffixes one to k
  // characters shorter, longest first, none below 2 characters.
  void AddPrefixAndSuffixKeys(ProcessorTokenList& list, const UniString& text, std::int32_t k);

  // ---- Line splitter and marker variants -------------------------------------

  // The spelling-independent key of an address text (compass and type words
  // replaced by the markers "$" and U+00A7), into `first`, and its
  // two-character prefix into `second`. With `replace` the three lists are
  // emptied first and each of the first two receives exactly that one key.
  void SplitLine(const UniString& line, ProcessorTokenList& first, ProcessorTokenList& second,
                 ProcessorTokenList& third, bool replace);
  // `text` into A, `prefix` into B, the marker variants of `text` into B.
  void AddMarkerVariants(const UniString& text, const UniString& prefix,
                         ProcessorTokenList& listA, ProcessorTokenList& listB);
  // `text` and its marker variants into one list.
  void AddMarkerVariantsToList(const UniString& text, ProcessorTokenList& list);

 private:
  // Whether `text` duplicates a token of `list` by the duplicate rule.
  bool IsDuplicate(const UniString& text, const ProcessorTokenList& list) const;
  // Builds the token (provenance, candidates) and appends it to each list.
  void Append(const UniString& text, bool wholeTextKey, ProcessorTokenList& first,
              ProcessorTokenList* second);
  // The transliteration key of AddToken's steps, without the "#" rule.
  UniString TransliterationKey(const UniString& text) const;
  // Cuts `key` to `length` characters and adds it (AddToken, flag false).
  void AddCut(UniString& key, ProcessorTokenList& list, std::int32_t length);
  // A key entering two lists with the duplicates sought in three.
  void AddToTwo(const UniString& text, ProcessorTokenList& a, ProcessorTokenList& b,
                ProcessorTokenList& c);
  // The Japanese key check; true when the key may be added.
  static bool PassesJapaneseKeyCheck(const UniString& key);
  bool IsKeywordOfKind(const UniString& word, std::int32_t country) const;
  // The word loop of the element keys: each word of more than 4 characters
  // that is no keyword for `keywordCountry` (itself unless it has 5, and its
  // consonant key when long enough). Consumes the text.
  void AddLongWordKeys(UniString& text, ProcessorTokenList& list, std::int32_t keywordCountry);
  // The left and right keys of the text's significant word; returns that
  // word (at most 100 characters).
  UniString AddSignificantLeftRight(const UniString& text, ProcessorTokenList& list);
  // The text's significant word (at most 100 characters) for the tokenizer's
  // country and word kind.
  UniString SignificantWordOf(const UniString& text) const;
  // The left and right keys of a significant word already reduced.
  void AddLeftRightOfSignificant(const UniString& whole, ProcessorTokenList& list);
  // AddSignificantEdgeKeys with the significant word `whole` of `text`
  // already reduced.
  void AddEdgeKeysOfSignificant(const UniString& text, const UniString& whole,
                                ProcessorTokenList& list);
  // Edge keys of the significant word added to the list the mode selects.
  void AddSignificantEdgeKeysForMode(const UniString& text, ProcessorTokenList& main,
                                     ProcessorTokenList& second);
  // The keys of TokenizeSearchTerm for one written form of the term.
  void TokenizeSearchTermForm(UniString& text, ProcessorTokenList& main,
                              ProcessorTokenList& second, bool noFirstWordEdgeKey,
                              const VariantNumbers* numbers);
};

// A form memo attached to a tokenizer for one scope: detached again when the
// scope is left, an exception too.
class SearchFormMemoScope {
 public:
  explicit SearchFormMemoScope(ProcessorTokenizer& tokenizer) : m_tokenizer(tokenizer) {
    m_tokenizer.AttachFormMemo(&m_memo);
  }
  ~SearchFormMemoScope() { m_tokenizer.AttachFormMemo(nullptr); }
  SearchFormMemoScope(const SearchFormMemoScope&) = delete;
  SearchFormMemoScope& operator=(const SearchFormMemoScope&) = delete;

 private:
  ProcessorTokenizer& m_tokenizer;
  SearchFormMemo m_memo;
};

// Replaces `text` by its significant word (the one that carries the name,
// chosen by lexicon word classes) cut to `maxLength` characters.
void ReduceToSignificantWord(ZBRL::Allocator* allocator, UniString& text, std::int32_t country,
                             std::int16_t wordKind, std::int32_t maxLength);

}  // namespace QV

// KeyBuilder: turns the comparison keys of input terms into processor
// tokens. A key lists, field by field, the alternative spellings of the
// parts of an element; the builder walks every combination of one
// alternative per field, puts each together in the word orders the present
// fields allow, and hands every text to the processor tokenizer.
//
// Key format: fields separated by '_'; inside a field, alternatives
// separated by '|' or '^'; every run of separators counts as one boundary.
// A five-field key ("A|B_C_D_E_F|G_") reads field 0 up to the first '_',
// fields 1 to 3 between the next ones and field 4 after the fourth; a key
// without '_' is field 4 alone. A three-field street key skips its first
// character and reads fields 1 to 3. "__^^__" and "____" are empty keys.
//
//     KeyBuilder keys(allocator, &tokenizer, Country::kDEU);
//     keys.SetScheme(scheme);
//     keys.TokenizeKey(tokens, term.m_usKey);   // "A B C D E", "B A C D E", ...
//
// Keys outside the format are read soundly: an alternative without a closing
// separator ends at the key's end, and a key with one to three underscores
// fills fields 0 to 3 up to its last underscore and field 4 after it.
//
// Thread-safety: a builder belongs to one processor or check handler.

#ifndef QV_PROCESSORS_KEYBUILDER_H
#define QV_PROCESSORS_KEYBUILDER_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"
#include "words/ProcessorToken.h"
#include "words/ProcessorTokenizer.h"

namespace QV {

class KeyBuilder {
 public:
  static constexpr int kFields = 5;

  KeyBuilder(ZBRL::Allocator* allocator, ProcessorTokenizer* tokenizer, std::int32_t country);
  virtual ~KeyBuilder() = default;
  KeyBuilder(const KeyBuilder&) = delete;
  KeyBuilder& operator=(const KeyBuilder&) = delete;

  // Stores the token scheme and hands it to the tokenizer; the schemes 42
  // to 100 select the scheme tokenizing.
  void SetScheme(std::uint16_t scheme);
  std::uint16_t Scheme() const { return m_ui16Scheme; }

  // Tokenizes every combination of a five-field key into `output`.
  void TokenizeKey(ProcessorTokenList& output, const UniString& key);

  // Tokenizes every combination of a three-field street key into the four
  // lists; leaves the tokenizer's duplicate mode at 4.
  void TokenizeStreetKey(const UniString& key, ProcessorTokenList& main,
                         ProcessorTokenList& partial, ProcessorTokenList& first,
                         ProcessorTokenList& second);

 protected:
  // Hands one combined text to the tokenizer (scheme or element
  // tokenizing). Tests override it to see the combined texts.
  virtual void TokenizeCombination(UniString& text, ProcessorTokenList& output);

 private:
  void ResetFields();
  bool IsEmptyKey(const UniString& key) const;
  void SplitFiveFieldKey(const UniString& key);
  void SplitStreetKey(const UniString& key);
  // Takes the next alternative of field k into its text; false when the
  // field took none.
  bool TakeNextAlternative(int k, const UniString& key, bool endAtKeyEnd);
  std::int32_t SkipSeparators(const UniString& key, std::int32_t position) const;
  // Walks the alternatives of fields k..last, calling `leaf` for each
  // combination.
  template <typename Leaf>
  void Walk(int k, int last, const UniString& key, bool endAtKeyEnd, Leaf& leaf);
  void EmitWordOrders(ProcessorTokenList& output);
  void BuildCombination(const int (&order)[kFields], ProcessorTokenList& output);
  void AddStreetTokens(ProcessorTokenList& main, ProcessorTokenList& partial,
                       ProcessorTokenList& first, ProcessorTokenList& second);
  void AddStreetTokensForScheme(ProcessorTokenList& main, ProcessorTokenList& partial,
                                ProcessorTokenList& first, ProcessorTokenList& second);
  UniString JoinedFields() const;
  bool SchemeTokenizing() const { return m_ui16Scheme >= 42 && m_ui16Scheme <= 100; }

  ZBRL::Allocator* m_pAllocator;
  ProcessorTokenizer* m_pTokenizer;
  std::int32_t m_i32Country;
  std::int32_t m_ai32Starts[kFields];
  std::int32_t m_ai32Ends[kFields];
  std::int32_t m_ai32Positions[kFields];
  UniString m_ausFields[kFields];
  ProcessorTokenList m_scratch;
  std::uint16_t m_ui16Scheme = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_KEYBUILDER_H

// TokenEntry: one token of the general parser's token store, with its three
// spellings, its separators raw and folded, the origin of its text and the
// class bytes the grammars test.
//
// Thread-safety: a TokenEntry belongs to one parse and one thread.
#ifndef QV_PARSE_TOKENENTRY_H
#define QV_PARSE_TOKENENTRY_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

// Where a text came from. Tokenizer::AddText writes the position word of the
// caller's record for each token it cuts, so after the call the record holds
// the position of the last token.
struct OriginRecord {
  std::int32_t kind = 0;            // the loader puts the element's origin bit here
  std::uint64_t itemNumber = 0;     // index of the item within its element
  std::uint64_t positionInText = 0;
  std::uint64_t fourthWord = 0;     // the loader puts the element's level flags here
};

struct TokenEntry {
  // Every string on the default allocator.
  TokenEntry() = default;
  // Every string on `allocator`.
  explicit TokenEntry(ZBRL::Allocator* allocator)
      : text(allocator),
        matchText(allocator),
        lookupText(allocator),
        trailingSeparators(allocator),
        normalizedTrailingSeparators(allocator),
        leadingSeparators(allocator),
        normalizedLeadingSeparators(allocator) {}

  UniString text;                   // the characters as they stand in the input
  UniString matchText;              // upper-cased and trimmed
  UniString lookupText;             // the match text normalised for dictionary keys
  UniString trailingSeparators;
  UniString normalizedTrailingSeparators;
  UniString leadingSeparators;
  UniString normalizedLeadingSeparators;
  std::uint32_t originFlags = 1;
  std::uint64_t originReference = 0;
  std::uint64_t positionInText = 0;
  std::uint64_t originKind = 0;
  OriginRecord originRecord;
  std::uint8_t hasDigits = 0;
  std::uint8_t hasLetters = 0;
  std::uint8_t hasOthers = 0;
  std::uint8_t digitsOnly = 0;
  std::uint8_t lettersOnly = 0;
  std::uint8_t digitsAndLettersOnly = 0;
  std::uint8_t singleDigit = 0;
  std::uint8_t singleLetter = 0;

  // Sets the five derived class bytes from hasDigits, hasLetters, hasOthers
  // and the match text's length.
  void DeriveClassBytes();
};

// The shared empty token that the accessors of ranges and segments answer
// past the end: every string empty, origin flags 1, every other field 0.
const TokenEntry& EmptyTokenEntry();

}  // namespace QV

#endif  // QV_PARSE_TOKENENTRY_H

// The word classes of the word standardiser and the classification of one
// 8-bit word by the lexicon's class bits, keyword table 2 and the country
// suffix word set.
//
//     std::int32_t c = ClassifyWordKey(context, key, length, false, streetType, directional);
//
// Thread-safety: constant tables; the key belongs to the caller.

#ifndef QV_MATCH_STANDARDISE_WORDCLASSIFICATION_H
#define QV_MATCH_STANDARDISE_WORDCLASSIFICATION_H

#include <cstdint>

namespace QV {

// Word class codes of the classification and of WordForm::m_i32WordClass.
enum WordClassCode : std::int32_t {
  kWordClassPlaceholder = 0,
  kWordClassStreetType = 1,
  kWordClassKnown = 2,
  kWordClassDirectional = 3,
  kWordClassOther20 = 4,
  kWordClassNumberForm = 7,
  kWordClassOther = 8,
  kWordClassUnchanged = 9,
};

// Further bits of WordForm::m_ui8Flags used by the standardiser.
inline constexpr std::uint8_t kWordFormFirstWord = 0x08;  // the first word of its alternative
inline constexpr std::uint8_t kWordFormPlaceholder = 0x10;
inline constexpr std::uint8_t kWordFormDollarWord = 0x40;  // the pattern word "$"
inline constexpr std::uint8_t kWordFormRomanLetter = 0x80;  // a letter that may be a Roman numeral

// Statuses of the reading.
inline constexpr std::int32_t kStandardizeNoPosition = 2;
inline constexpr std::int32_t kStandardizeSixthSegment = 5;
inline constexpr std::int32_t kStandardizeSetFull = 6;
inline constexpr std::int32_t kStandardizeFourthAlternative = 7;
inline constexpr std::int32_t kStandardizeEmpty = 8;
inline constexpr std::int32_t kStandardizeAboveLatin1 = 12;
inline constexpr std::int32_t kStandardizeStreetWordReference = 15;
inline constexpr std::int32_t kStandardizeBracketOpen = 17;
inline constexpr std::int32_t kStandardizeUnopenedBracket = 18;
inline constexpr std::int32_t kStandardizeMisaligned = 9;
inline constexpr std::int32_t kStandardizeNoPrevious = 19;

inline constexpr std::int32_t kResultTextCount = 7;
inline constexpr std::int32_t kKindCodeCount = 8;
inline constexpr std::int32_t kClassifiedKindCodes = 5;
inline constexpr std::uint32_t kLongestClassifiedWord = 25;

// What the classification reads of the standardiser and what it sets.
struct WordClassContext {
  std::int32_t country;
  bool noStreetTypes;
  const std::int32_t* kindCodes;  // the first kClassifiedKindCodes are read
};

// The classification of one 8-bit word (see WordStandardizerOf::ClassifyWord).
// `streetTypeSeen` / `directionalSeen` are set when the word is classified 1
// or 3.
std::int32_t ClassifyWordKey(const WordClassContext& context, std::uint8_t* key,
                             std::uint32_t length, bool hasCode, bool& streetTypeSeen,
                             bool& directionalSeen);

}  // namespace QV

#endif  // QV_MATCH_STANDARDISE_WORDCLASSIFICATION_H

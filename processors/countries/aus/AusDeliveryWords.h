// The postal vocabulary of Australia and New Zealand that CountryProcessorAUS
// compares words with: the 33 postal delivery words in their groups, the 41
// unit and flat designators and the 20 floor and level designators with
// their synonym codes, the seven unit and level word groups with the
// variant pattern of each, and the mask of the delivery-type flag bits the
// class supports.
//
// Cells are plain ASCII; a word equals a cell when it has the same UTF-16
// units (no case folding, no trimming: callers upper-case and trim first).
// Tables are walked in row order and the first hit counts.
//
// Thread-safety: constant data.

#ifndef QV_PROCESSORS_COUNTRIES_AUS_AUSDELIVERYWORDS_H
#define QV_PROCESSORS_COUNTRIES_AUS_AUSDELIVERYWORDS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

inline constexpr std::uint32_t kAusDeliveryWordCount = 33;
inline constexpr std::uint32_t kAusUnitWordCount = 41;
inline constexpr std::uint32_t kAusLevelWordCount = 20;
inline constexpr std::uint32_t kAusUnitLevelPatternCount = 7;

// Position order: box 0-4, rural delivery 5-8, care of post office 9-10,
// community mail agent 11-12, community mail bag 13-15, private bag 16,
// locked bag 17, poste restante 18-19, general delivery 20-21, community
// postal agent 22-23, roadside mail service 24-25, roadside delivery 26-27,
// mail service 28-29, roadside mail bag 30-32.
extern const char* const s_akusDeliveryWords[kAusDeliveryWordCount];

// A designator and its synonym code (a decimal number as text).
struct AusSynonymWord {
  const char* word;
  const char* code;
};
extern const AusSynonymWord s_akusUnitWords[kAusUnitWordCount];
extern const AusSynonymWord s_akusLevelWords[kAusLevelWordCount];

// Three words of a group (a word may stand twice) and its variant pattern.
struct AusWordPattern {
  const char* words[3];
  const char* pattern;
};
extern const AusWordPattern s_akusUnitLevelPatterns[kAusUnitLevelPatternCount];

// The delivery-type flag bits of the reference data that the class supports.
inline constexpr std::uint32_t s_ui32DeliveryTypeMask = 0x803FFFC0u;

// The delivery-word groups by first position, with the code that
// CompareDeliveryWords gives when the reference word is not of the group.
struct AusDeliveryGroup {
  std::uint32_t first;
  std::uint32_t count;
  std::int32_t mismatch;
};
inline constexpr std::uint32_t kAusDeliveryGroupCount = 14;
extern const AusDeliveryGroup s_akusDeliveryGroups[kAusDeliveryGroupCount];

// The row of `word` among the unit (or level) words; -1 when it is none.
std::int32_t FindAusUnitWord(const UniString& word);
std::int32_t FindAusLevelWord(const UniString& word);

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_AUS_AUSDELIVERYWORDS_H

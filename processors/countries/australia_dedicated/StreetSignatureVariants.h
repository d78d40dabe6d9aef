// StreetSignatureVariants: the street-signature key of the dedicated
// Australian processor and the signatures one edit away from it. A street
// key holds, after the postcode, the street name's length (character 4),
// its first letter (5) and the counts of its letters in three letter groups
// (6, 7, 8), one base-36 digit each ("0"-"9", then "A"-"Z" for 10-35). A
// misspelt name whose signature differs by one inserted, dropped or
// replaced letter finds its street under one of the neighbour signatures.
//
//     variants.SetKey(key);                        // own tuple, neighbours
//     for (uint32_t i = 2; i - 1 < variants.GetVariantCount(); ++i)
//       Look(variants.BuildVariantKey(i));         // tuples 1 .. count - 1
//
// Thread-safety: none; one object belongs to one processor call.

#ifndef QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_STREETSIGNATUREVARIANTS_H
#define QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_STREETSIGNATUREVARIANTS_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

class StreetSignatureVariants {
 public:
  static constexpr std::uint32_t kMaxVariants = 20;

  // An empty key on `allocator`, no tuples.
  explicit StreetSignatureVariants(ZBRL::Allocator* allocator) : m_usKey(allocator) {}

  StreetSignatureVariants(const StreetSignatureVariants&) = delete;
  StreetSignatureVariants& operator=(const StreetSignatureVariants&) = delete;

  // '1'-'9' give 1-9, 'A'-'Z' 10-35; every other character (also '0') 0.
  static std::int32_t DecodeBase36Digit(std::uint32_t character);
  // 0-9 the decimal digit, 10-35 "A"-"Z", anything else (a negative value
  // taken as a large unsigned one) the empty string; on the key's allocator.
  UniString EncodeBase36Digit(std::int32_t value) const;

  // Replaces the key and computes its tuples; nothing for the held key.
  void SetKey(const UniString& key);
  // The number of tuples (the own one first); 0 for an empty key.
  std::uint32_t GetVariantCount();
  // The key with the signature of tuple i - 1 (1 <= i <= count); empty
  // otherwise. A value above 35 is written as "0".
  UniString BuildVariantKey(std::uint32_t i) const;
  // Tuple i (L, c1, c2, c3); i below the count.
  const std::int32_t* Variant(std::uint32_t i) const { return m_aVariants[i]; }
  std::int32_t GetFirstLetterGroup() const { return m_i32FirstLetterGroup; }
  const UniString& GetKey() const { return m_usKey; }

 private:
  void Parse();
  void Expand();
  void AddVariant(std::int32_t l, std::int32_t c1, std::int32_t c2, std::int32_t c3);

  UniString m_usKey;
  std::uint32_t m_ui32Count = 0;
  std::int32_t m_i32FirstLetterGroup = 0;
  std::int32_t m_aVariants[kMaxVariants][4] = {};
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_STREETSIGNATUREVARIANTS_H

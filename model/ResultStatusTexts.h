// ResultStatusTexts: the 29 result-level texts of an address record, each a
// UniString on the record's allocator.
//
//   1 "0.00" ResultPercentage     11 "EJP0" SupplementaryJP   21 "EKR0" SupplementaryKR
//   2 "EGC0" GeoCodingStatus      12 "ERS0" SupplementaryRS   22 "EPL0" SupplementaryPL
//   3 "ECA0" CASSStatus           13 "EUS0" SupplementaryUS   23 "EFR0" SupplementaryFR
//   4 "ESE0" (SERP)               14 "EBR0" SupplementaryBR   24 "EIT0" SupplementaryIT
//   5 "ESN0" (SNA)                15 "EDE0" SupplementaryDE   25 "EES0" SupplementaryES
//   6 "EAM0" AMASStatus           16 "EZA0" SupplementaryZA   26 "ECZ0" SupplementaryCZ
//   7 "ESR0" SendRightStatus      17 "ECH0" SupplementaryCH   27 ElementRelevance
//   8 "ECO0" CAMEOStatus          18 "EAT0" SupplementaryAT   28 AddressType
//   9 "EMO0"                      19 "EBE0" SupplementaryBE   29 LanguageISO3
//  10 "EGB0" SupplementaryGB      20 "ERU0" SupplementaryRU
//
// Texts 1 to 26 hold these initial codes after construction and after the
// record's result reset; 27 to 29 start empty and the reset leaves them.
// Indexes below are 0-based (ResultText).
//
// Thread-safety: none; the texts belong to their record.

#ifndef QV_MODEL_RESULTSTATUSTEXTS_H
#define QV_MODEL_RESULTSTATUSTEXTS_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

enum ResultText : int {
  kResultPercentage,
  kGeoCodingStatus,
  kCassStatus,
  kSerpStatus,
  kSnaStatus,
  kAmasStatus,
  kSendRightStatus,
  kCameoStatus,
  kEmoStatus,
  kSupplementaryGbStatus,
  kSupplementaryJpStatus,
  kSupplementaryRsStatus,
  kSupplementaryUsStatus,
  kSupplementaryBrStatus,
  kSupplementaryDeStatus,
  kSupplementaryZaStatus,
  kSupplementaryChStatus,
  kSupplementaryAtStatus,
  kSupplementaryBeStatus,
  kSupplementaryRuStatus,
  kSupplementaryKrStatus,
  kSupplementaryPlStatus,
  kSupplementaryFrStatus,
  kSupplementaryItStatus,
  kSupplementaryEsStatus,
  kSupplementaryCzStatus,
  kElementRelevance,
  kAddressType,
  kLanguageIso3,
};

class ResultStatusTexts {
 public:
  static constexpr int kCount = 29;
  static constexpr int kCodedCount = 26;
  // The four-character initial codes of texts 1 to 26.
  static const char* const kInitialCodes[kCodedCount];

  // 29 empty texts on `allocator`.
  explicit ResultStatusTexts(ZBRL::Allocator* allocator);
  // Copies of the source's texts on `allocator`; a failure destroys the
  // copies made before the exception passes on.
  ResultStatusTexts(ZBRL::Allocator* allocator, const ResultStatusTexts& source);
  // The texts from the last to the first.
  ~ResultStatusTexts();

  ResultStatusTexts(const ResultStatusTexts&) = delete;
  ResultStatusTexts& operator=(const ResultStatusTexts&) = delete;

  // Each text assigned from the source's (an empty one empties the target).
  void Assign(const ResultStatusTexts& source);
  // Texts 1 to 26 get their initial codes in their existing storage.
  void ResetCodes();
  // Every text gives its heap buffer back and becomes empty.
  void ReleaseAll();

  UniString& operator[](int index) { return m_texts[index]; }
  const UniString& operator[](int index) const { return m_texts[index]; }

 private:
  union {
    UniString m_texts[kCount];
  };
};

}  // namespace QV

#endif  // QV_MODEL_RESULTSTATUSTEXTS_H

// DeliveryPoint: the two delivery-point digits of a US result, the barcode
// text (ZIP code, add-on and those digits) with its check digit, and the
// high-rise default test of a candidate.
//
//     ByteString digits(allocator);
//     ComputeDeliveryPointUpper(digits, number);     // "12345" → "95"
//     BuildDeliveryPointCheckDigit(*processor, check);
//
// Two digit rules turn a number text into two characters: the basic rule
// keeps the two rightmost digits of the rightmost number; the full rule
// also codes letters and folds longer numbers. Malformed numbers give "99"
// ("00" for a bare fraction under the full rule). A scanner copies at most
// 199 characters of its text. Nothing here fails but a refused allocation
// (OutOfMemoryException) while a candidate field is materialised.
//
// Thread-safety: a processor and its candidates belong to one request.

#ifndef QV_USA_DELIVERYPOINT_H
#define QV_USA_DELIVERYPOINT_H

#include <cstdint>

#include "usa/ByteString.h"

namespace QV {

struct CassCandidate;
struct CassProcessor;

// The working record of both digit rules; Reset before every use.
struct DeliveryPointScanner {
  static constexpr std::int32_t kTextSize = 200;
  char Text[kTextSize];
  char Digits[4];
  char Terminator;
  std::uint16_t DigitCount;
  char Letter;
  std::int32_t Position;
  std::uint8_t EndsWithDigit, InNumber, SawLetter, SawBlank, SawSlash, SawSecondLetter,
      LastWasDigit;

  DeliveryPointScanner() { Reset(); }
  void Reset();
};

// The text, upper-cased, is one of BSMT, LOWR, SIDE, LBBY, FRNT, PH, REAR,
// OFC, UPPR.
bool IsUnnumberedUnitDesignator(const ByteString& text);

void ComputeDeliveryPointBasic(ByteString& out, DeliveryPointScanner& scanner,
                               const ByteString& text);
void ComputeDeliveryPointBasicUpper(ByteString& out, const ByteString& text);
void ComputeDeliveryPoint(ByteString& out, DeliveryPointScanner& scanner, const ByteString& text);
void ComputeDeliveryPointUpper(ByteString& out, const ByteString& text);

// The delivery point of the first candidate; 0.
int AssignDeliveryPoint(CassProcessor& processor);
// ZIP code, add-on and delivery point of the first candidate, when it has a
// carrier route and an add-on; else its delivery point and `out` are cleared.
void BuildDeliveryPointBarcode(CassProcessor& processor, ByteString& out);
// The check digit of that barcode: empty unless the barcode is non-empty and
// its first (at most 12) characters are all digits.
void BuildDeliveryPointCheckDigit(CassProcessor& processor, ByteString& out);
// The candidate matched a high-rise record without a usable unit.
bool IsHighriseDefault(CassCandidate& candidate, const CassProcessor& processor);

}  // namespace QV

#endif  // QV_USA_DELIVERYPOINT_H

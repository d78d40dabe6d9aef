// ConversionLookup: whether a qualified US address has been replaced by
// another one, proved without any clear-text list. A fixed 55-byte key of
// the address is digested (SHA-256, first 20 bytes) and tested against the
// conversion bit table; the digest is digested again, and windows of the
// two digests choose up to six value bytes from record file 0's table, one
// per 32 MiB section. The bytes decode to the 11-digit conversion code
// (ZIP code, add-on, delivery point) of the new address, which the address
// rewrite applies.
//
//     ConversionLookup lookup(allocator, cache, manager->GetCassAddressFile(0));
//     lookup.Attach(tables, &p);
//     if (RunConversionLookup(lookup, matcher) == 1) ...   // the address was rewritten
//
// Failures: every missing table, clear bit or unusable value is the answer
// 0; reads outside a table raise AssertException.
//
// Thread-safety: one lookup per attempt, on the request's thread; the
// tables are shared and read-only.

#ifndef QV_USA_CHECKS_CONVERSIONLOOKUP_H
#define QV_USA_CHECKS_CONVERSIONLOOKUP_H

#include <cstdint>

#include "refdata/AddressDatabaseFile.h"
#include "refdata/ArrayView.h"
#include "usa/ByteString.h"
#include "usa/CassCheckTables.h"

namespace QV {

class CassMatcher;
struct CassCandidate;
class DatabaseManager;
struct CassProcessor;

struct ConversionLookup {
  static constexpr std::uint32_t kKeyLength = 55;
  static constexpr std::uint32_t kDigestLength = 20;
  static constexpr int kValueBytes = 6;
  static constexpr std::uint32_t kSectionBits = 25;  // six sections of 32 MiB
  static constexpr std::uint64_t kNoValue = 99999999099ull;
  // The table of record file 0 that holds the value bytes.
  static constexpr int kValueTable = 12;

  // Blank key, digests and value bytes; no tables yet.
  ConversionLookup(ZBRL::Allocator* allocator, ContextCache* cache,
                   const AddressDatabaseFile* recordFile);

  // 1 with the tables and the request taken; 0 (nothing changed) when
  // either is null.
  int Attach(const ConversionTables* tables, CassProcessor* processor);
  // The key text of the request's standardised address (without the unit
  // part when `withoutUnit`) into `text`, and its first 55 characters into
  // the key area.
  void BuildKey(ByteString& text, bool withoutUnit);
  // The first digest of the key area into the first digest and its copy.
  void DigestKey();
  // 1 when the nine bits the first digest chooses are set in the bit table.
  int TestKeyBits() const;
  // 1 when value bytes were read through the windows of the two digests.
  int ReadValue();
  // The first five value bytes as a number: base 254, least significant
  // first, each byte its digit plus one; a 0 byte ends the value (its
  // digit and the ones after it count 0).
  std::uint64_t DecodeValue() const;
  // The numbers of range text `ranges` ("|"-separated pieces "low-high",
  // optionally followed by 0xA7, a carrier route and a record type) whose
  // last two digits are `deliveryPoint`, "|"-separated into `numbers`, with
  // the route and record type of the text; 1 when a number was listed.
  // `parity`: a range of odd (even) bounds lists only odd (even) numbers;
  // `all`: repeated numbers are listed again. At most 30 hundreds are
  // stepped through per text.
  int SearchRange(const ByteString& ranges, const ByteString& deliveryPoint, ByteString& route,
                  ByteString& recordType, ByteString& numbers, bool parity, bool all);
  // The same for a box range text "ranges!add-on starts\xA7routes and
  // types" whose box ranges each cover a span of add-ons from their start:
  // only ranges whose span reaches `addOn`; the first range (in text order)
  // that lists numbers, unless a later one lists a number longer than
  // `boxNumber`.
  int SearchBoxRange(const ByteString& ranges, const ByteString& deliveryPoint,
                     const ByteString& boxNumber, const ByteString& addOn, ByteString& route,
                     ByteString& recordType, ByteString& numbers);
  // The conversion code (ZIP code, add-on, delivery point) applied to the
  // request's first candidate from the ZIP+4 detail records of record file
  // 0: the one record that yields a number with the code's delivery point
  // gives the new address (return code "A", or "92" after the retry without
  // the unit); otherwise the return code is "14". 1 when the ZIP+4 is in the
  // file, whatever the outcome; 0 (nothing written) otherwise.
  std::uint8_t RewriteAddress(const ByteString& code, CassMatcher& matcher);
  // The number of list `numbers` that the delivery-point check confirms
  // ("BB") for the probe: the entered number first when the list begins
  // with it (or holds it after a "|"), else the pieces from the last. Two
  // confirmed pieces, or a confirmed piece while `number` already holds
  // one, are ambiguous: `number` is emptied, `ambiguous` set, false.
  bool ConfirmNumberCandidates(const ByteString& numbers, ByteString& number, CassCandidate& probe,
                               CassMatcher& matcher, bool& ambiguous);

  ZBRL::Allocator* m_pAllocator;
  ContextCache* m_pCache;
  const AddressDatabaseFile* m_pRecordFile;
  ByteString m_keyText;
  const ConversionTables* m_pTables = nullptr;
  CassProcessor* m_pProcessor = nullptr;
  // The record file's value table (empty without the record file).
  ByteView m_valueTable;
  std::uint8_t m_key[kKeyLength + 2];
  std::uint8_t m_firstDigest[kDigestLength];
  std::uint8_t m_secondDigest[kDigestLength];
  // The copies of both digests, side by side: the window area of ReadValue.
  std::uint8_t m_windows[2 * kDigestLength];
  std::uint8_t m_value[kValueBytes];
  // 1 when the key matched only without its unit part.
  std::uint8_t m_bRetried = 0;
};

// The 11-digit conversion code of a decoded value (its decimal digits with
// leading zeros); empty for a value below 1,000,000 or of more than 11
// digits.
ByteString FormatConversionValue(ZBRL::Allocator* allocator, std::uint64_t value);

// The whole lookup for an attached lookup: 1 when a conversion code was
// found and the address rewrite applied it, else 0.
std::uint8_t RunConversionLookup(ConversionLookup& lookup, CassMatcher& matcher);

// The conversion stage of a US run for a request that qualified: a lookup
// over the matcher's conversion tables and record file 0 of `manager`,
// run once; 1 when the address was rewritten.
std::uint8_t RunAddressConversion(CassMatcher& matcher, CassProcessor& p,
                                  const DatabaseManager* manager, ContextCache* cache);

}  // namespace QV

#endif  // QV_USA_CHECKS_CONVERSIONLOOKUP_H

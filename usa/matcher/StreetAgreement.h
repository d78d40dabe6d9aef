// StreetAgreement: what the part-by-part comparison of a reference street
// record with the two parses of the input street (A, as read, and B, the
// standard form) found, handed to the later rule groups of the evaluation
// (misplaced parts, similar names, whole-street similarity).
//
// Each group answers accept (the record fits: status and score written),
// reject (status 0, score 0) or continue with the next group.
//
// Thread-safety: one evaluation on the request's thread.

#ifndef QV_USA_MATCHER_STREETAGREEMENT_H
#define QV_USA_MATCHER_STREETAGREEMENT_H

#include <cstdint>

#include "base/Allocator.h"
#include "usa/ByteString.h"
#include "usa/UsAddressParts.h"

namespace QV {

class CassMatcher;
struct CassProcessor;

enum class EvaluationOutcome { kAccept, kReject, kContinue };

struct StreetAgreement {
  CassMatcher& matcher;
  CassProcessor& p;
  UsAddressParts& out;  // the record's four parts, score and marks
  std::int32_t* status;
  ZBRL::Allocator* allocator;
  UsAddressParts& A;
  UsAddressParts& B;
  ByteString& ref;       // the record street, parts joined by blanks
  ByteString& inWhole;   // A's whole street, upper-cased
  ByteString& inWhole2;  // B's whole street, upper-cased
  const ByteString& inNoDots;
  std::uint8_t flag;     // the evaluation's flag argument
  // A's and B's parts, upper-cased.
  const ByteString& nameA;
  const ByteString& nameB;
  const ByteString& preA;
  const ByteString& preB;
  const ByteString& sufA;
  const ByteString& sufB;
  const ByteString& postA;
  const ByteString& postB;
  // Whether the record's part equals A's or B's.
  bool isNameA, isNameB, isPreA, isPreB, isSufA, isSufB, isPostA, isPostB;
  bool swapA, swapB, inputDirOnly, refDirOnly, nameOK, preAny;
  // Variants of the input (empty where their rule did not apply): the name
  // written as a directional; B's suffix on A's parts; without the number word N in front of the name (A's whole
  // street, B's whole street, B's name, A's name), N and its digits; B's
  // name without its initial.
  const ByteString& v1;
  const ByteString& v4;
  const ByteString& vn1;
  const ByteString& vn2;
  const ByteString& vn2s;
  const ByteString& nameAWithoutN;
  const ByteString& numberWord;
  const ByteString& numberDigits;
  const ByteString& vi2;
  // An initial of the name already went to the house number.
  bool houseNumberCorrected;
  // A's name in its standard spelling when the alternate name is to be
  // standardised, else empty.
  const ByteString& standardNameA;
};

// The house-number suffix rule: a house number that ends with the record's
// pre-directional ("123N" on "N MAIN ST") gives that directional to both
// parses, whose whole streets are rebuilt (the units move up a slot when
// the request asks for it and unit 1 was that directional). False, with
// nothing changed, when the number does not end so.
bool MoveDirectionalFromHouseNumber(CassProcessor& p, const ByteString& directional);

// The misplaced-part groups that come before the directional rules:
// a direction word spelled inside the name and the part agreements not yet
// decided.
EvaluationOutcome ApplyEarlyMisplacedPartRules(StreetAgreement& t);
// The rest of the misplaced-part groups, the similar-name groups and the
// whole-street similarity; never kContinue (what nothing accepts is
// rejected).
EvaluationOutcome ApplyMisplacedPartRules(StreetAgreement& t);

}  // namespace QV

#endif  // QV_USA_MATCHER_STREETAGREEMENT_H

// The checks the CASS run asks before it closes a request: the move to an
// alternative last line, the address conversion, the early-warning data and
// the firm suites.
//
// Stand-in: the conversion, early-warning and suite checks answer false
// (nothing applies) until the CASS checks build the conversion, the
// early-warning lookup and the SuiteLink lookups.
//
// Thread-safety: as the matcher's; one request.

#ifndef QV_USA_CHECKS_CASSRETRIES_H
#define QV_USA_CHECKS_CASSRETRIES_H

namespace QV {

class CassMatcher;
struct CassProcessor;
struct CassCandidate;

// Runs the request again on the last line of another listed ZIP code and
// city of its street (AlternateLastLine.cpp); true when it did.
bool TryAlternateLastLine(CassMatcher& m, CassProcessor& p);
inline bool QualifiesForConversion(CassMatcher&, CassProcessor&) { return false; }
inline bool IsEarlyWarningAddress(CassMatcher&, CassProcessor&) { return false; }
inline bool SuiteHasZip4(CassMatcher&, const CassCandidate&) { return false; }
inline bool MatchFirmSuite(CassMatcher&, CassProcessor&, const CassCandidate&) { return false; }

}  // namespace QV

#endif  // QV_USA_CHECKS_CASSRETRIES_H

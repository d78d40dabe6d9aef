// The checks the CASS run asks before it closes a request: the move to an
// alternative last line, the address conversion, the early-warning data and
// the firm suites.
//
// Stand-in: the early-warning check and the firm-suite match answer false
// (nothing applies) until the CASS checks build the early-warning lookup
// and the suite search.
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
// Whether the matched address is one the conversion tables cover; on true
// the standard street holds the spelling that matched
// (ConversionQualification.cpp).
bool QualifiesForConversion(CassMatcher& m, CassProcessor& p);
inline bool IsEarlyWarningAddress(CassMatcher&, CassProcessor&) { return false; }
// Whether the candidate's ZIP+4 is on the firm-suite list
// (FirmSuiteList.cpp).
bool SuiteHasZip4(CassMatcher& m, const CassCandidate& c);
inline bool MatchFirmSuite(CassMatcher&, CassProcessor&, const CassCandidate&) { return false; }

}  // namespace QV

#endif  // QV_USA_CHECKS_CASSRETRIES_H

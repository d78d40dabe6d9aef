// The checks the CASS run asks before it closes a request: the move to an
// alternative last line, the address conversion, the early-warning data and
// the firm suites.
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
// Whether the early-warning data (the street-key table) list the request's
// ZIP code and street (EarlyWarning.cpp).
bool IsEarlyWarningAddress(CassMatcher& m, CassProcessor& p);
// Whether the candidate's ZIP+4 is on the firm-suite list
// (FirmSuiteList.cpp).
bool SuiteHasZip4(CassMatcher& m, const CassCandidate& c);
// The firm-name secondary-unit stage on the candidate: true when it wrote
// the unit the firm-suite data list for its firm (FirmSuiteStage.cpp).
bool MatchFirmSuite(CassMatcher& m, CassProcessor& p, CassCandidate& c);

}  // namespace QV

#endif  // QV_USA_CHECKS_CASSRETRIES_H

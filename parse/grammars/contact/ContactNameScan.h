// ContactNameScan: the contact rules that take a line of plain name words
// ("JOHN SMITH", "MR JOHN SMITH", "JOHN SMITH AND MARY SMITH"): the scan
// that classifies each word unit with the dictionary, refuses lines with
// company words or words of other element classes, splits two persons
// joined by "AND", "UND" or "&", and scores the line by its mix of known
// and unknown words; and the build that splits a line into its persons or
// distributes its words over salutation, title, first, middle and last
// name.
//
//     // recognise step of contact rule 1
//     return ScanContactNameLine(segment, workspace, parser, state, pass,
//                                ContactScanForm::kFull);
//
// A line of k joins splits into two halves at each join, and each half is
// scanned again; every top-level scan remembers the answer (verdict and
// score) of each sub-range it has scanned, so a line costs at most one
// scan per pair of units however many joins it holds.
//
// Thread-safety: per-call state only; safe from every thread.
#ifndef QV_PARSE_GRAMMARS_CONTACT_CONTACTNAMESCAN_H
#define QV_PARSE_GRAMMARS_CONTACT_CONTACTNAMESCAN_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

enum class ContactScanForm {
  kFull,            // rule 1: care-of and building preludes, windows of 1-4 units
  kPlain,           // rule 501: no prelude, one-unit windows
  kPlainCareOf,     // rules 601, 701: the care-of prelude, one-unit windows
  kBuildingPrelude, // rule 401: the building prelude, no line-hint check
};

// The recognise step: marks R_CNT, weight 1, and the line's score.
bool ScanContactNameLine(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState& state, std::uint32_t passValue, ContactScanForm form);

// The build step: the line split at a join into two contact values of the
// result set, else its words written into the value (window form for
// kFull, one unit at a time otherwise). Always true.
bool AssignContactNameParts(TextSegment& segment, ContactValue& value, GrammarResultSet* results,
                            ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState& state, ContactScanForm form);

// The contact value's strings (element lists 2, 3, 4, 1, 7, 8 and 9 of the
// record's contact entry).
inline UniString& ContactFirstName(ContactValue& v) { return v.Text2(); }
inline UniString& ContactMiddleName(ContactValue& v) { return v.Text3(); }
inline UniString& ContactLastName(ContactValue& v) { return v.Text4(); }
inline UniString& ContactName(ContactValue& v) { return v.Text(5); }
inline UniString& ContactTitle(ContactValue& v) { return v.Text(6); }
inline UniString& ContactFunction(ContactValue& v) { return v.Text(7); }
inline UniString& ContactSalutation(ContactValue& v) { return v.Text(8); }

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_CONTACT_CONTACTNAMESCAN_H

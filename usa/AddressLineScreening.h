// AddressLineScreening: the US line parser's screening of input fields
// that hold no address (placeholders such as NULL or N/A, test markers,
// mostly punctuation) and the normalisation of the ZIP code of the last line.
//
// Both work on the fields of the request's CASS record through a view, so
// that the record's owner hands over exactly the fields they touch; the
// record's extra address lines are filled through a callback (the record's
// AddExtraLine).
//
//     ZipCodeFields zip{...};                // the record's fields
//     NormaliseZipCode(context, zip);        // "1234" → ZIP output "01234"
//
// Working strings live on the field's or the context's allocator; a refused
// block throws OutOfMemoryException.
//
// Thread-safety: the record belongs to one request.

#ifndef QV_USA_ADDRESSLINESCREENING_H
#define QV_USA_ADDRESSLINESCREENING_H

#include <functional>

#include "usa/ByteString.h"
#include "usa/UsLookupContext.h"

namespace QV {

// Files a text into the record's extra address lines.
using AddExtraLineFunction = std::function<void(const ByteString& text)>;

// Trims `field` (its leading blanks too unless `keepLeadingBlanks`) and, when
// it is no address text, files it as an extra line and empties it: true.
// False for a field that stays (trimmed) or is empty.
bool SetAsideNonAddressLine(const UsLookupContext& context, bool keepLeadingBlanks,
                            ByteString& field, const AddExtraLineFunction& addExtraLine);

// The fields of the CASS record that the ZIP normalisation reads and writes.
struct ZipCodeFields {
  ByteString& parsedZip;
  ByteString& parsedZip4;
  ByteString& parsedState;
  const ByteString& stateCode;
  const ByteString& inputState;
  ByteString& zipOutput;
  ByteString& zip4Output;
  bool flag1;
  bool flag11;  // a Puerto Rico address
  AddExtraLineFunction addExtraLine;
};

// The five-digit ZIP and four-digit add-on outputs from the parsed texts:
// letters split off, a run of 6 to 8 characters re-divided (except for ten
// state codes), leading zeros put back. Nothing for two empty texts.
void NormaliseZipCode(const UsLookupContext& context, ZipCodeFields& fields);
// Leading letters of the parsed ZIP text become the state text (two letters
// that are a state, when none is known) or an extra line; trailing letters
// an extra line; only when five characters remain.
void SplitLettersFromZip(const UsLookupContext& context, ZipCodeFields& fields);

struct CassProcessor;

// The two over the processor's own fields: the junk rule with the processor's
// CertifiedMode (leading blanks kept) and its Parsed residue lines; the ZIP
// normalisation from Parsed.Zip and Zip4 into Standard.Zip and Zip4.
bool SetAsideNonAddressLine(const UsLookupContext& context, CassProcessor& processor,
                            ByteString& field);
void NormaliseZipCode(const UsLookupContext& context, CassProcessor& processor);

}  // namespace QV

#endif  // QV_USA_ADDRESSLINESCREENING_H

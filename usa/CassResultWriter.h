// CassResultWriter: one candidate of a US request written as an ordinary
// result AddressRecord (status texts, the four kinds of address line, the
// element entries, percentage, content flags, address type), and the
// element input status string of the result.
//
//     UsResultSettings settings{formatType, formatWithCountry, countryType,
//                               countryOfOrigin, globalCasing, countryName, provinceName};
//     WriteCassResult(allocator, *processor, 0, input, result, settings);
//     WriteElementInputStatus(allocator, *processor, 0, false, buffer);
//
// 8-bit texts are read as ISO-8859-1. The result record must be freshly
// constructed. Nothing fails but a refused allocation
// (OutOfMemoryException), which leaves the record partly filled.
// Thread-safety: one request's processor and records.

#ifndef QV_USA_CASSRESULTWRITER_H
#define QV_USA_CASSRESULTWRITER_H

#include <cstdint>

#include "model/AddressRecord.h"
#include "text/UniString.h"

namespace QV {

struct CassProcessor;
class ElementItemList;

// The Result settings the writer reads, and the name lookups of the layers
// above (the country name of the USA in a language, the full name of a
// state); a null lookup gives empty names.
struct UsResultSettings {
  std::int32_t formatType = 4;         // 0 WITH_CONTACT ... 4 ALL, 5 WITH_ORGANIZATION_DEPARTMENT
  std::int32_t formatWithCountry = 0;  // 0 OFF, 1 ON
  std::int32_t countryType = 16;       // 0 ISO_NUMBER ... 18 ISO3 ... 21 NAME_SA
  UniString countryOfOrigin;           // CountryOfOriginISO3
  std::int32_t globalCasing = 3;       // 0 NOCHANGE, 1 UPPER, 2 LOWER, 3 NATIVE, 4 MIXED
  UniString (*countryName)(ZBRL::Allocator* allocator, std::int32_t language) = nullptr;
  UniString (*provinceName)(ZBRL::Allocator* allocator, const UniString& state) = nullptr;
};

void WriteCassResult(ZBRL::Allocator* allocator, CassProcessor& processor,
                     std::uint64_t candidateIndex, const AddressRecord& input,
                     AddressRecord& result, const UsResultSettings& settings);

// One item per markup component ("|", code, text), blank items between; a
// byte behind the markup escape is text, never a separator.
void MarkupToElementList(ZBRL::Allocator* allocator, const UniString& markup,
                         ElementItemList& list);
// The item kind of a markup code character.
std::int32_t ItemKindOfMarkupCode(char16_t code);

// The 20 input status digits and a terminating 0 into `buffer` (at least
// 21 bytes). `validated`: after a CASS run; false on the parse-only path.
void WriteElementInputStatus(ZBRL::Allocator* allocator, CassProcessor& processor,
                             std::uint64_t candidateIndex, bool validated, char* buffer);
// The 20 result status digits ("0" to "9", "A" to "F") and a terminating 0
// into `buffer` (at least 21 bytes): twenty "0" unless `validated`. Marks
// digits of the processor's second status string and may fill the
// candidate's route-box number from the parsed one.
void WriteElementResultStatus(ZBRL::Allocator* allocator, CassProcessor& processor,
                              std::uint64_t candidateIndex, bool validated, char* buffer);
// The process status code ("V2", "C3", "I1", ...) of a certified result
// into `processStatus` (3 bytes), from the result status string `status`
// (20 characters, overwritten with "0" for an issue code outside
// interactive mode). Resets or marks digits of the processor's status
// codes. Does nothing unless `validated`.
void WriteProcessStatus(ZBRL::Allocator* allocator, CassProcessor& processor,
                        std::uint64_t candidateIndex, bool validated, char* processStatus,
                        char* status);
// The mailability score, 0 to 5, of a result with that process status.
std::uint32_t MailabilityScore(ZBRL::Allocator* allocator, const CassProcessor& processor,
                               std::uint64_t candidateIndex, bool validated,
                               const char* processStatus);
// "0" or "1" per element position and a terminating 0 into `buffer` (at
// least 21 bytes). `domestic`: the request's origin is the USA.
void WriteElementRelevance(ZBRL::Allocator* allocator, CassProcessor& processor,
                           std::uint64_t candidateIndex, bool validated, char* buffer,
                           bool domestic);

}  // namespace QV

#endif  // QV_USA_CASSRESULTWRITER_H

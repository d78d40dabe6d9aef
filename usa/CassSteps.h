// CassSteps: the finishing steps of one candidate of a US request: the step
// dispatcher that chooses the route by the outcome code, the assembly of
// the delivery lines and the last line with their markup, and the
// completion of an unmatched candidate from the input.
//
//     DispatchCassStep(tables, *processor, 0, 0);   // plain US path
//
// A line's markup is a run of components "|", a code character and the
// component's text: "#" number, "[" name word, "~" directional, "%" PO box
// designator, "*" unit or mailbox designator, "_" literal text, "=" city,
// "]" state, "}" ZIP code ("|#123|~N|[MAIN|[ST"). A "|" or an escape byte
// inside a component's text is written behind the escape byte, so that text
// from the input or the reference never reads as a separator and a code.
// Fields are written by the
// lazy field rules: an empty text clears a set field and leaves an unset
// one unset. Nothing fails but a refused allocation (OutOfMemoryException).
//
// Thread-safety: a processor and its candidates belong to one request.

#ifndef QV_USA_CASSSTEPS_H
#define QV_USA_CASSSTEPS_H

#include <cstdint>

#include "usa/ByteString.h"
#include "usa/UsLookupContext.h"

namespace QV {

struct CassProcessor;

// The byte that makes the next markup byte plain text.
constexpr std::uint8_t kMarkupEscape = 0x1B;

// Appends the component "|", `code` and `text` (escaped) to `markup`.
void AppendMarkupComponent(ByteString& markup, char code, const ByteString& text);
// Appends `text` (escaped) to the last component of `markup`.
void AppendMarkupText(ByteString& markup, const ByteString& text);

// Records the outcome code and finishes candidate `index` by its route.
void DispatchCassStep(UsTableHandle tables, CassProcessor& processor, std::uint64_t index,
                      std::int32_t code);
void FinishFromInput(UsTableHandle tables, CassProcessor& processor, std::uint64_t index);
void FinishWithoutZip4(UsTableHandle tables, CassProcessor& processor, std::uint64_t index);
void ClearNoDataZip4(CassProcessor& processor, std::uint64_t index);

// Component steps of the parsed (group A) and standardised (group B) parts.
void RunParsedComponentSteps(UsTableHandle tables, CassProcessor& processor,
                             std::uint64_t index);
void RunStandardisedComponentSteps(UsTableHandle tables, CassProcessor& processor,
                                   std::uint64_t index, bool withUnitDesignators);

// Delivery-line assembly members (parsed and standardised groups).
void BuildStreetLineParsed(CassProcessor& p, std::uint64_t index);
void BuildStreetLineStandard(CassProcessor& p, std::uint64_t index);
void BuildUnitLineStandard(CassProcessor& p, std::uint64_t index);
void BuildMilitaryLineParsed(CassProcessor& p, std::uint64_t index);
void BuildMilitaryLineStandard(CassProcessor& p, std::uint64_t index);
void BuildRouteLineParsed(CassProcessor& p, std::uint64_t index);
void BuildRouteLineStandard(CassProcessor& p, std::uint64_t index);
void BuildGeneralDeliveryStandard(CassProcessor& p, std::uint64_t index);
void BuildPoBoxLineParsed(CassProcessor& p, std::uint64_t index);
void BuildPoBoxLineStandard(CassProcessor& p, std::uint64_t index);
void BuildPmbParsed(CassProcessor& p, std::uint64_t index);
void BuildPmbStandard(CassProcessor& p, std::uint64_t index);
// Delivery-line assembly from the matched candidate's own fields (group C).
void BuildMilitaryLineMatched(CassProcessor& p, std::uint64_t index);
void BuildRouteLineMatched(CassProcessor& p, std::uint64_t index);
void BuildGeneralDeliveryMatched(CassProcessor& p, std::uint64_t index);
void BuildStreetLineMatched(CassProcessor& p, std::uint64_t index);
void BuildUnitLineMatched(CassProcessor& p, std::uint64_t index);
void BuildPoBoxLineMatched(CassProcessor& p, std::uint64_t index);
void RunMatchedComponentSteps(UsTableHandle tables, CassProcessor& processor,
                              std::uint64_t index);
void FinishMatchedCandidate(UsTableHandle tables, CassProcessor& processor, std::uint64_t index);
// The matched street is longer than 30 characters.
bool IsMatchedStreetLong(const CassProcessor& p, std::uint64_t index);

// Last-line assembly from the parsed parts (or the input line verbatim),
// the standardised parts, or the candidate's own fields.
void BuildLastLineParsed(CassProcessor& p, std::uint64_t index);
void BuildLastLineStandard(CassProcessor& p, std::uint64_t index);
void BuildLastLineMatched(CassProcessor& p, std::uint64_t index);

// Completion of an unmatched candidate from the input, and the descriptor
// forms asked for by the settings.
void ExpandDirectional(ByteString& text);
bool RestoreCandidateSpellings(CassProcessor& p, std::uint64_t index);
void CopyInputPartsToCandidate(UsTableHandle tables, CassProcessor& p, std::uint64_t index);


}  // namespace QV

#endif  // QV_USA_CASSSTEPS_H

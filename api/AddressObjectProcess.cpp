// The process driver of an address object.

#include "api/AddressObject.h"
#include "api/OperationFrame.h"

#include <cstring>

namespace QV {
namespace {

constexpr std::int32_t kModeCountryRecognition =
    ValueCode(NameValue(kModeNamesList, "COUNTRYRECOGNITION"));

}  // namespace

std::int32_t AddressObject::Process(ZBRL::Allocator*, ContextCache*, const DatabaseManager*,
                                    std::uint8_t) {
  ObjectFrame frame(*this, "AO:Process");
  return frame.Run(
      [&] {
        m_parseCandidates.Clear();
        m_results.Clear();
        m_auxRecords.Clear();
        m_processStatus[0] = '\0';
        std::memcpy(m_countOverflow, "NO", 3);
        m_resultsAvailable = false;
        // Stand-in: the country identification, mode selection, parsing,
        // country processors and enrichments of the process driver replace
        // this; until then no country is identified and the address stays
        // unprocessed, as the driver leaves an address without a country.
        const bool recognitionMode = m_parameters.Process.Mode == kModeCountryRecognition;
        std::memcpy(m_processStatus, recognitionMode ? "R0" : "N1", 3);
        m_parameters.Result.ModeUsed = m_parameters.Process.Mode;
        m_resultsAvailable = true;
        return kStatusOk;
      },
      [&] {
        m_parseCandidates.Clear();
        m_results.Clear();
        m_auxRecords.Clear();
        m_resultsAvailable = false;
      });
}

}  // namespace QV

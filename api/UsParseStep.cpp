// The US branch of the parse step: the input record through the US line
// parser and the plain US finishing step into one result record.

#include <cstring>
#include <new>

#include "api/AddressObject.h"
#include "api/UsResultNames.h"
#include "text/constants/CountryIndex.h"
#include "usa/CassProcessor.h"
#include "usa/CassResultWriter.h"
#include "usa/CassSteps.h"
#include "usa/UsLineParser.h"
#include "usa/UsLookupContext.h"

namespace QV {

namespace {

// The request's processor, released however the step ends.
class ProcessorHolder {
 public:
  // The processor is constructed in storage taken from the allocator, so both pointers are kept
  // for the destructor.
  ProcessorHolder(ZBRL::Allocator* allocator, std::uint64_t maxResults) : m_allocator(allocator) {
    void* storage = ZBRL::Allocate(allocator, sizeof(CassProcessor));
    m_processor = CassProcessor::Construct(storage, allocator, maxResults);
  }
  ~ProcessorHolder() { CassProcessor::Destruct({m_allocator, m_processor}); }
  // A copy would destruct the same processor a second time.
  ProcessorHolder(const ProcessorHolder&) = delete;
  ProcessorHolder& operator=(const ProcessorHolder&) = delete;
  CassProcessor& Get() { return *m_processor; }

 private:
  ZBRL::Allocator* m_allocator;
  CassProcessor* m_processor;
};

}  // namespace

// Loads the input record into a processor, parses it, runs the dispatched step and writes
// candidate 0 into the first record of `target`. The order matters, as each stage works on what
// the one before left in the processor.
std::int32_t AddressObject::ParseUsInput(AddressRecordList& target) {
  const Parameters& p = m_parameters;
  ZBRL::Allocator* allocator = ZBRL::GetDefaultAllocator();
  const std::int32_t maxResults = p.Result.MaxResultCount;
  // Zero or a negative count becomes 1; cast directly, -1 would turn into a huge unsigned number.
  ProcessorHolder holder(allocator, maxResults > 0 ? static_cast<std::uint64_t>(maxResults) : 1);
  CassProcessor& processor = holder.Get();
  processor.LoadInput(m_inputRecord);
  processor.Input.LineDelimiter =
      SelectDelimiter1(static_cast<std::uint32_t>(p.Input.FormatDelimiter));
  if (processor.Candidates.Count() != 0) {
    processor.Candidates[0]->ResultDelimiter.Set(
        SelectDelimiter2(static_cast<std::uint32_t>(p.Result.FormatDelimiter)));
  }
  UsLookupContext context;
  context.Init(allocator, &m_usTables);
  ParseUsAddressLines(context, processor);
  DispatchCassStep(context.tables, processor, 0, 0);
  // A record already in the list is reused, so target[0] exists in either case.
  if (target.Count() == 0) target.AppendNew();
  AddressRecord& r = target[0];
  const UsResultSettings settings = UsResultSettingsOf(p);
  WriteCassResult(allocator, processor, 0, m_inputRecord, r, settings);
  r.secondWord = 1;
  // The status is put together from two sources: positions 0 to 17 come from the processor, 18 and
  // 19 from the input record, and position 20 holds the terminator.
  char digits[21] = {};
  WriteElementInputStatus(allocator, processor, 0, false, digits);
  std::memcpy(r.elementInputStatus, digits, 18);
  std::memcpy(r.elementInputStatus + 18, m_inputRecord.elementInputStatus + 18, 2);
  r.elementInputStatus[20] = '\0';
  std::memcpy(r.elementResultStatus + 18, m_inputRecord.elementResultStatus + 18, 2);
  // Copies three bytes to include the terminating 0. The count is at least 1 here, so "S3" means
  // more than one record.
  std::memcpy(m_processStatus, target.Count() == 1 ? "S4" : "S3", 3);
  std::memcpy(m_countOverflow, "NO", 3);
  return 0;
}

}  // namespace QV

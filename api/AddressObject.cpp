// Construction, resets, teardown and the status of an address object.

#include "api/AddressObject.h"

#include <cstdio>
#include <cstring>

#include "api/OperationFrame.h"

namespace QV {
namespace {

// Manages an address object from construction through reuse to teardown, and turns its last status
// into text. Parameters are copied from shared defaults and then handed to the format context, and
// a reset for reuse repeats both steps before it clears the results. Clearing the data alone keeps
// the current parameters. The last status and message are shared state, read and replaced under
// the object's mutex when the extended message is fetched.
constexpr std::uint32_t kTraceRecords = 100;
constexpr std::uint8_t kInputTraceKind = 3;
constexpr std::uint8_t kParametersTraceKind = 2;

// The header of the extended message: "Status code: %d: %s%s", cut to 255
// characters.
void BuildHeader(char (&header)[256], std::int32_t status, const char* message) {
  // The line break is added only when a message follows, so a bare status ends without one.
  std::snprintf(header, sizeof header, "Status code: %d: %s%s", status, StatusText(status),
                message[0] != '\0' ? "\n" : "");
}

}  // namespace

AddressObject::AddressObject(ZBRL::Allocator* engineHeap, ZBRL::Allocator* region,
                             std::uint32_t index, std::uint32_t maxResultCount,
                             const Parameters* defaults)
    : m_allocator(region),
      m_maxResultCount(maxResultCount),
      m_defaultParameters(defaults),
      m_inputRecord(region),
      m_parseCandidates(region),
      m_results(region),
      m_auxRecords(region),
      m_formatContext(region, m_inputRecord, *defaults),
      m_inputTrace(ZBRL::TraceBuffer::Construct(engineHeap, kInputTraceKind, index, kTraceRecords)),
      m_parametersTrace(
          ZBRL::TraceBuffer::Construct(engineHeap, kParametersTraceKind, index, kTraceRecords)) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  // Recursive, so a thread that already holds the lock can take it again without blocking itself.
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(&m_mutex, &attributes);
  pthread_mutexattr_destroy(&attributes);
  m_message[0] = '\0';
  // Must come before ApplyParameters below, which reads the parameters filled here.
  TakeDefaults();
  for (int i = 0; i < kCjkBlockCount; ++i) {
    CjkProcessor::Construct(m_cjkMachines[i], region, kCjkBlockCountries[i]);
  }
  m_formatContext.ApplyParameters(m_parameters, 0);
  // Fills with the character '0', not zero bytes, so the field reads as twenty zeros until it is
  // replaced.
  std::memset(m_databaseInfo, '0', 20);
  m_databaseInfo[20] = '\0';
}

AddressObject::~AddressObject() {
  // Teardown runs against the order of construction: the trace built last is released first, and
  // the processors are destructed from the highest index down. The mutex goes last.
  m_parametersTrace.Release();
  m_inputTrace.Release();
  for (int i = kCjkBlockCount - 1; i >= 0; --i) CjkProcessor::Destruct(m_cjkMachines[i]);
  m_auxRecords.Clear();
  m_results.Clear();
  m_parseCandidates.Clear();
  pthread_mutex_destroy(&m_mutex);
}

void AddressObject::TakeDefaults() {
  // The strings are assigned onto the object's own allocator.
  CopyParameters(m_parameters, *m_defaultParameters);
}

void AddressObject::ClearResults() {
  // The format context was built on the input record, so it is notified while that record still
  // has its contents.
  m_formatContext.NotifyClear();
  m_inputRecord.Clear();
  m_inputRecord.ResetResultFields();
  m_parseCandidates.Clear();
  m_results.Clear();
  m_auxRecords.Clear();
  m_processStatus[0] = '\0';
  m_countOverflow[0] = '\0';
  m_inputPresent = false;
  m_inputFromXml = false;
  m_resultsAvailable = false;
  // Only the input trace is reset; the parameters trace keeps its records.
  m_inputTrace.Reset();
  for (CjkProcessor& block : m_cjkMachines) CjkProcessor::Reset(block);
}

void AddressObject::ResetForReuse() {
  TakeDefaults();
  m_formatContext.ApplyParameters(m_parameters, 0);
  ClearResults();
}

std::int32_t AddressObject::ClearData() {
  ObjectFrame frame(*this, "AO:ClearData");
  return frame.Run([&] {
    ClearResults();
    return kStatusOk;
  });
}

std::int32_t AddressObject::GetExtendedErrorMsg(char* buffer, std::uint32_t size) {
  // Not the common frame: the last status and message are what is read.
  pthread_mutex_lock(&m_mutex);
  std::int32_t status = kStatusOk;
  // Even a failed call counts as the latest one: its own status and message replace those it was
  // asked to report.
  if (buffer == nullptr) {
    FormatMessage(m_message, kMsgNull, "kpsOutputBuffer", "AO:GetExtendedErrorMsg");
    status = kErrNullPointer;
    m_lastStatus.store(status, std::memory_order_relaxed);
  } else if (size == 0) {
    FormatMessage(m_message, kMsgLessThanOne, "kulBufferSize", "AO:GetExtendedErrorMsg");
    status = kErrBufferTooSmall;
    m_lastStatus.store(status, std::memory_order_relaxed);
  } else {
    // Emptied first, so a buffer that proves too small still holds a valid empty string.
    buffer[0] = '\0';
    char header[256];
    BuildHeader(header, m_lastStatus.load(std::memory_order_relaxed), m_message);
    // The extra 1 is for the terminator. A header of 20 characters and a message of 30 need 51
    // bytes, so a size of 50 is refused rather than filled with cut text.
    const std::uint64_t needed = std::strlen(header) + std::strlen(m_message) + 1;
    if (size < needed) {
      const ZBRL::Exception::OutputBufferTooSmallException e("kulBufferSize", size, true, needed);
      // The header was built beforehand from the old status. From here on the size failure is the
      // stored message, and a repeated call with a larger buffer reports that.
      FormatExceptionLines(m_message, e);
      status = kErrBufferTooSmall;
      m_lastStatus.store(status, std::memory_order_relaxed);
    } else {
      std::snprintf(buffer, size, "%s%s", header, m_message);
    }
  }
  pthread_mutex_unlock(&m_mutex);
  return status;
}

// Shared by the engine's extended message (Engine.cpp).
std::int32_t WriteExtendedMessage(std::int32_t status, const char* message, char* buffer,
                                  std::uint32_t size) {
  // Written before size is looked at, so the caller must pass a non-null buffer of at least one
  // byte.
  buffer[0] = '\0';
  char header[256];
  BuildHeader(header, status, message);
  const std::uint64_t needed = std::strlen(header) + std::strlen(message) + 1;
  // Only the return value tells of the shortage; unlike the member function above, no stored
  // status or message changes.
  if (size < needed) return kErrBufferTooSmall;
  std::snprintf(buffer, size, "%s%s", header, message);
  return kStatusOk;
}

}  // namespace QV

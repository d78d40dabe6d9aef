// The address object's single-value result getters.

#include <cstdio>
#include <cstring>

#include "QV_XMLParser/ResultAccess.h"
#include "api/AddressObject.h"
#include "api/OperationFrame.h"

namespace QV {
namespace {

// What a getter checks, in the fixed order: result index, name, line
// number, buffer or out pointer, alignment, size.
struct GetterChecks {
  // The defaults describe an indexed getter with an output pointer and nothing else; a getter
  // switches on the line, alignment and size checks it needs.
  bool hasIndex = true;
  std::uint32_t index = 0;
  const char* name = nullptr;  // checked when nameParameter is set
  // Works both as the switch for the name check and as the parameter name reported when the check
  // fails. Left null, as in GetResultAddressComplete, it means that there is no name to test.
  const char* nameParameter = nullptr;
  bool hasLine = false;
  std::uint32_t line = 0;
  // Untyped, so that 8-bit buffers, 16-bit buffers and the count getters' out pointers share one
  // check.
  const void* buffer = nullptr;
  // Has no off switch, as the output pointer is tested for every getter; it must therefore be set
  // whenever this struct is used.
  const char* bufferParameter = nullptr;
  bool checkAlignment = false;
  bool hasSize = false;
  std::uint32_t size = 0;
  const char* sizeParameter = nullptr;
  bool sizeZeroIsZeroParameter = false;  // 8-bit GetResultParameter
};

// The first failing check's status, or 0.
std::int32_t Check(ObjectFrame& frame, const GetterChecks& c, std::uint64_t resultCount) {
  // Indexes count from 1: with 3 results, 1 to 3 pass while 0 and 4 fail. With no results every
  // index fails, so an indexed getter then reports the index and not the missing result. Passing
  // this test is also what lets the getters compute index - 1 without wrapping.
  if (c.hasIndex && (c.index == 0 || c.index > resultCount)) {
    return frame.FailResultIndex(c.index, resultCount);
  }
  if (c.nameParameter != nullptr && c.name == nullptr) return frame.FailNull(c.nameParameter);
  // Lines count from 1 as well, but only zero is refused here; a number past the last line goes on
  // to the access object.
  if (c.hasLine && c.line == 0) return frame.FailZero("kulAddressLineLine");
  if (c.buffer == nullptr) return frame.FailNull(c.bufferParameter);
  // Asked for by the 16-bit getters, whose units are written through a typed pointer and so need
  // an even address. The null test has to come first, so that a null pointer is reported as null.
  if (c.checkAlignment && IsOdd(c.buffer)) return frame.FailMisaligned(c.bufferParameter, c.buffer);
  // A size of zero leaves no room even for the terminator. Once this has passed, writing the first
  // unit of the buffer is within its bounds.
  if (c.hasSize && c.size == 0) {
    return c.sizeZeroIsZeroParameter ? frame.FailZero(c.sizeParameter)
                                     : frame.FailSizeZero(c.sizeParameter);
  }
  return kStatusOk;
}

// Writes a single terminator, which is enough to make the buffer an empty string; the units behind
// it keep their old contents.
template <class Unit>
void EmptyBuffer(Unit* buffer) {
  if (buffer != nullptr) buffer[0] = 0;
}

}  // namespace

// The body of every string getter: checks, empty buffer, 1802, then the
// value from `get` encoded into the buffer.
template <class Unit, class Get>
static std::int32_t StringGetter(ObjectFrame& frame, const GetterChecks& checks,
                                 std::uint64_t resultCount, bool resultsAvailable, Unit* buffer,
                                 std::uint32_t size, ZBRL::Allocator* allocator, Get&& get) {
  // The checks come before the buffer is touched. A caller whose call fails here gets the status
  // back with the buffer exactly as it was.
  std::int32_t status = Check(frame, checks, resultCount);
  if (status != kStatusOk) return status;
  // Possible only now, when the buffer is known to be non-null and to hold at least one unit. From
  // here on, a failure leaves an empty string and not text from an earlier call.
  buffer[0] = 0;
  if (!resultsAvailable) return frame.FailNoResult();
  // Two callables are handed over: the work itself, and one that empties the buffer again.
  return frame.Run(
      [&]() -> std::int32_t {
        UniString value(allocator);
        // The starting value for `get`, which receives it by reference and may change it to the
        // charset the value has to be encoded in.
        CharsetCode charset = kCharsetLatin1;
        // Lets `get` record an exception and still finish its work. The element and line getters
        // pass it on to the access object; the others leave it unused.
        DeferredException deferred(allocator);
        get(value, charset, deferred);
        // Has to come after `get` and before the encoding, so that a recorded exception keeps the
        // value from being written to the caller's buffer.
        deferred.ThrowIfSet();
        // The size counts units, not bytes: 10 means 10 bytes for a char buffer and 20 bytes for a
        // 16-bit one. The comparison of sizeof(Unit) tells the encoder which of the two it is
        // writing.
        const std::int32_t result = EncodeOutput(value, charset, buffer, size,
                                                 sizeof(Unit) == 2, OutputKind::kValue, "");
        // A charset whose units do not fit the buffer's type is an error, and the caller must not
        // see a partly written value next to it.
        if (result == kErrEncodingSizeMismatch) buffer[0] = 0;
        return result;
      },
      [&] { EmptyBuffer(buffer); });
}

// Declares a local named `access` over this object's results, input record, parameters and format
// context. It names members directly, so it works only inside an AddressObject method or a lambda
// that captures `this`. The getters use it within the callable, so the access object is built only
// after the checks have passed.
#define QV_RESULT_ACCESS() \
  ResultAccess access(m_results, m_inputRecord, m_parameters, m_formatContext)

// Concerns the whole result set, so it has no index and needs none of the shared checks. The
// pointer is tested before the availability of results.
std::int32_t AddressObject::GetResultAddressCount(std::uint32_t* count) {
  ObjectFrame frame(*this, "AO:GetResultAddressCount");
  if (count == nullptr) return frame.FailNull("kpulResultCount");
  // Returns before the count is written: without results the caller's variable keeps its old
  // value, whereas the getters built on CountGetter set theirs to 0 first.
  if (!m_resultsAvailable) return frame.FailNoResult();
  *count = static_cast<std::uint32_t>(m_results.Count());
  return kStatusOk;
}

// Fills the checks for the two GetResultParameter forms. One function serves both because they
// differ only in the type of the buffer, the alignment check and the way a zero size is reported.
template <class Unit>
static GetterChecks ParameterChecks(const char* name, Unit* buffer, std::uint32_t size,
                                    bool wide) {
  GetterChecks c;
  // A result parameter belongs to the whole set and not to one address, so these getters can be
  // called when there are no records. It is then the availability flag, and not an index, that
  // decides.
  c.hasIndex = false;
  c.name = name;
  c.nameParameter = "kpksParameter";
  c.buffer = buffer;
  c.bufferParameter = "kpksOutputBuffer";
  c.checkAlignment = wide;
  c.hasSize = true;
  c.size = size;
  c.sizeParameter = "kulOutputBufferSize";
  // A zero size goes to FailZero in the 8-bit form and to FailSizeZero in the 16-bit form, so
  // callers of the two forms can get different answers for the same mistake.
  c.sizeZeroIsZeroParameter = !wide;
  return c;
}

// Defines one getter for each unit type, with the same body. The process status is worked out
// first and the input record is prepared for output next, both before the access object reads the
// named value. The result count is passed as decimal text: the largest 64-bit number has 20
// digits, so with its terminator it fits the 24 characters. The access object also gets the YES or
// NO text that the processor step left in m_countOverflow.
#define QV_PARAMETER_GETTER(Name, Unit, wide, log)                                          \
  std::int32_t AddressObject::Name(const char* name, Unit* buffer, std::uint32_t size) {    \
    ObjectFrame frame(*this, log);                                                          \
    return StringGetter(frame, ParameterChecks(name, buffer, size, wide), m_results.Count(), \
                        m_resultsAvailable, buffer, size, m_allocator,                      \
                        [&](UniString& value, CharsetCode& charset, DeferredException&) {   \
                          QV_RESULT_ACCESS();                                               \
                          const char* status = m_formatContext.ReportedProcessStatus(       \
                              m_results, m_inputRecord, m_processStatus);                   \
                          m_formatContext.PrepareForOutput(m_inputRecord, m_inputRecord);   \
                          char count[24];                                                   \
                          std::snprintf(count, sizeof count, "%llu",                        \
                                        static_cast<unsigned long long>(m_results.Count())); \
                          access.GetResultParameter(value, name, status, count,             \
                                                    m_countOverflow, charset);              \
                        });                                                                 \
  }
// Each macro of this kind is expanded twice, for char and for QvWChar, and then undefined. A
// change to its body therefore reaches both forms at once. The text argument is the operation name
// given to the frame, and the wide flag must agree with the unit type, because it decides whether
// the alignment is checked.
QV_PARAMETER_GETTER(GetResultParameter, char, false, "AO:GetResultParameter")
QV_PARAMETER_GETTER(GetResultParameterW, QvWChar, true, "AO:GetResultParameterW")
#undef QV_PARAMETER_GETTER

#define QV_DATA_GETTER(Name, Unit, wide, log)                                                 \
  std::int32_t AddressObject::Name(std::uint32_t index, const char* name, Unit* buffer,       \
                                   std::uint32_t size) {                                      \
    ObjectFrame frame(*this, log);                                                            \
    GetterChecks c;                                                                           \
    c.index = index;                                                                          \
    c.name = name;                                                                            \
    c.nameParameter = "kpksResultDataParameterName";                                          \
    c.buffer = buffer;                                                                        \
    c.bufferParameter = "kpsResultDataParameterValueOutputBuffer";                            \
    c.checkAlignment = wide;                                                                  \
    c.hasSize = true;                                                                         \
    c.size = size;                                                                            \
    c.sizeParameter = "kulResultDataParameterValueOutputBufferSize";                          \
    return StringGetter(frame, c, m_results.Count(), m_resultsAvailable, buffer, size,        \
                        m_allocator,                                                          \
                        [&](UniString& value, CharsetCode& charset, DeferredException&) {     \
                          QV_RESULT_ACCESS();                                                 \
                          access.GetResultDataParameter(value, index - 1, name, charset);     \
                        });                                                                   \
  }
QV_DATA_GETTER(GetResultDataParameter, char, false, "AO:GetResultDataParameter")
QV_DATA_GETTER(GetResultDataParameterW, QvWChar, true, "AO:GetResultDataParameterW")
#undef QV_DATA_GETTER

#define QV_ELEMENT_GETTER(Name, Unit, wide, log)                                              \
  std::int32_t AddressObject::Name(std::uint32_t index, const char* name, std::uint32_t item, \
                                   const char* type, Unit* buffer, std::uint32_t size) {      \
    ObjectFrame frame(*this, log);                                                            \
    GetterChecks c;                                                                           \
    c.index = index;                                                                          \
    c.name = name;                                                                            \
    c.nameParameter = "kpksAddressElementName";                                               \
    c.buffer = buffer;                                                                        \
    c.bufferParameter = "kpsAddressElementValueOutputBuffer";                                 \
    c.checkAlignment = wide;                                                                  \
    c.hasSize = true;                                                                         \
    c.size = size;                                                                            \
    c.sizeParameter = "kulAddressElementValueOutputBufferSize";                               \
    return StringGetter(frame, c, m_results.Count(), m_resultsAvailable, buffer, size,        \
                        m_allocator,                                                          \
                        [&](UniString& value, CharsetCode& charset, DeferredException& d) {   \
                          QV_RESULT_ACCESS();                                                 \
                          access.GetElementItem(value, index - 1, name, item, type, charset,  \
                                                d);                                           \
                        });                                                                   \
  }
QV_ELEMENT_GETTER(GetResultAddressElement, char, false, "AO:GetResultAddressElement")
QV_ELEMENT_GETTER(GetResultAddressElementW, QvWChar, true, "AO:GetResultAddressElementW")
#undef QV_ELEMENT_GETTER

#define QV_LINE_GETTER(Name, Unit, wide, log)                                                 \
  std::int32_t AddressObject::Name(std::uint32_t index, const char* name, std::uint32_t line, \
                                   Unit* buffer, std::uint32_t size) {                        \
    ObjectFrame frame(*this, log);                                                            \
    GetterChecks c;                                                                           \
    c.index = index;                                                                          \
    c.name = name;                                                                            \
    c.nameParameter = "kpksAddressLineName";                                                  \
    c.hasLine = true;                                                                         \
    c.line = line;                                                                            \
    c.buffer = buffer;                                                                        \
    c.bufferParameter = "kpksAddressLineValueOutputBuffer";                                   \
    c.checkAlignment = wide;                                                                  \
    c.hasSize = true;                                                                         \
    c.size = size;                                                                            \
    c.sizeParameter = "kulAddressLineValueOutputBufferSize";                                  \
    return StringGetter(frame, c, m_results.Count(), m_resultsAvailable, buffer, size,        \
                        m_allocator,                                                          \
                        [&](UniString& value, CharsetCode& charset, DeferredException& d) {   \
                          QV_RESULT_ACCESS();                                                 \
                          access.GetAddressLine(value, index - 1, name, line, charset, d);    \
                        });                                                                   \
  }
QV_LINE_GETTER(GetResultAddressLine, char, false, "AO:GetResultAddressLine")
QV_LINE_GETTER(GetResultAddressLineW, QvWChar, true, "AO:GetResultAddressLineW")
#undef QV_LINE_GETTER

#define QV_COMPLETE_GETTER(Name, Unit, wide, log)                                             \
  std::int32_t AddressObject::Name(std::uint32_t index, Unit* buffer, std::uint32_t size) {   \
    ObjectFrame frame(*this, log);                                                            \
    GetterChecks c;                                                                           \
    c.index = index;                                                                          \
    c.buffer = buffer;                                                                        \
    c.bufferParameter = "kpksAddressCompleteValueOutputBuffer";                               \
    c.checkAlignment = wide;                                                                  \
    c.hasSize = true;                                                                         \
    c.size = size;                                                                            \
    c.sizeParameter = "kulAddressCompleteValueOutputBufferSize";                              \
    return StringGetter(frame, c, m_results.Count(), m_resultsAvailable, buffer, size,        \
                        m_allocator,                                                          \
                        [&](UniString& value, CharsetCode& charset, DeferredException&) {     \
                          QV_RESULT_ACCESS();                                                 \
                          access.GetAddressComplete(value, index - 1, charset);               \
                        });                                                                   \
  }
QV_COMPLETE_GETTER(GetResultAddressComplete, char, false, "AO:GetResultAddressComplete")
QV_COMPLETE_GETTER(GetResultAddressCompleteW, QvWChar, true, "AO:GetResultAddressCompleteW")
#undef QV_COMPLETE_GETTER

#define QV_ENRICHMENT_GETTER(Name, Unit, wide, log)                                           \
  std::int32_t AddressObject::Name(std::uint32_t index, const char* name, const char* type,   \
                                   Unit* buffer, std::uint32_t size) {                        \
    ObjectFrame frame(*this, log);                                                            \
    GetterChecks c;                                                                           \
    c.index = index;                                                                          \
    c.name = name;                                                                            \
    c.nameParameter = "kpksEnrichmentElementName";                                            \
    c.buffer = buffer;                                                                        \
    c.bufferParameter = "kpksEnrichmentElementValueOutputBuffer";                             \
    c.checkAlignment = wide;                                                                  \
    c.hasSize = true;                                                                         \
    c.size = size;                                                                            \
    c.sizeParameter = "kulEnrichmentElementValueOutputBufferSize";                            \
    return StringGetter(frame, c, m_results.Count(), m_resultsAvailable, buffer, size,        \
                        m_allocator,                                                          \
                        [&](UniString& value, CharsetCode& charset, DeferredException&) {     \
                          QV_RESULT_ACCESS();                                                 \
                          access.GetEnrichmentElement(value, index - 1, name, type, charset); \
                        });                                                                   \
  }
QV_ENRICHMENT_GETTER(GetResultEnrichmentElement, char, false, "AO:GetResultEnrichmentElement")
QV_ENRICHMENT_GETTER(GetResultEnrichmentElementW, QvWChar, true,
                     "AO:GetResultEnrichmentElementW")
#undef QV_ENRICHMENT_GETTER

// The UTF-16 form accepts an odd buffer address: its units are written
// byte-wise.
std::int32_t AddressObject::GetResultEnrichmentDataParameter(std::uint32_t index,
                                                             const char* name, char* buffer,
                                                             std::uint32_t size) {
  // Written out without a macro because the 16-bit form needs a body of its own. This 8-bit form
  // still goes through StringGetter like the other getters.
  ObjectFrame frame(*this, "AO:GetResultEnrichmentDataParameter");
  GetterChecks c;
  c.index = index;
  c.name = name;
  c.nameParameter = "kpksEnrichmentDataParameterName";
  c.buffer = buffer;
  c.bufferParameter = "kulEnrichmentDataParameterValueOutputBufferSize";
  c.hasSize = true;
  c.size = size;
  c.sizeParameter = "kulEnrichmentDataParameterValueOutputBufferSize";
  // The subtraction turns the caller's index, counted from 1, into a position counted from 0. It
  // runs only after the index check, so an index of 0 never reaches it.
  return StringGetter(frame, c, m_results.Count(), m_resultsAvailable, buffer, size, m_allocator,
                      [&](UniString& value, CharsetCode& charset, DeferredException&) {
                        QV_RESULT_ACCESS();
                        access.GetEnrichmentDataParameter(value, index - 1, name, charset);
                      });
}

// Follows the steps of StringGetter but cannot call it, because StringGetter stores through a
// typed pointer and that needs an even address. Here the alignment check stays off, and the
// caller's buffer is touched only with memset and memcpy. Keep it that way: an assignment to
// buffer[0] would bring the requirement back.
std::int32_t AddressObject::GetResultEnrichmentDataParameterW(std::uint32_t index,
                                                              const char* name, QvWChar* buffer,
                                                              std::uint32_t size) {
  ObjectFrame frame(*this, "AO:GetResultEnrichmentDataParameterW");
  GetterChecks c;
  c.index = index;
  c.name = name;
  c.nameParameter = "kpksEnrichmentDataParameterName";
  c.buffer = buffer;
  c.bufferParameter = "kulEnrichmentDataParameterValueOutputBufferSize";
  c.hasSize = true;
  c.size = size;
  c.sizeParameter = "kulEnrichmentDataParameterValueOutputBufferSize";
  std::int32_t status = Check(frame, c, m_results.Count());
  if (status != kStatusOk) return status;
  // Two zero bytes are one empty 16-bit unit. As in StringGetter, this waits until the checks have
  // shown that the buffer is there and has room for it.
  std::memset(buffer, 0, 2);
  if (!m_resultsAvailable) return frame.FailNoResult();
  return frame.Run(
      [&]() -> std::int32_t {
        UniString value(m_allocator);
        CharsetCode charset = kCharsetLatin1;
        QV_RESULT_ACCESS();
        access.GetEnrichmentDataParameter(value, index - 1, name, charset);
        // Tested before anything is allocated. The buffer already holds the empty string from
        // above, so the error can be returned without clearing it again.
        if (CharsetUnitWidth(charset) != 2) return kErrEncodingSizeMismatch;
        // Encoded into an aligned scratch copy, then copied byte-wise.
        const std::uint64_t units = static_cast<std::uint64_t>(value.GetUnitLength()) + 1;
        // The smaller of what the value needs and what the caller has. A value of 5 units needs 6:
        // with a size of 10, n is 6, and with a size of 4, n is 4. As the size was checked to be
        // at least 1, n is never 0.
        const std::uint64_t n = units < size ? units : size;
        ZBRL::Allocator* a = m_allocator;
        // The allocation is in bytes, two for each unit. The same n * 2 has to be passed to Free
        // on both ways out.
        QvWChar* scratch = static_cast<QvWChar*>(ZBRL::Allocate(a, n * 2));
        std::int32_t result = kStatusOk;
        try {
          // The encoder is told the size of the scratch copy, not that of the caller's buffer,
          // because the scratch copy is what it writes to.
          result = EncodeOutput(value, charset, scratch, static_cast<std::uint32_t>(n), true,
                                OutputKind::kValue, "");
        } catch (...) {
          // The scratch copy has no owner that would free it, so it is returned by hand before the
          // exception goes on.
          a->Free(scratch, n * 2);
          throw;
        }
        // Copies n units, which is at most the caller's size. Units of the buffer beyond n are
        // left as they were.
        std::memcpy(buffer, scratch, n * 2);
        a->Free(scratch, n * 2);
        // The encoder saw only the n units it was given, so the cut is decided here: with 6 units
        // needed and room for 4, the status becomes kWarnOutputCut. Only kStatusOk is replaced, so
        // a failure or warning from the encoder is kept.
        if (result == kStatusOk && n < units) result = kWarnOutputCut;
        return result;
      },
      [&] { std::memset(buffer, 0, 2); });
}

// The body of the count getters: checks, out value 0, 1802, then `count`.
template <class Count>
static std::int32_t CountGetter(ObjectFrame& frame, std::uint32_t index, const char* name,
                                const char* nameParameter, std::uint32_t* out,
                                const char* outParameter, std::uint64_t resultCount,
                                bool resultsAvailable, Count&& count) {
  // The line, alignment and size checks stay off: a count is written to one typed variable, so
  // only the index, the name and the null pointer are tested.
  GetterChecks c;
  c.index = index;
  c.name = name;
  c.nameParameter = nameParameter;
  c.buffer = out;
  c.bufferParameter = outParameter;
  // If a check fails, the out variable is not touched, and when its pointer is null it could not
  // be.
  const std::int32_t status = Check(frame, c, resultCount);
  if (status != kStatusOk) return status;
  *out = 0;
  // The variable is already 0 at this point, so a caller that ignores the status reads no items
  // and not an old number.
  if (!resultsAvailable) return frame.FailNoResult();
  // The out variable is assigned only when count() has returned. An exception from it leaves the 0
  // written above.
  return frame.Run([&] {
    *out = count();
    return static_cast<std::int32_t>(kStatusOk);
  });
}

// Counts the items of one named element in one result, which is the range a caller needs before
// asking for the items one by one with GetResultAddressElement.
std::int32_t AddressObject::GetResultAddressElementItemCount(std::uint32_t index,
                                                             const char* name,
                                                             std::uint32_t* count) {
  ObjectFrame frame(*this, "AO:GetResultAddressElementItemCount");
  return CountGetter(frame, index, name, "kpksAddressElementName", count, "kpulItemCount",
                     m_results.Count(), m_resultsAvailable, [&] {
                       QV_RESULT_ACCESS();
                       // Narrowed to the 32 bits of the out parameter. The index has passed its
                       // check by now, so index - 1 is a valid position in m_results.
                       return static_cast<std::uint32_t>(access.ElementItemCount(index - 1, name));
                     });
}

std::int32_t AddressObject::GetResultAddressLineCount(std::uint32_t index, const char* name,
                                                      std::uint32_t* count) {
  ObjectFrame frame(*this, "AO:GetResultAddressLineCount");
  return CountGetter(frame, index, name, "kpksAddressLineName", count, "kpulLineCount",
                     m_results.Count(), m_resultsAvailable, [&] {
                       QV_RESULT_ACCESS();
                       return static_cast<std::uint32_t>(access.AddressLineCount(index - 1, name));
                     });
}

// A yes-or-no question put through the count getters' body, so it shares their checks, their order
// and the initial 0. That 0 reads as "does not exist" if the call fails after the checks.
std::int32_t AddressObject::GetResultEnrichmentElementExists(std::uint32_t index,
                                                             const char* name,
                                                             std::uint32_t* exists) {
  ObjectFrame frame(*this, "AO:GetResultEnrichmentElementExists");
  return CountGetter(frame, index, name, "kpksResultEnrichmentElementName", exists,
                     "kpulResultEnrichmentElementExists", m_results.Count(), m_resultsAvailable,
                     [&] {
                       QV_RESULT_ACCESS();
                       // The bool is turned into exactly 1 or 0, unsigned like the out parameter.
                       return access.EnrichmentElementExists(index - 1, name) ? 1u : 0u;
                     });
}

#undef QV_RESULT_ACCESS

}  // namespace QV

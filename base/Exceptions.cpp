// Exception hierarchy: construction (text fields stored by their capacity
// rules, without allocating) and message formatting.

#include "base/Exceptions.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

namespace QV::ZBRL::Exception {

namespace {

// Copies at most `size` - 1 characters of `source` and terminates.
void CopyCut(char* target, std::size_t size, const char* source) {
  // Stopping at size - 1 leaves room for the terminator, and a source longer than that is not read
  // any further. With size 8, a text of 20 characters gives n = 7 and the terminator goes to
  // target[7].
  std::size_t n = source != nullptr ? strnlen(source, size - 1) : 0;
  // memcpy must not get a null pointer even for a length of 0, so a null source is replaced by an
  // empty literal.
  std::memcpy(target, source != nullptr ? source : "", n);
  target[n] = '\0';
}

// Copies `source` whole when it fits in `size` - 1 characters; otherwise
// (and for null) leaves the target empty.
void CopyOrDrop(char* target, std::size_t size, const char* source) {
  // Terminated first, so that both early returns leave a valid empty text.
  target[0] = '\0';
  if (source == nullptr) return;
  // Measured up to size, not size - 1, so that a text that just fits can be told from one that
  // does not. With size 8, 7 characters give n = 7 and are kept, while 8 or more give n = 8 and
  // are dropped.
  std::size_t n = strnlen(source, size);
  if (n >= size) return;
  // The extra byte is the source's own terminator, known to be at source[n] because strnlen
  // stopped before size.
  std::memcpy(target, source, n + 1);
}

// Copies the first `length` characters of `source`: whole when `length` is
// at most `whole`, otherwise the first `kept` characters and "...". The
// target holds at least max(whole, kept + 3) + 1 bytes.
void CopyMarked(char* target, const char* source, std::size_t length,
                std::size_t whole, std::size_t kept) {
  // The length comes from the caller because the source need not end there: the XML line text is
  // cut at a newline. The source must not be null here.
  if (length <= whole) {
    std::memcpy(target, source, length);
    target[length] = '\0';
    return;
  }
  std::memcpy(target, source, kept);
  // Four bytes: the three dots and the terminator.
  std::memcpy(target + kept, "...", 4);
}

// Stores a null-terminated text by CopyMarked (null gives an empty text).
void CopyMarked(char* target, const char* source, std::size_t whole,
                std::size_t kept) {
  if (source == nullptr) {
    target[0] = '\0';
    return;
  }
  // Counting one past whole is enough to see that a text is too long. With whole 64, a text of
  // 5000 characters is measured as 65, which selects the cut branch without scanning the rest.
  CopyMarked(target, source, strnlen(source, whole + 1), whole, kept);
}

}  // namespace

// The four operations every class overrides to act as its dynamic class.
#define QV_EXCEPTION_COPY_OPERATIONS(Class)                                  \
  std::size_t Class::GetSize() const { return sizeof(Class); }              \
  void* Class::CopyTo(void* storage) const {                                \
    if (storage != nullptr) new (storage) Class(*this);                     \
    return storage;                                                         \
  }                                                                         \
  void Class::ThrowCopy() const { throw Class(*this); }

// The bodies must be generated for each class, since sizeof, the copy constructor and the throw
// expression all go by the class named in them. A class that merely inherited them would be copied
// and thrown as its base, losing its own fields. CopyTo builds the copy in place, so the storage
// must hold GetSize() bytes and be suitably aligned; null storage is returned as it is.
QV_EXCEPTION_COPY_OPERATIONS(BaseException)
QV_EXCEPTION_COPY_OPERATIONS(AssertException)
QV_EXCEPTION_COPY_OPERATIONS(OutOfMemoryException)
QV_EXCEPTION_COPY_OPERATIONS(OutputBufferTooSmallException)
QV_EXCEPTION_COPY_OPERATIONS(ExceptionWithErrorMsg)
QV_EXCEPTION_COPY_OPERATIONS(XMLException)
QV_EXCEPTION_COPY_OPERATIONS(FileException)
QV_EXCEPTION_COPY_OPERATIONS(InvalidOperationException)
QV_EXCEPTION_COPY_OPERATIONS(ParameterException)
QV_EXCEPTION_COPY_OPERATIONS(InvalidParameterException)
QV_EXCEPTION_COPY_OPERATIONS(ParameterOutOfRangeException)

#undef QV_EXCEPTION_COPY_OPERATIONS

// ---- BaseException

BaseException::~BaseException() = default;

// Writes the first group of every message. The overrides call their base's version first and then
// append their own group, so the text runs from the general to the particular. The result is false
// only when there is no buffer to write to; a text cut to fit still counts as success.
bool BaseException::FormatMessage(char* buffer, std::size_t bufferSize,
                                  const char*) const {
  if (buffer == nullptr || bufferSize == 0) return false;
  // snprintf overwrites whatever the buffer held and terminates it, which AppendGroup needs in
  // order to find the end of the text.
  std::snprintf(buffer, bufferSize, "Exception type: %s",
                m_kind != nullptr ? m_kind : "");
  return true;
}

// Adds formatted text behind what the buffer already holds. The buffer must hold a terminated
// text, so a FormatMessage has to succeed before this is called.
bool BaseException::AppendGroup(char* buffer, std::size_t bufferSize,
                                const char* format, ...) {
  const std::size_t length = std::strlen(buffer);
  // False when not even one more character fits. With a buffer of 32 bytes, "Exception type: File"
  // takes 20 characters and leaves 11 for the error group; if that group fills them, the length is
  // 31 and the file name group is refused here.
  if (length + 1 >= bufferSize) return false;
  va_list args;
  va_start(args, format);
  // Writing starts on the old terminator, and vsnprintf sets a new one within the remaining bytes.
  // A group that is too long is cut and the call still returns true.
  std::vsnprintf(buffer + length, bufferSize - length, format, args);
  va_end(args);
  return true;
}

// ---- AssertException

AssertException::AssertException(const char* failedExpression)
    : BaseException("Assert"),
      m_failedExpression(failedExpression != nullptr ? failedExpression : "") {}

bool AssertException::FormatMessage(char* buffer, std::size_t bufferSize,
                                    const char* separator) const {
  if (!BaseException::FormatMessage(buffer, bufferSize, separator)) return false;
  // The expression is held as a pointer, not copied into the object, so its text must outlive the
  // exception and every copy made of it.
  return AppendGroup(buffer, bufferSize, "%sFailed expression: %s", Sep(separator),
                     m_failedExpression);
}

// ---- OutOfMemoryException

OutOfMemoryException::OutOfMemoryException(const char* heapManagerName,
                                           std::uint64_t requestedSize)
    : BaseException("OutOfMemory"), m_requestedSize(requestedSize) {
  // The name is copied into the object, so the message can still be formatted after the caller's
  // string is gone.
  CopyCut(m_heapManagerName, sizeof m_heapManagerName, heapManagerName);
}

bool OutOfMemoryException::FormatMessage(char* buffer, std::size_t bufferSize,
                                         const char* separator) const {
  if (!BaseException::FormatMessage(buffer, bufferSize, separator)) return false;
  const char* sep = Sep(separator);
  // The arguments must follow the conversions of the format exactly in order and type, since they
  // pass through a variable argument list; hence sep is passed once for each line of the group.
  return AppendGroup(buffer, bufferSize,
                     "%sHeap manager: '%s'%sRequested memory block size: %" PRIu64,
                     sep, m_heapManagerName, sep, m_requestedSize);
}

// ---- OutputBufferTooSmallException

OutputBufferTooSmallException::OutputBufferTooSmallException(
    const char* bufferName, std::uint64_t bufferSize, bool necessarySizeKnown,
    std::uint64_t necessarySize)
    : BaseException("Output buffer too small"),
      m_bufferSize(bufferSize),
      m_necessarySizeKnown(necessarySizeKnown),
      m_necessarySize(necessarySize) {
  // A name too long for the field is dropped, not cut, and the message then shows an empty buffer
  // name.
  CopyOrDrop(m_bufferName, sizeof m_bufferName, bufferName);
}

bool OutputBufferTooSmallException::FormatMessage(char* buffer, std::size_t bufferSize,
                                                  const char* separator) const {
  if (!BaseException::FormatMessage(buffer, bufferSize, separator)) return false;
  const char* sep = Sep(separator);
  // The necessary size is stored in either case but means something only when this flag is set, so
  // it is left out of the message otherwise.
  if (m_necessarySizeKnown) {
    return AppendGroup(buffer, bufferSize,
                       "%sBuffer: %s%sBuffer size: %" PRIu64
                       "%sNecessary buffer size (at least): %" PRIu64,
                       sep, m_bufferName, sep, m_bufferSize, sep, m_necessarySize);
  }
  return AppendGroup(buffer, bufferSize, "%sBuffer: %s%sBuffer size: %" PRIu64, sep,
                     m_bufferName, sep, m_bufferSize);
}

// ---- ExceptionWithErrorMsg

ExceptionWithErrorMsg::ExceptionWithErrorMsg(const char* kind, const char* errorMessage)
    : BaseException(kind) {
  // An error message that does not fit is dropped whole. The message then still has its "Error:"
  // label, with nothing after it.
  CopyOrDrop(m_errorMessage, sizeof m_errorMessage, errorMessage);
}

bool ExceptionWithErrorMsg::FormatMessage(char* buffer, std::size_t bufferSize,
                                          const char* separator) const {
  if (!BaseException::FormatMessage(buffer, bufferSize, separator)) return false;
  return AppendGroup(buffer, bufferSize, "%sError:  %s", Sep(separator), m_errorMessage);
}

// ---- XMLException

XMLException::XMLException(const char* xmlText, const char* lineText,
                           std::uint64_t lineNumber, std::uint64_t column,
                           const char* errorMessage)
    : ExceptionWithErrorMsg("XML", errorMessage), m_lineNumber(lineNumber), m_column(column) {
  // Up to 64 characters are kept whole; from 65 on, the first 60 and the dots are stored, 63
  // characters in all.
  CopyMarked(m_xmlText, xmlText, 64, 60);
  // Null is caught here because both the loop below and the CopyMarked that takes a length read
  // the text unchecked.
  if (lineText == nullptr) {
    m_lineText[0] = '\0';
  } else {
    // Only the first line counts; measure it without reading past what the
    // field could keep whole.
    std::size_t length = 0;
    // The bound is tested before the character is read, so nothing beyond index 2048 is touched.
    // The count ends at 2049 at most, one more than is kept whole, which makes CopyMarked store
    // 2044 characters and the dots. A text of "<a>", a newline and "</a>" gives 3.
    while (length <= 2048 && lineText[length] != '\0' && lineText[length] != '\n') {
      ++length;
    }
    CopyMarked(m_lineText, lineText, length, 2048, 2044);
  }
}

bool XMLException::FormatMessage(char* buffer, std::size_t bufferSize,
                                 const char* separator) const {
  if (!ExceptionWithErrorMsg::FormatMessage(buffer, bufferSize, separator)) return false;
  const char* sep = Sep(separator);
  return AppendGroup(buffer, bufferSize,
                     "%sXML:    %s%sLine:   '%s'%sLine:   %" PRIu64 "%sColumn: %" PRIu64,
                     sep, m_xmlText, sep, m_lineText, sep, m_lineNumber, sep, m_column);
}

// ---- FileException

FileException::FileException(const char* fileName, const char* fileOperation,
                             const char* errorMessage)
    : ExceptionWithErrorMsg("File", errorMessage) {
  // A name or operation too long for its field keeps its beginning, unlike the error message
  // passed to the base, which is dropped.
  CopyCut(m_fileName, sizeof m_fileName, fileName);
  CopyCut(m_fileOperation, sizeof m_fileOperation, fileOperation);
}

bool FileException::FormatMessage(char* buffer, std::size_t bufferSize,
                                  const char* separator) const {
  if (!ExceptionWithErrorMsg::FormatMessage(buffer, bufferSize, separator)) return false;
  const char* sep = Sep(separator);
  return AppendGroup(buffer, bufferSize, "%sFilename:       %s%sFile operation: %s", sep,
                     m_fileName, sep, m_fileOperation);
}

// ---- InvalidOperationException

InvalidOperationException::InvalidOperationException(const char* errorMessage)
    : ExceptionWithErrorMsg("Invalid operation", errorMessage) {}

bool InvalidOperationException::FormatMessage(char* buffer, std::size_t bufferSize,
                                              const char* separator) const {
  // Adds no group of its own: the message ends with the error text.
  return ExceptionWithErrorMsg::FormatMessage(buffer, bufferSize, separator);
}

// ---- ParameterException

ParameterException::ParameterException(const char* kind, const char* parameterName,
                                       const char* valueText)
    : BaseException(kind) {
  // The cut form can be longer than the longest whole one: a name of 128 characters becomes 125
  // and the dots, again 128, so the field needs 129 bytes with the terminator.
  CopyMarked(m_parameterName, parameterName, 127, 125);
  CopyMarked(m_valueText, valueText, 1023, 1021);
}

bool ParameterException::FormatMessage(char* buffer, std::size_t bufferSize,
                                       const char* separator) const {
  if (!BaseException::FormatMessage(buffer, bufferSize, separator)) return false;
  const char* sep = Sep(separator);
  // No separate flag records a null value; the test relies on CopyMarked having stored null as an
  // empty text.
  if (m_valueText[0] != '\0') {
    return AppendGroup(buffer, bufferSize, "%sParameter: %s%sValue:     %s", sep,
                       m_parameterName, sep, m_valueText);
  }
  return AppendGroup(buffer, bufferSize, "%sParameter: %sNo value given (NULL pointer)",
                     sep, m_parameterName);
}

// ---- InvalidParameterException

InvalidParameterException::InvalidParameterException(const char* parameterName,
                                                     const char* valueText)
    : ParameterException("Invalid parameter", parameterName, valueText) {}

bool InvalidParameterException::FormatMessage(char* buffer, std::size_t bufferSize,
                                              const char* separator) const {
  return ParameterException::FormatMessage(buffer, bufferSize, separator);
}

// ---- ParameterOutOfRangeException

ParameterOutOfRangeException::ParameterOutOfRangeException(
    const char* parameterName, const char* valueText, bool rangeGiven,
    const char* minimumText, const char* maximumText)
    : ParameterException("Parameter out of range", parameterName, valueText),
      m_rangeGiven(rangeGiven) {
  // Both limits are set to empty first, so they are terminated texts even when no range is given.
  m_minimumText[0] = '\0';
  m_maximumText[0] = '\0';
  if (rangeGiven) {
    CopyOrDrop(m_minimumText, sizeof m_minimumText, minimumText);
    CopyOrDrop(m_maximumText, sizeof m_maximumText, maximumText);
  }
}

namespace {

// Decimal text of a 32-bit value in a small stack buffer.
struct DecimalText {
  // The largest value, 4294967295, has 10 digits and takes 11 bytes with its terminator, so the
  // text is never cut. Zero gives "0", which is not empty, so a numeric value is always printed as
  // a value.
  explicit DecimalText(std::uint32_t value) {
    std::snprintf(text, sizeof text, "%" PRIu32, value);
  }
  char text[16];
};

}  // namespace

// Turns the numbers into text and hands them to the constructor above. The DecimalText temporaries
// live until that constructor has returned, and it copies the texts into the object's fields, so
// no pointer to them is left behind. A value of 7 with limits 1 and 5 is stored as "7", "1" and
// "5".
ParameterOutOfRangeException::ParameterOutOfRangeException(
    const char* parameterName, std::uint32_t value, bool rangeGiven,
    std::uint32_t minimum, std::uint32_t maximum)
    : ParameterOutOfRangeException(parameterName, DecimalText(value).text, rangeGiven,
                                   DecimalText(minimum).text,
                                   DecimalText(maximum).text) {}

bool ParameterOutOfRangeException::FormatMessage(char* buffer, std::size_t bufferSize,
                                                 const char* separator) const {
  if (!ParameterException::FormatMessage(buffer, bufferSize, separator)) return false;
  const char* sep = Sep(separator);
  // Without a range the limits are not printed, whatever the caller passed for them; the message
  // says instead that no value is allowed.
  if (m_rangeGiven) {
    return AppendGroup(buffer, bufferSize, "%sMin allowed value: %s%sMax allowed value: %s",
                       sep, m_minimumText, sep, m_maximumText);
  }
  return AppendGroup(buffer, bufferSize, "%sThe allowed range is empty ({})", sep);
}

}  // namespace QV::ZBRL::Exception

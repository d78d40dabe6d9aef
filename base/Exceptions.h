// Exception hierarchy of the base layer.
//
// Every failure inside the library that is not a plain status result is one of
// these classes. They are plain value objects: a pointer to a static text that
// names the kind of failure plus fixed-capacity text and number fields.
// Constructing, copying or destroying one never allocates and cannot fail, so
// an exception can describe an exhausted heap.
//
// Code throws the concrete class by value:
//
//     throw QV::ZBRL::Exception::AssertException("kstIndex >= m_kstStartIndex");
//     throw QV::ZBRL::Exception::OutOfMemoryException(allocator->GetName(), size);
//
// Code that holds an exception only as a BaseException reference can measure
// it (GetSize), copy it into storage of its own (CopyTo) and throw it again
// with its true class (ThrowCopy). FormatMessage writes the message lines into
// a caller's buffer:
//
//     char buffer[512];
//     e.FormatMessage(buffer, sizeof buffer, "\n");
//     // "Exception type: OutOfMemory\nHeap manager: 'Global'\n..."
//
// Over-long texts given to a constructor are stored by the rule of their
// field (kept whole, cut, cut and marked with "...", or dropped) as stated at
// each constructor; a stored text never exceeds its field's capacity.
//
// Thread-safety: exceptions hold no shared state; any thread may create,
// throw, copy and format them.

#ifndef QV_ZBRL_BASE_EXCEPTIONS_H
#define QV_ZBRL_BASE_EXCEPTIONS_H

#include <cstddef>
#include <cstdint>

namespace QV::ZBRL::Utility {

// Empty root of the exception tree.
class Base {};

}  // namespace QV::ZBRL::Utility

namespace QV::ZBRL::Exception {

class BaseException : public Utility::Base {
 public:
  BaseException(const BaseException&) = default;
  BaseException& operator=(const BaseException&) = default;
  virtual ~BaseException();

  // Size in bytes of the object's dynamic class.
  virtual std::size_t GetSize() const;

  // Copy-constructs the object's dynamic class into `storage` (which must
  // hold GetSize() bytes, suitably aligned) when it is not null. Returns
  // `storage`.
  virtual void* CopyTo(void* storage) const;

  // Throws a copy of this object typed as its dynamic class.
  [[noreturn]] virtual void ThrowCopy() const;

  // Writes "Exception type: <kind>" at the start of `buffer`, then the line
  // groups of the dynamic class, each further line beginning with
  // `separator`. Never writes more than `bufferSize` bytes and always leaves
  // the buffer terminated. Returns true when every line group was appended,
  // false when the buffer filled up first (some lines missing or cut).
  // A null buffer or a size of 0 writes nothing and returns false; a null
  // separator counts as empty.
  virtual bool FormatMessage(char* buffer, std::size_t bufferSize,
                             const char* separator) const;

  // The static text naming the kind of failure.
  const char* GetKind() const { return m_kind; }

 protected:
  explicit BaseException(const char* kind) : m_kind(kind) {}

  // Appends one line group behind the text already in `buffer`: when the
  // current length plus one is not below `bufferSize`, appends nothing and
  // returns false; otherwise appends the printf-style format cut to the
  // remaining room and returns true.
  static bool AppendGroup(char* buffer, std::size_t bufferSize,
                          const char* format, ...)
      __attribute__((format(printf, 3, 4)));

  // Separator text to print, never null.
  static const char* Sep(const char* separator) {
    return separator ? separator : "";
  }

 private:
  const char* m_kind;
};

// A violated internal condition. The expression text must be static: only
// the pointer is stored.
class AssertException : public BaseException {
 public:
  explicit AssertException(const char* failedExpression);
  AssertException(const AssertException&) = default;

  std::size_t GetSize() const override;
  void* CopyTo(void* storage) const override;
  [[noreturn]] void ThrowCopy() const override;
  bool FormatMessage(char* buffer, std::size_t bufferSize,
                     const char* separator) const override;

  const char* GetFailedExpression() const { return m_failedExpression; }

 private:
  const char* m_failedExpression;
};

// An allocator refused a request. The allocator's name (up to 255
// characters; longer names are cut) and the size asked for are copied.
class OutOfMemoryException : public BaseException {
 public:
  OutOfMemoryException(const char* heapManagerName, std::uint64_t requestedSize);
  OutOfMemoryException(const OutOfMemoryException&) = default;

  std::size_t GetSize() const override;
  void* CopyTo(void* storage) const override;
  [[noreturn]] void ThrowCopy() const override;
  bool FormatMessage(char* buffer, std::size_t bufferSize,
                     const char* separator) const override;

  const char* GetHeapManagerName() const { return m_heapManagerName; }
  std::uint64_t GetRequestedSize() const { return m_requestedSize; }

 private:
  char m_heapManagerName[256];
  std::uint64_t m_requestedSize;
};

// A caller's output buffer is too small. A buffer name longer than 127
// characters leaves the name empty.
class OutputBufferTooSmallException : public BaseException {
 public:
  OutputBufferTooSmallException(const char* bufferName, std::uint64_t bufferSize,
                                bool necessarySizeKnown,
                                std::uint64_t necessarySize);
  OutputBufferTooSmallException(const OutputBufferTooSmallException&) = default;

  std::size_t GetSize() const override;
  void* CopyTo(void* storage) const override;
  [[noreturn]] void ThrowCopy() const override;
  bool FormatMessage(char* buffer, std::size_t bufferSize,
                     const char* separator) const override;

  const char* GetBufferName() const { return m_bufferName; }
  std::uint64_t GetBufferSize() const { return m_bufferSize; }
  bool IsNecessarySizeKnown() const { return m_necessarySizeKnown; }
  std::uint64_t GetNecessarySize() const { return m_necessarySize; }

 private:
  char m_bufferName[128];
  std::uint64_t m_bufferSize;
  bool m_necessarySizeKnown;
  std::uint64_t m_necessarySize;
};

// Base of the exceptions that carry an error message (up to 1023
// characters; a message of 1024 characters or more, or a null one, leaves
// the field empty rather than cut). Not constructed by itself.
class ExceptionWithErrorMsg : public BaseException {
 public:
  ExceptionWithErrorMsg(const ExceptionWithErrorMsg&) = default;

  std::size_t GetSize() const override;
  void* CopyTo(void* storage) const override;
  [[noreturn]] void ThrowCopy() const override;
  bool FormatMessage(char* buffer, std::size_t bufferSize,
                     const char* separator) const override;

  const char* GetErrorMessage() const { return m_errorMessage; }

 protected:
  ExceptionWithErrorMsg(const char* kind, const char* errorMessage);

 private:
  char m_errorMessage[1024];
};

// A malformed XML document. The XML text keeps up to 64 characters (a
// longer one becomes its first 60 and "..."); the line text keeps only its
// first line, up to 2048 characters (a longer line becomes its first 2044
// and "..."). Null texts give empty fields.
class XMLException : public ExceptionWithErrorMsg {
 public:
  XMLException(const char* xmlText, const char* lineText,
               std::uint64_t lineNumber, std::uint64_t column,
               const char* errorMessage);
  XMLException(const XMLException&) = default;

  std::size_t GetSize() const override;
  void* CopyTo(void* storage) const override;
  [[noreturn]] void ThrowCopy() const override;
  bool FormatMessage(char* buffer, std::size_t bufferSize,
                     const char* separator) const override;

  const char* GetXmlText() const { return m_xmlText; }
  const char* GetLineText() const { return m_lineText; }
  std::uint64_t GetLineNumber() const { return m_lineNumber; }
  std::uint64_t GetColumn() const { return m_column; }

 private:
  char m_xmlText[65];
  char m_lineText[2049];
  std::uint64_t m_lineNumber;
  std::uint64_t m_column;
};

// A failed or short file operation. The file name keeps up to 2048
// characters and the operation up to 128; longer texts are cut.
class FileException : public ExceptionWithErrorMsg {
 public:
  FileException(const char* fileName, const char* fileOperation,
                const char* errorMessage);
  FileException(const FileException&) = default;

  std::size_t GetSize() const override;
  void* CopyTo(void* storage) const override;
  [[noreturn]] void ThrowCopy() const override;
  bool FormatMessage(char* buffer, std::size_t bufferSize,
                     const char* separator) const override;

  const char* GetFileName() const { return m_fileName; }
  const char* GetFileOperation() const { return m_fileOperation; }

 private:
  char m_fileName[2049];
  char m_fileOperation[129];
};

// An operation called in a state that does not allow it.
class InvalidOperationException : public ExceptionWithErrorMsg {
 public:
  explicit InvalidOperationException(const char* errorMessage);
  InvalidOperationException(const InvalidOperationException&) = default;

  std::size_t GetSize() const override;
  void* CopyTo(void* storage) const override;
  [[noreturn]] void ThrowCopy() const override;
  bool FormatMessage(char* buffer, std::size_t bufferSize,
                     const char* separator) const override;
};

// Base of the parameter exceptions; also caught as one class for both.
// A parameter name of up to 127 characters is kept whole, a longer one
// becomes its first 125 and "..."; a value text of up to 1023 characters is
// kept whole, a longer one becomes its first 1021 and "..."; a null value
// gives an empty value.
// Not constructed by itself.
class ParameterException : public BaseException {
 public:
  ParameterException(const ParameterException&) = default;

  std::size_t GetSize() const override;
  void* CopyTo(void* storage) const override;
  [[noreturn]] void ThrowCopy() const override;
  bool FormatMessage(char* buffer, std::size_t bufferSize,
                     const char* separator) const override;

  const char* GetParameterName() const { return m_parameterName; }
  const char* GetValueText() const { return m_valueText; }

 protected:
  ParameterException(const char* kind, const char* parameterName,
                     const char* valueText);

 private:
  char m_parameterName[129];
  char m_valueText[1025];
};

// A parameter value that is not acceptable.
class InvalidParameterException : public ParameterException {
 public:
  InvalidParameterException(const char* parameterName, const char* valueText);
  InvalidParameterException(const InvalidParameterException&) = default;

  std::size_t GetSize() const override;
  void* CopyTo(void* storage) const override;
  [[noreturn]] void ThrowCopy() const override;
  bool FormatMessage(char* buffer, std::size_t bufferSize,
                     const char* separator) const override;
};

// A parameter value outside its allowed range. The minimum and maximum texts
// keep up to 127 characters (a longer one leaves the field empty) and are
// read only when `rangeGiven` is true; otherwise both stay empty.
class ParameterOutOfRangeException : public ParameterException {
 public:
  // Text form.
  ParameterOutOfRangeException(const char* parameterName, const char* valueText,
                               bool rangeGiven, const char* minimumText,
                               const char* maximumText);
  // Number form: the value and, when the range is given, the bounds are
  // stored as decimal texts. (Pass typed values: a call whose value, minimum
  // and maximum are all the literal 0 is ambiguous with the text form.)
  ParameterOutOfRangeException(const char* parameterName, std::uint32_t value,
                               bool rangeGiven, std::uint32_t minimum,
                               std::uint32_t maximum);
  ParameterOutOfRangeException(const ParameterOutOfRangeException&) = default;

  std::size_t GetSize() const override;
  void* CopyTo(void* storage) const override;
  [[noreturn]] void ThrowCopy() const override;
  bool FormatMessage(char* buffer, std::size_t bufferSize,
                     const char* separator) const override;

  bool IsRangeGiven() const { return m_rangeGiven; }
  const char* GetMinimumText() const { return m_minimumText; }
  const char* GetMaximumText() const { return m_maximumText; }

 private:
  bool m_rangeGiven;
  char m_minimumText[128];
  char m_maximumText[128];
};

}  // namespace QV::ZBRL::Exception

#endif  // QV_ZBRL_BASE_EXCEPTIONS_H

// InputAccess: the one way an input value reaches the input AddressRecord of
// an address object, whether it comes from the direct setters of the
// interface or from an InputData document, and the one way the input is read
// back for the InputData writer.
//
// The input vocabulary is QV_eInputDataElement: the position of a name in the
// InputData element-name table (kInputDataElementNames). An element takes an
// item number, a line kind a line number, both 1-based and bounded per kind
// (CheckItemNumber); a Type name (the element's type-name table) chooses the
// element list that the value fills. Every value is stored whole (not
// trimmed) as a one-item list that replaces what the list held before.
//
//     AddressRecord record(allocator);
//     InputAccess input(allocator, record, kEncodingUtf8, kDelimiterComma);
//     int r = input.StoreElement(kInputStreet, "Main St", 7, "NAME", 4, 2,
//                                kCharsetUtf8, false, nullptr);   // 0
//     input.SetAddressComplete("1 Main St,Springfield");          // 2 lines
//
// Store operations return a result code (kStored, kNotThisInput, kTypeNotFound,
// kNumberOutOfRange, kValueTooLong) and change nothing when they refuse;
// contradictory input (the conflict rules) throws InvalidOperationException
// before anything is changed. The by-name operations of the interface throw
// the parameter exceptions instead of returning codes. Out of memory passes
// through as OutOfMemoryException.
//
// Thread-safety: built for one call and used under the address object's
// mutex; the tables it reads are constant.

#ifndef QV_XMLPARSER_INPUTELEMENTSTORE_H
#define QV_XMLPARSER_INPUTELEMENTSTORE_H

#include <cstddef>
#include <cstdint>

#include "base/Allocator.h"
#include "text/charset/CharsetCodes.h"
#include "text/UniString.h"

namespace QV {

class AddressRecord;
class ElementItemList;
struct NameTable;

// The input element kinds: positions in kInputDataElementNames.
enum QV_eInputDataElement : std::uint32_t {
  kInputProvince = 0,
  kInputContact = 1,
  kInputAddressComplete = 2,
  kInputPostalCode = 3,
  kInputNumber = 4,
  kInputStreet = 5,
  kInputDeliveryAddressLine = 6,
  kInputBuilding = 7,
  kInputData = 8,
  kInputLocality = 9,
  kInputResidue = 10,
  kInputCountrySpecificLocalityLine = 11,
  kInputAddressLines = 12,
  kInputOrganization = 13,
  kInputFormattedAddressLine = 14,
  kInputKey = 15,
  kInputAddressElements = 16,
  kInputRecipientLine = 17,
  kInputCountry = 18,
  kInputSubBuilding = 19,
  kInputAddressCode = 20,
  kInputDeliveryService = 21,
};
inline constexpr std::uint32_t kInputElementCount = 22;

// Values of the Input block's FormatDelimiter: the delimiter that cuts a
// complete address into formatted lines.
enum InputDelimiter : std::uint32_t {
  kDelimiterComma = 0,
  kDelimiterLf = 1,
  kDelimiterCr = 2,
  kDelimiterPipe = 3,
  kDelimiterTab = 4,
  kDelimiterSemicolon = 5,
  kDelimiterSpace = 6,
  kDelimiterCrLf = 7,  // also every other value
};

// Result codes of the store operations (the reader's error codes).
enum InputStoreResult : int {
  kStored = 0,
  kNotThisInput = 1,
  kTypeNotFound = 5,
  kNumberOutOfRange = 6,
  kValueTooLong = 8,
};

// Limits in characters of the converted value.
inline constexpr std::uint32_t kMaxInputValueChars = 255;
inline constexpr std::uint32_t kMaxAddressCompleteChars = 4845;
// Formatted lines a complete address may give; more set TooManyLines().
inline constexpr std::uint64_t kMaxFormattedLines = 19;

// The element-name value of UTF-8 in the encoding names (kCharsetNames),
// for callers that hand over a value converted to UTF-8.
inline constexpr std::uint32_t kEncodingUtf8 = 6;

class InputAccess {
 public:
  // `encoding` is a value of the encoding names (the Input block's
  // Encoding), `delimiter` the Input block's FormatDelimiter. Strings and
  // lists are built on `allocator`; the record is borrowed.
  InputAccess(ZBRL::Allocator* allocator, AddressRecord& record, std::uint32_t encoding,
              std::uint32_t delimiter);

  InputAccess(const InputAccess&) = delete;
  InputAccess& operator=(const InputAccess&) = delete;

  // ---- Store operations (the InputData document and the by-name setters)
  //
  // Each first converts `length` bytes of `value` (cut at a NUL byte; null
  // reads as empty) in `charset`, decoding character and entity references
  // when `decode` is set; `replaced`, when given, tells whether invalid byte
  // sequences had to be replaced. Lengths count characters of the result.

  // An element value of item `item` (`type`: a Type name, or null for the
  // element's default Type). 8 above 255 characters, 6 or 1 from
  // CheckItemNumber, 1 for a kind without items, 5 for an unknown Type; a
  // Country of spaces only is accepted and ignored. Conflicts throw.
  int StoreElement(std::uint32_t element, const char* value, std::size_t length,
                   const char* type, std::size_t typeLength, std::uint32_t item,
                   CharsetCode charset, bool decode, bool* replaced);
  // A line of one of the four line kinds; 8, 6 or 1 as above. A formatted
  // line after a complete address throws.
  int StoreLine(std::uint32_t element, const char* value, std::size_t length, std::uint32_t line,
                CharsetCode charset, bool decode, bool* replaced);
  // The complete address (8 above 4,845 characters), cut into formatted
  // lines at the input delimiter: pieces that are empty or only spaces are
  // dropped; pieces past the 19th line are dropped and set TooManyLines().
  // Throws when formatted lines were given before.
  int StoreAddressComplete(const char* value, std::size_t length, CharsetCode charset,
                           bool decode);
  // The address code (8 above 255 characters; an empty value empties it).
  int StoreAddressCode(const char* value, std::size_t length, CharsetCode charset, bool decode);
  // The address-code type by name; 5 (type unchanged) for null or a name
  // that is not an address-code type.
  int SetAddressCodeType(const char* name, std::size_t length);
  // 0 when `number` is within the range of `element`, 6 when outside (0
  // included), 1 for a kind without items or lines; the range goes to
  // `minimum` and `maximum` (0 and 0 for such kinds) when they are given.
  static int CheckItemNumber(std::uint32_t element, std::uint32_t number,
                             std::uint32_t* minimum = nullptr, std::uint32_t* maximum = nullptr);

  // ---- By-name operations (the direct setters of the interface)
  //
  // NUL-terminated 8-bit texts in the charset of the input encoding. They
  // throw InvalidParameterException or ParameterOutOfRangeException where
  // the store operations return codes, and let conflicts pass through.
  void SetElement(const char* elementName, const char* value, const char* typeName,
                  std::uint32_t item, bool* replaced);
  void SetLine(const char* lineName, const char* value, std::uint32_t line, bool* replaced);
  void SetAddressComplete(const char* value);
  void SetAddressCode(const char* value);

  // ---- Getters (the InputData writer)

  // Entries of an element (Number and Street: the Street entries); 0 for
  // the kinds without items.
  std::uint64_t ItemCount(std::uint32_t element) const;
  // Entries of a line kind, or of AddressComplete (0 or 1); 0 otherwise.
  std::uint64_t LineCount(std::uint32_t element) const;
  bool HasAddressComplete() const;
  bool HasAddressCodeType() const;
  // 1 FORMATTED, 2 UNFORMATTED, 0 never set (or an item outside 1-3).
  std::uint32_t PostalCodeFormat(std::uint32_t item) const;
  // The text of the list that Type `typeIndex` (a position in the element's
  // type-name table) fills in item `item`; empty when the list is empty or
  // the index is not a Type of the element. Throws InvalidParameterException
  // for a kind without items and ParameterOutOfRangeException for an item
  // outside 1 to ItemCount.
  UniString GetElementText(std::uint32_t element, std::uint32_t typeIndex,
                           std::uint32_t item) const;
  // Line `line` of a line kind; throws as GetElementText ("eElement",
  // "ulLine").
  UniString GetLineText(std::uint32_t element, std::uint32_t line) const;
  // Throws ParameterOutOfRangeException when there is no complete address.
  UniString GetAddressComplete() const;
  UniString GetAddressCode() const;
  // The position of the stored type in the address-code type names; 6
  // (ZAF_NADID) when no type or several bits are stored.
  std::uint32_t AddressCodeTypeValue() const;

  // The type-name table of an element (null for the kinds without items).
  static const NameTable* TypeNames(std::uint32_t element);

  std::uint32_t Encoding() const { return m_encoding; }
  std::uint32_t Delimiter() const { return m_delimiter; }
  bool TooManyLines() const { return m_tooManyLines; }
  void ClearTooManyLines() { m_tooManyLines = false; }

 private:
  // Converts the value as every store operation does.
  UniString Convert(const char* value, std::size_t length, CharsetCode charset, bool decode,
                    bool* replaced) const;
  // A list holding one item with `text` (none when the text is empty).
  void AssignValue(ElementItemList& target, const UniString& text) const;

  ZBRL::Allocator* m_allocator;
  AddressRecord& m_record;
  std::uint32_t m_encoding;
  std::uint32_t m_delimiter;
  bool m_tooManyLines = false;
};

}  // namespace QV

#endif  // QV_XMLPARSER_INPUTELEMENTSTORE_H

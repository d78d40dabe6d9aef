// Exception hierarchy: message texts, text field capacity rules, buffer
// limits of FormatMessage and copying through the BaseException interface.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/Exceptions.h"

namespace {

using namespace QV::ZBRL::Exception;

// Returns the message as a string for exact comparison. The default size of 8192 leaves ample room
// for the message cases; a size too small for the last group to start fails the check inside.
std::string Format(const BaseException& e, const char* separator = "\n",
                   std::size_t size = 8192) {
  // The X fill means the text ends only where FormatMessage writes a terminator. Zeroed memory
  // would end the string by itself and hide a missing one.
  std::vector<char> buffer(size, 'X');
  // This is EXPECT rather than ASSERT because the fatal googletest macros work only in functions
  // returning void.
  EXPECT_TRUE(e.FormatMessage(buffer.data(), size, separator));
  return std::string(buffer.data());
}

struct MessageCase {
  const char* label;
  // A factory lets the exception be built while its test runs, not when the table is initialised,
  // and hands it over through the base class so that one test body serves the different classes.
  std::function<std::unique_ptr<BaseException>()> make;
  const char* expected;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// MessageCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.label; }

class ExceptionMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ExceptionMessageTest, FormatsLinesExactly) {
  const MessageCase& c = GetParam();
  std::unique_ptr<BaseException> e = c.make();
  // One side is a std::string, so the comparison is by content. Label spacing, line order and the
  // absence of a trailing separator all count.
  EXPECT_EQ(Format(*e), c.expected);
}

// Labels become test names, so they must be unique and consist of letters, digits or underscores.
// The expected texts are written out in full instead of being assembled, so that a changed label
// or space in a message shows up here.
const MessageCase kMessageCases[] = {
    {"Assert", [] { return std::make_unique<AssertException>("kstIndex >= m_kstStartIndex"); },
     "Exception type: Assert\nFailed expression: kstIndex >= m_kstStartIndex"},
    {"OutOfMemory", [] { return std::make_unique<OutOfMemoryException>("Global", 1048576); },
     "Exception type: OutOfMemory\nHeap manager: 'Global'\nRequested memory block size: 1048576"},
    {"OutOfMemoryFull64Bit",
     [] { return std::make_unique<OutOfMemoryException>("Preload", UINT64_MAX); },
     "Exception type: OutOfMemory\nHeap manager: 'Preload'\n"
     "Requested memory block size: 18446744073709551615"},
    {"BufferSizeKnown",
     [] {
       // 0x100000000 is 4294967296, one more than 32 bits can hold. A size narrowed to 32 bits
       // would print as 0.
       return std::make_unique<OutputBufferTooSmallException>("Result", 10, true,
                                                              0x100000000ull);
     },
     "Exception type: Output buffer too small\nBuffer: Result\nBuffer size: 10\n"
     "Necessary buffer size (at least): 4294967296"},
    {"BufferSizeUnknown",
     [] { return std::make_unique<OutputBufferTooSmallException>("Result", 10, false, 99); },
     "Exception type: Output buffer too small\nBuffer: Result\nBuffer size: 10"},
    {"File",
     [] { return std::make_unique<FileException>("/data/ref.db", "pread", "short read"); },
     "Exception type: File\nError:  short read\nFilename:       /data/ref.db\n"
     "File operation: pread"},
    {"Xml",
     [] {
       // The line text is cut at its line feed but keeps its leading spaces, so the quoted part is
       // '  <Country>DE'. Column 0x1'0000'0007 is 4294967296 + 7 = 4294967303; narrowed to 32 bits
       // it would print as 7.
       return std::make_unique<XMLException>("<Country>", "  <Country>DE\n</Settings>",
                                             3, 0x1'0000'0007ull, "unexpected end");
     },
     "Exception type: XML\nError:  unexpected end\nXML:    <Country>\n"
     "Line:   '  <Country>DE'\nLine:   3\nColumn: 4294967303"},
    {"XmlNullTexts",
     [] { return std::make_unique<XMLException>(nullptr, nullptr, 1, 2, "bad"); },
     "Exception type: XML\nError:  bad\nXML:    \nLine:   ''\nLine:   1\nColumn: 2"},
    {"XmlFull64BitPosition",
     [] {
       // The line number is the largest 64-bit value, which would print as -1 if treated as
       // signed. The column's low 32 bits are zero, so narrowing would print 0.
       return std::make_unique<XMLException>("<a/>", "<a/>", UINT64_MAX, 0x1'0000'0000ull,
                                             "junk after document");
     },
     "Exception type: XML\nError:  junk after document\nXML:    <a/>\n"
     "Line:   '<a/>'\nLine:   18446744073709551615\nColumn: 4294967296"},
    {"BufferSizeUnknownFull64Bit",
     [] {
       // 0x2'0000'0001 is 2 * 4294967296 + 1 = 8589934593. The flag is false, so the necessary
       // size of 0 must not appear as a line.
       return std::make_unique<OutputBufferTooSmallException>("Result", 0x2'0000'0001ull,
                                                              false, 0);
     },
     "Exception type: Output buffer too small\nBuffer: Result\nBuffer size: 8589934593"},
    {"InvalidOperation",
     [] { return std::make_unique<InvalidOperationException>("engine not initialised"); },
     "Exception type: Invalid operation\nError:  engine not initialised"},
    {"InvalidParameter",
     [] { return std::make_unique<InvalidParameterException>("Country", "XX"); },
     "Exception type: Invalid parameter\nParameter: Country\nValue:     XX"},
    {"InvalidParameterNullValue",
     [] { return std::make_unique<InvalidParameterException>("Country", nullptr); },
     "Exception type: Invalid parameter\nParameter: CountryNo value given (NULL pointer)"},
    {"InvalidParameterEmptyValue",
     [] { return std::make_unique<InvalidParameterException>("Country", ""); },
     "Exception type: Invalid parameter\nParameter: CountryNo value given (NULL pointer)"},
    {"OutOfRangeText",
     [] {
       // With the range flag true, both bounds follow the value on lines of their own, minimum
       // first.
       return std::make_unique<ParameterOutOfRangeException>("MaxMemoryUsageMB", "9000",
                                                             true, "1", "4096");
     },
     "Exception type: Parameter out of range\nParameter: MaxMemoryUsageMB\n"
     "Value:     9000\nMin allowed value: 1\nMax allowed value: 4096"},
    {"OutOfRangeTextNoRange",
     [] {
       // The bounds 1 and 2 are passed although the flag is false, which proves that the flag, not
       // the presence of bounds, selects the empty-range line.
       return std::make_unique<ParameterOutOfRangeException>("Mode", "7", false, "1", "2");
     },
     "Exception type: Parameter out of range\nParameter: Mode\nValue:     7\n"
     "The allowed range is empty ({})"},
    {"OutOfRangeNumber",
     [] {
       // The explicit std::uint32_t arguments select the numeric constructor. 70000 needs more
       // than 16 bits, and 4294967295 would print as -1 if converted as a signed 32-bit number.
       return std::make_unique<ParameterOutOfRangeException>(
           "Port", std::uint32_t{70000}, true, std::uint32_t{1}, std::uint32_t{4294967295u});
     },
     "Exception type: Parameter out of range\nParameter: Port\nValue:     70000\n"
     "Min allowed value: 1\nMax allowed value: 4294967295"},
    {"OutOfRangeNumberZeroNoRange",
     [] {
       // A numeric zero is a real value and must print as 0, unlike an empty value text, which is
       // reported as no value given.
       return std::make_unique<ParameterOutOfRangeException>(
           "Count", std::uint32_t{0}, false, std::uint32_t{5}, std::uint32_t{9});
     },
     "Exception type: Parameter out of range\nParameter: Count\nValue:     0\n"
     "The allowed range is empty ({})"},
};

INSTANTIATE_TEST_SUITE_P(AllClasses, ExceptionMessageTest, ::testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ExceptionFormatTest, EmptySeparatorRunsLinesTogether) {
  // FileException suits this test because it has four lines, so the separator has to appear at
  // three places.
  FileException e("a.db", "open", "missing");
  EXPECT_EQ(Format(e, ""),
            "Exception type: FileError:  missingFilename:       a.dbFile operation: open");
  // A null separator counts as empty.
  EXPECT_EQ(Format(e, nullptr), Format(e, ""));
  // A separator longer than one character must be inserted whole at each line break.
  EXPECT_EQ(Format(e, "\r\n"),
            "Exception type: File\r\nError:  missing\r\nFilename:       a.db\r\n"
            "File operation: open");
}

// For every buffer size the text is the matching prefix of the full message,
// nothing is written past the size, and the result is true exactly when the
// last group could start.
TEST(ExceptionFormatTest, EveryBufferSizeCutsAndTerminates) {
  FileException e("ref.db", "pread", "short read");
  const std::string full = Format(e);
  // This prefix is 39 characters long: 20 for the first line, 1 for the separator and 18 for the
  // error line. File name and operation together form the last group.
  const std::size_t lastGroupStart = std::strlen("Exception type: File\nError:  short read");
  // Ties the hand-written prefix to the real text. If the message wording changes, the test stops
  // here instead of failing at each size below.
  ASSERT_EQ(full.substr(0, lastGroupStart), "Exception type: File\nError:  short read");
  // Size full.size() + 1 is the first that holds the whole text and its terminator; the loop goes
  // one further to cover a buffer with room to spare.
  for (std::size_t size = 1; size <= full.size() + 2; ++size) {
    // The 16 extra bytes are a guard zone behind the size reported to FormatMessage. They are real
    // memory, so a write past the limit can be detected without undefined behaviour in the vector.
    std::vector<char> buffer(size + 16, '#');
    const bool complete = e.FormatMessage(buffer.data(), size, "\n");
    // One byte belongs to the terminator, hence size - 1. Size 1 gives an empty string, and substr
    // clamps the count once the buffer is larger than the text.
    EXPECT_EQ(std::string(buffer.data()), full.substr(0, size - 1)) << "size " << size;
    // True does not mean that the text is complete. With a prefix of 39, size 40 holds it and the
    // terminator but returns false; size 41 has room for one more character, the separator, and
    // returns true although the rest is cut.
    EXPECT_EQ(complete, lastGroupStart + 1 < size) << "size " << size;
    for (std::size_t i = size; i < buffer.size(); ++i) {
      ASSERT_EQ(buffer[i], '#') << "byte " << i << " written with size " << size;
    }
  }
}

// A false result still leaves a terminated, usable text when there is a buffer. The failed
// expression is the group that cannot start here.
TEST(ExceptionFormatTest, FirstLineFillingTheBufferStopsBeforeAnyGroup) {
  AssertException e("x > 0");
  char buffer[23];
  std::memset(buffer, '#', sizeof buffer);
  // "Exception type: Assert" is 22 characters: it just fits.
  EXPECT_FALSE(e.FormatMessage(buffer, sizeof buffer, "\n"));
  EXPECT_STREQ(buffer, "Exception type: Assert");
  // Ten bytes hold nine characters and the terminator, which is exactly "Exception", so here the
  // cut falls inside the first line.
  char small[10];
  EXPECT_FALSE(e.FormatMessage(small, sizeof small, "\n"));
  EXPECT_STREQ(small, "Exception");
  // A null buffer and a size of zero are both refused with false, as there is no place even for a
  // terminator.
  EXPECT_FALSE(e.FormatMessage(nullptr, 10, "\n"));
  EXPECT_FALSE(e.FormatMessage(small, 0, "\n"));
}

// ---- Text fields stored by their capacity rules

struct FieldCase {
  const char* label;
  std::size_t length;
  std::function<std::string(const std::string&)> stored;  // builds and reads the field
  // Computes the expected text from the same input, so the table needs lengths instead of strings
  // thousands of characters long.
  std::function<std::string(const std::string&)> expected;
};

std::string Whole(const std::string& s) { return s; }
std::string Dropped(const std::string&) { return ""; }
// The lambda captures n by value because it outlives this call inside the table.
std::function<std::string(const std::string&)> CutTo(std::size_t n) {
  return [n](const std::string& s) { return s.substr(0, n); };
}
// The stored text is n + 3 characters long: Marked(60) gives 63. Here n counts the characters
// kept, not the capacity of the field.
std::function<std::string(const std::string&)> Marked(std::size_t n) {
  return [n](const std::string& s) { return s.substr(0, n) + "..."; };
}

// Like the readers below, this copies the text into the returned std::string before the temporary
// exception is destroyed, so no pointer into the exception escapes. The other constructor
// arguments are short fillers.
std::string ErrorMessageOf(const std::string& s) {
  return InvalidOperationException(s.c_str()).GetErrorMessage();
}
std::string XmlTextOf(const std::string& s) {
  return XMLException(s.c_str(), "l", 1, 1, "e").GetXmlText();
}
// The constructor keeps only the first line, so this measures capacity only for input without a
// line feed, which the letters generated by the test guarantee.
std::string LineTextOf(const std::string& s) {
  return XMLException("x", s.c_str(), 1, 1, "e").GetLineText();
}
std::string FileNameOf(const std::string& s) {
  return FileException(s.c_str(), "open", "e").GetFileName();
}
std::string FileOperationOf(const std::string& s) {
  return FileException("f", s.c_str(), "e").GetFileOperation();
}
std::string ParameterNameOf(const std::string& s) {
  return InvalidParameterException(s.c_str(), "v").GetParameterName();
}
std::string ValueTextOf(const std::string& s) {
  return InvalidParameterException("p", s.c_str()).GetValueText();
}
std::string BufferNameOf(const std::string& s) {
  return OutputBufferTooSmallException(s.c_str(), 1, false, 0).GetBufferName();
}
// The range flag must be true here and in the maximum reader, because without a range both texts
// stay empty and the capacity rule would not show.
std::string MinimumTextOf(const std::string& s) {
  return ParameterOutOfRangeException("p", "v", true, s.c_str(), "9").GetMinimumText();
}
std::string MaximumTextOf(const std::string& s) {
  return ParameterOutOfRangeException("p", "v", true, "0", s.c_str()).GetMaximumText();
}
std::string HeapNameOf(const std::string& s) {
  return OutOfMemoryException(s.c_str(), 1).GetHeapManagerName();
}

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.label; }

class ExceptionFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ExceptionFieldTest, StoresByCapacityRule) {
  const FieldCase& c = GetParam();
  std::string input;
  // The letters run from a to z and start over, so a text copied from a wrong offset or cut at a
  // wrong place differs from the expected one. A run of one letter would reveal only the length.
  for (std::size_t i = 0; i < c.length; ++i) input += static_cast<char>('a' + i % 26);
  EXPECT_EQ(c.stored(input), c.expected(input));
}

// Most fields are tested at the longest length kept whole and at the next one. What happens beyond
// differs by field: dropped, cut, or cut and marked. The kept count does not follow one formula
// either: 65 characters of XML text keep 60, while 128 of a parameter name keep 125, so take
// changed limits from the field itself.
const FieldCase kFieldCases[] = {
    {"ErrorMessage1023Whole", 1023, ErrorMessageOf, Whole},
    {"ErrorMessage1024Dropped", 1024, ErrorMessageOf, Dropped},
    {"ErrorMessage5000Dropped", 5000, ErrorMessageOf, Dropped},
    {"XmlText64Whole", 64, XmlTextOf, Whole},
    {"XmlText65Marked", 65, XmlTextOf, Marked(60)},
    {"LineText2048Whole", 2048, LineTextOf, Whole},
    {"LineText2049Marked", 2049, LineTextOf, Marked(2044)},
    {"FileName2048Whole", 2048, FileNameOf, Whole},
    {"FileName2049Cut", 2049, FileNameOf, CutTo(2048)},
    {"FileOperation128Whole", 128, FileOperationOf, Whole},
    {"FileOperation129Cut", 129, FileOperationOf, CutTo(128)},
    {"ParameterName127Whole", 127, ParameterNameOf, Whole},
    {"ParameterName128Marked", 128, ParameterNameOf, Marked(125)},
    {"ValueText1023Whole", 1023, ValueTextOf, Whole},
    {"ValueText1024Marked", 1024, ValueTextOf, Marked(1021)},
    {"BufferName127Whole", 127, BufferNameOf, Whole},
    {"BufferName128Dropped", 128, BufferNameOf, Dropped},
    {"Minimum127Whole", 127, MinimumTextOf, Whole},
    {"Minimum128Dropped", 128, MinimumTextOf, Dropped},
    {"Maximum128Dropped", 128, MaximumTextOf, Dropped},
    {"HeapName255Whole", 255, HeapNameOf, Whole},
    {"HeapName256Cut", 256, HeapNameOf, CutTo(255)},
};

INSTANTIATE_TEST_SUITE_P(Capacities, ExceptionFieldTest, ::testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A dropped message removes only the text: the label with its two trailing spaces stays, and no
// replacement note is added.
TEST(ExceptionFieldTest, DroppedErrorMessageEndsTheLineAfterItsLabel) {
  const std::string message(1024, 'm');
  EXPECT_EQ(Format(InvalidOperationException(message.c_str())),
            "Exception type: Invalid operation\nError:  ");
}

TEST(ExceptionFieldTest, LineTextKeepsOnlyTheFirstLine) {
  EXPECT_STREQ(XMLException("x", "first\nsecond", 1, 1, "e").GetLineText(), "first");
  // A leading line feed makes the first line empty, so the result is empty rather than the second
  // line.
  EXPECT_STREQ(XMLException("x", "\nsecond", 1, 1, "e").GetLineText(), "");
  // A long text whose first line is short is not marked.
  const std::string longText = "short\n" + std::string(5000, 'z');
  EXPECT_STREQ(XMLException("x", longText.c_str(), 1, 1, "e").GetLineText(), "short");
  // A first line over the capacity is marked even when a line feed follows.
  const std::string longLine = std::string(3000, 'q') + "\nrest";
  // The first line has 3000 characters, above the limit of 2048, so 2044 are kept and the three
  // dots bring the result to 2047.
  EXPECT_EQ(std::string(XMLException("x", longLine.c_str(), 1, 1, "e").GetLineText()),
            std::string(2044, 'q') + "...");
}

// Both constructors, for texts and for numbers, must discard the bounds when the flag is false, so
// that a reader of the getters never sees a range that was not given.
TEST(ExceptionFieldTest, RangeTextsAreIgnoredWithoutARange) {
  ParameterOutOfRangeException e("p", "v", false, "1", "2");
  EXPECT_FALSE(e.IsRangeGiven());
  EXPECT_STREQ(e.GetMinimumText(), "");
  EXPECT_STREQ(e.GetMaximumText(), "");
  ParameterOutOfRangeException n("p", std::uint32_t{3}, false, std::uint32_t{1},
                                 std::uint32_t{2});
  // The number is kept as decimal text, so the getter works alike for both constructors, and a
  // missing range leaves the value untouched.
  EXPECT_STREQ(n.GetValueText(), "3");
  EXPECT_STREQ(n.GetMinimumText(), "");
  EXPECT_STREQ(n.GetMaximumText(), "");
}

// ---- Copying and rethrowing through the base interface

std::vector<std::unique_ptr<BaseException>> OneOfEach() {
  std::vector<std::unique_ptr<BaseException>> all;
  all.push_back(std::make_unique<AssertException>("a == b"));
  all.push_back(std::make_unique<OutOfMemoryException>("Global", 77));
  all.push_back(std::make_unique<OutputBufferTooSmallException>("Out", 4, true, 8));
  all.push_back(std::make_unique<XMLException>("<x>", "line", 2, 3, "bad"));
  all.push_back(std::make_unique<FileException>("f.db", "read", "short"));
  all.push_back(std::make_unique<InvalidOperationException>("nope"));
  all.push_back(std::make_unique<InvalidParameterException>("Name", "v"));
  all.push_back(std::make_unique<ParameterOutOfRangeException>("N", "9", true, "1", "5"));
  return all;
}

TEST(ExceptionCopyTest, GetSizeIsTheDynamicClassSize) {
  const auto all = OneOfEach();
  // Matched to OneOfEach by index. The loop runs to all.size(), so this array needs an entry for
  // each object there.
  const std::size_t sizes[] = {sizeof(AssertException),
                               sizeof(OutOfMemoryException),
                               sizeof(OutputBufferTooSmallException),
                               sizeof(XMLException),
                               sizeof(FileException),
                               sizeof(InvalidOperationException),
                               sizeof(InvalidParameterException),
                               sizeof(ParameterOutOfRangeException)};
  for (std::size_t i = 0; i < all.size(); ++i) {
    // typeid on the dereferenced pointer names the dynamic class, which tells which entry failed.
    EXPECT_EQ(all[i]->GetSize(), sizes[i]) << typeid(*all[i]).name();
  }
}

TEST(ExceptionCopyTest, CopyToBuildsTheDynamicClass) {
  for (const auto& e : OneOfEach()) {
    const BaseException& original = *e;
    // std::max_align_t elements give the storage suitable alignment. The + 1 makes up for the
    // division rounding down: if an element has 16 bytes, a 40-byte object gets 40 / 16 + 1 = 3
    // elements, or 48 bytes.
    auto storage = std::make_unique<std::max_align_t[]>(
        original.GetSize() / sizeof(std::max_align_t) + 1);
    void* at = original.CopyTo(storage.get());
    // Fatal on purpose, since the lines below would use a wrong or null address as an object.
    ASSERT_EQ(at, storage.get());
    // A cast from void* applies no offset, so this relies on the BaseException part lying at the
    // very start of the object.
    const BaseException* copy = static_cast<const BaseException*>(at);
    EXPECT_EQ(typeid(*copy), typeid(original));
    EXPECT_EQ(Format(*copy), Format(original));
    // The storage frees bytes without knowing that an object lives in them, so the copy must be
    // destroyed by hand, after its last use and before the storage goes away.
    copy->~BaseException();
    // A null destination is a permitted call that builds nothing and returns null.
    EXPECT_EQ(original.CopyTo(nullptr), nullptr);
  }
}

TEST(ExceptionCopyTest, ThrowCopyThrowsTheDynamicClass) {
  for (const auto& e : OneOfEach()) {
    const BaseException& original = *e;
    try {
      // Called through the base reference, where a plain throw of that reference would slice the
      // object down to its static type.
      original.ThrowCopy();
      ADD_FAILURE() << "ThrowCopy returned";
    } catch (const BaseException& caught) {
      // Catching by reference shows the thrown object itself. Its address must differ, because the
      // handler has to own a copy that does not depend on the original's lifetime.
      EXPECT_NE(&caught, &original);
      EXPECT_EQ(typeid(caught), typeid(original));
      EXPECT_EQ(Format(caught), Format(original));
    }
  }
}

TEST(ExceptionCopyTest, ParameterExceptionCatchesBothParameterClasses) {
  const InvalidParameterException invalid("A", "1");
  // Null bounds are accepted when the range flag is false.
  const ParameterOutOfRangeException outOfRange("B", "2", false, nullptr, nullptr);
  // The casts give both list elements one pointer type, without which the type of the braced list
  // could not be deduced.
  for (const BaseException* e : {static_cast<const BaseException*>(&invalid),
                                 static_cast<const BaseException*>(&outOfRange)}) {
    // The static type is BaseException, so a handler for ParameterException matches only if the
    // thrown copy has its dynamic class.
    EXPECT_THROW(e->ThrowCopy(), ParameterException);
  }
  EXPECT_THROW(FileException("f", "o", "e").ThrowCopy(), ExceptionWithErrorMsg);
  EXPECT_THROW(XMLException("f", "o", 1, 1, "e").ThrowCopy(), ExceptionWithErrorMsg);
}

// The expression is held by address, not copied. Whoever throws must pass text that outlives the
// exception and its copies, such as a string literal.
TEST(ExceptionCopyTest, AssertExceptionKeepsTheExpressionPointer) {
  static const char kExpression[] = "kstIndex >= m_kstStartIndex";
  AssertException e(kExpression);
  AssertException copy(e);
  // Both sides are character pointers, so EXPECT_EQ compares addresses here; EXPECT_STREQ would
  // also pass for a duplicated text.
  EXPECT_EQ(copy.GetFailedExpression(), kExpression);
  EXPECT_STREQ(copy.GetKind(), "Assert");
}

}  // namespace

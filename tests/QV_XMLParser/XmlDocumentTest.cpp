// XmlDocument: events from reader nodes, the declared encoding, and the
// element grammars of the three documents that are read.

#include "QV_XMLParser/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QV_XMLParser/DocumentGrammars.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "base/Allocator.h"
#include "support/XmlTestSupport.h"
#include "text/UniString.h"

namespace QV {
namespace {

using XmlTesting::CatchXmlError;

// Records the events it receives.
class RecordingDocument : public XmlDocument {
 public:
  // The second argument is the name that errors carry as their source, checked below as
  // "Recording".
  RecordingDocument() : XmlDocument(ZBRL::GetDefaultAllocator(), "Recording") {}
  std::vector<std::string> events;
  int resets = 0;
  // Parse calls this before a second document. The base part has to run as well, and clearing the
  // events lets a test compare only those of the latest parse, while resets keeps counting.
  void Reset() override {
    XmlDocument::Reset();
    ++resets;
    events.clear();
  }
  CharsetCode Charset() const { return Reader().charset; }

 protected:
  void StartElement() override {
    events.push_back("start " + std::string(m_reader.name, m_reader.nameLength));
  }
  // none tells an element without any text, which still gets this event, from one with text. The
  // recorded strings keep the two cases apart.
  void Text(bool none) override {
    events.push_back(none ? "text (none)" : "text " + std::string(m_reader.text, m_reader.textLength));
  }
  void EndElement() override {
    events.push_back("end " + std::string(m_reader.name, m_reader.nameLength));
  }
};

TEST(XmlDocumentTest, EventsOfStartTextAndEnd) {
  RecordingDocument d;
  // <b/> and <c></c> give the same three events. The comment and the XML declaration after the
  // root give none, and there is no text event between tags such as <a> and <b/> where nothing
  // stands.
  d.Parse("<a><b/><c></c>x</a><!-- c --><?xml version='1.0'?>");
  const std::vector<std::string> expected = {
      "start a", "start b", "text (none)", "end b", "start c", "text (none)", "end c",
      "text x",  "end a"};
  EXPECT_EQ(d.events, expected);
}

// The encoding value is matched whatever its case, and a declaration without a version is
// accepted. The attribute name is matched exactly: with ENCODING the value UTF-16 is ignored and
// the charset is 4, as for UTF-8, and not the 9 left by the parse before.
TEST(XmlDocumentTest, DeclaredEncodingSetsTheReadersCharset) {
  RecordingDocument d;
  d.Parse("<?xml version='1.0' encoding='utf-8'?><a/>");
  EXPECT_EQ(d.Charset(), 4u);
  d.Parse("<?xml encoding=\"iso-8859-1\"?>");
  EXPECT_EQ(d.Charset(), 9u);
  d.Parse("<?xml ENCODING='UTF-16'?>");  // not the encoding attribute
  EXPECT_EQ(d.Charset(), 4u);

  const auto error = CatchXmlError([&] { d.Parse("<?xml version='1.0'\n encoding='latin-9'?>"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->source, "Recording");
  EXPECT_EQ(error->message, "Encoding invalid");
  EXPECT_EQ(error->line, 2u);
  // Columns start again after the line break. The blank is column 1, the attribute name takes 2 to
  // 9, then come the equals sign and the quote, so the value starts in column 12.
  EXPECT_EQ(error->column, 12u);
}

TEST(XmlDocumentTest, SecondParseResetsFirst) {
  RecordingDocument d;
  d.Parse("<a/>");
  // The first parse relies on the freshly built state and does not call Reset, so a derived class
  // must be ready for use after its constructor.
  EXPECT_EQ(d.resets, 0);
  d.Parse("<b/>");
  EXPECT_EQ(d.resets, 1);
  EXPECT_EQ(d.events.front(), "start b");
}

// The helpers append to what is already in the string, and a count of 0 adds nothing.
TEST(XmlDocumentTest, WriterHelpers) {
  UniString s;
  XmlDocument::AppendTabs(s, 2);
  XmlDocument::AppendNewLines(s, 1);
  XmlDocument::AppendTabs(s, 0);
  EXPECT_EQ(std::u16string(s.GetUnits(), s.GetUnitLength()), u"\t\t\n");
}

// Checks only the grammar of a document.
class GrammarDocument : public XmlDocument {
 public:
  // Keeps only a reference to names, so the table has to outlive the document. Each start and end
  // tag is turned into its value in that table and handed to the grammar state, which raises the
  // errors.
  GrammarDocument(const NameTable& names, const DocumentGrammar& grammar)
      : XmlDocument(ZBRL::GetDefaultAllocator(), "Grammar"), m_names(names), m_state(grammar) {}
  // The grammar state has to go back to its start together with the base class. If it did not, the
  // root element of the next document would be refused as following the end of the last one.
  void Reset() override {
    XmlDocument::Reset();
    m_state.Reset();
  }

 protected:
  void StartElement() override { m_state.Start(m_reader, Value()); }
  void Text(bool) override {}
  void EndElement() override { m_state.End(m_reader, Value()); }

 private:
  std::uint32_t Value() const { return m_names.Lookup(m_reader.name, m_reader.nameLength); }
  const NameTable& m_names;
  GrammarState m_state;
};

struct GrammarCase {
  const char* text;
  const char* message;  // nullptr: accepted
  // Where the error is expected, counted from 1. For accepted texts it is 0 and is not looked at.
  std::uint64_t column;
};

// One document object runs through all the cases, so each text also checks that the object can be
// used again after an error or after elements were left open.
void CheckGrammar(const NameTable& names, const DocumentGrammar& grammar,
                  const std::vector<GrammarCase>& cases) {
  GrammarDocument d(names, grammar);
  for (const GrammarCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto error = CatchXmlError([&] { d.Parse(c.text); });
    if (c.message == nullptr) {
      EXPECT_FALSE(error) << error->message;
    } else {
      ASSERT_TRUE(error);
      EXPECT_EQ(error->message, c.message);
      EXPECT_EQ(error->column, c.column);
    }
  }
}

// General must come first and exactly once, then DataBase may repeat. Errors point at the name,
// after '<' or '</'. For a second General, 11 characters of root tag and 10 of the first General
// put '<' in column 22 and the name in 23. A missing General is noticed at the end tag of the
// root, column 14, or at the root's own name when it closes itself.
TEST(XmlDocumentTest, SetConfigGrammar) {
  CheckGrammar(kSetConfigElementNames, kSetConfigGrammar,
               {
                   {"<SetConfig><General/></SetConfig>", nullptr, 0},
                   {"<SetConfig><General></General><DataBase/><DataBase/></SetConfig>", nullptr, 0},
                   {"<SetConfig/>", "Element not allowed here", 2},
                   {"<SetConfig></SetConfig>", "Element not allowed here", 14},
                   {"<SetConfig><DataBase/><General/></SetConfig>", "Element not allowed here", 13},
                   {"<SetConfig><General/><General/></SetConfig>", "Element not allowed here", 23},
                   {"<General/>", "Element not allowed here", 2},
                   {"<SetConfig><General><DataBase/></General></SetConfig>",
                    "Element not allowed here", 22},
                   {"<SetConfig><General/></SetConfig><SetConfig>", "Element not allowed here", 35},
                   {"<SetConfig><general/></SetConfig>", "Unkown element", 13},
                   {"<SetConfig><General/></SetConfig></Other>", "Unkown element", 36},
                   // Elements left open at the end are not reported.
                   {"<SetConfig><General/>", nullptr, 0},
               });
}

// The children of Parameters may be left out, but those present must keep the order Process,
// Input, Result, AddressElementStandardize, and a second Process is refused. A name known to the
// table but wrong in its place, such as Street directly under the root, is "not allowed here"
// rather than unknown.
TEST(XmlDocumentTest, ParametersGrammar) {
  CheckGrammar(kParametersElementNames, kParametersGrammar,
               {
                   {"<Parameters/>", nullptr, 0},
                   {"<Parameters><Process/><Input/><Result/><AddressElementStandardize/>"
                    "</Parameters>",
                    nullptr, 0},
                   {"<Parameters><Result/></Parameters>", nullptr, 0},
                   {"<Parameters><AddressElementStandardize><RecipientLine/><Street/><Residue/>"
                    "</AddressElementStandardize></Parameters>",
                    nullptr, 0},
                   {"<Parameters><Result/><Input/></Parameters>", "Element not allowed here", 23},
                   {"<Parameters><Process/><Process/></Parameters>", "Element not allowed here", 24},
                   {"<Parameters><AddressElementStandardize><Street/><Country/>",
                    "Element not allowed here", 50},
                   {"<Parameters><Street/></Parameters>", "Element not allowed here", 14},
                   {"<Parameters><Process><Input/></Process></Parameters>",
                    "Element not allowed here", 23},
               });
}

// The root needs at least one child. AddressElements may not be empty while AddressLines may.
// Elements can repeat and mix, but in AddressLines no RecipientLine may follow a
// FormattedAddressLine. AddressCode is refused after AddressComplete, and AddressElements after
// AddressLines. An end tag that does not match the open element gets the same message as a
// misplaced one.
TEST(XmlDocumentTest, InputDataGrammar) {
  CheckGrammar(kInputDataElementNames, kInputDataGrammar,
               {
                   {"<InputData><AddressElements><Street/><Locality/><Street/></AddressElements>"
                    "<AddressLines><RecipientLine/><RecipientLine/><FormattedAddressLine/>"
                    "</AddressLines><AddressComplete/></InputData>",
                    nullptr, 0},
                   {"<InputData><AddressCode/></InputData>", nullptr, 0},
                   {"<InputData><AddressLines/></InputData>", nullptr, 0},
                   {"<InputData></InputData>", "Element not allowed here", 14},
                   {"<InputData><AddressElements></AddressElements></InputData>",
                    "Element not allowed here", 31},
                   {"<InputData><AddressComplete/><AddressCode/></InputData>",
                    "Element not allowed here", 31},
                   {"<InputData><AddressLines></InputData>", "Element not allowed here", 28},
                   {"<InputData><AddressLines><FormattedAddressLine/><RecipientLine/>",
                    "Element not allowed here", 50},
                   {"<InputData><AddressLines/><AddressElements><Street/></AddressElements>",
                    "Element not allowed here", 28},
                   {"<InputData><AddressElements><RecipientLine/>", "Element not allowed here", 30},
                   {"<InputData><Item/>", "Unkown element", 13},
               });
}

// The first text leaves SetConfig open. The second parse must not continue from there, or its root
// would count as a child of the first.
TEST(XmlDocumentTest, GrammarStartsAgainOnTheSecondParse) {
  GrammarDocument d(kSetConfigElementNames, kSetConfigGrammar);
  d.Parse("<SetConfig><General/>");
  EXPECT_FALSE(CatchXmlError([&] { d.Parse("<SetConfig><General/></SetConfig>"); }));
}

// The grammars are written with these constants, while the documents pass in what Lookup returns.
// The two must agree, or a valid element would be taken for another one, so adding or moving a
// name means changing both. The lengths leave out the terminating null.
TEST(XmlDocumentTest, ElementValuesMatchTheNameTables) {
  EXPECT_EQ(kSetConfigElementNames.Lookup("SetConfig", 9), kSetConfigRoot);
  EXPECT_EQ(kParametersElementNames.Lookup("Parameters", 10), kParamRoot);
  EXPECT_EQ(kParametersElementNames.Lookup("MiddleName", 10), kParamMiddleName);
  EXPECT_EQ(kParametersElementNames.Lookup("AddressElementStandardize", 25),
            kParamAddressElementStandardize);
  EXPECT_EQ(kInputDataElementNames.Lookup("InputData", 9), kInRoot);
  EXPECT_EQ(kInputDataElementNames.Lookup("AddressCode", 11), kInAddressCode);
  EXPECT_EQ(kInputDataElementNames.Lookup("DeliveryService", 15), kInDeliveryService);
}

}  // namespace
}  // namespace QV

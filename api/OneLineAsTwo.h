// A one-line address without delimiters ("350 Fifth Avenue New York NY
// 10118") as the two lines a host would give with a comma between, delivery
// part and last line, for as long as the object lives:
//
//     OneLineAsTwo cut(record, allocator, Country::kUSA);
//     parser.Load(record);              // two lines, when the line was cut
//     // the destructor gives the record its one line back
//
// Two lines that are one last line cut at its comma, a locality alone above
// its province and postal code ("TOMBSTONE" / "AZ 85638"), are given as that
// one line for as long; lines that a host cut at the commas of such a line
// ("45 Oak St Burlington" / "VT 05401") are given as its comma form is read.
//
// The parse step reads its input through it, and so does the US hand-over,
// so both see the same cut.
//
// Thread-safety: changes the record it was given; one per request.

#ifndef QV_API_ONELINEASTWO_H
#define QV_API_ONELINEASTWO_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "api/Deferred.h"
#include "model/AddressRecord.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace ZBRL {
class Allocator;
}

namespace QV {

// The units [from, to) of `text`, trimmed.
UniString TrimmedPiece(ZBRL::Allocator* allocator, const UniString& text, std::uint32_t from,
                       std::uint32_t to);

// The record's formatted lines become `lines`, each with the level flags
// and attribute given.
void SetFormattedLines(AddressRecord& record, ZBRL::Allocator* allocator,
                       const std::vector<UniString>& lines, std::uint32_t flags,
                       std::uint32_t attr1);

// The texts of the record's formatted lines, trimmed.
std::vector<UniString> FormattedLineTexts(const AddressRecord& record);

// Writes the formatted lines `texts` back, each where `keep` holds, with its
// level flags and Attr1.
void RewriteFormattedLines(AddressRecord& record, ZBRL::Allocator* allocator,
                           const std::vector<UniString>& texts, const std::vector<bool>& keep);

class OneLineAsTwo {
 public:
  OneLineAsTwo(AddressRecord& record, ZBRL::Allocator* allocator, std::int32_t country);
  ~OneLineAsTwo();
  // The number of lines the parsers see (0: the record as given).
  std::size_t Lines() const { return m_split ? m_record.GetFormattedAddressLineCount() : 0; }
  // True when the first of those lines is an organisation's name without a
  // legal form that stood before the street on the street's own line
  // ("Blue Bottle Coffee" of "Blue Bottle Coffee 66 Mint St"): the parse
  // step gives it to the parsers as the Organization element.
  bool OrganisationFirst() const { return m_split && m_organisation; }
  OneLineAsTwo(const OneLineAsTwo&) = delete;
  OneLineAsTwo& operator=(const OneLineAsTwo&) = delete;

 private:
  // The record's formatted lines become `lines`, its own kept to give back.
  void Replace(const std::vector<UniString>& lines, ZBRL::Allocator* allocator);

  AddressRecord& m_record;
  ElementItemList m_saved;  // the first line as given
  ElementItemList m_savedSecond;  // the second, when two were joined
  std::uint32_t m_flags = 0;
  std::uint32_t m_attr1 = 0;
  std::uint32_t m_flagsSecond = 0;
  std::uint32_t m_attr1Second = 0;
  // The third line on, when a host's lines were read again.
  std::vector<std::unique_ptr<ElementItemList>> m_savedMore;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> m_moreWords;  // level flags, attr1
  int m_savedLines = 0;
  bool m_split = false;
  bool m_organisation = false;
};

// The input record given back whole however the step ends, once Save has
// kept it before a change.
class RecordRestore {
 public:
  explicit RecordRestore(AddressRecord& record) : m_record(record) {}
  ~RecordRestore() {
    if (m_saved) m_record = *m_saved;
  }
  RecordRestore(const RecordRestore&) = delete;
  RecordRestore& operator=(const RecordRestore&) = delete;

 protected:
  void Save(ZBRL::Allocator* allocator) {
    m_saved.emplace(allocator);
    *m_saved = m_record;
  }

 private:
  AddressRecord& m_record;
  Deferred<AddressRecord> m_saved;
};

// The one formatted line of a record that holds no other element of the
// kinds named, and no delimiter (a comma allowed when `comma`); false when
// there is none.
bool LoneFormattedLine(const AddressRecord& record, bool province, bool comma, UniString& line);

// Moves the record's one formatted line, `line`, into its Street element,
// at the line's level.
void FormattedLineToStreet(AddressRecord& record, ZBRL::Allocator* allocator, UniString line);

// Gives the record the last-line elements of one line at `level`: the
// locality, and the province and postal code where they are not empty.
void SetLastLineElements(AddressRecord& record, ZBRL::Allocator* allocator, std::uint32_t level,
                         const UniString& locality, const UniString& province,
                         const UniString& postal);

// A lone formatted line that is a locality and its province without a postal
// code ("MOOROOLBARK VIC"), a town's name alone ("Kendall"), or a US one
// with its ZIP code ("ELLIOTTTON MT 59360", "CODY WY 82414"), goes to the
// parsers as the Locality, Province (and PostalCode) elements it holds, for
// as long as the object lives: as a formatted line alone it would be read
// as a street line. The parse step and the US hand-over read their input
// through it, after the one-line cut.
class LocalityLineAsElements : public RecordRestore {
 public:
  // `typed`: the text is being typed (FASTCOMPLETION), where a lone word
  // is the start of a street. `place`: the line is taken whole as the
  // locality, whatever the built-in place lists hold (the second reading of
  // a lone line that the reference file holds as a place, not a street).
  LocalityLineAsElements(AddressRecord& record, ZBRL::Allocator* allocator, std::int32_t country,
                         bool typed, bool place = false);
};

}  // namespace QV

#endif  // QV_API_ONELINEASTWO_H

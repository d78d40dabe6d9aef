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

class OneLineAsTwo {
 public:
  OneLineAsTwo(AddressRecord& record, ZBRL::Allocator* allocator, std::int32_t country);
  ~OneLineAsTwo();
  // The number of lines the parsers see (0: the record as given).
  std::size_t Lines() const { return m_split ? m_record.GetFormattedAddressLineCount() : 0; }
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
};

}  // namespace QV

#endif  // QV_API_ONELINEASTWO_H

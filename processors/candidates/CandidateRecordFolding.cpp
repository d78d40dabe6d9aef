// Folding a house number into the street text, for countries that write the
// number as part of the street: the number and the street words around the
// main text are merged into list 2 (or the alternative main text, list 9),
// number first or number last.

#include "model/RecordConstants.h"
#include "processors/candidates/CandidateRecord.h"

namespace QV {

namespace {

// Appends a list's text: directly when the join flag is set, else with a
// blank between.
void Join(UniString& text, const ElementItemList& list, bool plain) {
  const UniString part = list.JoinText();
  if (plain) {
    text.Append(part);
  } else {
    text.AppendWithSeparator(part, u' ');
  }
}

void WriteList(ElementItemList& list, ZBRL::Allocator* allocator, const UniString& text) {
  list.Assign(ElementItemList(allocator, text, 0, 0, DefaultSeparatorSet()));
}

}  // namespace

void CandidateRecord::ComposeStreetText(std::uint64_t i, const UniString& number,
                                        bool numberFirst) {
  if (i >= GetStreetCount()) return;
  StreetEntry& entry = streetEntries[i];
  const std::uint32_t join = entry.fields.attr1;
  UniString text(GetAllocator());
  if (numberFirst) {
    text.Assign(number);
    Join(text, entry.List(5), (join & 0x4) != 0);
    Join(text, entry.List(3), (join & 0x1) != 0);
    Join(text, entry.List(2), false);
    entry.List(5).Clear();
    entry.List(3).Clear();
    WriteList(entry.List(2), GetAllocator(), text);
    return;
  }
  text.Assign(entry.List(9).JoinText());
  if (!text.IsEmpty()) {
    text.AppendWithSeparator(number, u' ');
    WriteList(entry.List(9), GetAllocator(), text);
    return;
  }
  text.Assign(entry.List(2).JoinText());
  Join(text, entry.List(4), (join & 0x2) != 0);
  Join(text, entry.List(6), (join & 0x8) != 0);
  text.AppendWithSeparator(number, u' ');
  entry.List(6).Clear();
  entry.List(4).Clear();
  WriteList(entry.List(2), GetAllocator(), text);
}

bool CandidateRecord::FoldHouseNumberIntoStreet(std::uint64_t i, bool numberFirst) {
  if (i >= GetStreetCount() || GetStreetPartCount(i) == 0) return false;
  UniString number(GetAllocator());
  GetStreetText(i, number, true);
  ComposeStreetText(i, number, numberFirst);
  StreetEntry& entry = streetEntries[i];
  while (entry.parts.Count() != 0) entry.parts.DestroyLast();
  entry.List(7).Clear();
  return true;
}

}  // namespace QV

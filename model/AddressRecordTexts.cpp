// AddressRecord: the nine entry-text getters. An entry's text is its list 0
// ("COMPLETE") when that has text, else the element's lists composed in the
// element's order, trimmed, with runs of spaces reduced to one.

#include "model/AddressRecord.h"

#include "text/CharClass.h"

namespace QV {

namespace {

constexpr char16_t kSpace = u' ';
constexpr char16_t kHyphen = u'-';

// Builds a composed text piece by piece into `out`: the first piece replaces
// what `out` held, later pieces are added with the separator join or
// attached unchanged.
class Composer {
 public:
  explicit Composer(UniString& out) : m_out(out) {}

  void Join(const UniString& piece, char16_t separator = kSpace) {
    if (!TakeAsFirst(piece)) m_out.AppendWithSeparator(piece, separator);
  }
  void Join(const ElementItemList& list, char16_t separator = kSpace) {
    Join(list.JoinText(), separator);
  }
  void Attach(const ElementItemList& list) {
    const UniString piece = list.JoinText();
    if (!TakeAsFirst(piece)) m_out.Append(piece);
  }
  // Puts the number in front: number, one space, the text so far.
  void PutFirst(const UniString& number) {
    m_first = false;
    m_out.PrependAsciiN(" ", 1);
    m_out.PrependN(number, -1);
  }

 private:
  // The first piece replaces what `out` held: true when `piece` was it.
  bool TakeAsFirst(const UniString& piece) {
    if (!m_first) return false;
    m_out.AssignOrClear(piece);
    m_first = false;
    return true;
  }

  UniString& m_out;
  bool m_first = true;
};

// The common frame: empties `out` past the stored count, takes list 0 when it
// has text, else composes and tidies the text.
template <typename Array, typename Compose>
void EntryText(const Array& entries, std::uint64_t i, UniString& out, Compose compose) {
  if (i >= entries.Count()) {
    out.AssignOrClear(EmptyUniString);
    return;
  }
  const auto& entry = entries[i];
  if (!entry.List(0).IsEmpty()) {
    out.AssignOrClear(entry.List(0).JoinText());
    return;
  }
  Composer composer(out);
  compose(entry, composer);
  out.TrimIfSpaced();
  out.CollapseRuns(kSpace);
}

// The number of a part-bearing entry: part entry 0's lists 2, 0 and 3 when
// the entry has parts, else the text of its own number list.
template <typename Entry>
UniString NumberText(ZBRL::Allocator* allocator, const Entry& entry, int numberList) {
  UniString number(allocator);
  if (entry.parts.Count() != 0) {
    const PartEntry& part = entry.parts[0];
    number.AppendWithSeparator(part.List(2).JoinText(), kSpace);
    number.AppendWithSeparator(part.List(0).JoinText(), kSpace);
    number.AppendWithSeparator(part.List(3).JoinText(), kSpace);
    number.TrimIfSpaced();
  } else {
    number.AppendWithSeparator(entry.List(numberList).JoinText(), kSpace);
  }
  return number;
}

bool IsBlank(const UniString& text) {
  return text.IsEmpty() || text.GetClassFlags() == CharClassOf(kSpace);
}

}  // namespace

void AddressRecord::GetContactText(std::uint64_t i, UniString& out) const {
  EntryText(contactEntries, i, out, [](const ContactEntry& entry, Composer& c) {
    for (int e = 1; e <= 13; ++e) c.Join(entry.List(e));
  });
}

void AddressRecord::GetOrganizationText(std::uint64_t i, UniString& out) const {
  EntryText(organizationEntries, i, out, [](const OrganizationEntry& entry, Composer& c) {
    c.Join(entry.List(2));
    c.Join(entry.List(entry.List(1).IsEmpty() ? 4 : 1));
    c.Join(entry.List(3));
  });
}

void AddressRecord::GetPostalCodeText(std::uint64_t i, UniString& out) const {
  EntryText(postalCodeEntries, i, out, [](const PostalCodeEntry& entry, Composer& c) {
    for (int e : {5, 3, 6, 4}) c.Join(entry.List(e));
  });
  // The fallbacks follow only a composed text, never the text of list 0.
  if (i >= postalCodeEntries.Count()) return;
  const PostalCodeEntry& entry = postalCodeEntries[i];
  if (!entry.List(0).IsEmpty() || !IsBlank(out)) return;
  out.AssignOrClear(entry.List(1).JoinText());
  if (IsBlank(out)) out.AssignOrClear(entry.List(2).JoinText());
}

void AddressRecord::GetProvinceText(std::uint64_t i, UniString& out) const {
  EntryText(provinceEntries, i, out, [](const ProvinceEntry& entry, Composer& c) {
    for (int e : {5, 3, 6, 2}) c.Join(entry.List(e));
  });
}

void AddressRecord::GetLocalityText(std::uint64_t i, UniString& out, bool withAddInfo) const {
  EntryText(localityEntries, i, out, [withAddInfo](const LocalityEntry& entry, Composer& c) {
    for (int e : {4, 1, 5, 3, 7, 6, 8}) c.Join(entry.List(e));
    if (withAddInfo) c.Join(entry.List(9));
  });
}

void AddressRecord::GetStreetText(std::uint64_t i, UniString& out, bool withNumber,
                                  bool numberFirst) const {
  ZBRL::Allocator* allocator = m_allocator;
  EntryText(streetEntries, i, out, [&](const StreetEntry& entry, Composer& c) {
    const std::uint32_t joins = entry.fields.attr1;
    c.Join(entry.List(5));
    if (joins & 0x4) c.Attach(entry.List(3)); else c.Join(entry.List(3));
    if (joins & 0x1) {
      c.Attach(entry.List(2));
    } else {
      c.Join(entry.List(2), (joins & 0x10) ? kHyphen : kSpace);
    }
    if (joins & 0x2) {
      c.Attach(entry.List(4));
    } else {
      c.Join(entry.List(4), (joins & 0x20) ? kHyphen : kSpace);
    }
    if (joins & 0x8) c.Attach(entry.List(6)); else c.Join(entry.List(6));
    if (withNumber) {
      const UniString number = NumberText(allocator, entry, 7);
      if (numberFirst) c.PutFirst(number); else c.Join(number);
    }
    c.Join(entry.List(9));
  });
}

void AddressRecord::GetDeliveryServiceText(std::uint64_t i, UniString& out, bool withNumber,
                                           bool withAddInfo) const {
  EntryText(deliveryServiceEntries, i, out,
            [&](const DeliveryServiceEntry& entry, Composer& c) {
              for (int e : {2, 1, 3, 4}) c.Join(entry.List(e));
              if (withNumber) {
                if (entry.parts.Count() != 0) {
                  for (int e : {2, 0, 3}) c.Join(entry.parts[0].List(e));
                } else {
                  c.Join(entry.List(5));
                }
              }
              if (withAddInfo) c.Join(entry.List(7));
            });
}

void AddressRecord::GetBuildingText(std::uint64_t i, UniString& out, bool withNumber,
                                    bool numberFirst) const {
  ZBRL::Allocator* allocator = m_allocator;
  EntryText(buildingEntries, i, out, [&](const BuildingEntry& entry, Composer& c) {
    for (int e : {4, 2, 1, 3, 5}) c.Join(entry.List(e));
    if (withNumber) {
      const UniString number = NumberText(allocator, entry, 6);
      if (numberFirst) c.PutFirst(number); else c.Join(number);
    }
    c.Join(entry.List(8));
  });
}

void AddressRecord::GetSubBuildingText(std::uint64_t i, UniString& out, bool withNumber) const {
  ZBRL::Allocator* allocator = m_allocator;
  EntryText(subBuildingEntries, i, out, [&](const SubBuildingEntry& entry, Composer& c) {
    for (int e : {2, 1, 3}) c.Join(entry.List(e));
    if (withNumber) {
      const UniString number = NumberText(allocator, entry, 4);
      if (entry.fields.attr1 & 0x1000) c.Join(number); else c.PutFirst(number);
    }
    c.Join(entry.List(6));
  });
}

}  // namespace QV

// Builders of the XML documents that the tests read: a document is put
// together from elements with their attributes in order, so that a test
// states only what it varies.
//
//     SetConfigXml({{"MaxThreadCount", "4"}}, {{{"CountryISO3", "FRA"}}})
//     // <SetConfig>\n\t<General MaxThreadCount="4"/>\n\t<DataBase CountryISO3="FRA"/>\n</SetConfig>

#ifndef QV_TESTS_SUPPORT_XMLDOCUMENTBUILDERS_H
#define QV_TESTS_SUPPORT_XMLDOCUMENTBUILDERS_H

#include <string>
#include <utility>
#include <vector>

namespace QV::XmlTesting {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// An empty-element tag with its attributes, values in double quotes as given.
inline std::string EmptyElement(const std::string& name, const Attributes& attributes) {
  std::string s = "<" + name;
  for (const auto& [key, value] : attributes) s += " " + key + "=\"" + value + "\"";
  return s + "/>";
}

inline std::string SetConfigXml(const Attributes& general,
                                const std::vector<Attributes>& databases = {}) {
  std::string s = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<SetConfig>\n";
  s += "\t" + EmptyElement("General", general) + "\n";
  for (const Attributes& d : databases) s += "\t" + EmptyElement("DataBase", d) + "\n";
  return s + "</SetConfig>\n";
}

// A Parameters document holding one element with the given attributes:
// the root itself ("Parameters"), one of its blocks (Process, Input,
// Result), or an entry inside AddressElementStandardize.
inline std::string ParametersXml(const std::string& element, const Attributes& attributes) {
  if (element == "Parameters") return EmptyElement("Parameters", attributes);
  std::string s = "<Parameters>\n";
  if (element == "Process" || element == "Input" || element == "Result") {
    s += "\t" + EmptyElement(element, attributes) + "\n";
  } else {
    s += "\t<AddressElementStandardize>\n\t\t" + EmptyElement(element, attributes) +
         "\n\t</AddressElementStandardize>\n";
  }
  return s + "</Parameters>\n";
}

}  // namespace QV::XmlTesting

#endif  // QV_TESTS_SUPPORT_XMLDOCUMENTBUILDERS_H

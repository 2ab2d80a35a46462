/*
 * Checks what the XML reader refuses, with the exact message and line, what it must go on
 * accepting, and that what the writer produces reads back unchanged. The refused and the legal
 * documents are counterparts: several forms that are a fault in one place are allowed in another.
 * Documents go through ParseXml and WriteXml, and the results are compared by value or as raw
 * text.
 */
#include "framework/xml/xml_document.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>

namespace Game::Core::Util {
namespace {

using testing::HasSubstr;

/// The document as text, so that two readings of it can be compared.
std::string Written(const pugi::xml_document& document) {
  // Raw output adds no indentation or line breaks of its own, so a difference in the text is one
  // in the document.
  return WriteXml(document, pugi::format_raw);
}

TEST(XmlDocumentTest, RefusesTextThatIsNotXmlWithTheLineOfItsFault) {
  struct Case {
    std::string text;
    const char* problem;
  };
  // A reference must name a character that XML allows: 0 and the surrogate D800 are refused, and
  // 99999999999, which does not fit 32 bits, must not wrap round to a legal one. The combining
  // mark U+0300 may not begin a name, though the legal text further down has it inside one. Some
  // literals are split because a hex escape takes in every hex digit after it: \x97 followed
  // directly by c would be read as \x97c.
  const Case cases[] = {
      {"<a>\n fish and chips & peas</a>", "A '&' that begins no reference in line 2"},
      {"<a>\n&amp</a>", "A '&' that begins no reference in line 2"},
      {"<a>\n&amp x;</a>", "A '&' that begins no reference in line 2"},
      {"<a>\n&;</a>", "A '&' that begins no reference in line 2"},
      {"<a>\n&nope;</a>", "Undefined entity 'nope' in line 2"},
      {"<a\n b='&nope;'/>", "Undefined entity 'nope' in line 2"},
      {"<a\n b='x & y'/>", "A '&' that begins no reference in line 2"},
      {"<a>\n&#;</a>", "Invalid character reference in line 2"},
      {"<a>\n&#x;</a>", "Invalid character reference in line 2"},
      {"<a>\n&#65</a>", "Invalid character reference in line 2"},
      {"<a>\n&#X41;</a>", "Invalid character reference in line 2"},
      {"<a>\n&#6a;</a>", "Invalid character reference in line 2"},
      {"<a\n b='&#xD800;'/>", "Invalid character reference in line 2"},
      {"<a\n b='&#0;'/>", "Invalid character reference in line 2"},
      {"<a\n b='&#99999999999;'/>", "Invalid character reference in line 2"},
      {"<a\n b='one, two and three < four'/>", "'<' in an attribute value in line 2"},
      {"<a>\n<!-- a -- b --></a>", "'--' in a comment in line 2"},
      {"<a>\n<!-- a ---></a>", "'--' in a comment in line 2"},
      {"<a\n count='1'\n count='x'/>", "The attribute 'count' is repeated in line 3"},
      {"<a>\nthe end of a section ]]></a>", "']]>' in text in line 2"},
      {"<a>\n\x01</a>", "A control character in line 2"},
      {"<a\n b='\x1F'/>", "A control character in line 2"},
      {"<a>\n<!-- a long and plain comment \x7F\x0B --></a>", "A control character in line 2"},
      {"<a>\n<?xml version='1.0'?></a>",
       "An XML declaration is allowed only at the start in line 2"},
      {" <?xml version='1.0'?><a/>", "An XML declaration is allowed only at the start in line 1"},
      {"<?xml?>\n<a/>", "The XML declaration is malformed in line 1"},
      {"<?xml encoding='UTF-8' version='1.0'?><a/>", "The XML declaration is malformed in line 1"},
      {"<?xml version='2.0'?><a/>", "The XML declaration is malformed in line 1"},
      {"<?xml version='1.0' encoding=?><a/>", "The XML declaration is malformed in line 1"},
      {"<?xml version='1.0' standalone='maybe'?><a/>",
       "The XML declaration is malformed in line 1"},
      {"<?xml version='1.0' other='x'?><a/>", "The XML declaration is malformed in line 1"},
      {"<?XML version='1.0'?><a/>", "The XML declaration is malformed in line 1"},
      {"<a>\n<?XmL x?></a>", "An XML declaration is allowed only at the start in line 2"},
      {"<a>\n<b\xC3\x97"
       "c/></a>",
       "A character that no name may hold in line 2"},
      {"<a>\n<b c\xE2\x80\x80='1'/></a>", "A character that no name may hold in line 2"},
      {"<a>\n<\xCC\x80"
       "b/></a>",
       "A character that no name may hold in line 2"},
      {"<a/>\n<b/>", "There is more than the root element in line 2"},
      {"<a/>\ntext", "There is more than the root element in line 2"},
      {"text\n<a/>", "There is more than the root element in line 1"},
      {"<!DOCTYPE a>\n<a/>", "A document type is not allowed in line 1"},
      // What the parser refuses keeps its own words.
      {"<a>\n</b>", "Start-end tags mismatch in line 2"},
  };
  for (const auto& [text, problem] : cases) {
    try {
      ParseXml(text);
      // Reached only if ParseXml returned. An exception of another type is not caught here, so it
      // fails the test as well.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const XmlError& error) {
      EXPECT_STREQ(error.what(), problem) << text;
    }
  }
  // Plain text is passed over eight bytes at a time; a fault is found at any place in them.
  for (std::size_t before = 0; before < 24; ++before) {
    // The 24 lengths move the fault through three groups of eight, so it meets every offset in a
    // group. The three characters of ]]> fall across two groups at some lengths.
    const std::string plain(before, 'x');
    for (const std::string& text :
         {"<a>" + plain + "&</a>", "<a>" + plain + "\x02</a>", "<a>" + plain + "]]></a>",
          "<a b='" + plain + "<'/>", "<a b='" + plain + "\x02'/>",
          "<a><!--" + plain + "\x02--></a>"}) {
      EXPECT_THROW(ParseXml(text), XmlError) << text;
    }
  }
}

TEST(XmlDocumentTest, RefusesARepeatedAttributeAmongVeryManyAtOnce) {
  // Sorted rather than compared in pairs: ten billion comparisons would take minutes.
  std::string tag = "<a";
  for (int i = 0; i < 100'000; ++i) tag += " n" + std::to_string(i) + "='1'";
  EXPECT_NO_THROW(ParseXml(tag + "/>"));
  // The repeat stands far from the first use and after a line break, so the message must give the
  // line of the second one. Names that merely begin alike, such as n7 and n77777, are no repeat,
  // as the call above shows.
  EXPECT_THAT([&] { ParseXml(tag + "\n n77777='2'/>"); },
              testing::ThrowsMessage<XmlError>(HasSubstr("'n77777' is repeated in line 2")));
}

TEST(XmlDocumentTest, ReadsEveryLegalFormAsBefore) {
  // Much of this looks like a fault but is legal in its place: ]]> and > in an attribute, & and <
  // in an instruction or in CDATA, and ] ]> in text. The second of the two short comments holds
  // just a dash and a >, which is no double dash.
  const std::string_view text =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding = 'UTF-8' standalone=\"yes\" ?>\n"
      "<!-- a comment - with a dash -->\n"
      "<a b=\"&lt;&gt;&amp;&apos;&quot;\" c='x > y' d=\"&#65;&#x42;&#x1F600;\" e='\"' f=\"]]>\">\n"
      "  <?pi any &text; <here>?>\n"
      "  <b>&lt;&gt;&amp;&apos;&quot;&#67;&#x44;</b>\n"
      "  <c><![CDATA[<not> & ]] a tag]]></c>\n"
      "  <d>] ]> -- ></d>\n"
      "  <e\n    g = 'spaced' />\n"
      "  <!---->\n"
      "  <!--->-->\n"
      "  <\xC3\xA9t\xC3\xA9 \xCE\xB1\xCC\x80\xC2\xB7='1'/>\n"
      "</a>\n"
      "<!-- after -->\n";
  const pugi::xml_document document = ParseXml(text);
  const pugi::xml_node a = document.child("a");
  EXPECT_STREQ(a.attribute("b").value(), "<>&'\"");
  EXPECT_STREQ(a.attribute("c").value(), "x > y");
  // U+1F600 takes four bytes in UTF-8: F0 9F 98 80.
  EXPECT_STREQ(a.attribute("d").value(), "AB\xF0\x9F\x98\x80");
  EXPECT_STREQ(a.attribute("f").value(), "]]>");
  EXPECT_STREQ(a.child_value("b"), "<>&'\"CD");
  EXPECT_STREQ(a.child("c").first_child().value(), "<not> & ]] a tag");
  EXPECT_STREQ(a.child_value("d"), "] ]> -- >");
  EXPECT_STREQ(a.child("e").attribute("g").value(), "spaced");
  EXPECT_STREQ(a.child("\xC3\xA9t\xC3\xA9").attribute("\xCE\xB1\xCC\x80\xC2\xB7").value(), "1");
  // Reading the written text and writing it again must change nothing.
  EXPECT_EQ(Written(ParseXml(Written(document))), Written(document));
}

TEST(XmlDocumentTest, WhatItWritesOfAnyTextReadsBack) {
  std::string awkward = "& &amp; < > ]]> -- ' \" \t\r\n \xEF\xBF\xBE \xEF\xBF\xBF";
  // Starts at 1, since a zero would end the C string that set_value takes. The reader refuses raw
  // control characters such as 1 and 1F, so the writer has to put them in another form.
  for (char c = 1; c < ' '; ++c) awkward += c;
  pugi::xml_document document;
  pugi::xml_node element = document.append_child("a");
  element.append_attribute("b").set_value(awkward.c_str());
  element.append_child(pugi::node_pcdata).set_value(awkward.c_str());
  // An element beside the text makes the content mixed, where any indentation added by
  // format_default would become part of the text and spoil the comparison.
  element.append_child("c").append_child(pugi::node_pcdata).set_value("x");

  for (const unsigned int flags : {pugi::format_raw, pugi::format_default}) {
    const pugi::xml_document read = ParseXml(WriteXml(document, flags, "  "));
    EXPECT_EQ(read.child("a").attribute("b").value(), awkward);
    EXPECT_EQ(read.child("a").first_child().value(), awkward);
  }
}

}  // namespace
}  // namespace Game::Core::Util

/*
 * Reads and writes whole XML documents in the current and the older format and checks the objects,
 * error messages and log lines that result. Most cases go through the fixture's loader, which
 * fills the libraries, and then fetch objects by id with Find. The round trips write the document,
 * drop the globals and read the text into fresh ones, so references obtained before that step
 * mustn't be used after it. A read makes the root objects, reads their members and then post-reads
 * them; the failure tests rely on that order and on the rollback after an error.
 */
#include "data/sample_classes.h"
#include "data/serial/xml/xml_serializer.h"

namespace Game::Data::Sample {
namespace {

using Core::Serial::Xml::XMLDeserializer;
using Core::Serial::Xml::XmlFormat;
using Core::Serial::Xml::XMLSerializer;
using Core::Service::Library::FindLibraryObject;
using testing::ElementsAre;
using Testing::Find;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::LoadError;
using Testing::LoadGameData;

using XmlFormatTest = SampleTest;

// One document with many spellings of the same things: members as attributes or child elements,
// links with and without the & mark, lists in several parts, comments between and inside elements.
// The box names red and blue before they appear, so links can't depend on the order of the root
// objects. ExpectOneOfEverything holds the matching results, and the two must change together.
constexpr std::string_view ONE_OF_EVERYTHING = R"(
  <box id="box">
    <toys><element>red</element><!-- between --><any>blue</any><empty/></toys>
    <toys><element>red</element></toys>
    <parts><element><!-- before --><part name="lid"/></element></parts>
    <numbers><element>3</element><element> -4 </element></numbers>
    <by_size><element key="extra_large"><!-- before --><part name="big"/></element></by_size>
    <extras><element key="b">5</element><element>keyless</element><element key="b">6</element></extras>
  </box>
  <!-- between -->
  <toy id="red" cost="12" label="a &amp; b" twin="blue" size="extra_large" formula="x.y">
    <cost>99</cost>
    <weight>1.5e-3</weight>
    <shiny>yes</shiny>
    <part><part name="outer"><inner><part name="inner"/></inner></part></part>
    <prize><part name="prize"/></prize>
  </toy>
  <ball><id>blue</id><twin> &amp;red </twin></ball>)";

void ExpectOneOfEverything() {
  auto& red = Find<Toy>("red");
  auto& blue = Find<Ball>("blue");
  // The attribute with 12 beats the child element with 99.
  EXPECT_EQ(red.cost, 12);
  EXPECT_EQ(red.label, "a & b");
  EXPECT_EQ(red.weight, 0.0015F);
  // The text yes isn't an error but counts as false.
  EXPECT_FALSE(red.shiny);
  EXPECT_EQ(red.size, Size::EXTRA_LARGE);
  EXPECT_EQ(red.twin, &blue);
  EXPECT_EQ(red.part->inner->name, "inner");
  EXPECT_EQ(dynamic_cast<Part&>(*red.prize).name, "prize");
  EXPECT_EQ(dynamic_cast<ShortFormula&>(*red.formula).text, "x.y");
  EXPECT_EQ(blue.twin, &red);
  // The document gives blue neither a cost nor a shiny, so these two values are the defaults of
  // its class.
  EXPECT_EQ(blue.cost, 7);
  EXPECT_TRUE(blue.shiny);

  const auto& box = Find<Box>("box");
  // The second toys element adds to the list of the first, the same link may occur twice, and the
  // empty item adds no entry.
  EXPECT_THAT(box.toys, ElementsAre(&red, &blue, &red));
  EXPECT_EQ(box.parts.at(0)->name, "lid");
  EXPECT_THAT(box.numbers, ElementsAre(3, -4));
  EXPECT_EQ(box.bySize.At(Size::EXTRA_LARGE)->name, "big");
  // Three elements make two entries: the later b replaces 5 with 6, and the one without a key is
  // kept as an entry of its own.
  EXPECT_EQ(box.extras.size(), 2U);
  EXPECT_EQ(box.extras.At("b").ToString(), "6");
  EXPECT_EQ(box.extras.At("").ToString(), "keyless");
}

std::string WriteDocument(XmlFormat format) {
  XMLSerializer writer(format);
  // The writer learns the class ids from the manifest, so this has to come before Serialize.
  GameDataManifest::Manifest().Attach(writer);
  return writer.Serialize(&writer.Document());
}

/// Reads `text` as a new process would.
void ReadAfresh(const std::string& text, XmlFormat format) {
  // The globals go first, so that what is found afterwards comes from the text and not from
  // libraries filled earlier.
  Engine::ReleaseGlobals();
  XMLDeserializer reader(format);
  UseSampleClasses().Attach(reader);
  reader.Deserialize(text, reader.Document());
}

TEST_F(XmlFormatTest, ReadsEveryFormOfValue) {
  LoadGameData(ONE_OF_EVERYTHING);

  ExpectOneOfEverything();
  // An absent text stays absent rather than becoming an empty one. The ball is found as a Toy
  // because it is filed under its bases too.
  EXPECT_EQ(Find<Toy>("blue").label, std::nullopt);
}

TEST_F(XmlFormatTest, PostReadsNestedObjectsFirstAndProxiesToo) {
  LoadGameData(ONE_OF_EVERYTHING);

  // A nested part precedes the part around it, so inner comes before outer. Otherwise document
  // order holds, with the box's two parts ahead of those of the toy.
  EXPECT_THAT(Finished(), ElementsAre("lid", "big", "inner", "outer", "prize"));
  EXPECT_TRUE(dynamic_cast<ShortFormula&>(*Find<Toy>("red").formula).resolved);
}

TEST_F(XmlFormatTest, AWrittenDocumentReadsBack) {
  LoadGameData(ONE_OF_EVERYTHING);
  // A name of one space would vanish if the writer or the reader trimmed it.
  LoadGameData(R"(<part id="spare" name=" "/>)");

  ReadAfresh(WriteDocument(XmlFormat::Current), XmlFormat::Current);

  ExpectOneOfEverything();
  EXPECT_EQ(Find<Part>("spare").name, " ");
}

TEST_F(XmlFormatTest, TheOlderFormatKeepsClassIdsInAttributes) {
  // In this format the element name of a root object is its id, and the class attribute gives its
  // type. Map entries may use the key as element name, as b and small do, or the element form with
  // a key attribute, as c does.
  ReadAfresh(R"(<root>
    <red class="toy"><twin link="&amp;blue"/><part name="wheel"/><formula>x</formula></red>
    <blue class="ball" cost="2"/>
    <box class="box">
      <toys><a>blue</a></toys>
      <extras><b>5</b><element key="c">6</element></extras>
      <by_size><small class="part" name="tiny"/></by_size>
    </box></root>)",
             XmlFormat::Older);
  const std::string written = WriteDocument(XmlFormat::Older);
  // The tag closes right after the class, so blue's cost is written outside the attributes even
  // though it was read from one.
  EXPECT_THAT(written, HasSubstr(R"(<blue class="ball">)"));
  // The checks below see objects that were read, written and read again, so they cover both
  // directions at once.
  ReadAfresh(written, XmlFormat::Older);

  EXPECT_EQ(Find<Toy>("red").twin, &Find<Ball>("blue"));
  EXPECT_EQ(Find<Toy>("red").part->name, "wheel");
  // Unlike in the current format, the formula is left unresolved after the read.
  EXPECT_FALSE(dynamic_cast<ShortFormula&>(*Find<Toy>("red").formula).resolved);
  EXPECT_EQ(Find<Box>("box").toys.at(0)->cost, 2);
  EXPECT_EQ(Find<Box>("box").extras.At("b").ToString(), "5");
  EXPECT_EQ(Find<Box>("box").bySize.At(Size::SMALL)->name, "tiny");
}

TEST_F(XmlFormatTest, ALibraryObjectNamedTwiceIsReadTwice) {
  // The second element continues on the object made by the first: cost is overwritten, while label
  // keeps its value because the second element doesn't mention it.
  LoadGameData(R"(<toy id="a" cost="1" label="first"/><toy id="a" cost="2"/>)");

  EXPECT_EQ(Find<Toy>("a").cost, 2);
  EXPECT_EQ(Find<Toy>("a").label, "first");
}

TEST_F(XmlFormatTest, MistakesAreNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"<toy id='a'/>\n<!-- <toy/> -->\n<toy><id>b</id>\n</toy><toy/>",
       "invalid root object toy in line 4"},
      {"\xEF\xBB\xBF<toy id='a'/>\n<toy/>", "invalid root object toy in line 2"},
      {R"(<kite id="a"/>)", "definition with classId kite does not exist!"},
      {R"(<toy id="a" twin="b"/>)", "Invalid link b"},
      {R"(<toy id="a">text</toy>)", "Invalid link text"},
      {R"(<toy id="a" twin="b"/><box id="b"/>)", "object does not match expected type!"},
      {R"(<toy id="a"><prize><formula/></prize></toy>)", "object does not match expected type!"},
      {R"(<part id="a"/><part id="a"/>)", "object Partwith id aalready mapped"},
      {R"(<toy id="a"/><box id="a"/>)", "id:a; obj:"},
      {R"(<box id="a"/><ball id="a"/>)", "Reference with id a not equals!"},
      {R"(<param_int id="a"/>)", "Type has no defined constructor!"},
      {R"(<toy id="a" size="huge"/>)", R"(Size has no value with the id "huge")"},
      {R"(<toy id="a"><size/></toy>)", "expected Size, found nothing"},
      {R"(<toy id="a"><cost/></toy>)", R"("" is not a valid int)"},
      {R"(<toy id="a" cost="1.5"/>)", R"("1.5" is not a valid int)"},
      {R"(<toy id="a" cost="2147483648"/>)", R"("2147483648" is not a valid int)"},
      {R"(<toy id="a" weight="1e999"/>)", R"("1e999" is not a valid float)"},
      {R"(<toy id="a" weight="nan"/>)", R"("nan" is not a valid float)"},
  };
  for (const auto& [document, message] : cases) EXPECT_EQ(LoadError(document), message) << document;
}

TEST_F(XmlFormatTest, TheLogSaysWhereTheMistakeIs) {
  // A place is the id of the root object followed by member names, with a zero-based index inside
  // a list: d is item 0 and the unknown gone is item 1, so that path ends in 1.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<toy id="a"/><toy id="b" cost="x"/>)", R"("b/cost")"},
      {R"(<box id="c"><toys><e>d</e><e>gone</e></toys></box><toy id="d"/>)", R"("c/toys/1")"},
      {R"(<toy id="e"><part><part name="broken"/></part></toy><toy id="f"/>)", R"("e/part")"},
      {R"(<toy id="the_first_of_two_toys"/><toy id="g" label="a label"><part><part name="broken"/></part><cost>3</cost></toy>)",
       R"(Cannot read "g/part")"},
      {"\n\n<toy", "line 3"},
  };
  for (const auto& [document, place] : cases) {
    const Testing::LogCapture log;
    EXPECT_ANY_THROW(LoadGameData(document));
    // With its one matcher, ElementsAre also demands that the failure is logged exactly once.
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(place)));
  }
}

// Within one stage document order decides; between stages the earlier stage wins wherever the
// object stands. In the last case p comes first but fails in its post-read, so the bad cost of a,
// met while reading, is the one reported.
TEST_F(XmlFormatTest, OfTwoFaultyRootObjectsTheEarlierIsTheOneReported) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<toy/><ball/>)", "invalid root object toy"},
      {R"(<kite id="a"/><drone id="b"/>)", "definition with classId kite does not exist!"},
      {R"(<toy id="a" cost="x"/><toy id="b" cost="y"/>)", R"("a/cost": "x" is not a valid int)"},
      {R"(<part id="p" name="broken"/><part id="q" name="broken"/>)", R"("p": broken part)"},
      // Every root object is made before the first is read, and all are read before any is
      // post-read.
      {R"(<toy id="a" cost="x"/><kite id="b"/>)", "definition with classId kite"},
      {R"(<part id="p" name="broken"/><toy id="a" cost="x"/>)", R"("a/cost")"},
  };
  for (const auto& [document, failure] : cases) {
    const Testing::LogCapture log;
    EXPECT_ANY_THROW(LoadGameData(document));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(failure))) << document;
  }
}

TEST_F(XmlFormatTest, AFailedReadLeavesNothingBehind) {
  LoadGameData(R"(<toy id="old"/>)");

  EXPECT_EQ(
      LoadError(R"(<box id="box"><numbers><e>1</e></numbers></box><ball id="b"/><toy id="old"/>
                         <part id="p" name="fine"/><part id="q" name="broken"/>)"),
      "broken part");

  // The part p is fine and stands ahead of the broken q, yet it doesn't count as finished.
  EXPECT_THAT(Finished(), IsEmpty());
  EXPECT_EQ(FindLibraryObject<StaticObject>("b"), nullptr);
  EXPECT_EQ(FindLibraryObject<StaticObject>("old"), &Find<Toy>("old"));
  // Using the ids again shows that they are free: b may now be a clock, and p may be filed
  // although a repeated part id is an error. Had the box survived, its numbers would be 1 and 2.
  LoadGameData(R"(<box id="box"><numbers><e>2</e></numbers></box><clock id="b"/><part id="p"/>)");
  EXPECT_THAT(Find<Box>("box").numbers, ElementsAre(2));
}

TEST_F(XmlFormatTest, AnIdTakenByAnotherClassIsFiledNowhere) {
  LoadGameData(R"(<box id="a"/>)");

  EXPECT_EQ(LoadError(R"(<ball id="a"/>)"), "Reference with id a not equals!");

  // A ball belongs under Ball, Toy and StaticObject. The clash arises in StaticObject, where the
  // box holds the id, and the other two libraries must not keep the ball.
  EXPECT_EQ(FindLibraryObject<Ball>("a"), nullptr);
  EXPECT_EQ(FindLibraryObject<Toy>("a"), nullptr);
  EXPECT_EQ(FindLibraryObject<StaticObject>("a"), &Find<Box>("a"));
}

TEST_F(XmlFormatTest, HostileTextIsAnError) {
  const auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<part><inner>";
    for (int i = 0; i < depth; ++i) text += "</inner></part>";
    return text;
  };
  // The explicit length of 15 keeps the NUL and the second element in the string, which would
  // otherwise end after 7 characters. The deepest text has about 2.8 million characters; plain
  // recursion over it could exhaust the stack, so the depth has to be bounded, and 300 levels are
  // already refused.
  const std::string cases[] = {
      "",
      "<part name='cut",
      "<part/><part/>",
      "<!DOCTYPE part [<!ENTITY a 'aa'><!ENTITY b '&a;&a;'>]><part name='&b;'/>",
      "<!DOCTYPE part [<!ENTITY a SYSTEM 'file:///etc/passwd'>]><part name='&a;'/>",
      "<part name='\xC3\x28'/>",
      "<part name='\xC0\xAF'/>",
      "<part name='&#xD800;'/>",
      "<part name='&#99999999999;'/>",
      std::string("<part/>\0<part/>", 15),
      nested(300),
      nested(100'000),
  };
  const Testing::LogCapture log;
  for (const std::string& text : cases) {
    EXPECT_THROW(Testing::ReadObject<Part>(text), std::runtime_error) << text.substr(0, 80);
  }
  // The counterpart to the refusals: a byte order mark, a two-byte UTF-8 letter and a character
  // reference beyond 16 bits are accepted.
  EXPECT_EQ(Testing::ReadObject<Part>("\xEF\xBB\xBF<part name='é&#x1F600;'/>").name, "é😀");
}

TEST_F(XmlFormatTest, WritingRefusesScalarsAndEndlessObjects) {
  LoadGameData(R"(<part id="loop" inner="loop"/>)");
  XMLSerializer writer;
  _manifest.Attach(writer);

  EXPECT_THROW(writer.Serialize(5), TypeError);
  // The part is its own inner part, so writing it out in full would not end; the writer has to
  // notice this and throw.
  EXPECT_THROW(writer.Serialize(&Find<Part>("loop")), DataError);
}

}  // namespace
}  // namespace Game::Data::Sample

/*
 * Reads JSON into the sample classes, writes it back and fixes the wording of the errors. `Read`
 * attaches the current manifest to a new reader, and the definition passed in decides the result:
 * the whole document, an existing object to fill, or an untyped value. `Load` reads into the
 * manifest's document and drops the result, so tests fetch the loaded objects with `Find`.
 */
#include "data/sample_classes.h"
#include "data/serial/json/json_deserializer.h"
#include "data/serial/json/json_serializer.h"
#include "data/serial/json/json_text.h"

namespace Game::Data::Sample {
namespace {

namespace Json = Core::Serial::Json;
using testing::ElementsAre;
using Testing::Find;
using testing::HasSubstr;
using testing::IsEmpty;

class JsonFormatTest : public SampleTest {
 protected:
  static Value Read(std::string_view text, const Core::Serial::Definition& definition) {
    Json::JSONDeserializer reader;
    GameDataManifest::Manifest().Attach(reader);
    return reader.Deserialize(text, definition);
  }
  static void Load(std::string_view text) { Read(text, GameDataManifest::Manifest().Document()); }
};

TEST_F(JsonFormatTest, ADocumentIsReadAndWrittenInTheSameForms) {
  // The text is in exactly the form the writer produces, so the comparison at the end also covers
  // the order of keys. Toys are written as ids and parts in full. Unset object keys such as
  // `inner` are left out, whereas an unset text is written as null.
  const std::string text =
      R"({"box":{"_class":"box","id":"box","toys":["red",null],)"
      R"("parts":[{"_class":"part","name":"lid"}],"numbers":[3,-4],)"
      R"("by_size":{"extra_large":{"_class":"part","name":null}},)"
      R"("extras":{"z":1.5,"a":{"deep":[true,"\"é\""]}}},)"
      R"("red":{"_class":"ball","id":"red","label":"x","cost":12,"weight":0.1,"shiny":false,)"
      R"("size":"extra_large","twin":"red","formula":"a.b"}})";
  Load(text);

  // The box names "red" before the document defines it, so links may point forward. A null in the
  // list keeps its place.
  EXPECT_THAT(Find<Box>("box").toys, ElementsAre(&Find<Ball>("red"), nullptr));
  EXPECT_EQ(Find<Ball>("red").weight, 0.1F);
  Json::JSONSerializer writer;
  _manifest.Attach(writer);
  EXPECT_EQ(writer.Serialize(&_manifest.Document()), text);
}

TEST_F(JsonFormatTest, FillsAnExistingObjectWithoutThePostReadPass) {
  Part part;

  // The given object is filled in place and comes back as the result, with no new one made.
  EXPECT_EQ(Read(R"({"name": 5, "inner": {"name": "by its declared class"}})", part), &part);

  EXPECT_EQ(part.name, "5");
  // The inner object names no class, so the declared type of the key supplies it.
  EXPECT_EQ(part.inner->name, "by its declared class");
  EXPECT_THAT(Finished(), IsEmpty());
}

TEST_F(JsonFormatTest, ScalarsGoThroughTheirText) {
  // "class" takes precedence over "_class", which makes "a" a toy and not a box.
  Load(R"({"a": {"class": "toy", "_class": "box", "cost": "8", "shiny": 1, "label": true},
           "b": {"class": "toy", "cost": null, "shiny": "TRUE"}})");

  EXPECT_EQ(Find<Toy>("a").cost, 8);
  // The number 1 goes through its text "1", which doesn't count as true.
  EXPECT_FALSE(Find<Toy>("a").shiny);
  EXPECT_EQ(Find<Toy>("a").label, "True");
  // A null for a number leaves the default in place.
  EXPECT_EQ(Find<Toy>("b").cost, 7);
  EXPECT_TRUE(Find<Toy>("b").shiny);
}

TEST_F(JsonFormatTest, AnObjectOfNoClassIsItsMap) {
  // With an empty definition nothing is converted: the null entry is kept, and "b" stays ahead of
  // "a".
  EXPECT_EQ(Json::FormatJson(Read(R"({"b": [1], "a": null})", {})), R"({"b":[1],"a":null})");
  EXPECT_EQ(Json::FormatJson(Read(R"({"\\u0000": "\\\\u0000"})", {})), R"({"\\u0000":"\\\\u0000"})")
      << "an escaped backslash begins no escape";
}

TEST_F(JsonFormatTest, MistakesAreNamed) {
  // The texts are `std::string` because some hold a null character, at which a C string would end.
  // Columns count characters, not bytes: in the case with é, which takes two bytes, the stray 2 is
  // the ninth character and is reported at column 9. In the last escape case an escaped backslash
  // takes columns 3 and 4, so the null escape after it starts at column 5. The long run of
  // brackets must end in an ordinary error and not exhaust the stack.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"a": {"class": "toy", "twin": "&a"}})", "Invalid link &a"},
      {R"({"a": {"class": "toy", "twin": []}})", "expected an object, found a list"},
      {R"({"a": {"class": "toy", "cost": 1.5}})", "not a valid int"},
      {R"({"a": {"class": "toy", "cost": 18446744073709551615}})", "not a valid"},
      {R"({"a": {"class": "toy", "label": {}}})", "expected a scalar, found an object"},
      {R"({"a": {"class": "toy", "prize": {}}})", "Type has no defined constructor!"},
      {R"({"a": {"class": "box"}})", R"(The key "toys" is not present)"},
      {R"({"a": {"class": "box", "toys": "a"}})", R"(expected a list, found "a")"},
      {R"({"a": {"class": ""}})", "definition with classId  does not exist!"},
      {R"([1])", "expected an object, found a list"},
      {R"({"a": {"class": "toy")", "line 1, column 22: the text ends before the JSON does"},
      {R"({"a": 1e999})", "line 1, column 7: the number is too large"},
      {"{\"a\": \"\xC3\x28\"}", "line 1, column 8: the text is not UTF-8"},
      {"{\"\xC3\xA9\": 1 2}", "line 1, column 9: this is not JSON: a comma or a closing brace"},
      {std::string("{}") + '\0' + "{",
       "line 1, column 3: this is not JSON: it holds a null character"},
      {std::string(R"({"a": ")") + '\0' + R"("})",
       "line 1, column 8: this is not JSON: it holds a null"},
      {R"({"a": "x\u0000"})", "line 1, column 9: a string holds a null character"},
      {R"({"\\\u0000": 1})", "line 1, column 5: a string holds a null character"},
      {R"({"a":)" + std::string(100'000, '['), "nested too deeply"},
  };
  const Testing::LogCapture log;
  for (const auto& mistake : cases) {
    // `HasSubstr` lets a case give only the part of the message that matters to it.
    EXPECT_THAT([&] { Load(mistake.first); },
                testing::ThrowsMessage<DataError>(HasSubstr(mistake.second)));
  }
}

TEST_F(JsonFormatTest, TextThatIsNotJsonIsToldWhyInPlainWords) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a": "\ud800"})",
       "column 14: this is not JSON: an escaped surrogate must be followed by its pair"},
      {R"({"a": "\ud800\u0041"})", "an escaped surrogate must be followed by its pair"},
      {R"({"a": "\udc00"})", "an escaped surrogate must follow its pair"},
      {"{\"a\": \"x\ny\"}",
       "line 1, column 9: this is not JSON: a control character in a string must be escaped"},
      {R"({"a": "\q"})", "a backslash must begin an escape such as \\n"},
      {R"({"a": "\u12g4"})", "\\u must be followed by four hexadecimal digits"},
      {R"({"a": -})", "the number is not written as JSON writes numbers"},
      {R"({"a": 1.})", "the number is not written as JSON writes numbers"},
      {R"({} x)", "there is more after the JSON"},
      {R"({}})", "there is more after the JSON"},
      {R"({a: 1})", "a name must be a string in double quotes"},
      {R"({"a": 1,})", "a name must be a string in double quotes"},
      {R"({"a" 1})", "a name must be followed by a colon"},
      {R"({"a": [1 2]})", "a comma or a closing bracket is missing"},
      {R"({"a": })", "a value is missing"},
      {R"({"a": tru})", "a value must be an object, a list, a string in double quotes, a number"},
      {R"({"a": 'x'})", "a value must be an object"},
  };
  const Testing::LogCapture log;
  for (const auto& [text, cause] : cases) {
    // Many cases share this check, so the text is added to a failure to show which one it was.
    EXPECT_THAT([&] { Load(text); }, testing::ThrowsMessage<DataError>(HasSubstr(cause))) << text;
  }
}

}  // namespace
}  // namespace Game::Data::Sample

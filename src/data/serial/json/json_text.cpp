#include "data/serial/json/json_text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <utility>

#include "data/serial/document.h"
#include "data/serial/value_cast.h"
#include "engine/codec/utf8.h"

namespace Game::Core::Serial::Json {
namespace {

using JsonValue = nlohmann::ordered_json;

/// The parser's words for what it found wrong, beside the same in plain words. The first whose
/// words the parser's message holds is taken, so the more particular come first.
constexpr auto CAUSES = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"must be followed by U+DC00..U+DFFF", "an escaped surrogate must be followed by its pair"},
    {"must follow U+D800..U+DBFF", "an escaped surrogate must follow its pair"},
    {"must be escaped", "a control character in a string must be escaped"},
    {"forbidden character after backslash", "a backslash must begin an escape such as \\n"},
    {"must be followed by 4 hex digits", "\\u must be followed by four hexadecimal digits"},
    {"invalid number", "the number is not written as JSON writes numbers"},
    {"; expected end of input", "there is more after the JSON"},
    {"; expected string literal", "a name must be a string in double quotes"},
    {"; expected ':'", "a name must be followed by a colon"},
    {"; expected '}'", "a comma or a closing brace is missing"},
    {"; expected ']'", "a comma or a closing bracket is missing"},
    {"; expected '[', '{', or a literal", "a value is missing"},
    {"invalid literal",
     "a value must be an object, a list, a string in double quotes, a number, true, false or null"},
});

[[noreturn]] void Fail(std::string_view text, std::size_t offset, std::string_view problem) {
  throw FormatError(fmt::format("{}: {}", PlaceOf(text, offset), problem));
}

/// The parser's cause in plain words, or nothing if it is not one of the common ones. The text
/// that the parser quotes is left out, since it could hold any words.
std::string_view CauseOf(const JsonValue::exception& error, const std::string& token) {
  std::string message = error.what();
  const std::string quote = fmt::format("; last read: '{}'", token);
  if (const auto at = message.find(quote); at != std::string::npos) message.erase(at, quote.size());
  const auto cause = std::ranges::find_if(
      CAUSES, [&](const auto& words) { return message.find(words.first) != std::string::npos; });
  return cause == CAUSES.end() ? std::string_view() : cause->second;
}

/// Where a null character stands escaped in a string, as "\u0000". A backslash escapes the one
/// after it, so only one after an odd run of them begins an escape.
std::size_t EscapedNull(std::string_view text) {
  constexpr std::string_view ESCAPE = "\\u0000";
  std::size_t at = text.find(ESCAPE);
  for (; at != std::string_view::npos; at = text.find(ESCAPE, at + 1)) {
    const std::size_t runStart = text.find_last_not_of('\\', at) + 1;  // 0 if there is none
    if ((at + 1 - runStart) % 2 == 1) break;
  }
  return std::min(at, text.size());
}

/// Builds the tree from the parser's events. The library's own ordered tree takes quadratic time
/// for an object with many members, which a document's top level is.
class TreeBuilder : public nlohmann::json_sax<JsonValue> {
 public:
  explicit TreeBuilder(std::string_view text) : _text(text) {}

  Value TakeTree() { return std::move(_open.front().items.front()); }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    return Add(ConvertValue<std::int64_t>(value));
  }
  bool number_float(double value, const std::string& /*text*/) override { return Add(value); }
  bool string(std::string& text) override {
    RefuseNull(text);
    return Add(std::move(text));
  }
  bool binary(binary_t& /*bytes*/) override { throw FormatError("JSON has no binary values"); }

  bool start_array(std::size_t /*size*/) override { return Open(); }
  bool end_array() override { return Close(std::move(_open.back().items)); }

  bool start_object(std::size_t /*size*/) override { return Open(); }
  bool key(std::string& name) override {
    RefuseNull(name);
    _open.back().members.push_back({std::move(name), {}});
    return true;
  }
  bool end_object() override { return Close(std::move(_open.back().members)); }

  /// The parser's own message is written for its developers; this one is for whoever wrote the
  /// text. `position` counts the bytes read, the one that failed included.
  bool parse_error(std::size_t position, const std::string& token,
                   const JsonValue::exception& error) override {
    std::size_t offset = std::min(position == 0 ? 0 : position - 1, _text.size());
    std::string problem = "this is not JSON";
    if (offset == _text.size()) {
      const bool blank = _text.find_first_not_of(BLANKS) == std::string_view::npos;
      problem = blank ? "there is no JSON in it" : "the text ends before the JSON does";
    } else if (error.id == NUMBER_OVERFLOW) {
      offset = position - std::min(token.size(), position);  // The number has been read whole.
      problem = "the number is too large";
    } else if (const std::string_view cause = CauseOf(error, token); !cause.empty()) {
      problem = fmt::format("{}: {}", problem, cause);
    }
    Fail(_text, offset, problem);
  }

 private:
  /// Whitespace in JSON.
  static constexpr std::string_view BLANKS = " \t\n\r";
  /// The parser's id for a number beyond what it can hold.
  static constexpr int NUMBER_OVERFLOW = 406;

  /// An array or an object that has not been closed yet.
  struct Container {
    Value::List items;
    Value::Map members;
  };

  bool Add(Value value) {
    Container& container = _open.back();
    if (container.members.empty()) {
      container.items.push_back(std::move(value));
    } else {
      container.members.back().value = std::move(value);
    }
    return true;
  }

  bool Open() {
    if (std::ssize(_open) > Basic::MAX_DEPTH)
      throw FormatError("the document is nested too deeply");
    _open.emplace_back();
    return true;
  }

  bool Close(Value container) {
    _open.pop_back();
    return Add(std::move(container));
  }

  /// A string may not hold a null character even escaped: most of what a text goes on to, from
  /// file names to the profile, would end it there.
  void RefuseNull(const std::string& text) const {
    if (text.find('\0') != std::string::npos) {
      Fail(_text, EscapedNull(_text), "a string holds a null character");
    }
  }

  std::string_view _text;
  /// The first holds the top-level value.
  std::vector<Container> _open{1};
};

void AppendQuoted(const std::string& text, std::string& json) {
  json += JsonValue(text).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

void Append(const Value& value, std::string& json) {
  const char* separator = "";
  if (const auto* items = value.If<Value::List>()) {
    json += '[';
    for (const Value& item : *items) {
      json += std::exchange(separator, ",");
      Append(item, json);
    }
    json += ']';
  } else if (const auto* members = value.If<Value::Map>()) {
    json += '{';
    for (const auto& [name, member] : *members) {
      json += std::exchange(separator, ",");
      AppendQuoted(name.ToString(), json);
      json += ':';
      Append(member, json);
    }
    json += '}';
  } else if (const auto* text = value.If<std::string>()) {
    AppendQuoted(*text, json);
  } else if (const auto* flag = value.If<bool>()) {
    json += *flag ? "true" : "false";
  } else {
    json += value.IsSimple() ? value.ToString() : "null";
  }
}

}  // namespace

Value ParseJson(std::string_view text) {
  if (const auto valid = Engine::ValidTextLength(text); valid < text.size()) {
    Fail(text, valid,
         text[valid] == '\0' ? "this is not JSON: it holds a null character"
                             : "the text is not UTF-8");
  }
  TreeBuilder builder(text);
  JsonValue::sax_parse(text, &builder);
  return builder.TakeTree();
}

std::string FormatJson(const Value& tree) {
  std::string json;
  Append(tree, json);
  return json;
}

std::string DescribeJson(const Value& tree) {
  if (tree.If<Value::List>()) return "a list";
  if (tree.If<Value::Map>()) return "an object";
  const std::string json = FormatJson(tree);
  const bool number = tree.IsSimple() && !tree.If<bool>() && !tree.If<std::string>();
  return number ? "the number " + json : json;
}

void FailAsJson(const Value& tree, std::string_view expected) {
  throw TypeError(fmt::format("expected {}, found {}", expected, DescribeJson(tree)));
}

std::string PlaceOf(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, offset);
  const auto lineStart = before.rfind('\n') + 1;  // 0 on the first line
  return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1,
                     Engine::DecodeUtf8(before.substr(lineStart)).size() + 1);
}

}  // namespace Game::Core::Serial::Json

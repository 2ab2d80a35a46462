/*
 * Holds the reference page for game data against the program: every class that is not an enum
 * needs a line with its id and its own members, and the page's example is loaded and played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/classes/class_list.h"
#include "data/model/class_info.h"
#include "engine/files/files.h"
#include "support/rules_fixture.h"

namespace {

using Game::Core::Serial::Type;

std::string Reference() { return Engine::ReadFile(VELDRA_DOCS "/game-data.md"); }

/// The class id, and the keys and parameters that the class adds to its base's.
std::vector<std::string_view> OwnNames(const Type& type) {
  const auto& own = type.classInfo();
  const auto* base = type.base ? &type.base->classInfo() : nullptr;
  std::vector names{type.classId};
  // Relies on a class listing its base's members before its own: with 3 in the base and 5 here,
  // indexes 3 and 4 are its own.
  const auto add = [&](const auto& members, std::size_t inherited) {
    for (std::size_t i = inherited; i < members.size(); ++i) names.push_back(members[i].name);
  };
  add(own.Keys(), base ? base->Keys().size() : 0);
  add(own.Params(), base ? base->Params().size() : 0);
  return names;
}

/// Whether every name stands in the line as code: plain, as a list or as a map.
bool NamesAll(const std::string& line, const std::vector<std::string_view>& names) {
  return std::ranges::all_of(names, [&](std::string_view name) {
    // The backtick in front and the ending behind mark the whole name, so "star" is not found
    // where the line only has "stars".
    return std::ranges::any_of(std::array{"`", "[]`", "{}`"}, [&](const char* ending) {
      return line.find("`" + std::string(name) + ending) != std::string::npos;
    });
  });
}

class GameDataReferenceTest : public Testing::RulesFixture {};

TEST_F(GameDataReferenceTest, HasALineForEveryClassWithItsKeysAndParameters) {
  std::vector<std::string> lines;
  std::istringstream text(Reference());
  for (std::string line; std::getline(text, line);) lines.push_back(line);

  for (const Type* type : Game::Data::GeneratedBasicClasses().types) {
    if (type->kind == Game::Core::Serial::Kind::Enum) continue;
    const auto names = OwnNames(*type);
    // One line must hold all the names; names spread over two lines do not count.
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const auto& line) { return NamesAll(line, names); }))
        << "No line of docs/game-data.md has " << testing::PrintToString(names);
  }
}

TEST_F(GameDataReferenceTest, ItsExampleDoesWhatItSays) {
  constexpr std::string_view OPENING = "<root>";
  const std::string reference = Reference();
  const auto start = reference.find(OPENING) + OPENING.size();
  // Passes on what stands between the root tags, without the tags themselves.
  Testing::LoadGameData(reference.substr(start, reference.find("</root>") - start));
  StartRules();

  // The 11 calls and the 2 stars belong to the page's example, so they have to change along with
  // it.
  for (int level = 0; level < 11; ++level) Invoke("count_level");

  EXPECT_EQ(Count("stars"), 2);
}

}  // namespace

// Reading game data of 1 to 20 MB, from its text to the end of the post-read pass, beside a bare
// parse of the same text and the parse that the reader makes, which also holds the text to the
// rules of XML that the bare one lets pass; neither the reader's end nor the parsed document's is
// timed. The game reads once, into memory it has never touched: that is "cold". With memory
// reused, the parse is spared its page faults and is a much sterner yardstick.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <pugixml.hpp>

#include <memory>
#include <string>

#include "app/classes/class_list.h"
#include "data/library/library_service.h"
#include "data/model/game_data_manifest.h"
#include "data/serial/xml/xml_deserializer.h"
#include "engine/core/global.h"
#include "framework/services/service_locator.h"
#include "framework/xml/xml_document.h"

namespace {

namespace Library = Game::Core::Service::Library;

/// Items, and actions that link to them, with accessors both spelt out and as chains.
std::string GameData(const benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0)) * 1'000'000;
  std::string text = "<root>\n";
  for (int i = 0; text.size() < size; ++i) {
    text += fmt::format(R"(  <item id="item_{0}"/>
  <static_user_action id="spend_{0}">
    <available>
      <condition_and>
        <conditions>
          <element><condition_item_count item="item_{0}" count="3" compare="ge"/></element>
          <element><condition_compare_int value1="item_{0}.count" value2="100" compare="lt"/></element>
        </conditions>
      </condition_and>
    </available>
    <operation>
      <user_operation_add_int param_int="count">
        <object><value_object_accessor value="item_{0}"/></object>
        <value><value_int_accessor value="-3"/></value>
      </user_operation_add_int>
    </operation>
  </static_user_action>
)",
                        i);
  }
  return text + "</root>\n";
}

Game::Data::GameDataManifest& FreshManifest() {
  Engine::ReleaseGlobals();
  Game::Core::ServiceLocator::Instance().RegisterService<Library::ILibraryService>(
      std::make_unique<Library::LibraryNodeService>());
  auto& manifest = Game::Data::GameDataManifest::Manifest();
  manifest.Init(Game::Data::GeneratedBasicClasses());
  return manifest;
}

void PrepareMemory(const benchmark::State& state) {
  constexpr int KEEP_BYTES = 1 << 30;
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, KEEP_BYTES);
  if (state.range(1) != 0) malloc_trim(0);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"MB", "cold"})->ArgsProduct({{1, 5, 20}, {1, 0}});
  benchmark->Unit(benchmark::kMillisecond);
}

void BareParse(benchmark::State& state) {
  const std::string text = GameData(state);
  for (auto _ : state) {
    state.PauseTiming();
    PrepareMemory(state);
    state.ResumeTiming();
    auto document = std::make_unique<pugi::xml_document>();
    benchmark::DoNotOptimize(document->load_buffer(text.data(), text.size()));
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BareParse)->Apply(Sizes);

void CheckedParse(benchmark::State& state) {
  const std::string text = GameData(state);
  for (auto _ : state) {
    state.PauseTiming();
    PrepareMemory(state);
    state.ResumeTiming();
    auto document = std::make_unique<pugi::xml_document>(Game::Core::Util::ParseXml(text));
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(CheckedParse)->Apply(Sizes);

void ReadGameData(benchmark::State& state) {
  const std::string text = GameData(state);
  for (auto _ : state) {
    state.PauseTiming();
    auto reader = std::make_unique<Game::Core::Serial::Xml::XMLDeserializer>();
    FreshManifest().Attach(*reader);
    PrepareMemory(state);
    state.ResumeTiming();
    reader->Deserialize(text, reader->Document());
    state.PauseTiming();
    reader.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(ReadGameData)->Apply(Sizes);

}  // namespace
